// The home issue's screens as a user meets them.
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/scene/Node.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

TEST(HomeJourney, StartsSignedOutAndShowsTheTermsPage)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_FALSE(j.app().isDialogCatche()) << "the hold ends with the home screen";
    j.app().OpenTerms();
    ASSERT_TRUE(j.waitForPanel("UITermsPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_WebView")));
    // The page itself comes from the sandbox: the shot waits for its heading.
    auto* terms = j.app().GetCachedPanel<UITermsPanel>();
    auto html = std::make_shared<QString>();
    int tick = 0;
    ASSERT_TRUE(j.waitUntil([&] {
        if (tick++ % 10 == 0)
            terms->m_WebView.ReadHtml([html](const QString& h) { *html = h; });
        return html->contains(QStringLiteral("</h1>"));
    }));
    j.frames(30); // the web view draws a few frames after its page is read
    j.screenshot(QStringLiteral("UITermsPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, WithTheServerDownStartUpAsksToRetryAndSaysLoadingFailedWhenDeclined)
{
    JourneyOptions offline;
    offline.sandbox = false;
    offline.settingsPath = QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json");
    Journey j(offline);
    // The retry dialog is readable although start-up has not reached its language step.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("StartRetry"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().startFailed(); }));
    EXPECT_TRUE(j.app().uiManager().loadingMask()->Enabled()) << "the start screen says that loading failed";
    EXPECT_EQ(j.app().uiManager().CurrentPanel(), nullptr) << "no home screen without resources";
    j.screenshot(QStringLiteral("StartFailed"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, SignsInThroughTheAccountChooserAndMeetsTheHomeScreenSignedIn)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.isShown(QStringLiteral("m_LoginBtn"))) << "signed out, home invites to sign in";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_UnknowIcon")));
    j.screenshot(QStringLiteral("UIMainPanel_SignedOut"));

    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_GoogleLabel"))) << "no last-used mark before the first sign-in";
    j.screenshot(QStringLiteral("UILoginPanel"));
    j.tap(QStringLiteral("m_GoogleBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FurnishedMemberBtn")));
    j.tap(QStringLiteral("m_FurnishedMemberBtn"));

    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_LoginBtn")); }));
    EXPECT_FALSE(j.app().uiManager().loadingMask()->Enabled());
    EXPECT_EQ(j.app().prefs().GetInt(QStringLiteral("LoginChannel"), -1), 1) << "Google is remembered";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ARBtn")));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_StickerIpBtn")));
    // The furnished member's avatar dances on the home stage.
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_AvatarStage")); }));
    const engine::Node* dancer = j.app().scene().find(u"Avatar/MainMenuAvatar");
    ASSERT_NE(dancer, nullptr);
    ASSERT_TRUE(j.waitUntil([&] { return !dancer->children().empty(); }));
    const engine::Node* head = dancer->children().front()->findDeep(u"Head");
    ASSERT_NE(head, nullptr);
    const QVector3D before = head->worldPosition();
    j.frames(10);
    EXPECT_GT((head->worldPosition() - before).length(), 0.001f) << "the avatar dances, it does not stand still";
    j.screenshot(QStringLiteral("UIMainPanel_SignedIn"));

    j.tap(QStringLiteral("m_AvatarListBtn"));
    j.frames(5);
    EXPECT_EQ(j.settledPanel()->PanelType(), UIPanelType::UIMainPanel) << "signed in, the chooser asks no sign-in";
    expectNoQmlWarnings();
}
