#pragma once
// The product web site's terms of use and privacy policy, in the language chosen in the
// settings ("zh" until one was chosen, whatever the phone's language).
#include "screens/home/web/UIWebViewPanel.h"

class UIWebPagePanel : public UIWebViewPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIWebViewPanel::UIWebViewPanel;
    void OnOpen(const UIParams& uiParams) override;

    /// The page's address: the site's origin and `path`, whose {0} is the language part.
    static QUrl pageAddress(const QUrl& site, const QString& path, int storedLocale);

protected:
    /// The page's path, with {0} for the language part.
    virtual QString pagePath() const = 0;
};

class UITermsPanel : public UIWebPagePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIWebPagePanel::UIWebPagePanel;
    QString PanelTitle() const override;

protected:
    QString pagePath() const override { return QStringLiteral("/{0}/appTerms/"); }
};

class UIPrivacyPanel : public UIWebPagePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIWebPagePanel::UIWebPagePanel;
    QString PanelTitle() const override;

protected:
    QString pagePath() const override { return QStringLiteral("/{0}/appPrivacy/"); }
};
