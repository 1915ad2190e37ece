// Signing in: the mark on the provider used last time, the account hint of the last sign-in and
// when its reminder comes before signing in; the member login's address and the answer that the
// redirect page holds; what Sign in with Apple posts for each credential.
#include "app/FirebaseConst.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "screens/home/LoginManager.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/web/UIOVTLoginPanel.h"
#include "support/AnalyticsEvents.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
using Channel = LoginManager::LoginChannel;

// Covers signing in from the login screen to the data that is posted, without reaching a provider.
// The fixture stores the last channel and account hint in the preferences and then opens the
// panel, which reads them. Clicks are judged by the shared dialog and by the analytics events
// found in the app's data directory. The member login tests build addresses and redirects by hand,
// and the Apple test needs no app at all.
class SignInTest : public ::testing::Test {
protected:
    TestApp t;
    UILoginPanel panel;
    // Takes its directory from the app above, so it must stay declared after it.
    Events events{t.dataDir()};

    void SetUp() override { panel.Init(&t.app()); }
    /// Opens the screen as after a sign-in through `channel` whose account hint was `alert`.
    void openAfter(Channel channel, const QString& alert)
    {
        t.app().prefs().SetInt(GameConst::Key_LoginChannel, int(channel));
        // The hint is stored as Base64 of its UTF-8 bytes, which keeps the full-width marks
        // intact. Base64 is plain ASCII, so fromLatin1 loses nothing.
        t.app().prefs().SetString(GameConst::Key_LoginAlert, QString::fromLatin1(alert.toUtf8().toBase64()));
        panel.OnOpen({});
    }
    UIDialog& dialog() { return *t.app().uiManager().dialog(); }
    bool loggedSignIn(const QString& provider) { return events.found(FirebaseConst::Event_LoginPanel_Login, provider); }
};
} // namespace

// The first pair of marks counts, so "0912" wins over "other". Text without marks is taken whole,
// and the mark for a phone number is replaced by the app's own wording.
TEST_F(SignInTest, TheAccountHintIsThePartBetweenTheMarks)
{
    const struct {
        QString alert, hint;
    } cases[] = {
        {QStringLiteral("請使用【a@mail.test】登入"), QStringLiteral("a@mail.test")},
        {QStringLiteral("請使用【手機號碼】登入"), TextConst::OVTLogin_PhoneTip()},
        {QStringLiteral("請使用【0912】或【other】"), QStringLiteral("0912")},
        {QStringLiteral("a@mail.test"), QStringLiteral("a@mail.test")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UILoginPanel::alertHint(c.alert), c.hint) << c.alert.toStdString();
}

TEST_F(SignInTest, OnlyTheProviderUsedLastTimeIsMarked)
{
    const struct {
        Channel channel;
        // Null when no label may be marked: no label's address equals it, so all four are expected
        // hidden.
        LabelState* marked;
    } cases[] = {
        {Channel::None, nullptr},
        {Channel::Apple, &panel.m_AppleLabel},
        {Channel::Google, &panel.m_GoogleLabel},
        {Channel::Facebook, &panel.m_FbLabel},
        {Channel::OVT, &panel.m_OvtLabel},
    };
    for (const auto& c : cases) {
        openAfter(c.channel, QString());
        for (LabelState* mark : {&panel.m_OvtLabel, &panel.m_AppleLabel, &panel.m_GoogleLabel, &panel.m_FbLabel})
            EXPECT_EQ(mark->visible(), mark == c.marked) << int(c.channel);
    }
}

TEST_F(SignInTest, TheReminderComesOnlyOnTheProviderUsedLastTimeAndKeepsTheHintAsWritten)
{
    // Google was used last but left no hint, so the click goes straight on to the sign-in.
    openAfter(Channel::Google, QString());
    panel.m_GoogleBtn.click();
    EXPECT_FALSE(dialog().isShowing()) << "no hint, no reminder";
    EXPECT_TRUE(loggedSignIn(FirebaseConst::Value_Login_Google));

    // The hint itself contains "{1}", the same form as a place in the dialog's text, and must
    // reach the reminder as one piece.
    openAfter(Channel::OVT, QStringLiteral("請使用【{1}@mail.test】登入"));
    panel.m_GoogleBtn.click();
    EXPECT_FALSE(dialog().isShowing()) << "the hint is the member login's";
    EXPECT_TRUE(loggedSignIn(FirebaseConst::Value_Login_Google));

    panel.m_OvtBtn.click();
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_LoginAlert_Title());
    EXPECT_EQ(dialog().m_Description.text(),
              TextConst::Format(TextConst::Dialog_LoginAlert_Desciption(),
                                {QStringLiteral("{1}@mail.test"), TextConst::Dialog_LoginAlert_Orvantel()}));
    EXPECT_FALSE(loggedSignIn(FirebaseConst::Value_Login_OVT)) << "the sign-in waits for the answer";
}

TEST_F(SignInTest, TheMemberLoginAddressEndsWithTheLocaleAndTheCarrierAnswer)
{
    // The test settings' back end and member login are at 127.0.0.1:8700.
    const LoginManager& login = t.app().loginManager();
    const QString start = QStringLiteral("http://127.0.0.1:8700/MemberOAuth/authPageLogin?response_type=code&client_id="
                                         "quibix&redirect_uri=http://127.0.0.1:8700/oauth/ovt&locale=");
    // Locale 0 gives zh_TW, while 1 and 2 both give en_US. The first argument only decides between
    // ipQuery=Y and ipQuery=N.
    t.setLocale(0);
    EXPECT_EQ(login.memberLoginAddress(true, QStringLiteral("S")), start + QStringLiteral("zh_TW&ipQuery=Y&state=S"));
    for (const int locale : {1, 2}) {
        t.setLocale(locale);
        EXPECT_EQ(login.memberLoginAddress(false, QStringLiteral("S")),
                  start + QStringLiteral("en_US&ipQuery=N&state=S"))
            << locale;
    }
    // The host ends with a slash, unlike the address parts above, where the path brings its own.
    EXPECT_EQ(login.memberLoginHost(), QStringLiteral("http://127.0.0.1:8700/"));
}

TEST_F(SignInTest, EachMemberLoginHasAStateOfItsOwnThatTheRedirectMustBringBack)
{
    const QString state = LoginManager::newMemberLoginState();
    // With 6 bits a character, 128 bits need 128 / 6 = 21.3, so at least 22 characters.
    EXPECT_GE(state.size(), 22) << "128 random bits";
    EXPECT_NE(LoginManager::newMemberLoginState(), state);
    // Percent-encoding leaves the state unchanged, so it can be put into the address and compared
    // as it is.
    EXPECT_EQ(QUrl::toPercentEncoding(state), state.toLatin1()) << "it needs no escaping in an address";

    const QString redirect = QStringLiteral("http://127.0.0.1:8700/oauth/ovt?code=c");
    const struct {
        QString address;
        bool carries;
    } cases[] = {
        {redirect + QStringLiteral("&state=") + state, true},
        {redirect, false},
        {redirect + QStringLiteral("&state=forged"), false},
        {redirect + QStringLiteral("&state=") + state + QStringLiteral("x"), false},
    };
    // The whole value has to match: a missing state, another one and the right one with an "x"
    // added are all refused.
    for (const auto& c : cases)
        EXPECT_EQ(UIOVTLoginPanel::carriesState(QUrl(c.address), state), c.carries) << c.address.toStdString();
    // Two empty states do not count as a match, so a login without a state cannot accept a
    // redirect.
    EXPECT_FALSE(UIOVTLoginPanel::carriesState(QUrl(redirect + QStringLiteral("&state=")), QString()));
}

TEST_F(SignInTest, ARedirectWithAnotherStateFailsTheSignInWithoutReadingThePage)
{
    UIOVTLoginPanel web;
    web.Init(&t.app());
    QStringList handed;
    int reads = 0;
    // Counts requests for the page's HTML, which shows whether the screen tried to read the page
    // at all.
    QObject::connect(&web.m_WebView, &WebViewState::htmlRequested, [&](int) { ++reads; });
    UIOVTLoginPanel::OVTWebviewData data;
    data.url = QStringLiteral("http://127.0.0.1:8700/MemberOAuth/authPageLogin?state=mine");
    data.redirectUrl = QStringLiteral("http://127.0.0.1:8700/oauth/ovt");
    data.host = QStringLiteral("http://127.0.0.1:8700/");
    data.state = QStringLiteral("mine");
    data.loginHandler = [&](const QString& content) { handed << content; };
    web.OnOpen({std::any(data)});

    // The page load is reported by hand, with the expected redirect address but a state other than
    // the one handed over at opening.
    web.m_WebView.pageFinished(200, QUrl(QStringLiteral("http://127.0.0.1:8700/oauth/ovt?code=c&state=theirs")));
    EXPECT_EQ(handed, QStringList{QString()}) << "an empty answer: the sign-in fails";
    EXPECT_EQ(reads, 0) << "the page that carries the other login's tokens is not read";
    EXPECT_FALSE(web.m_WebView.visible());

    // Emptied so that the second round shows only its own answers.
    handed.clear();
    web.OnOpen({std::any(data)});
    web.m_WebView.pageFinished(200, QUrl(QStringLiteral("http://127.0.0.1:8700/oauth/ovt?code=c&state=mine")));
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(handed.isEmpty()) << "the handler waits for the page's HTML";
    // Closes the screen while the list and the counter still exist: both are declared after it and
    // so are destroyed before it.
    web.OnClose();
}

TEST_F(SignInTest, TheRedirectPageAnswerIsItsFirstBraceToItsFirstClosingBrace)
{
    // The stray brace after the closing tag is left out, because the cut ends at the first closing
    // brace. Braces are not paired, as the nested case shows.
    EXPECT_EQ(LoginManager::loginJsonOf(QStringLiteral("<html><body><pre>{\"a\":1}</pre>}</body></html>")),
              QStringLiteral("{\"a\":1}"));
    EXPECT_EQ(LoginManager::loginJsonOf(QStringLiteral("{\"a\":{\"b\":1}}")), QStringLiteral("{\"a\":{\"b\":1}"))
        << "a nested object is cut at its closing brace";
    EXPECT_FALSE(LoginManager::loginJsonOf(QStringLiteral("<html>no answer</html>")));
    // Both braces are there, but the first closing one comes before the opening one, so there is
    // no answer.
    EXPECT_FALSE(LoginManager::loginJsonOf(QStringLiteral("} then {")));
}

// Name parts are joined in the order given, middle, family with nothing between them. A saved
// password travels in the idToken field with its user as the name. Without a token or password
// nothing is posted, while a missing name or user only leaves the name empty.
TEST(AppleSignIn, PostsTheIdentityTokenWithTheNamePartsJoinedOrASavedPasswordWithItsUser)
{
    using platform::AppleIdCredential;
    using platform::PasswordCredential;
    using platform::PersonName;
    const struct {
        const char* what;
        platform::AppleCredential credential;
        // Both are set or both are empty in each row, so the name can be read whenever a post is
        // expected.
        std::optional<QString> idToken, name;
    } cases[] = {
        {"given and family", AppleIdCredential{"tok", PersonName{"Mei", {}, "Lin"}}, "tok", "MeiLin"},
        {"all three parts", AppleIdCredential{"tok", PersonName{"Mei", "Ann", "Lin"}}, "tok", "MeiAnnLin"},
        {"no name shared", AppleIdCredential{"tok", std::nullopt}, "tok", ""},
        {"no identity token", AppleIdCredential{{}, PersonName{"Mei", {}, "Lin"}}, std::nullopt, std::nullopt},
        {"a saved password", PasswordCredential{"mei@mail.test", "secret"}, "secret", "mei@mail.test"},
        {"a saved password without its user", PasswordCredential{{}, "secret"}, "secret", ""},
        {"no password", PasswordCredential{"mei@mail.test", {}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto post = LoginManager::appleLogin(c.credential);
        // Ends the test on a mismatch, before an expected value that is not there could be read
        // below.
        ASSERT_EQ(post.has_value(), c.idToken.has_value()) << c.what;
        if (post) {
            EXPECT_EQ(post->idToken, *c.idToken) << c.what;
            EXPECT_EQ(post->name, *c.name) << c.what;
        }
    }
}
