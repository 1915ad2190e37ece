// The real programs as scripts/run starts them: the sandbox, then the app in its own process
// over a data folder that a member signed in to, then a second start that hands a link over.
// Then the same from what `cmake --install` lays out, with the source and build trees hidden.
// What the app does is read from its analytics stand-in, a file in the data folder.
#include "app/FirebaseConst.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quibix");
}

/// `command` run with the source and build trees hidden behind empty folders, so that an
/// installed program finds only what was installed beside it.
QStringList hidingTheTrees(const QStringList& command)
{
    QStringList hide{QStringLiteral("unshare"), QStringLiteral("--mount")};
    // Any other user gets the right to mount from a user namespace of its own; root needs
    // none (and may not make one inside a chroot).
    if (::geteuid() != 0)
        hide << QStringLiteral("--map-root-user");
    // The build folder first: it may lie inside the source folder.
    return hide +
           QStringList{
               QStringLiteral("sh"),
               QStringLiteral("-c"),
               QStringLiteral(R"(mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@")"),
               QStringLiteral("hide"),
               QStringLiteral(QUIBIX_BUILD_DIR),
               QStringLiteral(QUIBIX_SOURCE_DIR)} +
           command;
}

/// Runs `command` to its end in `env`; its exit code (-1 for a crash), what it printed in `output`.
int run(const QStringList& command, QByteArray* output,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    const bool ended = p.waitForFinished(300000); // a bound for a loaded machine, not a speed
    *output = p.readAll();
    return ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

/// The value of `key` in the main group of the desktop entry at `path`.
QString entryValue(const QString& path, const QString& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

/// A journey on `server` in which a member signed in and saw their avatar at home, then quit:
/// the data folder that the programs under test start on.
void signInAndQuit(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_TRUE(j.waitForHomeAvatar());
    j.quit();
}

JourneyOptions on(const SandboxProcess& server)
{
    JourneyOptions options;
    options.sandbox = false;
    options.settingsPath = server.settingsPath();
    return options;
}
} // namespace

TEST(ProgramsJourney, TheAppStartsSignedInTakesALinkFromASecondStartAndStopsCleanly)
{
    SandboxProcess server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    Journey j(on(server));
    ASSERT_NO_FATAL_FAILURE(signInAndQuit(j));

    const QStringList common{QStringLiteral("--settings"), server.settingsPath(), QStringLiteral("--data-dir"),
                             j.dataDir()};
    Events events(j.dataDir());
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(program(), common);
    ASSERT_TRUE(app.waitForStarted()) << app.errorString().toStdString();
    EXPECT_TRUE(events.waitFor(FirebaseConst::Event_App_Screen, FirebaseConst::Value_MainPanel))
        << "the home screen never opened";

    // A second start on the same data hands its link to the running app and ends at once.
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(program(), common + QStringList{QStringLiteral("quibix://open/page_sticker_store")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(events.waitFor(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Value_IPStoreType_GIF))
        << "the running app did not follow the link";
    EXPECT_EQ(app.state(), QProcess::Running);

    // Both stop as scripts/run stops them, each ending on its own with nothing lost.
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(server.stop());
}

TEST(ProgramsJourney, TheInstalledAppStartsFromItsPrefixAndItsDesktopEntryTakesLinks)
{
    QTemporaryDir prefix;
    QByteArray out;
    ASSERT_EQ(run({QStringLiteral(QUIBIX_CMAKE), QStringLiteral("--install"), QStringLiteral(QUIBIX_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path()},
                  &out),
              0)
        << out.toStdString();

    // The desktop entry passes the checker without a hint, opens quibix:// links with the
    // installed program, and names an icon that draws.
    const QString entry = prefix.filePath(QStringLiteral("share/applications/quibix.desktop"));
    EXPECT_EQ(run({QStringLiteral("desktop-file-validate"), entry}, &out), 0);
    EXPECT_EQ(out.toStdString(), "");
    EXPECT_TRUE(
        entryValue(entry, QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(u"x-scheme-handler/quibix"));
    const QStringList exec = entryValue(entry, QStringLiteral("Exec")).split(QLatin1Char(' '));
    ASSERT_EQ(exec, (QStringList{QStringLiteral("quibix"), QStringLiteral("%u")}));
    const QString program = QStandardPaths::findExecutable(exec.first(), {prefix.filePath(QStringLiteral("bin"))});
    ASSERT_FALSE(program.isEmpty()) << "the entry's program is not installed";
    EXPECT_TRUE(QSvgRenderer(prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg")
                                                 .arg(entryValue(entry, QStringLiteral("Icon")))))
                    .isValid());

    // The installed sandbox serves the installed cast.
    SandboxProcess server(hidingTheTrees({prefix.filePath(QStringLiteral("bin/quibix-sandbox"))}));
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    const QJsonObject character =
        server.call("GET", QStringLiteral("/resources/ARVideo")).json()[u"characters"][0].toObject();
    const QUrl model(character.value(u"modelUrl").toString());
    const SandboxProcess::Answer answer = server.call("GET", model.path());
    EXPECT_EQ(answer.status, 200) << model.toString().toStdString();
    EXPECT_FALSE(answer.body.isEmpty());

    // The installed app starts as the desktop starts it, on its default data folder (here the
    // signed-in member's), and reaches home.
    Journey j(on(server));
    ASSERT_NO_FATAL_FAILURE(signInAndQuit(j));
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/Quibix"))));
    ASSERT_TRUE(QFile::link(j.dataDir(), home.filePath(QStringLiteral("data/Quibix/Quibix"))));
    Events events(j.dataDir());
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList command = hidingTheTrees({program, QStringLiteral("--settings"), server.settingsPath()});
    app.start(command.first(), command.mid(1));
    ASSERT_TRUE(app.waitForStarted()) << app.errorString().toStdString();
    EXPECT_TRUE(events.waitFor(FirebaseConst::Event_App_Screen, FirebaseConst::Value_MainPanel))
        << "the installed app never reached home";

    // A link opened through the desktop entry goes to the running app.
    QStringList open = exec;
    open.replace(0, program);
    open.replace(1, QStringLiteral("quibix://open/page_sticker_store"));
    EXPECT_EQ(run(open, &out, env), 0) << out.toStdString();
    EXPECT_TRUE(events.waitFor(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Value_IPStoreType_GIF))
        << "the running app did not take the link";

    app.terminate();
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(server.stop());
}
