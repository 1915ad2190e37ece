// The addresses of the web pages and what the member login's pages mean.
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "screens/home/web/WebViewState.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(WebPages, LanguagePartFollowsTheStoredLocaleOnly)
{
    const QUrl site(QStringLiteral("https://site.test/"));
    const QString terms = QStringLiteral("/{0}/appTerms/");
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 2), QUrl(QStringLiteral("https://site.test/ja/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 1), QUrl(QStringLiteral("https://site.test/en/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 0), QUrl(QStringLiteral("https://site.test/zh/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 7), QUrl(QStringLiteral("https://site.test/zh/appTerms/")));
}

TEST(WebPages, OnlyWebAddressesLoad)
{
    EXPECT_TRUE(WebViewState::isAllowed(QUrl(QStringLiteral("https://site.test/a"))));
    EXPECT_TRUE(WebViewState::isAllowed(QUrl(QStringLiteral("http://127.0.0.1:8700/member"))));
    EXPECT_FALSE(WebViewState::isAllowed(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(WebViewState::isAllowed(QUrl(QStringLiteral("/etc/passwd"))));
    EXPECT_FALSE(WebViewState::isAllowed(QUrl(QStringLiteral("javascript:alert(1)"))));
}

TEST(WebPages, MemberLoginRedirectAndDecline)
{
    const QString redirect = QStringLiteral("http://127.0.0.1:8700/oauth/ovt");
    EXPECT_TRUE(UIOVTLoginPanel::isRedirect(200, QStringLiteral("HTTP://127.0.0.1:8700/OAuth/ovt?code=1"), redirect));
    EXPECT_FALSE(UIOVTLoginPanel::isRedirect(500, QStringLiteral("http://127.0.0.1:8700/oauth/ovt?code=1"), redirect));
    EXPECT_FALSE(UIOVTLoginPanel::isRedirect(200, QString(), redirect));
    EXPECT_FALSE(
        UIOVTLoginPanel::isRedirect(200, QStringLiteral("http://127.0.0.1:8700/MemberOAuth/authPageLogin"), redirect));

    const QString host = QStringLiteral("http://127.0.0.1:8700/member/");
    EXPECT_TRUE(UIOVTLoginPanel::isDenied(QStringLiteral("http://127.0.0.1:8700/Member/x?error=access_denied"), host));
    EXPECT_FALSE(UIOVTLoginPanel::isDenied(QStringLiteral("http://127.0.0.1:8700/member/x?error=DENIED"), host));
    EXPECT_FALSE(UIOVTLoginPanel::isDenied(QStringLiteral("http://elsewhere.test/denied"), host));
}

TEST(WebPages, ShowingOrHidingAViewDoesNotTellItToLoadItsAddressAgain)
{
    QObject owner;
    WebViewState view(&owner, QStringLiteral("m_WebView"));
    // What the layout's address binding listens to.
    const QMetaProperty url = view.metaObject()->property(view.metaObject()->indexOfProperty("url"));
    ASSERT_TRUE(url.hasNotifySignal());
    QSignalSpy reloads(&view, url.notifySignal());
    view.Load(QUrl(QStringLiteral("https://site.test/login")));
    EXPECT_EQ(reloads.size(), 1);
    view.setVisible(false); // as when the login's redirect page arrives
    view.setVisible(true);
    EXPECT_EQ(reloads.size(), 1);
}

TEST(WebPages, HtmlAnswersReachTheirRequestOnce)
{
    QObject owner;
    WebViewState view(&owner, QStringLiteral("m_WebView"));
    int asked = 0;
    QObject::connect(&view, &WebViewState::htmlRequested, [&](int) { ++asked; });
    view.ReadHtml([](QString) {});
    EXPECT_EQ(asked, 0) << "no view, nothing to read";

    view.Load(QUrl(QStringLiteral("file:///tmp/x.html")));
    EXPECT_TRUE(view.alive());
    EXPECT_TRUE(view.url().isEmpty()) << "a local file never loads";

    view.Load(QUrl(QStringLiteral("https://site.test/")));
    QStringList got;
    int request = 0;
    QObject::connect(&view, &WebViewState::htmlRequested, [&](int r) { request = r; });
    view.ReadHtml([&](const QString& html) { got << html; });
    view.htmlRead(request, QStringLiteral("<html>1</html>"));
    view.htmlRead(request, QStringLiteral("<html>2</html>"));
    EXPECT_EQ(got, QStringList{QStringLiteral("<html>1</html>")});
}
