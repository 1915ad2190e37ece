#pragma once
// A controller whose back end is a small HTTP server of the test's own, for the store paths
// that depend on what the back end answers and in which order.
#include "app/files/FilesTestKit.h"
#include "app/store/StoreFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

/// Writes the offline settings with the back end and the GIF search at `base`.
inline QString settingsAt(const QTemporaryDir& dir, const QString& base)
{
    QFile in(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json"));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QJsonObject settings = QJsonDocument::fromJson(in.readAll()).object();
    settings[QStringLiteral("backendUrl")] = base;
    settings[QStringLiteral("gifSearchUrl")] = base + QStringLiteral("/gif");
    QFile out(dir.filePath(QStringLiteral("settings.json")));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(settings).toJson());
    return out.fileName();
}

class ServerStoreTest : public ::testing::Test {
protected:
    TestServer server;
    QTemporaryDir dir;
    std::unique_ptr<TestApp> t;

    /// Starts the app once the test has set up its routes.
    void start()
    {
        server.start();
        t = std::make_unique<TestApp>(std::function<void(PanelCatalog&)>{},
                                      settingsAt(dir, QStringLiteral("http://127.0.0.1:%1").arg(server.port)));
        user().memberId = QStringLiteral("1001");
        user().accessToken = QStringLiteral("token");
    }
    UserDataSO& user() { return t->app().UserData(); }
    QuibixApp& app() { return t->app(); }
    template <typename T> T await(QCoro::Task<T> task) { return awaitReal(*t, std::move(task)); }
    void await(QCoro::Task<> task) { awaitReal(*t, std::move(task)); }
    /// Steps the loop and handles events until `done` holds (at most 20 s of real time).
    void waitFor(const std::function<bool()>& done)
    {
        QTimer wake;
        wake.start(5);
        const QDeadlineTimer deadline(20000);
        while (!done() && !deadline.hasExpired()) {
            t->frames(1);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        EXPECT_TRUE(done());
    }
    int count(const std::string& method, const std::string& path)
    {
        int n = 0;
        for (const auto& r : server.seen())
            n += r.method == method && r.path == path;
        return n;
    }
};
