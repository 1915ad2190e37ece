// The home issue's screens as a user meets them.
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/scene/Node.h"
#include "platform/Permissions.h"
#include "screens/home/UIMainPanel.h"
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
    // The chooser marks the home avatar; another one chosen there takes the stage, and it stays open.
    UIAvatarPicker* chooser = j.app().GetCachedPanel<UIMainPanel>()->avatarPicker();
    ASSERT_TRUE(j.waitUntil([&] { return chooser->Enabled() && !chooser->AvatarContents().empty(); }));
    const QString first = j.app().UserData().MainMenuAvatarId();
    QString other;
    for (const auto& cell : chooser->AvatarContents()) {
        EXPECT_EQ(cell->ContentToggle()->checked(), cell->Data->id == first) << cell->Data->id.toStdString();
        if (cell->Data->id != first && other.isEmpty())
            other = cell->Data->id;
    }
    ASSERT_FALSE(other.isEmpty()) << "the furnished member has more than one avatar";
    const QString tile = QStringLiteral("avatar_") + other;
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(tile).isEmpty(); }, 60))
        << j.whyNotTappable(tile).toStdString();
    j.screenshot(QStringLiteral("UIAvatarPicker"));
    j.tap(tile);
    ASSERT_TRUE(
        j.waitUntil([&] { return j.app().UserData().MainMenuAvatarId() == other && chooser->Interactable(); }, 3000));
    EXPECT_TRUE(chooser->Enabled());
    expectNoQmlWarnings();
}

namespace {
/// Signs in as the furnished member from the sign-in screen and waits for `backTo` again.
void signInFurnished(Journey& j, const char* backTo = "UIMainPanel")
{
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    j.tap(QStringLiteral("m_GoogleBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FurnishedMemberBtn")));
    j.tap(QStringLiteral("m_FurnishedMemberBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel(backTo));
}

void backHome(Journey& j)
{
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
}
} // namespace

TEST(HomeJourney, EveryEntryLeadsToItsScreen)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // Signed out, my stickers asks for an account first.
    j.tap(QStringLiteral("m_MyStickerBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j));

    j.tap(QStringLiteral("m_MyStickerBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));
    ASSERT_NO_FATAL_FAILURE(backHome(j));

    j.tap(QStringLiteral("m_NotificationBtn"));
    ASSERT_TRUE(j.waitForPanel("UINotificationPanel"));
    ASSERT_NO_FATAL_FAILURE(backHome(j));

    // The store entry offers making or the themed store, for LINE and for GIF.
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerLineMakerBtn")));
    j.screenshot(QStringLiteral("UIMainPanel_StickerOptions"));
    j.tap(QStringLiteral("m_StickerOptionsCloseBtn"));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_StickerOpsionsObj")));
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerIpGifBtn")));
    j.tap(QStringLiteral("m_StickerIpGifBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel"));
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    ASSERT_NO_FATAL_FAILURE(backHome(j));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_StickerOpsionsObj"))) << "choosing closes the sheet";
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerLineMakerBtn")));
    j.tap(QStringLiteral("m_StickerLineMakerBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));
    ASSERT_NO_FATAL_FAILURE(backHome(j));

    // AR asks for the camera and the microphone; refusing one still opens the stage.
    j.tap(QStringLiteral("m_ARBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AllowBtn")));
    j.tap(QStringLiteral("m_AllowBtn"));
    ASSERT_TRUE(j.waitUntil([&] {
        return j.app().phone().permissions().status(platform::Permission::Camera) ==
               platform::PermissionStatus::Granted;
    }));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_DenyBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_DenyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, TheMyMenuLeadsToTheAccountPages)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_EditBtn"))) << "signed out, nothing to edit";
    j.screenshot(QStringLiteral("UIMyPanel_SignedOut"));
    // Signed out, the pages that need an account ask to sign in first.
    j.tap(QStringLiteral("m_StickerBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j, "UIMyPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_EditBtn")); }));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_LoginBtn")));
    j.screenshot(QStringLiteral("UIMyPanel"));
    for (const auto& [button, page] :
         {std::pair{"m_SettingBtn", "UISettingPanel"}, std::pair{"m_EditBtn", "UIPersonalInfoPanel"},
          std::pair{"m_StickerBtn", "UIMyStickerPanel"}, std::pair{"m_AvatarListBtn", "UIAvatarListPanel"}}) {
        j.tap(QString::fromLatin1(button));
        ASSERT_TRUE(j.waitForPanel(page)) << button;
        j.tap(QStringLiteral("m_CloseBtn"));
        ASSERT_TRUE(j.waitForPanel("UIMyPanel")) << page;
    }
    expectNoQmlWarnings();
}

TEST(HomeJourney, APushLeadsToTheScreenItIsAbout)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j));

    // A run's first poll only learns where the run starts, so the push goes out again until a
    // later poll delivers it.
    int frames = 0;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            if (frames++ % 90 == 0)
                j.sandbox()->call("POST", QStringLiteral("/control/push"),
                                  R"({"data":{"type":"9","info":"0","title":"Mika wants to be friends"}})");
            return j.isShown(QStringLiteral("m_YesBtn")) && j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty();
        },
        1800));
    j.screenshot(QStringLiteral("UIDialog_Push"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIFriendListPanel"));
    expectNoQmlWarnings();
}
