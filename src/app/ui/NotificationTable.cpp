/*
 * Decides where a notice leads: a constant table ties each handled type to its button text, the
 * action that opens its screen, the access it needs and the news it brings. rowFor() finds the
 * row, and raise() turns its news into the app event that tells listeners to refresh. Simple
 * actions open their screen before they return. The store actions start detached coroutines
 * instead, which pass storeReady() first and may wait for data or for the panel, so their result
 * says nothing of whether the store opened.
 */
#include "app/ui/NotificationTable.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/records/ModelInterfaces.h"
#include "app/records/StickerOrders.h"
#include "app/store/UserDataSO.h"
#include "app/ui/StoreEntry.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/NoAvatarDialog.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <array>

namespace notices {

namespace {

using T = NotificationType;

void jump(QuibixApp& app, UIPanelType type, UIParams params)
{
    // The store roads call the app directly because they need the second flag true, or taken from
    // the road.
    app.jumpToPanel(type, true, false, std::move(params));
}

QCoro::Task<> waitFrames(QuibixApp* app, int n)
{
    // With n at 0 the loop never suspends and the caller goes straight on.
    for (int i = 0; i < n; ++i)
        co_await app->loop().nextFrame();
}

/// Tells that the set has ended, once the store has settled.
QCoro::Task<> showExpired(QuibixApp* app)
{
    co_await waitFrames(app, 3);
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_StickerExpiredTitle();
    d.description = TextConst::IpStore_StickerExpiredDesciption();
    app->OpenDialog(d, false);
}

/// Whether the store may be opened now: a signed-out user is sent to sign in, one without a
/// scanned avatar is asked to make one, and one whose selfie avatar is not ready is told so by
/// the store itself.
QCoro::Task<bool> storeReady(QuibixApp* app, bool signedIn)
{
    UserDataSO& user = app->UserData();
    // The first check that fails ends the road, so a user meets one prompt at a time. This one
    // runs before any wait, and a QCoro task starts as soon as it is called, so the sign-in panel
    // has been asked for by the time the notice's action returns.
    if (!signedIn) {
        openLogin(*app);
        co_return false;
    }
    if (!user.HasScannedAvatar()) {
        co_await waitFrames(app, 3);
        app->OpenDialog(noAvatarDialog(*app, FirebaseConst::Event_CouponPanel_Check_Click,
                                       FirebaseConst::Value_CouponPanel_GoCreateAvatar,
                                       FirebaseConst::Value_CouponPanel_CancelCreateAvatar),
                        false);
        co_return false;
    }
    // The result is negated: a selfie avatar that is not ready gives false, and the callers stop
    // without a message of their own.
    co_return !user.IsMetaAvatarNotReady(true);
}

QCoro::Task<> storeTab(QuibixApp* app, QString info, bool signedIn)
{
    // The coroutine outlives the action that started it, which is why info is taken by value: a
    // reference could dangle after the first wait. The app comes as a pointer and has to outlive
    // the task.
    if (!co_await storeReady(app, signedIn))
        co_return;
    bool isNumber = false;
    const int tab = info.toInt(&isNumber);
    // Text that is no number, or a number outside the known tabs, opens nothing at all. A value in
    // range such as "3" is odd and opens the store on LINE stickers.
    if (!isNumber || tab < int(IPStoreTabs::Main_Line) || tab > int(IPStoreTabs::Tops_Gif))
        co_return;
    // Odd tabs hold LINE stickers, even ones GIF stickers; the notice's own type is not used.
    const StickerType type = tab % 2 == 1 ? StickerType::LINE : StickerType::GIF;
    app->jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, {type, IPStoreTabs(tab)});
}

QCoro::Task<> storeSet(QuibixApp* app, StickerType type, QString setId, Road road)
{
    if (!co_await storeReady(app, road.signedIn))
        co_return;
    const IPStoreTabs tab = type == StickerType::LINE ? IPStoreTabs::Main_Line : IPStoreTabs::Main_Gif;
    const UIParams params{type, tab};
    const auto [set, unchanged] = co_await app->UserData().GetIPStoreSingleGroupsStickers(setId, false, true);
    // No set came back, so there is nothing to point at. The store still opens on the main tab of
    // the type if the road asks for a refresh; otherwise the notice ends here without a word.
    if (!set) {
        if (road.storeRefreshes)
            app->jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, params);
        co_return;
    }
    if (!unchanged) {
        // Its event or its prices moved since it was announced: the store shows what holds now.
        app->jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, params);
        co_await showExpired(app);
        co_return;
    }
    // The panel is awaited because the set is opened through it. The cast gives null when the
    // panel that comes back is not a StoreEntry, and the store then stays on its main tab.
    auto* store = dynamic_cast<StoreEntry*>(
        co_await app->jumpToPanelAsync(UIPanelType::UIStickerIpStorePanel, true, road.storeRefreshes, params));
    // Expiry is tested after the waits, against the clock at this moment, so a set that ran out
    // while the panel was opening is reported as ended instead of being opened.
    if (set->IsExpire(engine::calendar().secsSinceEpoch()))
        co_await showExpired(app);
    else if (store)
        store->OnContentCiick(set->sGroupId, set->IsCoupon());
}

QCoro::Task<> storeCategory(QuibixApp* app, StickerType type, QString info, bool signedIn)
{
    if (!co_await storeReady(app, signedIn))
        co_return;
    const IPStoreTabs tab = type == StickerType::LINE ? IPStoreTabs::Category_Line : IPStoreTabs::Category_Gif;
    const UIParams params{type, tab};
    bool isNumber = false;
    const int category = info.toInt(&isNumber);
    // Unlike a bad tab, a bad category still opens the store, on the category tab with nothing
    // picked. The info "12" opens the same tab and then picks category 12; the number is handed on
    // without a range check.
    if (!isNumber) {
        app->jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, params);
        co_return;
    }
    if (auto* store = dynamic_cast<StoreEntry*>(
            co_await app->jumpToPanelAsync(UIPanelType::UIStickerIpStorePanel, true, true, params)))
        store->OnCategoryContentClick(category);
}

/// The selfie avatar `info` on `screen`, or a toast when it is gone.
bool selfieAvatar(QuibixApp& app, const QString& info, const Road& road, UIPanelType screen)
{
    UserDataSO& user = app.UserData();
    std::shared_ptr<MetaAvatarData> avatar;
    // The loop runs to the end, so if two avatars shared an id the later one would be taken. The
    // shared pointer keeps the avatar alive while it is handed to the screen.
    for (const auto& a : user.MetaAvatars())
        if (a->id == info)
            avatar = a;
    if (!avatar) {
        app.ShowToast(TextConst::Dialog_MetaAvatarNotExist_Description(), 3.0);
        return false;
    }
    // At this status the screen is not opened and the road's own callback takes over. The false
    // result tells the caller that the notice did not lead on, as it does for an avatar that is
    // gone.
    if (avatar->status == AvatarStatus::ThumbnailUploaded) {
        road.lookAlreadySet(info);
        return false;
    }
    // Set only after both checks, so a notice that leads nowhere leaves the main menu's avatar as
    // it was.
    user.SetMainMenuAvatarId(info);
    // The selfie screens take the selfie avatar itself.
    jump(app, screen, {avatar});
    return true;
}

bool stickerOrder(QuibixApp& app, int orderType, const QString& info)
{
    // The two order rows differ in orderType, 1 or 2. An order that is not found leads to the list
    // of orders rather than nowhere, so the action reports true either way.
    if (const StickerOrderData* order = app.UserData().GetStickerOrderData(orderType, info, StickerType::LINE))
        jump(app, UIPanelType::UIStickerOrderDetailPanel, {*order});
    else
        jump(app, UIPanelType::UIStickerOrderPanel, {});
    return true;
}

bool stickerPreview(QuibixApp& app, StickerType type, const QString& info, const Road& road)
{
    // The values go by position: the first and third are empty and keep info second and the
    // sticker type fourth.
    const UIParams params{std::shared_ptr<AvatarData>(), info, std::any(), type};
    // Both ways show the same preview with the same values; a signed-out user gets it through
    // openPanel() instead of a jump.
    if (road.signedIn)
        jump(app, UIPanelType::UIStickerPreviewPanel, params);
    else
        app.openPanel(UIPanelType::UIStickerPreviewPanel, false, params);
    return true;
}

// Makes a text getter fit the signature that a row needs, ignoring the notice's info. The getter
// runs at each use, not when the table is built, so no wording is frozen in the table.
template <QString (*text)()> QString fixed(const QString& /*info*/)
{
    return text();
}

QString friendLabel(const QString& info)
{
    // Only the exact text "0" gives the invite wording; an empty info counts as a friend.
    return info == QStringLiteral("0") ? TextConst::Button_Notification_ShowInvite()
                                       : TextConst::Button_Notification_ShowFriend();
}

// These hold function addresses, so no text is looked up while the table is being initialised.
const auto kShowSticker = &fixed<&TextConst::Button_Notification_ShowSticker>;
const auto kShowOrder = &fixed<&TextConst::Button_Notification_ShowStickerOrder>;
const auto kCampaign = &fixed<&TextConst::Dialog_AICardProgressUpdate_Button>;

bool campaign(QuibixApp& app, const QString& info, const Road& /*road*/)
{
    // The three campaign rows share this action, so the panel gets the same first two values
    // whichever of them was followed; only info varies.
    jump(app, UIPanelType::UIAICardCampaignPanel, {1, ProgressStatus::UNPRODUCED, info});
    return true;
}

// The lambdas capture nothing: whatever varies arrives as an argument, so one constant table
// serves every notice. A type should have a single row, since rowFor() stops at the first match.
// Fields left out at the end of a row take the defaults that Row declares. The array's size
// follows from the list, so a new row needs no count changed.
const std::array kRows{
    Row{T::StickerOrder, kShowOrder,
        [](QuibixApp& app, const QString& info, const Road&) { return stickerOrder(app, 1, info); }, Access::Anyone,
        News::None, T::StickerOrder},
    Row{T::Character, &fixed<&TextConst::Button_Notification_ShowCharacter>,
        [](QuibixApp& app, const QString& info, const Road&) {
            app.OpenARCharacter(info);
            return true;
        },
        Access::Anyone, News::None, T::Character},
    Row{T::Animation, &fixed<&TextConst::Button_Notification_ShowAnimation>,
        [](QuibixApp& app, const QString& info, const Road&) {
            app.OpenARAnimation(info);
            return true;
        },
        Access::Anyone, News::None, T::Animation},
    Row{T::URL, &fixed<&TextConst::Button_Notification_OpenURL>,
        [](QuibixApp&, const QString& info, const Road&) {
            ExternalToolWrapper::OpenUrl(info);
            return true;
        },
        Access::Anyone, News::None, T::URL},
    Row{T::Avatar, &fixed<&TextConst::Button_Notification_ShowAvatar>,
        [](QuibixApp& app, const QString& info, const Road&) {
            jump(app, UIPanelType::UIMainPanel, {info});
            return true;
        },
        Access::Anyone, News::Avatars, T::Avatar},
    Row{T::Promotion, &fixed<&TextConst::Button_Notification_ShowCoupon>,
        [](QuibixApp& app, const QString& info, const Road&) {
            jump(app, UIPanelType::UICouponPanel, {false, info});
            return true;
        },
        Access::Members, News::None, T::Promotion},
    Row{T::Sticker, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            return stickerPreview(app, StickerType::LINE, info, road);
        },
        Access::Anyone, News::None, T::Sticker},
    Row{T::Friend, &friendLabel,
        [](QuibixApp& app, const QString& info, const Road&) {
            jump(app, UIPanelType::UIFriendListPanel, {info});
            return true;
        },
        Access::Anyone, News::Friends, T::Friend},
    Row{T::Gif, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            return stickerPreview(app, StickerType::GIF, info, road);
        },
        Access::Anyone, News::None, T::Gif},
    Row{T::MetaAvatarCompleted, &fixed<&TextConst::Button_Notification_MetaAvatarCompleted>,
        [](QuibixApp& app, const QString& info, const Road& road) {
            // A finished avatar opens in the editor, while the failed one below goes to the result
            // screen. These two rows alone carry a second button text, and theirs are the only
            // actions that can return false.
            return selfieAvatar(app, info, road, UIPanelType::UIMetaEditPanel);
        },
        Access::PushMembers, News::SelfieAvatars, T::MetaAvatarCompleted, false,
        &TextConst::Button_Notification_MetaAvatarCompleted_No},
    Row{T::MetaAvatarProductionFail, &fixed<&TextConst::Button_Notification_MetaAvatarProductionFail>,
        [](QuibixApp& app, const QString& info, const Road& road) {
            return selfieAvatar(app, info, road, UIPanelType::UIMetaAvatarResultPanel);
        },
        Access::PushMembers, News::SelfieAvatars, T::MetaAvatarProductionFail, false,
        &TextConst::Button_Notification_MetaAvatarProductionFail_No},
    Row{T::IpStore_StickerOrder, kShowOrder,
        [](QuibixApp& app, const QString& info, const Road&) { return stickerOrder(app, 2, info); }, Access::Anyone,
        News::None, T::IpStore_StickerOrder},
    Row{T::IPSTORE_LINE_TAB, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            // Returns true as soon as the task is started; a later stop, such as a refused
            // storeReady(), does not reach the caller.
            engine::forget(storeTab(&app, info, road.signedIn));
            return true;
        },
        Access::PushMembers},
    Row{T::IPSTORE_GIF_TAB, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            engine::forget(storeTab(&app, info, road.signedIn));
            return true;
        },
        Access::PushMembers},
    Row{T::IPSTORE_LINE_SET, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            engine::forget(storeSet(&app, StickerType::LINE, info, road));
            return true;
        },
        Access::PushMembers},
    Row{T::IPSTORE_GIF_SET, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            engine::forget(storeSet(&app, StickerType::GIF, info, road));
            return true;
        },
        Access::PushMembers},
    Row{T::IPSTORE_LINE_CATEGORY, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            engine::forget(storeCategory(&app, StickerType::LINE, info, road.signedIn));
            return true;
        },
        Access::PushMembers},
    Row{T::IPSTORE_GIF_CATEGORY, kShowSticker,
        [](QuibixApp& app, const QString& info, const Road& road) {
            engine::forget(storeCategory(&app, StickerType::GIF, info, road.signedIn));
            return true;
        },
        Access::PushMembers},
    // The three campaign notices log one item, before they lead on.
    Row{T::CAMPAIGN_COMPLETED, kCampaign, &campaign, Access::PushMembers, News::Cards, T::CAMPAIGN_COMPLETED, true},
    Row{T::CAMPAIGN_PRODUCTION_FAIL, kCampaign, &campaign, Access::PushMembers, News::Cards, T::CAMPAIGN_COMPLETED,
        true},
    Row{T::CAMPAIGN_PROMO, kCampaign, &campaign, Access::PushMembers, News::Cards, T::CAMPAIGN_COMPLETED, true},
};

} // namespace

const Row* rowFor(NotificationType type)
{
    // The result points into the constant table, so it stays valid and must not be freed. A type
    // without a row gives nullptr, which callers have to expect.
    for (const Row& row : kRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

void raise(QuibixApp& app, News news)
{
    // Each kind of news maps to one event, and None raises nothing. There is no default case, so a
    // compiler with switch warnings on can point out a kind added later but not handled here.
    switch (news) {
    case News::None:
        break;
    case News::Avatars:
        app.userAvatarNeedUpdateEvent.raise();
        break;
    case News::Friends:
        app.userFriendNeedUpdateEvent.raise();
        break;
    case News::SelfieAvatars:
        app.userMetaAvatarStatusUpdateEvent.raise(true);
        break;
    case News::Cards:
        app.aiCardStatusNeedRefreshEvent.raise();
        break;
    }
}

void openLogin(QuibixApp& app)
{
    // The parameters are empty, so the panel is not told which notice sent the user to sign in.
    app.openPanel(UIPanelType::UILoginPanel, false, {});
}

} // namespace notices
