// Every journey ends by looking for the sandbox's tokens, passwords, keys and invoice fields in
// the app's data folder and the error log it received (Journey's teardown). This one shows that
// the look finds what it is meant to: a token left in the clear by a signed-in member.
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "support/Journey.h"
#include "support/Secrets.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(SecretsJourney, ATokenLeftInTheClearIsFoundAndTheSignedInAppLeavesNone)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.signInFurnished();
    ASSERT_TRUE(j.app().UserData().IsLogin());
    EXPECT_EQ(secretsInTheClear(*j.sandbox(), j.dataDir()), QStringList());

    const QJsonObject tokens = j.sandbox()->call("GET", QStringLiteral("/control/state/tokens")).json().object();
    ASSERT_FALSE(tokens.isEmpty());
    const QString leak = j.dataDir() + QStringLiteral("/leak.txt");
    QFile file(leak);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << leak.toStdString();
    file.write("token=" + tokens.begin().key().toUtf8() + "\n");
    file.close();
    const QStringList found = secretsInTheClear(*j.sandbox(), j.dataDir());
    ASSERT_EQ(found.size(), 1) << found.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("leak.txt: "))) << found[0].toStdString();
    EXPECT_TRUE(found[0].endsWith(QStringLiteral(" token"))) << found[0].toStdString();
    QFile::remove(leak);
    expectNoQmlWarnings();
}
