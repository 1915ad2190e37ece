// The member login as the app walks it: the page its address opens lists the accounts, each
// leads to the redirect address with the app's state, and that page's first object signs the
// member in. Other clients, other redirect addresses, forged, spent and stale codes get nowhere.
#include "SandboxSupport.h"
#include "screens/home/LoginManager.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
class MemberLoginTest : public SandboxTest {
protected:
    /// The path and query of `address`, as the sandbox is called directly.
    static QString local(const QString& address)
    {
        const QUrl url(address);
        return url.path() + QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    }
    QString loginPage(const QString& state = QStringLiteral("s-1"))
    {
        return local(app().loginManager().memberLoginAddress(false, state));
    }
    /// The redirect link of the "regular" account on a freshly served login page.
    QString regularLink(const QString& state = QStringLiteral("s-1"))
    {
        const auto page = sandbox().call("GET", loginPage(state));
        EXPECT_EQ(page.status, 200) << page.body.toStdString();
        const QRegularExpression link(QStringLiteral("id=\"regular\" href=\"([^\"]+)\""));
        return link.match(QString::fromUtf8(page.body))
            .captured(1)
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    QString memberIdOf(const SandboxProcess::Answer& redirect)
    {
        const std::optional<QString> json = LoginManager::loginJsonOf(QString::fromUtf8(redirect.body));
        return json ? QJsonDocument::fromJson(json->toUtf8()).object().value(QStringLiteral("memberId")).toString()
                    : QString();
    }
};
} // namespace

TEST_F(MemberLoginTest, AnAccountChosenOnThePageSignsInThroughTheRedirectPage)
{
    const QString link = regularLink(QStringLiteral("Xy_9-z"));
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("state")), QStringLiteral("Xy_9-z"))
        << "the state comes back unchanged";

    const auto redirect = sandbox().call("GET", link);
    ASSERT_EQ(redirect.status, 200);
    const std::optional<QString> json = LoginManager::loginJsonOf(QString::fromUtf8(redirect.body));
    ASSERT_TRUE(json);
    const QJsonObject login = QJsonDocument::fromJson(json->toUtf8()).object();
    ASSERT_FALSE(login.value(QStringLiteral("access_token")).toString().isEmpty());
    const auto member = sandbox().callAs(login.value(QStringLiteral("access_token")).toString(), "GET",
                                         QStringLiteral("/v1.10/user/member"));
    EXPECT_EQ(member.status, 200);
    EXPECT_EQ(member.json().object().value(QStringLiteral("memberId")), login.value(QStringLiteral("memberId")));

    // A code is spent by its use; the same account signs in as the same member with a new one.
    EXPECT_EQ(sandbox().call("GET", link).status, 401);
    EXPECT_EQ(memberIdOf(sandbox().call("GET", regularLink())), login.value(QStringLiteral("memberId")).toString());
}

TEST_F(MemberLoginTest, ACodeLastsTwoMinutes)
{
    holdClock(); // the machine's seconds must not tick between the codes and their use
    const QString fresh = regularLink();
    const QString stale = regularLink();
    advanceClock(119);
    EXPECT_FALSE(memberIdOf(sandbox().call("GET", fresh)).isEmpty());
    advanceClock(1);
    EXPECT_EQ(sandbox().call("GET", stale).status, 401);
}

TEST_F(MemberLoginTest, OtherClientsRedirectsAndForgedCodesAreRefused)
{
    const QString page = loginPage();
    const QString callback = QStringLiteral("/oauth/ovt");
    const struct {
        QString path;
        int status;
    } cases[] = {
        {QString(page).replace(QRegularExpression(QStringLiteral("client_id=[^&]*")), QStringLiteral("client_id=x")),
         400},
        {QString(page).replace(QStringLiteral("/oauth/ovt"), QStringLiteral("/elsewhere")), 400},
        {loginPage(QStringLiteral("a\"b")), 400},
        {loginPage(QString(129, QLatin1Char('s'))), 400},
        {callback + QStringLiteral("?code=mbr.regular.0000"), 401},
        {callback + QStringLiteral("?code=regular"), 401},
        {callback, 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(sandbox().call("GET", c.path).status, c.status);
    }
}
