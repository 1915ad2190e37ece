// The real programs as scripts/run starts them: the sandbox, then the app in its own process
// over a data folder that a member signed in to, then a second start that hands a link over.
// What the app does is read from its analytics stand-in, a file in the data folder.
#include "app/FirebaseConst.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quibix");
}
} // namespace

TEST(ProgramsJourney, TheAppStartsSignedInTakesALinkFromASecondStartAndStopsCleanly)
{
    SandboxProcess server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    JourneyOptions options;
    options.sandbox = false;
    options.settingsPath = server.settingsPath();
    Journey j(options);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_TRUE(j.waitForHomeAvatar());
    j.quit();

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
