/*
 * Ties a web view to its panel's life and to the app's pauses, from openWebView to OnClose.
 */
#include "screens/home/web/UIWebViewPanel.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"

void UIWebViewPanel::openWebView(const QUrl& address)
{
    // Set before Load, which reports a refused address from within the call.
    m_WebView.onPageError([this](int, const QString& message) { onPageError(message); });
    m_WebView.Load(address);
    m_WebView.setVisible(app()->hasFocus());
    // 0 means no listener, so opening again before a close does not add a second one.
    if (!m_PauseListener)
        m_PauseListener = QuibixApp::OnPause.add([this](bool paused) { SetWebviewInvisible(paused); });
}

void UIWebViewPanel::onPageError(const QString& message)
{
    AppLogger::LogError(QStringLiteral("Load WebView Failed: ") + message);
    UIDialog::DialogData d = UIDialog::Failure(TextConst::Error_NetworkNotReachable());
    app()->OpenDialog(d);
}

void UIWebViewPanel::SetWebviewInvisible(bool isPause)
{
    m_WebView.setVisible(!isPause);
}

void UIWebViewPanel::OnClose()
{
    m_WebView.Destroy(m_CleanCacheOnClose);
    QuibixApp::OnPause.remove(m_PauseListener);
    m_PauseListener = 0;
}
