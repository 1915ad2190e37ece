/*
 * Runs a login in the web view and hands its outcome to the caller's handler. OnOpen keeps the
 * handler and openWebView watches the pages: a finished page at the redirect address ends the
 * login through htmlContentHandler, while a declined one closes the panel without calling the
 * handler.
 */
#include "screens/home/web/UIOVTLoginPanel.h"

#include "app/AppLogger.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "platform/Transport.h"
#include "screens/home/PanelClosing.h"

#include <QUrlQuery>

UIOVTLoginPanel::UIOVTLoginPanel(QObject* parent) : UIWebViewPanel(parent)
{
    animDirection = Direction::Bottom;
    m_CleanCacheOnClose = true;
}

QString UIOVTLoginPanel::PanelTitle() const
{
    return TextConst::Title_UIOVTLoginPanel();
}

bool UIOVTLoginPanel::isRedirect(int status, const QString& address, const QString& redirectUrl)
{
    return status == 200 && !address.isEmpty() && address.toLower().startsWith(redirectUrl.toLower());
}

// The value is compared fully decoded, so a state "a/b" matches a redirect that carries "a%2Fb".
// An empty state matches no redirect.
bool UIOVTLoginPanel::carriesState(const QUrl& address, const QString& state)
{
    return !state.isEmpty() && QUrlQuery(address).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == state;
}

bool UIOVTLoginPanel::isDenied(const QString& address, const QString& host)
{
    return address.toLower().startsWith(host.toLower()) && address.contains(QLatin1String("denied"));
}

void UIOVTLoginPanel::OnOpen(const UIParams& uiParams)
{
    const auto data = uiParam<OVTWebviewData>(uiParams, 0);
    if (!data)
        return; // a resume after a panel above closed: the view is still there
    m_OVTLoginHandler = data->loginHandler;
    openWebView(*data);
}

void UIOVTLoginPanel::openWebView(const OVTWebviewData& data)
{
    const QString redirect = data.redirectUrl;
    const QString host = data.host;
    const QString state = data.state;
    // The strings are captured as copies, because the page callbacks run long after `data` has
    // gone.
    m_WebView.onPageFinished([this, redirect, state](int status, const QUrl& url) {
        if (!isRedirect(status, url.toString(), redirect))
            return;
        // Hidden first, so that the answer page does not stay on screen while its HTML is fetched.
        m_WebView.setVisible(false);
        if (!carriesState(url, state)) {
            // Not the answer to this login: its tokens are not taken, and the sign-in fails.
            AppLogger::LogError(QStringLiteral("Member login redirect without its state: ") +
                                platform::loggedAddress(url));
            htmlContentHandler(QString());
            return;
        }
        m_WebView.ReadHtml([this](const QString& html) { htmlContentHandler(html); });
    });
    m_WebView.onPageStarted([this, host](const QUrl& url) {
        if (isDenied(url.toString(), host))
            engine::forget(closeWhenIdle(this));
    });
    UIWebViewPanel::openWebView(QUrl(data.url));
}

void UIOVTLoginPanel::htmlContentHandler(const QString& content)
{
    // Copied before the close starts, because OnClose clears the member and the handler would be
    // lost.
    auto handler = m_OVTLoginHandler;
    engine::forget(closeWhenIdle(this));
    if (handler)
        handler(content);
}

void UIOVTLoginPanel::OnClose()
{
    UIWebViewPanel::OnClose();
    m_OVTLoginHandler = nullptr;
}
