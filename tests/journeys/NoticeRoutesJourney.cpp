// Where the notification centre's action buttons lead: every notice type whose target screen
// exists, raised by the back office, opens that screen from its card's button, and the screens'
// close buttons return home.
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Social.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "platform/RemoteService.h"
#include "support/Journey.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>

namespace {

/// Raises a notice for the signed-in member and taps its card's action in the centre;
/// `beforeAction` runs just before that tap.
void followNotice(Journey& j, NotificationType type, const QString& info,
                  const std::function<void()>& beforeAction = {})
{
    const QJsonObject notice{{QStringLiteral("memberId"), j.app().UserData().MemberId()},
                             {QStringLiteral("type"), static_cast<int>(type)},
                             {QStringLiteral("info"), info}};
    const SandboxProcess::Answer raised =
        j.sandbox()->call("POST", QStringLiteral("/control/notice"), QJsonDocument(notice).toJson());
    const QString card = QStringLiteral("notice_Personal") + raised.json().object().value("id").toString();
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_NotificationBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_NotificationBtn"));
    ASSERT_TRUE(j.waitForPanel("UINotificationPanel"));
    const QString head = card + QStringLiteral("_head");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(head).isEmpty(); })) << j.whyNotTappable(head).toStdString();
    j.tap(head);
    const QString action = card + QStringLiteral("_action");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(action).isEmpty(); }))
        << j.whyNotTappable(action).toStdString();
    if (beforeAction)
        beforeAction();
    j.tap(action);
}

/// Closes screens until home is on top.
void closeToHome(Journey& j)
{
    const QString close = QStringLiteral("m_CloseBtn");
    for (int closes = 0; closes < 4; ++closes) {
        if (j.waitForPanel("UIMainPanel", 60))
            return;
        // The stage asks for the camera and the microphone first, as a phone would.
        ASSERT_TRUE(j.waitUntil([&] {
            if (j.whyNotTappable(QStringLiteral("m_AllowBtn")).isEmpty())
                j.tap(QStringLiteral("m_AllowBtn"));
            return j.whyNotTappable(close).isEmpty();
        })) << j.whyNotTappable(close).toStdString()
            << " on " << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "no panel");
        j.tap(close);
    }
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
}

using T = NotificationType;

struct Route {
    T type;
    const char* info; ///< nullptr: the member's selfie avatar
    const char* screen;
    const char* answer;          ///< the dialog button tapped on the way, if any
    int part;                    ///< the journey that follows it, so that each stays short
    const char* leave = nullptr; ///< the screen's own exit, which asks first; else its close button
};

// An order the app does not hold leads to the order list. In parts 0 to 2 the selfie avatar's
// look is set, so its ready and failed notices both ask before they put it on the home stage;
// in part 3 it is not, so they lead to the selfie's editor and to its result.
const Route kRoutes[] = {
    {T::Character, "6001", "UIModelPanel", nullptr, 0},
    {T::Animation, "5003", "UIAnimationPanel", nullptr, 0},
    {T::Promotion, "", "UICouponPanel", nullptr, 0},
    {T::Sticker, "", "UIStickerPreviewPanel", nullptr, 0},
    {T::Gif, "", "UIStickerPreviewPanel", nullptr, 0},
    {T::Friend, "0", "UIFriendListPanel", nullptr, 0},
    {T::Friend, "1", "UIFriendListPanel", nullptr, 0},
    {T::StickerOrder, "0", "UIStickerOrderPanel", nullptr, 1},
    {T::IpStore_StickerOrder, "0", "UIStickerOrderPanel", nullptr, 1},
    {T::IPSTORE_LINE_TAB, "1", "UIStickerIpStorePanel", nullptr, 1},
    {T::IPSTORE_GIF_TAB, "2", "UIStickerIpStorePanel", nullptr, 1},
    {T::IPSTORE_LINE_SET, "9002", "UIIPStoreStickerOptionPanel", nullptr, 1},
    {T::IPSTORE_GIF_SET, "9101", "UIIPStoreStickerOptionPanel", nullptr, 1},
    {T::IPSTORE_LINE_CATEGORY, "999", "UIStickerIpStorePanel", nullptr, 1},
    {T::IPSTORE_GIF_CATEGORY, "999", "UIStickerIpStorePanel", nullptr, 1},
    {T::CAMPAIGN_COMPLETED, "", "UIAICardCampaignPanel", nullptr, 2},
    {T::CAMPAIGN_PRODUCTION_FAIL, "", "UIAICardCampaignPanel", nullptr, 2},
    {T::CAMPAIGN_PROMO, "", "UIAICardCampaignPanel", nullptr, 2},
    {T::MetaAvatarCompleted, nullptr, "UIMainPanel", "m_YesBtn", 2},
    {T::MetaAvatarProductionFail, nullptr, "UIMainPanel", "m_YesBtn", 2},
    {T::MetaAvatarCompleted, nullptr, "UIMetaEditPanel", nullptr, 3, "m_ExitBtn"},
    {T::MetaAvatarProductionFail, nullptr, "UIMetaAvatarResultPanel", nullptr, 3},
};

class NoticeRoutes : public testing::TestWithParam<int> {};

} // namespace

TEST_P(NoticeRoutes, EveryNoticeWithAScreenLeadsThereAndBackHome)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    const QString selfie = j.app().UserData().MetaAvatars().front()->id;
    // Part 3 holds the selfie avatar as produced with its look not chosen yet, as the app last
    // read it; set as the card is tapped, after whatever reload came before.
    const auto lookNotChosen = [&] {
        for (RemoteAvatarData& a : j.app().UserData().RemoteAvatarDatas())
            if (a.id == selfie)
                a.status = AvatarStatus::Scaned;
    };
    for (const Route& route : kRoutes) {
        if (route.part != GetParam())
            continue;
        const QString info = route.info ? QLatin1String(route.info) : selfie;
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(route.type) << ", info " << info.toStdString());
        ASSERT_NO_FATAL_FAILURE(
            followNotice(j, route.type, info, GetParam() == 3 ? std::function<void()>(lookNotChosen) : nullptr));
        if (route.answer) {
            const QString answer = QLatin1String(route.answer);
            ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(answer).isEmpty(); }));
            j.tap(answer);
        }
        ASSERT_TRUE(j.waitForPanel(route.screen, 3000))
            << "on " << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "no panel");
        if (!route.info)
            EXPECT_EQ(j.app().UserData().MainMenuAvatarId(), selfie);
        if (route.leave) {
            const QString leave = QLatin1String(route.leave);
            ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(leave).isEmpty(); }));
            j.tap(leave);
            ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty(); }));
            j.tap(QStringLiteral("m_YesBtn"));
        }
        ASSERT_NO_FATAL_FAILURE(closeToHome(j));
    }
    expectNoQmlWarnings();
}

INSTANTIATE_TEST_SUITE_P(AccountJourney, NoticeRoutes, testing::Values(0, 1, 2, 3));

// A member without an avatar who heads for the store is asked to make one, whether a notice, a
// push message or a link leads there; the dialog's button opens the avatar maker.
TEST(AccountJourney, TheStoreAsksAMemberWithoutAnAvatarToMakeOne)
{
    Journey j;
    ASSERT_NO_FATAL_FAILURE(j.signInAsNewMember());

    const QString yes = QStringLiteral("m_YesBtn");
    const auto makeOne = [&] {
        j.frames(20);
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(yes).isEmpty(); }));
        j.tap(yes);
        ASSERT_TRUE(j.waitForPanel("UIAvatarPreviewPanel"));
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("exitBtn")).isEmpty(); }));
        // Leaving the maker asks first, then goes home.
        j.tap(QStringLiteral("exitBtn"));
        j.frames(20);
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(yes).isEmpty(); }));
        j.tap(yes);
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    };

    ASSERT_NO_FATAL_FAILURE(followNotice(j, T::IPSTORE_LINE_TAB, QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(makeOne());

    // A push message, handed over as the messaging service delivers one: its own dialog first.
    platform::PushMessage push;
    push.data = {{QStringLiteral("type"), QStringLiteral("15")},
                 {QStringLiteral("info"), QStringLiteral("1")},
                 {QStringLiteral("title"), QStringLiteral("New stickers")}};
    j.app().firebaseManager().OnMessageReceived(push);
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(yes).isEmpty(); }));
    j.tap(yes);
    ASSERT_NO_FATAL_FAILURE(makeOne());

    j.app().OnDeepLinkActivated(QStringLiteral("quibix://open/page_sticker_store"), false);
    ASSERT_NO_FATAL_FAILURE(makeOne());
    expectNoQmlWarnings();
}

// A push message to a member offers each type's own buttons; one about a store set leads to the
// set while it is as announced, and once its price moved on the server, to the store with the
// news that the offer has ended.
TEST(AccountJourney, APushToAMemberOffersItsTypesButtonsAndLeadsToAStoreSetUnlessItChanged)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    const QString yes = QStringLiteral("m_YesBtn");
    UIDialog& dialog = *j.app().uiManager().dialog();
    const auto push = [&](T type, const QString& info) {
        platform::PushMessage m;
        m.data = {{QStringLiteral("type"), QString::number(int(type))},
                  {QStringLiteral("info"), info},
                  {QStringLiteral("title"), QStringLiteral("News")}};
        j.app().firebaseManager().OnMessageReceived(m);
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(yes).isEmpty(); }));
    };

    struct Buttons {
        T type;
        QString yes;
        QString no; ///< empty: the dialog's single default button
    };
    const Buttons offers[] = {
        {T::Promotion, TextConst::Button_Notification_ShowCoupon(), {}},
        {T::IPSTORE_GIF_TAB, TextConst::Button_Notification_ShowSticker(), {}},
        {T::CAMPAIGN_COMPLETED, TextConst::Dialog_AICardProgressUpdate_Button(), {}},
        {T::CAMPAIGN_PRODUCTION_FAIL, TextConst::Dialog_AICardProgressUpdateFail_Button(),
         TextConst::Dialog_ErrorData_Contact_Service()},
    };
    for (const Buttons& b : offers) {
        SCOPED_TRACE(int(b.type));
        ASSERT_NO_FATAL_FAILURE(push(b.type, QStringLiteral("1")));
        EXPECT_EQ(dialog.m_YesBtn.text(), b.yes);
        EXPECT_EQ(dialog.m_NoBtn.visible(), !b.no.isEmpty());
        if (!b.no.isEmpty())
            EXPECT_EQ(dialog.m_NoBtn.text(), b.no);
        dialog.Close();
        ASSERT_TRUE(j.waitUntil([&] { return !dialog.isShowing(); }));
    }

    ASSERT_NO_FATAL_FAILURE(push(T::IPSTORE_LINE_SET, QStringLiteral("9002")));
    EXPECT_EQ(dialog.m_YesBtn.text(), TextConst::Button_Notification_ShowSticker());
    j.tap(yes);
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerOptionPanel", 3000))
        << "on " << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "no panel");
    EXPECT_FALSE(dialog.isShowing());
    ASSERT_NO_FATAL_FAILURE(closeToHome(j));

    const QByteArray price = R"({"sGroupId":"9002","disIapPrice":1})";
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/price"), price).status, 200);
    ASSERT_NO_FATAL_FAILURE(push(T::IPSTORE_LINE_SET, QStringLiteral("9002")));
    j.tap(yes);
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 3000))
        << "on " << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "no panel");
    ASSERT_TRUE(j.waitUntil([&] { return dialog.isShowing(); }));
    EXPECT_EQ(dialog.m_Title.text(), TextConst::IpStore_StickerExpiredTitle());
    expectNoQmlWarnings();
}
