#pragma once
// The maker's member login in the in-app web view. When the login redirects to the app's
// redirect address, the page's HTML goes to the sign-in manager; a declined login only closes.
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
        std::function<void(QString)> loginHandler;
    };

    explicit UIOVTLoginPanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    /// Whether a page that finished at `address` with `status` is the login's answer.
    static bool isRedirect(int status, const QString& address, const QString& redirectUrl);
    /// Whether a page starting at `address` means the user declined the login.
    static bool isDenied(const QString& address, const QString& host);

private:
    void openWebView(const OVTWebviewData& data);
    void htmlContentHandler(const QString& content);
    std::function<void(QString)> m_OVTLoginHandler;
};
