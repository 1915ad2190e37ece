/*
 * Keeps the state of a web view and passes messages between the panel and the layout. Load and
 * Destroy change the state and announce it; the page's events come back through the handlers the
 * panel has set. HTML is read asynchronously: ReadHtml files a callback under a number, and
 * htmlRead finds it again by that number.
 */
#include "screens/home/web/WebViewState.h"

#include "app/AppLogger.h"
#include "platform/Transport.h"

#include <unistd.h>

namespace {
// The web engine's own sandbox refuses to start as root; it reads this before its first page.
void allowWebEngineAsRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
} // namespace

// A missing port counts as 443 for https and 80 for any other scheme, so an https address without
// a port equals the same one with port 443.
bool WebViewState::sameOrigin(const QUrl& a, const QUrl& b)
{
    const auto defaultPort = [](const QUrl& u) { return u.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return a.scheme().toLower() == b.scheme().toLower() && a.host().toLower() == b.host().toLower() &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

void WebViewState::Load(const QUrl& url)
{
    allowWebEngineAsRoot();
    // Requests made to the earlier view are dropped, so their callbacks never run.
    m_HtmlRequests.clear();
    const bool allowed = platform::transportAllowed(url);
    m_Url = allowed ? url : QUrl();
    m_Alive = true;
    ++m_Generation;
    emit urlChanged();
    notify();
    // Reported last, when the blank view's state has already been announced.
    if (!allowed)
        pageError(0, QStringLiteral("refused by the transport rule: ") + platform::loggedAddress(url));
}

bool WebViewState::mayNavigate(const QUrl& url) const
{
    if (platform::transportAllowed(url))
        return true;
    AppLogger::LogWarning(QStringLiteral("Web page link refused: ") + platform::loggedAddress(url), true);
    return false;
}

void WebViewState::Destroy(bool cleanCache)
{
    if (!m_Alive)
        return;
    if (cleanCache)
        emit cacheCleanRequested();
    m_Alive = false;
    // The view goes with the state's change; telling it of the cleared address first would only
    // send it to a blank page on its way out.
    m_Url.clear();
    m_HtmlRequests.clear();
    notify();
}

void WebViewState::ReadHtml(std::function<void(QString)> done)
{
    if (!m_Alive)
        return;
    const int request = ++m_NextRequest;
    m_HtmlRequests[request] = std::move(done);
    emit htmlRequested(request);
}

void WebViewState::pageStarted(const QUrl& url)
{
    if (m_OnStarted)
        m_OnStarted(url);
}

void WebViewState::pageFinished(int status, const QUrl& url)
{
    if (m_OnFinished)
        m_OnFinished(status, url);
}

void WebViewState::pageError(int code, const QString& message)
{
    if (m_OnError)
        m_OnError(code, message);
}

// An answer whose request was dropped by Load, Destroy or shouldClose finds no entry and is
// ignored.
void WebViewState::htmlRead(int request, const QString& html)
{
    auto it = m_HtmlRequests.find(request);
    if (it == m_HtmlRequests.end())
        return;
    // Taken out of the map before the call, so that the callback may itself read again or destroy
    // the view.
    auto done = std::move(it->second);
    m_HtmlRequests.erase(it);
    done(html);
}

void WebViewState::shouldClose()
{
    m_Alive = false;
    m_HtmlRequests.clear();
    notify();
}
