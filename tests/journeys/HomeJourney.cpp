// The home issue's screens as a user meets them.
#include "app/AppWindow.h"
#include "app/FirebaseConst.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/Task.h"
#include "engine/scene/Node.h"
#include "platform/Permissions.h"
#include "platform/desktop/DesktopLinks.h"
#include "screens/home/UIMainPanel.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"

#include <QCoreApplication>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuaternion>
#include <QQuickItem>
#include <QUrl>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

/// Opens the web page behind `button` on the settings page, sees the heading that `id` marks, and
/// closes it again.
template <typename Page> void showWebPage(Journey& j, const char* button, const char* panel, const char* id)
{
    j.tap(QString::fromLatin1(button));
    ASSERT_TRUE(j.waitForPanel(panel));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_WebView")));
    // The page itself comes from the sandbox: the shot waits for its heading.
    ASSERT_TRUE(j.waitForPage(j.app().GetCachedPanel<Page>()->m_WebView,
                              QStringLiteral("<h1 id=\"%1\">").arg(QLatin1String(id))));
    j.screenshot(QString::fromLatin1(panel));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
}

} // namespace

TEST(HomeJourney, StartsSignedOutAndShowsTheTermsAndThePrivacyPolicyFromTheSettings)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_FALSE(j.app().isDialogCatche()) << "the hold ends with the home screen";
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_SettingBtn"));
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    ASSERT_NO_FATAL_FAILURE(showWebPage<UITermsPanel>(j, "m_TermsBtn", "UITermsPanel", "terms"));
    ASSERT_NO_FATAL_FAILURE(showWebPage<UIPrivacyPanel>(j, "m_PrivacyBtn", "UIPrivacyPanel", "privacy"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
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
    EXPECT_TRUE(j.isShown(QStringLiteral("StartScreen"))) << "the retry is asked over the start-up screen";
    EXPECT_TRUE(j.waitForPictures(QStringLiteral("m_DialogMochi")));
    j.screenshot(QStringLiteral("StartRetry"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().startFailed(); }));
    EXPECT_FALSE(j.app().startingUp()) << "a start that stopped still counts as starting";
    EXPECT_TRUE(j.app().uiManager().loadingMask()->Enabled()) << "the start screen says that loading failed";
    EXPECT_EQ(j.app().uiManager().CurrentPanel(), nullptr) << "no home screen without resources";
    // The page says why, with the surprised Mochi, instead of a wait that never ends.
    EXPECT_TRUE(j.isShown(QStringLiteral("m_FailedRoot")));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_TextRoot")));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); })) << "the declined dialog has left";
    // A page of its own: Mochi large on the stage, the heading and the cause on the sheet below.
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_FailedMochi")));
    const QRectF mochi = j.sceneRect(QStringLiteral("m_FailedMochi"));
    EXPECT_GE(mochi.height(), j.window().height() / 5.0) << "Mochi stands tall, on a short screen too";
    const QRectF title = j.sceneRect(QStringLiteral("m_FailedTitle"));
    EXPECT_LE(mochi.bottom(), title.top());
    EXPECT_EQ(j.find(QStringLiteral("m_FailedTitle"))->property("font").value<QFont>().pixelSize(), 22)
        << "the title is a heading";
    EXPECT_LE(title.bottom(), j.sceneRect(QStringLiteral("m_FailedCause")).top());
    EXPECT_LE(j.sceneRect(QStringLiteral("m_FailedCause")).bottom(), j.window().height());
    j.screenshot(QStringLiteral("StartFailed"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, SignsInThroughTheAccountChooserAndMeetsTheHomeScreenSignedIn)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.isShown(QStringLiteral("m_LoginBtn"))) << "signed out, home invites to sign in";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_UnknowIcon")));
    EXPECT_FALSE(j.overlap(QStringLiteral("m_AddAvatarBtn"), QStringLiteral("m_LoginBanner")))
        << "the sign-in card leaves the avatar rail free";
    const QRectF mochi = j.sceneRect(QStringLiteral("m_UnknowIcon"));
    EXPECT_GE(mochi.height(), j.window().height() / 4.0) << "Mochi stands tall above the card, a short screen's too";
    EXPECT_NEAR(mochi.center().x(), j.window().width() / 2.0, j.window().width() / 10.0)
        << "in the middle of the stage";
    EXPECT_LE(mochi.bottom(), j.sceneRect(QStringLiteral("m_LoginBanner")).top()) << "its feet clear of the card";
    j.screenshot(QStringLiteral("UIMainPanel_SignedOut"));

    // Signed out, adding an avatar leads to the sign-in first; each way there is counted.
    Events events(j.dataDir());
    j.tap(QStringLiteral("m_SmallAddAvatarBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    EXPECT_TRUE(events.found(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Value_MainPanel_Login));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    EXPECT_TRUE(events.found(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Value_MainPanel_Login));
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
    // Until the avatar stands on the stage, the load spinner stands in its place.
    const QString spinner = QStringLiteral("m_LoadAvatarSpinner");
    int bare = 0;
    ASSERT_TRUE(j.waitUntil([&] {
        bare += dancer->children().empty() && !j.isShown(spinner);
        return !dancer->children().empty();
    }));
    EXPECT_EQ(bare, 0) << "the stage stood bare while the avatar loaded";
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(spinner); }));
    const engine::Node* head = dancer->children().front()->findDeep(u"Head");
    ASSERT_NE(head, nullptr);
    const QVector3D before = head->worldPosition();
    j.frames(10);
    EXPECT_GT((head->worldPosition() - before).length(), 0.001f) << "the avatar dances, it does not stand still";
    // A drag of 90 pixels to the left turns it 90 degrees the positive way.
    const QQuaternion facing = dancer->local().rotation;
    j.drag(QStringLiteral("m_AvatarStage"), QPointF(-90, 0));
    const QQuaternion turned = QQuaternion::fromEulerAngles(0, facing.toEulerAngles().y() + 90, 0);
    EXPECT_GT(std::abs(QQuaternion::dotProduct(dancer->local().rotation, turned)), 0.9999f);
    // Dragged back as far, it faces the viewer again.
    j.drag(QStringLiteral("m_AvatarStage"), QPointF(90, 0));
    EXPECT_GT(std::abs(QQuaternion::dotProduct(dancer->local().rotation, facing)), 0.9999f);
    ASSERT_TRUE(j.waitForHomeAvatarDrawn());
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
    for (const auto& cell : chooser->AvatarContents())
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("avatar_") + cell->Data->id)) << cell->Data->id.toStdString();
    j.screenshot(QStringLiteral("UIAvatarPicker"));
    j.tap(tile);
    ASSERT_TRUE(
        j.waitUntil([&] { return j.app().UserData().MainMenuAvatarId() == other && chooser->Interactable(); }, 3000));
    EXPECT_TRUE(chooser->Enabled());
    expectNoQmlWarnings();
}

namespace {
/// Taps `provider`'s button on the sign-in screen and the account chooser's `member`.
void chooseAccount(Journey& j, const char* provider, const char* member)
{
    ASSERT_TRUE(j.waitForPanel("UILoginPanel"));
    ASSERT_TRUE(j.waitForControl(QLatin1String(provider)));
    j.tap(QLatin1String(provider));
    ASSERT_TRUE(j.waitForControl(QLatin1String(member)));
    j.tap(QLatin1String(member));
}

/// Signs in from the sign-in screen with `provider`'s button and the account chooser's
/// `member`, and waits for `backTo` again.
void signInThrough(Journey& j, const char* provider, const char* member, const char* backTo = "UIMainPanel")
{
    ASSERT_NO_FATAL_FAILURE(chooseAccount(j, provider, member));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel(backTo));
}

/// Signs in as the furnished member from the sign-in screen and waits for `backTo` again.
void signInFurnished(Journey& j, const char* backTo = "UIMainPanel")
{
    signInThrough(j, "m_GoogleBtn", "m_FurnishedMemberBtn", backTo);
}

/// Signed out, my stickers asks for an account first: the furnished member signs in there.
void signInByMyStickers(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_MyStickerBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j));
}

QCoro::Task<> signOutWhole(QuibixApp* app, bool* done)
{
    co_await app->Logout();
    *done = true;
}

/// Signs out as the account page will, and waits for home to invite a sign-in again. The
/// sign-out ends by telling the screens that nobody is signed in: a sign-in screen opened
/// before that would take it for its own sign-in failing, so the wait lasts to the end.
void signOut(Journey& j)
{
    bool done = false;
    engine::forget(signOutWhole(&j.app(), &done));
    ASSERT_TRUE(j.waitUntil([&] { return done && j.isShown(QStringLiteral("m_LoginBtn")); }));
    EXPECT_FALSE(j.app().UserData().IsLogin());
}

int lastChannel(Journey& j)
{
    return j.app().prefs().GetInt(QStringLiteral("LoginChannel"), -1);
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
    ASSERT_NO_FATAL_FAILURE(signInByMyStickers(j));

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
    // The back gesture closes the sheet too, and leaves home where it is.
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerLineMakerBtn")));
    j.key(Qt::Key_Escape);
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_StickerOpsionsObj")); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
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

TEST(HomeJourney, TheStickerShortcutsOfferAPreviewSignedOutAndStartASetSignedIn)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    Events events(j.dataDir());
    // Signed out, each shortcut offers a preview with the sample character.
    for (const auto& [button, event] : {std::pair{"m_StickerLineBtn", FirebaseConst::Event_MakeStickerType_LINE_Click},
                                        std::pair{"m_StickerGifBtn", FirebaseConst::Event_MakeStickerType_GIF_Click}}) {
        j.tap(QString::fromLatin1(button));
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"))) << button;
        if (event == FirebaseConst::Event_MakeStickerType_LINE_Click) {
            EXPECT_TRUE(
                events.found(FirebaseConst::Event_MainPanel_Click_MakeSticker, FirebaseConst::Value_LoginStatus()));
            j.screenshot(QStringLiteral("UIMainPanel_PreviewOffer"));
        }
        j.tap(QStringLiteral("m_YesBtn"));
        ASSERT_TRUE(j.waitForPanel("UIStickerPreviewPanel")) << button;
        EXPECT_TRUE(events.found(event, FirebaseConst::Value_MakeStickerType_PreviewSticker)) << button;
        ASSERT_NO_FATAL_FAILURE(backHome(j));
    }

    // Signed out, scanning a studio code asks for an account first.
    j.tap(QStringLiteral("m_AddAvatarBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j));
    j.tap(QStringLiteral("m_AddAvatarBtn"));
    ASSERT_TRUE(j.waitForPanel("UIScanQRCodePanel"));
    EXPECT_TRUE(events.found(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Value_MainPanel_AddAvatar));
    ASSERT_NO_FATAL_FAILURE(backHome(j));

    // Signed in with the main avatar ready, each shortcut starts a set of its kind.
    ASSERT_TRUE(j.waitForHomeAvatar());
    j.tap(QStringLiteral("m_StickerGifBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));
    EXPECT_TRUE(events.found(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Value_MainPanel_MakeStickerGif));
    ASSERT_NO_FATAL_FAILURE(backHome(j));
    j.tap(QStringLiteral("m_StickerLineBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    expectNoQmlWarnings();
}

TEST(HomeJourney, TheHintsPulseUntilTheUserHasSignedInAndHasAnAvatar)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const UIMainPanel* home = j.app().GetCachedPanel<UIMainPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return home->loginBtnPulsing(); })) << "signed out, the sign-in button pulses";
    EXPECT_FALSE(home->addAvatarPulsing());

    // A newcomer while cards can be made: the campaign is the first thing offered, nothing pulses.
    j.signInAsNewMember();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AICardBtn")));
    EXPECT_FALSE(home->loginBtnPulsing());
    EXPECT_FALSE(home->addAvatarPulsing());
    // A free GIF credit waits for the newcomer, on each way to the GIF stickers.
    EXPECT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("m_StickerOpsionsRedPoint")); }));

    // Once cards can only be saved, the small add-avatar button pulses with its halo.
    j.sandbox()->call("POST", QStringLiteral("/control/campaign"), R"({"campCode":"campaign-newyear","status":2})");
    j.tap(QStringLiteral("m_NotificationBtn"));
    ASSERT_TRUE(j.waitForPanel("UINotificationPanel"));
    ASSERT_NO_FATAL_FAILURE(backHome(j));
    ASSERT_TRUE(j.waitUntil([&] { return home->addAvatarPulsing(); }));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_SmallAddAvatarBtnBG")));
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AICardBtn")); }))
        << "the newcomer has no paid card to save";
    j.screenshot(QStringLiteral("UIMainPanel_AddAvatarHint"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, TheCampaignInstructionsShowUntilAcknowledged)
{
    JourneyOptions options;
    options.campaignInstructionSeen = false;
    Journey j(options);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_InstructionKnowBtn")));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_InstructionAICampaignMask")));
    EXPECT_TRUE(j.waitForPictures(QStringLiteral("m_InstructionInfoImage"))) << "the banner";
    EXPECT_FALSE(j.whyNotTappable(QStringLiteral("m_ARBtn")).isEmpty()) << "the overlay holds the screen";
    j.screenshot(QStringLiteral("UIMainPanel_Instructions"));
    // Each update of the campaign shows the overlay again, with the banner it has.
    auto* home = static_cast<UIMainPanel*>(j.settledPanel());
    const QUrl banner = home->m_InstructionInfoImage.source();
    engine::forget(home->UpdateCampaignDuration());
    EXPECT_FALSE(j.waitUntil([&] { return home->m_InstructionInfoImage.source() != banner; }, 120))
        << "a new copy would blank the banner while it loads";
    Events events(j.dataDir());
    j.tap(QStringLiteral("m_InstructionKnowBtn"));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_UIMainInstructions")));
    EXPECT_TRUE(events.found(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Value_MainPanel_Instruction));
    EXPECT_EQ(j.app().prefs().GetInt(QStringLiteral("ShowedAICampaignInstruction")), 1);

    // Acknowledged once, it stays away for good.
    j.restart();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AICardBtn")));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_UIMainInstructions")));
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
    EXPECT_TRUE(j.tapBackHome());
    expectNoQmlWarnings();
}

TEST(HomeJourney, APushLeadsToTheScreenItIsAbout)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.tap(QStringLiteral("m_LoginBtn"));
    ASSERT_NO_FATAL_FAILURE(signInFurnished(j));

    // A run's first poll only learns where the run starts, so the push goes out again until a
    // later poll delivers it. The back end words it in the member's language.
    static const char* const titles[] = {"Mika 想和你成為好友", "Mika wants to be friends", "Mika さんから友だち申請"};
    const QByteArray push = QByteArrayLiteral(R"({"data":{"type":"9","info":"0","title":")") +
                            titles[j.app().GetLocale()] + QByteArrayLiteral(R"("}})");
    int frames = 0;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            if (frames++ % 90 == 0)
                j.sandbox()->call("POST", QStringLiteral("/control/push"), push);
            return j.isShown(QStringLiteral("m_YesBtn")) && j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty();
        },
        1800));
    j.screenshot(QStringLiteral("UIDialog_Push"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIFriendListPanel"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, SignsInThroughEveryOtherProviderAndTheMemberLoginPageAndStaysSignedInAfterARestart)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // Google has its own journey above; Apple and Facebook go through the account chooser too.
    for (const auto& [provider, channel] : {std::pair{"m_AppleBtn", 0}, std::pair{"m_FbBtn", 2}}) {
        j.tap(QStringLiteral("m_LoginBtn"));
        ASSERT_NO_FATAL_FAILURE(signInThrough(j, provider, "m_NewMemberBtn"));
        EXPECT_EQ(lastChannel(j), channel) << provider;
        if (channel == 0)
            EXPECT_EQ(j.app().UserData().UserName(), QStringLiteral("MeiLin")) << "the name Apple shared, in one";
        ASSERT_NO_FATAL_FAILURE(signOut(j));
    }

    // The maker's member login is a real page in the web view: its account button answers
    // through the redirect page, and the sign-in screen closes on its own.
    ASSERT_NO_FATAL_FAILURE(j.signInByMemberLogin());
    EXPECT_EQ(lastChannel(j), 3);
    const QString member = j.app().UserData().MemberId();
    ASSERT_FALSE(member.isEmpty());
    ASSERT_TRUE(j.waitForHomeAvatar());
    // The login page loaded once: hiding the view at the redirect did not load it again.
    int loginPages = 0;
    for (const QJsonValue& request : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        loginPages +=
            request[QStringLiteral("path")].toString().startsWith(QStringLiteral("/MemberOAuth/authPageLogin?"));
    EXPECT_EQ(loginPages, 1);

    // A new start over the same data is still that member's, with no sign-in asked.
    j.restart();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(j.app().UserData().IsLogin());
    EXPECT_EQ(j.app().UserData().MemberId(), member);
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_LoginBtn")); }));
    ASSERT_NO_FATAL_FAILURE(signOut(j));
    expectNoQmlWarnings();
}

TEST(HomeJourney, WithTheServerDownStartUpAsksToRetryAndGoesOnOnceItIsBack)
{
    SandboxProcess server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    const int port = QUrl(server.baseUrl()).port();
    server.stop();
    JourneyOptions down;
    down.sandbox = false;
    down.settingsPath = server.settingsPath();
    Journey j(down);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(j.app().uiManager().CurrentPanel(), nullptr);
    ASSERT_TRUE(server.start(&error, port)) << error.toStdString();
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_FALSE(j.app().startFailed());
    EXPECT_TRUE(j.waitUntil([&] { return !j.app().startingUp(); }, 30)) << "home reached, still starting";
    EXPECT_FALSE(j.app().uiManager().loadingMask()->Enabled());
    expectNoQmlWarnings();
}

namespace {
/// This build's version as the upgrade check reads it, for one test; the test programs set none.
class AppVersion {
public:
    explicit AppVersion(const QString& version) : m_Was(QCoreApplication::applicationVersion())
    {
        QCoreApplication::setApplicationVersion(version);
    }
    ~AppVersion() { QCoreApplication::setApplicationVersion(m_Was); }
    AppVersion(const AppVersion&) = delete;
    AppVersion& operator=(const AppVersion&) = delete;

private:
    QString m_Was;
};

/// Starts the app again with the versions that the remote values offer and require.
void restartAsking(Journey& j, const char* offered, const char* least)
{
    const QByteArray values =
        QByteArray(R"({"Android_APP_version":")") + offered + R"(","Android_APP_version_force":")" + least + R"("})";
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/remote-values"), values).status, 200);
    j.restart();
}

/// Records the addresses that the app hands to the desktop.
std::shared_ptr<QList<QUrl>> recordLinks(Journey& j)
{
    auto opened = std::make_shared<QList<QUrl>>();
    j.app().phone().setLinks(std::make_unique<platform::desktop::DesktopLinks>([opened](const QUrl& url) {
        opened->append(url);
        return true;
    }));
    return opened;
}

bool dialogShown(Journey& j)
{
    return j.isShown(QStringLiteral("m_YesBtn")) && j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty();
}
} // namespace

TEST(HomeJourney, AnOfferedUpgradeAsksOnceInAWhileAndARequiredOneStopsStartUp)
{
    const AppVersion version(QStringLiteral("1.0.1"));
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

    // A newer version on offer: asked over the home screen, which stays usable after it.
    ASSERT_NO_FATAL_FAILURE(restartAsking(j, "1.2.0", "1.0.0"));
    ASSERT_TRUE(j.waitUntil([&] { return dialogShown(j); }, 3000));
    j.screenshot(QStringLiteral("UIDialog_UpgradeOffered"));
    auto opened = recordLinks(j);
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_EQ(opened->size(), 1) << "yes opens the store";
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // Once asked, the next starts leave the user alone for a while.
    j.restart();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.frames(10);
    EXPECT_FALSE(dialogShown(j)) << "asked again at once";

    // Below the least version start-up stops at the dialog, and no link gets past it.
    ASSERT_NO_FATAL_FAILURE(restartAsking(j, "1.2.0", "1.1.0"));
    ASSERT_TRUE(j.waitUntil([&] { return dialogShown(j); }, 3000));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_NoBtn")));
    j.app().OnDeepLinkActivated(QStringLiteral("quibix://open/page_sticker_store"), false);
    j.frames(30);
    EXPECT_EQ(j.app().uiManager().CurrentPanel(), nullptr) << "a screen opened behind the must-upgrade dialog";
    EXPECT_TRUE(j.waitForPictures(QStringLiteral("m_DialogMochi")));
    j.screenshot(QStringLiteral("UIDialog_UpgradeRequired"));
    opened = recordLinks(j);
    j.tap(QStringLiteral("m_YesBtn"));
    EXPECT_EQ(opened->size(), 1) << "yes opens the store";
    expectNoQmlWarnings();
}

// AR tapped just as a page's close ends, while the panel manager still finishes it: the stage
// page opens once the close is done, and the mask that the tap put up comes down.
TEST(HomeJourney, ARTappedAsAPageClosesOpensItsPage)
{
    Journey j;
    ASSERT_NO_FATAL_FAILURE(signInByMyStickers(j));
    j.tap(QStringLiteral("m_ARBtn"));
    for (int prompt = 0; prompt < 2; ++prompt) { // the camera, then the microphone
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AllowBtn")));
        j.tap(QStringLiteral("m_AllowBtn"));
    }
    ASSERT_TRUE(j.waitForPanel("UIARVideoPanel"));
    j.key(Qt::Key_Escape);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    bool duringAClose = false;
    // The close's slide runs on the loop's clock: some frame after it begins, home's buttons
    // take taps again while the close still holds the panel manager.
    for (int wait = 0; wait < 10 && !duringAClose; ++wait) {
        j.tap(QStringLiteral("m_PersonalInfoBtn"));
        ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
        j.tap(QStringLiteral("m_CloseBtn"));
        j.frames(wait);
        if (!j.whyNotTappable(QStringLiteral("m_ARBtn")).isEmpty()) {
            ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
            continue;
        }
        duringAClose = j.app().uiManager().IsLoadingPage();
        j.tap(QStringLiteral("m_ARBtn"));
        ASSERT_TRUE(j.waitForPanel("UIARVideoPanel")) << "tapped " << wait << " frames into the close";
        EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
        j.key(Qt::Key_Escape);
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    }
    EXPECT_TRUE(duringAClose) << "no tap came while a close still ran";
    expectNoQmlWarnings();
}

namespace {
/// The requests for the remote values that the sandbox has seen, answered or not.
int remoteValuesAsked(Journey& j)
{
    int n = 0;
    for (const QJsonValue& entry : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        n += entry[QStringLiteral("path")] == QStringLiteral("/remote-config");
    return n;
}
} // namespace

TEST(HomeJourney, RemoteValuesThatTheSandboxIsSlowToAnswerStillReachStartUp)
{
    // The sandbox holds the answer for longer than start-up waits in frame time: the
    // journey's clock must stand meanwhile, as a phone's network answers within it.
    const AppVersion version(QStringLiteral("1.0.1"));
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const int asked = remoteValuesAsked(j);
    ASSERT_EQ(j.sandbox()
                  ->call("POST", QStringLiteral("/control/fault"),
                         R"({"kind":"delay","method":"GET","path":"/remote-config"})")
                  .status,
              200);
    ASSERT_NO_FATAL_FAILURE(restartAsking(j, "1.2.0", "1.0.0"));
    ASSERT_TRUE(j.waitUntil([&] { return remoteValuesAsked(j) > asked; }, 3000));
    j.frames(150);
    // The sandbox logs a request a moment before it starts to hold it: a release that came
    // between let nothing go, and the next one does.
    ASSERT_TRUE(j.waitUntil(
        [&] {
            return j.sandbox()->call("POST", QStringLiteral("/control/release")).json()[QStringLiteral("released")] ==
                   1;
        },
        30));
    EXPECT_TRUE(j.waitUntil([&] { return dialogShown(j); }, 3000)) << "start-up gave up on the held answer";
    expectNoQmlWarnings();
}

namespace {
/// The `nth` next request of `method` to `path` waits at the sandbox until released.
void hold(Journey& j, const char* method, const char* path, int nth = 1)
{
    const QJsonObject fault{{QStringLiteral("kind"), QStringLiteral("delay")},
                            {QStringLiteral("method"), QLatin1String(method)},
                            {QStringLiteral("path"), QLatin1String(path)},
                            {QStringLiteral("nth"), nth}};
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), QJsonDocument(fault).toJson()).status, 200);
}

/// Lets the held request to `path` go. The sandbox logs a request a moment before it starts to
/// hold it: a release that came between let nothing go, and the next one does.
bool release(Journey& j, const char* path)
{
    const QByteArray only = QJsonDocument(QJsonObject{{QStringLiteral("path"), QLatin1String(path)}}).toJson();
    return j.waitUntil(
        [&] {
            return j.sandbox()
                       ->call("POST", QStringLiteral("/control/release"), only)
                       .json()[QStringLiteral("released")] == 1;
        },
        30);
}

QJsonArray requestLog(Journey& j)
{
    return j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array();
}

/// Requests of `method` to `path` (whatever their query) that the sandbox has seen.
int asked(Journey& j, const char* method, const char* path)
{
    int n = 0;
    for (const QJsonValue& entry : requestLog(j))
        n += entry[QStringLiteral("method")] == QLatin1String(method) &&
             entry[QStringLiteral("path")].toString().section(QLatin1Char('?'), 0, 0) == QLatin1String(path);
    return n;
}
} // namespace

// No guard keeps two sign-ins from running at once: one left before its answer came lands after
// another member signed in meanwhile. Its tokens then come in while home still works from the
// other member's avatars, and none of those may be asked for under the new sign-in. Home's work
// is caught at each step that asks for something of an avatar next.
TEST(HomeJourney, ASignInLeftBeforeItsAnswerCameAsksForNoAvatarOfTheMemberBefore)
{
    const struct {
        const char* step;
        /// What waits besides the avatar list read of home's refresh; none: that read itself.
        std::function<QString(UserDataSO&)> held;
        /// Whether home's work is over once what waited was let go; none: it ends before home
        /// settles.
        std::function<bool(Journey&)> over;
    } cases[] = {
        {"the avatar list read before the thumbnails of a new scan", nullptr, nullptr},
        {"the main avatar's thumbnail",
         [](UserDataSO& user) {
             return QStringLiteral("/storage/avatars/%1/thumbnail.png").arg(user.MainMenuAvatarId());
         },
         nullptr},
        {"the main avatar's file address",
         [](UserDataSO& user) {
             return QStringLiteral("/v1.10/user/avatar/metaFileDownloadUrl/%1").arg(user.MainMenuAvatarId());
         },
         [](Journey& j) { return !j.app().avatarManager().IsLoadingMetaAvatar(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Journey j;
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
        ASSERT_NO_FATAL_FAILURE(hold(j, "POST", "/oauth/google"));
        j.tap(QStringLiteral("m_LoginBtn"));
        ASSERT_NO_FATAL_FAILURE(chooseAccount(j, "m_GoogleBtn", "m_NewMemberBtn"));
        ASSERT_TRUE(j.waitUntil([&] { return asked(j, "POST", "/oauth/google") == 1; }));
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_CloseBtn")));
        j.tap(QStringLiteral("m_CloseBtn"));
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));

        // The furnished member signs in. Home's refresh reads the avatars again (the second read,
        // after the sign-in's own) before it renders the thumbnails of a new scan.
        ASSERT_NO_FATAL_FAILURE(hold(j, "GET", "/v1.10/user/avatar", 2));
        j.tap(QStringLiteral("m_LoginBtn"));
        ASSERT_NO_FATAL_FAILURE(chooseAccount(j, "m_GoogleBtn", "m_FurnishedMemberBtn"));
        UserDataSO& user = j.app().UserData();
        ASSERT_TRUE(j.waitUntil([&] { return asked(j, "GET", "/v1.10/user/avatar") == 2; }, 3000));
        const QString furnished = user.MemberId();
        ASSERT_FALSE(user.AllAvatarDatas().empty());
        const QByteArray held = c.held ? c.held(user).toUtf8() : QByteArray("/v1.10/user/avatar");
        if (c.held) {
            ASSERT_NO_FATAL_FAILURE(hold(j, "GET", held.constData()));
            ASSERT_TRUE(release(j, "/v1.10/user/avatar"));
            ASSERT_TRUE(j.waitUntil([&] { return asked(j, "GET", held.constData()) == 1; }, 3000));
        }

        // The newcomer's answer lands and its tokens come in; its profile read waits.
        ASSERT_NO_FATAL_FAILURE(hold(j, "GET", "/v1.10/user/member"));
        ASSERT_TRUE(release(j, "/oauth/google"));
        ASSERT_TRUE(j.waitUntil([&] { return user.MemberId() != furnished; }));
        // Home's work goes on with the furnished member's avatar in its hands.
        ASSERT_TRUE(release(j, held.constData()));
        if (c.over)
            ASSERT_TRUE(j.waitUntil([&] { return dialogShown(j) || c.over(j); }, 3000));
        ASSERT_FALSE(dialogShown(j)) << "an error answered home's work";
        ASSERT_TRUE(release(j, "/v1.10/user/member"));
        ASSERT_TRUE(j.waitUntil(
            [&] { return dialogShown(j) || (j.settledPanel() && !j.app().uiManager().loadingMask()->Enabled()); },
            3000));

        for (const QJsonValue& entry : requestLog(j))
            EXPECT_NE(entry[QStringLiteral("status")].toInt(), 404)
                << entry[QStringLiteral("method")].toString().toStdString() << ' '
                << entry[QStringLiteral("path")].toString().toStdString();
        EXPECT_FALSE(dialogShown(j));
        EXPECT_NE(user.MemberId(), furnished) << "the sign-in that landed last stands";
        for (const auto& avatar : user.AllAvatarDatas())
            EXPECT_EQ(avatar->MemberId(), user.MemberId()) << "the avatar list is another member's";
    }
    expectNoQmlWarnings();
}
