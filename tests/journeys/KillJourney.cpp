// The app in a process of its own, as scripts/run starts it, killed midway through a download
// and midway through saves (a picture and its stamp, the preferences), then started again on
// the same data folder: it must reach home, keep no half file as whole, and bring back whole
// what it keeps.
#include "app/FirebaseConst.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Polls `done` as the app's files change, up to a bound for a loaded machine.
bool eventually(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(100);
    const QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        if (done())
            return true;
        loop.exec();
    }
    return done();
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The files under `dir` by path, with their bytes.
QMap<QString, QByteArray> filesIn(const QString& dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next(), contentOf(it.filePath()));
    return files;
}

/// The update stamp beside `path`.
QString stampOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'.')) + QStringLiteral(".txt");
}

/// Whether process `pid` holds bytes in a file of `folder` that is not yet `name`: a copy
/// being written (unnamed until it is whole, or under a name of its own).
bool writingBeside(qint64 pid, const QString& folder, const QString& name)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
        const QByteArray link = QFile::encodeName(fds + QLatin1Char('/') + fd);
        char target[4096];
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        struct stat info = {};
        if (length <= 0 || ::stat(link.constData(), &info) != 0 || info.st_size == 0)
            continue;
        const QString path = QFile::decodeName(QByteArray(target, int(length)));
        if (path.startsWith(folder + QLatin1Char('/')) && path != name)
            return true;
    }
    return false;
}

/// The app as scripts/run starts it. With `killAtCommit`, it is killed the moment it would
/// put a file in place under that name: its bytes are written, the save is not yet done.
class AppProcess {
public:
    AppProcess(const SandboxProcess& server, const QString& dataDir, const QString& killAtCommit = {})
    {
        const QStringList app{QCoreApplication::applicationDirPath() + QStringLiteral("/quibix"),
                              QStringLiteral("--settings"), server.settingsPath(), QStringLiteral("--data-dir"),
                              dataDir};
        // A file saved whole is linked or renamed into place; the tracer kills the app at that call.
        static const QString commits = QStringLiteral("link,linkat,rename,renameat,renameat2");
        const QStringList command = killAtCommit.isEmpty()
                                        ? app
                                        : QStringList{QStringLiteral("strace"),
                                                      QStringLiteral("-f"),
                                                      QStringLiteral("-qq"),
                                                      QStringLiteral("-o"),
                                                      QStringLiteral("/dev/null"),
                                                      QStringLiteral("-e"),
                                                      QStringLiteral("trace=") + commits,
                                                      QStringLiteral("-e"),
                                                      QStringLiteral("inject=%1:signal=KILL").arg(commits),
                                                      QStringLiteral("-P"),
                                                      killAtCommit} +
                                              app;
        m_Process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_Process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_Process.start(command.first(), command.mid(1));
    }
    ~AppProcess() { kill(); }
    qint64 pid() const { return m_Process.processId(); }
    /// Whether it was killed, waiting for it to end on its own.
    bool wasKilled()
    {
        return eventually([this] { return m_Process.state() == QProcess::NotRunning; }) &&
               m_Process.exitStatus() == QProcess::CrashExit && m_Process.exitCode() == SIGKILL;
    }
    void kill()
    {
        if (m_Process.state() == QProcess::NotRunning)
            return;
        m_Process.kill();
        m_Process.waitForFinished();
    }
    /// Stops it as the desktop does; true when it ended cleanly.
    bool stop()
    {
        m_Process.terminate();
        return m_Process.waitForFinished(30000) && m_Process.exitStatus() == QProcess::NormalExit &&
               m_Process.exitCode() == 0;
    }

private:
    QProcess m_Process;
};

/// A data folder that the furnished member signed in to, on a sandbox of its own.
class KillJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_Server.start(&error)) << error.toStdString();
        JourneyOptions options;
        options.sandbox = false;
        options.settingsPath = m_Server.settingsPath();
        m_Journey = std::make_unique<Journey>(options);
        Journey& j = *m_Journey;
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
        ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
        ASSERT_TRUE(j.waitForHomeAvatar());
        j.quit();
    }
    QString dataDir() const { return m_Journey->dataDir(); }

    /// Starts the app again, expects it at home and, once `settled`, stopped cleanly.
    void expectItStartsAndStops(const std::function<bool()>& settled)
    {
        Events events(dataDir());
        AppProcess app(m_Server, dataDir());
        EXPECT_TRUE(events.waitFor(FirebaseConst::Event_App_Screen, FirebaseConst::Value_MainPanel))
            << "the start after the kill never reached home";
        EXPECT_TRUE(eventually(settled)) << "what the start should bring back never came";
        EXPECT_TRUE(app.stop());
    }

    SandboxProcess m_Server;
    std::unique_ptr<Journey> m_Journey;
};

} // namespace

TEST_F(KillJourney, AKillMidwayThroughADownloadKeepsNoHalfFileAndTheNextStartFetchesItWhole)
{
    // The home avatar's archive, as the sign-in fetched it from signed storage.
    QUrl archiveUrl;
    for (const QJsonValue& v : m_Server.call("GET", QStringLiteral("/control/log")).json().array())
        if (const QUrl url(v[u"path"].toString()); url.path().endsWith(u"/avatar.zip"))
            archiveUrl = url;
    ASSERT_FALSE(archiveUrl.isEmpty()) << "the sign-in fetched no avatar archive";
    const QByteArray archive = m_Server.call("GET", archiveUrl.toString(QUrl::FullyEncoded)).body;
    ASSERT_FALSE(archive.isEmpty());
    QString kept;
    for (const auto& [path, bytes] : filesIn(dataDir()).asKeyValueRange())
        if (bytes == archive)
            kept = path;
    ASSERT_FALSE(kept.isEmpty()) << "the archive is not in the data folder";
    const QString stamp = stampOf(kept);
    ASSERT_TRUE(QFile::exists(stamp));

    // As on a phone whose cache was cleared, the archive is fetched again; the app is killed
    // with half of it written.
    ASSERT_TRUE(QFile::remove(kept) && QFile::remove(stamp));
    m_Server.call(
        "POST", QStringLiteral("/control/fault"),
        QJsonDocument(QJsonObject{{"kind", "pause"}, {"method", "GET"}, {"path", archiveUrl.path()}}).toJson());
    {
        AppProcess app(m_Server, dataDir());
        ASSERT_TRUE(eventually([&] { return writingBeside(app.pid(), QFileInfo(kept).path(), kept); }))
            << "the archive's download never began";
        app.kill();
    }
    m_Server.call("POST", QStringLiteral("/control/release"));
    EXPECT_FALSE(QFile::exists(kept)) << "half an archive is kept under the archive's name";
    EXPECT_FALSE(QFile::exists(stamp));

    expectItStartsAndStops([&] { return QFile::exists(stamp); });
    EXPECT_TRUE(contentOf(kept) == archive) << "the archive fetched again is not the whole archive";
}

TEST_F(KillJourney, AKillMidwayThroughASaveKeepsNoHalfFileAndTheNextStartSavesItWhole)
{
    // The home avatar's picture, which a start fetches and saves, then stamps.
    const QString folder = dataDir() + QStringLiteral("/Thumbnail");
    const QMap<QString, QByteArray> saved = filesIn(folder);
    QString picture;
    for (const QString& path : saved.keys())
        if (path.endsWith(u".byte"))
            picture = path;
    ASSERT_FALSE(picture.isEmpty()) << "the sign-in saved no picture";
    ASSERT_TRUE(saved.contains(stampOf(picture)));

    // Killed as the picture is put in place, then as its stamp is: the start after each finds
    // nothing it could take for a whole, fresh picture, and saves it again.
    for (const QString& commit : {picture, stampOf(picture)}) {
        SCOPED_TRACE(commit.toStdString());
        ASSERT_TRUE(QDir(folder).removeRecursively());
        {
            AppProcess app(m_Server, dataDir(), commit);
            ASSERT_TRUE(app.wasKilled()) << "the app never came to the save";
        }
        EXPECT_FALSE(QFile::exists(commit));
        EXPECT_FALSE(QFile::exists(stampOf(picture))) << "a stamp stands for a picture not saved whole";
        expectItStartsAndStops([&] {
            for (const auto& [path, bytes] : saved.asKeyValueRange())
                if (contentOf(path) != bytes)
                    return false;
            return true;
        });
    }
}

TEST_F(KillJourney, AKillMidwayThroughAPreferencesWriteKeepsTheMemberSignedIn)
{
    // A start writes back the language it sets, here missing from the preferences; killed as
    // it puts them in place, and with their lock still held, it leaves those it had, the
    // member's tokens among them.
    const QString prefs = dataDir() + QStringLiteral("/prefs.ini");
    {
        PlayerPrefs stored(prefs);
        stored.DeleteKey(GameConst::Key_Locale);
        stored.Save();
    }
    const QByteArray before = contentOf(prefs);
    {
        AppProcess app(m_Server, dataDir(), prefs);
        ASSERT_TRUE(app.wasKilled()) << "the app never wrote its preferences";
    }
    EXPECT_EQ(contentOf(prefs), before);

    // The next start reads them and asks for the member's own data as that member.
    m_Server.call("DELETE", QStringLiteral("/control/log"));
    expectItStartsAndStops([&] {
        for (const QJsonValue& v : m_Server.call("GET", QStringLiteral("/control/log")).json().array())
            if (v[u"path"].toString() == u"/v1.10/user/member" && v[u"status"].toInt() == 200)
                return true;
        return false;
    });
}
