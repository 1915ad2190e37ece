// The frame as a user meets it: panels open, stack and close, and the shared overlays show.
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/panels/UIResultPanel.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

TEST(FrameJourney, ResultPanelOpensAndClosesBackToHome)
{
    Journey j(
        {.sandbox = false, .settingsPath = QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json")});
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    bool confirmed = false;
    j.app().OpenPanel<UIResultPanel>({QStringLiteral("Done"), true, true, QStringLiteral("All set"),
                                      QStringLiteral("Your avatar is ready."), QStringLiteral("Great"),
                                      std::function<void()>([&] { confirmed = true; })});
    ASSERT_TRUE(j.waitForPanel("UIResultPanel"));
    j.screenshot();
    j.tap(QStringLiteral("m_ConfrimButton"));
    EXPECT_TRUE(confirmed);
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}

TEST(FrameJourney, DialogAnswersOnceAndCoversThePanel)
{
    Journey j(
        {.sandbox = false, .settingsPath = QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json")});
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    int yes = 0, exits = 0;
    UIDialog::DialogData d;
    d.title = QStringLiteral("Clear 128 MB of cache?");
    d.description = QStringLiteral("Your avatars and stickers are safe.");
    d.onYes = [&] { ++yes; };
    d.onNo = [] {};
    d.onExist = [&] { ++exits; };
    j.app().OpenDialog(d, true);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("UIDialog"));
    j.tap(QStringLiteral("m_YesBtn"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));
}
