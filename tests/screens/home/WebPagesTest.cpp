// The addresses of the web pages and what the member login's pages mean.
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "screens/home/web/WebViewState.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(WebPages, LanguagePartFollowsTheStoredLocaleOnly)
{
    // The number picks the text that replaces {0}: 2 gives ja and 1 gives en, while 0 and the
    // unlisted 7 both give zh, so an unknown stored value still yields a full address.
    const QUrl site(QStringLiteral("https://site.test/"));
    const QString terms = QStringLiteral("/{0}/appTerms/");
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 2), QUrl(QStringLiteral("https://site.test/ja/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 1), QUrl(QStringLiteral("https://site.test/en/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 0), QUrl(QStringLiteral("https://site.test/zh/appTerms/")));
    EXPECT_EQ(UIWebPagePanel::pageAddress(site, terms, 7), QUrl(QStringLiteral("https://site.test/zh/appTerms/")));
}

TEST(WebPages, OnlyAddressesTheTransportRuleAllowsLoadOrAreFollowed)
{
    QObject owner;
    WebViewState view(&owner, QStringLiteral("m_WebView"));
    QStringList errors;
    view.onPageError([&](int, const QString& message) { errors << message; });
    // An https address loads, and so does plain http on the loopback host; the second load
    // replaces the first as the view's address and neither reports an error.
    view.Load(QUrl(QStringLiteral("https://site.test/a")));
    view.Load(QUrl(QStringLiteral("http://127.0.0.1:8700/member")));
    EXPECT_EQ(view.url(), QUrl(QStringLiteral("http://127.0.0.1:8700/member")));
    EXPECT_TRUE(errors.isEmpty());
    for (const char* refused :
         {"http://pay.example.org/card?order=SECRET", "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)"}) {
        // A refused load empties the view's address instead of keeping the previous page's. The
        // view remains usable, so an allowed link is still followed after it, while following the
        // refused address is turned down by the same rule.
        view.Load(QUrl(QLatin1String(refused)));
        EXPECT_TRUE(view.url().isEmpty()) << refused;
        EXPECT_TRUE(view.mayNavigate(QUrl(QStringLiteral("https://site.test/b"))));
        EXPECT_FALSE(view.mayNavigate(QUrl(QLatin1String(refused)))) << refused;
    }
    ASSERT_EQ(errors.size(), 4) << "each refused page is a page error: logged, and the network dialog";
    // The message is cut before the query, so order=SECRET from the refused address never reaches
    // the error text.
    EXPECT_EQ(errors[0], QStringLiteral("refused by the transport rule: http://pay.example.org/card"));

    // Origin means scheme, host and port. Host case is ignored, and a missing port equals the
    // scheme's default, so an https address with no port matches one with :443.
    EXPECT_TRUE(WebViewState::sameOrigin(QUrl(QStringLiteral("https://Pay.test/a")),
                                         QUrl(QStringLiteral("https://pay.test:443/b?c"))));
    // The next three pairs each differ in one part: the scheme, the host and the port. The host
    // has to match as a whole, since the second one merely begins with the same text.
    EXPECT_FALSE(WebViewState::sameOrigin(QUrl(QStringLiteral("https://pay.test/a")),
                                          QUrl(QStringLiteral("http://pay.test/a"))));
    EXPECT_FALSE(WebViewState::sameOrigin(QUrl(QStringLiteral("https://pay.test/a")),
                                          QUrl(QStringLiteral("https://pay.test.evil/a"))));
    EXPECT_FALSE(WebViewState::sameOrigin(QUrl(QStringLiteral("http://127.0.0.1:8700/a")),
                                          QUrl(QStringLiteral("http://127.0.0.1:8701/a"))));
}

TEST(WebPages, MemberLoginRedirectAndDecline)
{
    const QString redirect = QStringLiteral("http://127.0.0.1:8700/oauth/ovt");
    // The redirect is recognised by how the address begins, ignoring case, so a trailing ?code=1
    // does not matter. The status must fit too: the same address with 500 is no redirect, nor is
    // an empty address.
    EXPECT_TRUE(UIOVTLoginPanel::isRedirect(200, QStringLiteral("HTTP://127.0.0.1:8700/OAuth/ovt?code=1"), redirect));
    EXPECT_FALSE(UIOVTLoginPanel::isRedirect(500, QStringLiteral("http://127.0.0.1:8700/oauth/ovt?code=1"), redirect));
    EXPECT_FALSE(UIOVTLoginPanel::isRedirect(200, QString(), redirect));
    EXPECT_FALSE(
        UIOVTLoginPanel::isRedirect(200, QStringLiteral("http://127.0.0.1:8700/MemberOAuth/authPageLogin"), redirect));

    const QString host = QStringLiteral("http://127.0.0.1:8700/member/");
    // The page has to lie under the host address, compared without regard to case, and must carry
    // the lowercase word for a decline. DENIED in capitals does not count, and neither does a
    // denied page on another host.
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
    // The spy needs a real notify signal. Without one it would record nothing, and the counts
    // below would say nothing about reloading.
    ASSERT_TRUE(url.hasNotifySignal());
    QSignalSpy reloads(&view, url.notifySignal());
    view.Load(QUrl(QStringLiteral("https://site.test/login")));
    // Load notifies once. Hiding and showing must leave the count at 1, because a further
    // notification would make a bound view fetch the login page again.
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
    // Before the first Load there is no page to read, so no request signal goes out.
    view.ReadHtml([](QString) {});
    EXPECT_EQ(asked, 0) << "no view, nothing to read";

    view.Load(QUrl(QStringLiteral("https://site.test/")));
    QStringList got;
    int request = 0;
    // The signal carries the request's number, which the answer must hand back to htmlRead to find
    // its callback.
    QObject::connect(&view, &WebViewState::htmlRequested, [&](int r) { request = r; });
    view.ReadHtml([&](const QString& html) { got << html; });
    view.htmlRead(request, QStringLiteral("<html>1</html>"));
    // The callback is used up by the first answer, so a second one with the same number is dropped
    // and got keeps a single entry.
    view.htmlRead(request, QStringLiteral("<html>2</html>"));
    EXPECT_EQ(got, QStringList{QStringLiteral("<html>1</html>")});
}
