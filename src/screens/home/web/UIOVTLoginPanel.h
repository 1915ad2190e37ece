#pragma once
// The maker's member login in the in-app web view. When the login redirects to the app's
// redirect address with the login's own state, the page's HTML goes to the sign-in manager; a
// redirect with another state fails the sign-in, and a declined login only closes.
#include "screens/home/web/UIWebViewPanel.h"

#include <functional>

class UIOVTLoginPanel : public UIWebViewPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    /// The one open parameter.
    struct OVTWebviewData {
        QString url;         ///< the first page
        QString redirectUrl; ///< where the login answers
        QString host;        ///< origin of the member-login pages
        QString state;       ///< what the redirect must bring back, or it is not this login's
        std::function<void(QString)> loginHandler;
    };

    explicit UIOVTLoginPanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    /// Whether a page that finished at `address` with `status` is the login's answer.
    static bool isRedirect(int status, const QString& address, const QString& redirectUrl);
    /// Whether the redirect to `address` brings back this login's `state`.
    static bool carriesState(const QUrl& address, const QString& state);
    /// Whether a page starting at `address` means the user declined the login.
    static bool isDenied(const QString& address, const QString& host);

private:
    void openWebView(const OVTWebviewData& data);
    void htmlContentHandler(const QString& content);
    std::function<void(QString)> m_OVTLoginHandler;
};
