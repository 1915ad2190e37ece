/*
 * Builds the app without a window and drives it by hand. Waiting goes through frames(), which
 * moves the manual clock, steps the loop and then handles Qt's events, so loop time passes only as
 * frames are stepped.
 */
#include "support/TestApp.h"

#include "app/PlayerPrefs.h"
#include "app/ui/LocaleManager.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/AppScreens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void answerNotificationsOn(const QString& dataDir)
{
    const QDir phone(dataDir + QStringLiteral("/phone"));
    phone.mkpath(QStringLiteral("."));
    QFile answers(phone.filePath(QStringLiteral("permissions.json")));
    if (!answers.exists() && answers.open(QIODevice::WriteOnly))
        answers.write(R"({"notifications": true})");
}

TestApp::TestApp(std::function<void(PanelCatalog&)> panels, QString settingsPath, QString dataDir)
{
    AppEnvironment env;
    env.dataDir = dataDir.isEmpty() ? m_Dir.path() : dataDir;
    env.settingsPath = settingsPath.isEmpty() ? QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json")
                                              : settingsPath;
    env.manualClock = true;
    // Has to come before the app is made below, so that the answer is on disk when it starts.
    answerNotificationsOn(env.dataDir);
    env.managers = screens::managers();
    env.panels = screens::panels;
    env.extraPanels = std::move(panels);
    env.contentDirs = {QStringLiteral(QUIBIX_SOURCE_DIR "/sandbox/content"),
                       QStringLiteral(QUIBIX_BUILD_DIR "/content")};
    m_App = std::make_unique<QuibixApp>(env);
}

// Members are destroyed in reverse order: the app goes first, while its temporary folder still
// exists.
TestApp::~TestApp() = default;

void TestApp::frames(int n)
{
    auto& loop = m_App->loop();
    for (int i = 0; i < n; ++i) {
        // The cast relies on `manualClock` set in the constructor. Thirty frames make one second
        // of loop time, so 600 frames are 20 seconds.
        static_cast<engine::ManualClock&>(loop.clock()).advance(1.0 / 30.0);
        loop.step();
        QCoreApplication::processEvents();
    }
}

void TestApp::runUntil(const std::function<bool()>& done, int maxFrames)
{
    // Checks before stepping: a condition that already holds costs no frame. `done` is called
    // again below, so it must bear repeated calls.
    for (int i = 0; i < maxFrames && !done(); ++i)
        frames(1);
    ASSERT_TRUE(done()) << "did not happen within " << maxFrames << " frames";
}

void TestApp::setLocale(int localeId)
{
    // As the settings screen does: the language is the user's own choice from now on.
    m_App->prefs().SetInt(QStringLiteral("LocaleSetted"), 1);
    auto task = m_App->localeManager().ChangeLocale(localeId);
    runUntil([&] { return task.isReady(); });
}
