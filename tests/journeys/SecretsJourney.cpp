// Every journey ends by looking for the sandbox's tokens, passwords, keys and invoice fields in
// the app's data folder and the error log it received (Journey's teardown). This one shows that
// the look finds what it is meant to: a token left in the clear by a signed-in member. And two
// failures whose addresses carry what must not be logged: a GIF search (the service's key and
// the words searched for) and an upload to a signed address (its signature).
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Task.h"
#include "support/Journey.h"
#include "support/Secrets.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
QCoro::Task<> searchGifs(QString words, bool* done)
{
    co_await QuibixApp::instance()->AppData().GetGiphyData(std::move(words));
    *done = true;
}

QCoro::Task<> upload(QString address, bool* done)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    co_await FileManager::UploadImageLimitSize(std::move(address), picture);
    *done = true;
}

/// Everything the back end's error log and the data folder (the crash reports among it) hold.
QByteArray logsAndData(Journey& j)
{
    QByteArray all = j.sandbox()->call("GET", QStringLiteral("/control/state/errorLogs")).body;
    QDirIterator files(j.dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}
} // namespace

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

TEST(SecretsJourney, AFailedGifSearchAndAFailedSignedUploadLogNoKeySearchOrSignature)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.signInFurnished();
    const QJsonObject fault{{QStringLiteral("kind"), QStringLiteral("fail")},
                            {QStringLiteral("method"), QStringLiteral("GET")},
                            {QStringLiteral("path"), QStringLiteral("/gif/v1/stickers/search")}};
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), QJsonDocument(fault).toJson()).status, 200);
    const QString words = QStringLiteral("privatewords8c1f");
    bool searched = false;
    engine::forget(searchGifs(words, &searched));
    ASSERT_TRUE(j.waitUntil([&] { return searched; }));

    // Storage refuses the signature, as it does one that has expired.
    const QString signature = QStringLiteral("5f2b9c0e7d41a3b8c6e0f19a2d7b4c3e");
    bool uploaded = false;
    engine::forget(
        upload(j.sandbox()->baseUrl() + QStringLiteral("/storage/members/leak.png?expires=1&signature=") + signature,
               &uploaded));
    ASSERT_TRUE(j.waitUntil([&] { return uploaded; }));

    // Both failures reached the error log, by their paths.
    ASSERT_TRUE(j.waitUntil([&] {
        const QByteArray logs = logsAndData(j);
        return logs.contains("/gif/v1/stickers/search") && logs.contains("/storage/members/leak.png");
    }));
    const QByteArray logs = logsAndData(j);
    EXPECT_EQ(secretsInTheClear(*j.sandbox(), j.dataDir()), QStringList());
    EXPECT_FALSE(logs.contains(words.toUtf8())) << "the words searched for";
    EXPECT_FALSE(logs.contains(signature.toUtf8())) << "the signature";
    expectNoQmlWarnings();
}
