#pragma once
// Base of the panels that show a web page in the in-app web view: the terms, the privacy
// policy and the member login. Each open makes a fresh view and each close removes it; the
// view hides while the app is paused.
#include "app/ui/UIAnimatedPanel.h"
#include "screens/home/web/WebViewState.h"

class UIWebViewPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(WebViewState, m_WebView)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void OnClose() override;
    /// Hides the view while the app is paused and shows it again on resume.
    void SetWebviewInvisible(bool isPause);

protected:
    /// Replaces the view with a new one on `address`; a failed load is logged and answered
    /// with the network dialog, and the panel stays.
    void openWebView(const QUrl& address);
    /// Whether the view's cache goes with it at close.
    bool m_CleanCacheOnClose = false;

private:
    void onPageError(const QString& message);
    int m_PauseListener = 0;
};
