// The member login as the app walks it: the page its address opens lists the accounts, each
// leads to the redirect address, and that page's first object signs the member in. Other clients,
// other redirect addresses and forged codes get nowhere.
#include "SandboxSupport.h"
#include "screens/home/LoginManager.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
class MemberLoginTest : public SandboxTest {
protected:
    /// The path and query of `address`, as the sandbox is called directly.
    static QString local(const QString& address)
    {
        const QUrl url(address);
        return url.path() + QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    }
    QString loginPage() { return local(app().loginManager().memberLoginAddress(false)); }
};
} // namespace

TEST_F(MemberLoginTest, AnAccountChosenOnThePageSignsInThroughTheRedirectPage)
{
    const auto page = sandbox().call("GET", loginPage());
    ASSERT_EQ(page.status, 200) << page.body.toStdString();
    const QRegularExpression link(QStringLiteral("id=\"regular\" href=\"([^\"]+)\""));
    const auto found = link.match(QString::fromUtf8(page.body));
    ASSERT_TRUE(found.hasMatch());

    const auto redirect = sandbox().call("GET", found.captured(1));
    ASSERT_EQ(redirect.status, 200);
    const std::optional<QString> json = LoginManager::loginJsonOf(QString::fromUtf8(redirect.body));
    ASSERT_TRUE(json);
    const QJsonObject login = QJsonDocument::fromJson(json->toUtf8()).object();
    ASSERT_FALSE(login.value(QStringLiteral("access_token")).toString().isEmpty());
    const auto member = sandbox().callAs(login.value(QStringLiteral("access_token")).toString(), "GET",
                                         QStringLiteral("/v1.10/user/member"));
    EXPECT_EQ(member.status, 200);
    EXPECT_EQ(member.json().object().value(QStringLiteral("memberId")), login.value(QStringLiteral("memberId")));

    // The same account signs in as the same member again.
    const auto again = sandbox().call("GET", found.captured(1));
    EXPECT_EQ(QJsonDocument::fromJson(LoginManager::loginJsonOf(QString::fromUtf8(again.body))->toUtf8())
                  .object()
                  .value(QStringLiteral("memberId")),
              login.value(QStringLiteral("memberId")));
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
        {callback + QStringLiteral("?code=mbr.regular.0000"), 401},
        {callback + QStringLiteral("?code=regular"), 401},
        {callback, 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(sandbox().call("GET", c.path).status, c.status);
    }
}
