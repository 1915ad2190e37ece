#include "screens/home/account/NotificationRoutes.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/StickerOrders.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/NoAvatarDialog.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/UIMainPanel.h"
#include "screens/home/account/UIFriendListPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"

#include <QDateTime>

#include <boost/describe/enum_to_string.hpp>

namespace notices {

namespace {

void logItem(NotificationType type)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_NotificationPanel_Click, FirebaseConst::Paremeter_ItemID,
                              QString::fromLatin1(boost::describe::enum_to_string(type, "")).toUpper());
}

void jump(QuibixApp* app, UIPanelType type, UIParams params)
{
    app->jumpToPanel(type, true, false, std::move(params));
}

QCoro::Task<> waitFrames(QuibixApp* app, int n)
{
    for (int i = 0; i < n; ++i)
        co_await app->loop().nextFrame();
}

void showExpired(QuibixApp* app)
{
    UIDialog::DialogData d;
    d.title = TextConst::IpStore_StickerExpiredTitle();
    d.description = TextConst::IpStore_StickerExpiredDesciption();
    app->OpenDialog(d);
}

/// Steps 1-3 of the store routes: whether the store may be opened now.
QCoro::Task<bool> storeReady(QuibixApp* app)
{
    UserDataSO& user = app->UserData();
    if (!user.IsLogin()) {
        app->OpenPanel<UILoginPanel>();
        co_return false;
    }
    if (!user.HasScannedAvatar()) {
        co_await waitFrames(app, 3);
        app->OpenDialog(noAvatarDialog(*app, FirebaseConst::Event_CouponPanel_Check_Click,
                                       FirebaseConst::Value_CouponPanel_GoCreateAvatar,
                                       FirebaseConst::Value_CouponPanel_CancelCreateAvatar));
        co_return false;
    }
    co_return !user.IsMetaAvatarNotReady(true);
}

QCoro::Task<> storeTab(QuibixApp* app, QString info)
{
    if (!co_await storeReady(app))
        co_return;
    bool ok = false;
    const int n = info.toInt(&ok);
    if (!ok || n < 1 || n > 10)
        co_return;
    const StickerType type = n % 2 == 1 ? StickerType::LINE : StickerType::GIF;
    app->JumpToPanelForceRefresh<UIStickerIpStorePanel>(true, {type, static_cast<IPStoreTabs>(n)});
}

QCoro::Task<> storeSet(QuibixApp* app, NotificationType kind, QString info)
{
    if (!co_await storeReady(app))
        co_return;
    const bool line = kind == NotificationType::IPSTORE_LINE_SET;
    const UIParams params{line ? StickerType::LINE : StickerType::GIF,
                          line ? IPStoreTabs::Main_Line : IPStoreTabs::Main_Gif};
    auto [set, unchanged] = co_await app->UserData().GetIPStoreSingleGroupsStickers(info, false, true);
    if (!set) {
        // Nothing came back: the store opens on its tab and says nothing more.
        app->JumpToPanelForceRefresh<UIStickerIpStorePanel>(true, params);
        co_return;
    }
    if (!unchanged) {
        app->JumpToPanelForceRefresh<UIStickerIpStorePanel>(true, params);
        co_await waitFrames(app, 3);
        showExpired(app);
        co_return;
    }
    UIStickerIpStorePanel* store = co_await app->JumpToPanelForceRefreshAsync<UIStickerIpStorePanel>(true, params);
    if (set->IsExpire(engine::calendar().secsSinceEpoch())) {
        co_await waitFrames(app, 3);
        showExpired(app);
        co_return;
    }
    if (store)
        store->OnContentCiick(set->sGroupId, set->isCoupon);
}

QCoro::Task<> storeCategory(QuibixApp* app, NotificationType kind, QString info)
{
    if (!co_await storeReady(app))
        co_return;
    const bool line = kind == NotificationType::IPSTORE_LINE_CATEGORY;
    const UIParams params{line ? StickerType::LINE : StickerType::GIF,
                          line ? IPStoreTabs::Category_Line : IPStoreTabs::Category_Gif};
    bool ok = false;
    const int category = info.toInt(&ok);
    if (!ok) {
        app->JumpToPanelForceRefresh<UIStickerIpStorePanel>(true, params);
        co_return;
    }
    if (UIStickerIpStorePanel* store = co_await app->JumpToPanelForceRefreshAsync<UIStickerIpStorePanel>(true, params))
        store->OnCategoryContentClick(category);
}

/// Types 11 and 12: the selfie avatar named by `info`, then `target` with it.
void selfieAvatar(QuibixApp* app, NotificationType type, UIPanelType target, const QString& info)
{
    app->userMetaAvatarStatusUpdateEvent.raise(true);
    UserDataSO& user = app->UserData();
    std::shared_ptr<MetaAvatarData> avatar;
    for (const auto& a : user.MetaAvatars())
        if (a->id == info)
            avatar = a;
    if (!avatar) {
        app->ShowToast(TextConst::Dialog_MetaAvatarNotExist_Description(), 3.0);
        return;
    }
    if (avatar->status == AvatarStatus::ThumbnailUploaded) {
        UIDialog::DialogData d;
        d.title = TextConst::Dialog_MetaAvatarEdited_Title();
        d.description = TextConst::Dialog_MetaAvatarEdited_Description();
        d.buttonYesText = TextConst::Dialog_MetaAvatarEdited_Yes();
        d.buttonNoText = TextConst::Dialog_MetaAvatarEdited_No();
        d.onYes = [app, info] {
            app->UserData().SetMainMenuAvatarId(info);
            app->JumpToPanel<UIMainPanel>(true, {info});
        };
        d.onNo = [] {};
        app->OpenDialog(d);
        return;
    }
    user.SetMainMenuAvatarId(info);
    // The selfie screens take the selfie avatar itself.
    jump(app, target, {avatar});
    logItem(type);
}

void stickerOrder(QuibixApp* app, int orderType, const QString& info)
{
    if (const StickerOrderData* order = app->UserData().GetStickerOrderData(orderType, info, StickerType::LINE))
        jump(app, UIPanelType::UIStickerOrderDetailPanel, {*order});
    else
        jump(app, UIPanelType::UIStickerOrderPanel, {});
}

void stickerPreview(QuibixApp* app, StickerType type, const QString& info)
{
    const UIParams params{std::shared_ptr<AvatarData>(), info, QString(), type};
    if (app->UserData().IsLogin())
        jump(app, UIPanelType::UIStickerPreviewPanel, params);
    else
        app->openPanel(UIPanelType::UIStickerPreviewPanel, false, params);
}

/// A handler that logs the type's item value after its target was chosen.
Route logged(QuibixApp* app, NotificationType type, QString label, std::function<void(QuibixApp*, const QString&)> go)
{
    return {std::move(label), [app, type, go = std::move(go)](const QString& info) {
                go(app, info);
                logItem(type);
            }};
}

} // namespace

Route routeFor(QuibixApp* app, NotificationType type, const QString& info, bool signedIn)
{
    using T = NotificationType;
    switch (type) {
    case T::StickerOrder:
        return logged(app, type, TextConst::Button_Notification_ShowStickerOrder(),
                      [](QuibixApp* a, const QString& info) { stickerOrder(a, 1, info); });
    case T::IpStore_StickerOrder:
        return logged(app, type, TextConst::Button_Notification_ShowStickerOrder(),
                      [](QuibixApp* a, const QString& info) { stickerOrder(a, 2, info); });
    case T::Character:
        return logged(app, type, TextConst::Button_Notification_ShowCharacter(),
                      [](QuibixApp* a, const QString& info) { a->OpenARCharacter(info); });
    case T::Animation:
        return logged(app, type, TextConst::Button_Notification_ShowAnimation(),
                      [](QuibixApp* a, const QString& info) { a->OpenARAnimation(info); });
    case T::URL:
        return logged(app, type, TextConst::Button_Notification_OpenURL(),
                      [](QuibixApp*, const QString& info) { ExternalToolWrapper::OpenUrl(info); });
    case T::Avatar:
        return logged(app, type, TextConst::Button_Notification_ShowAvatar(), [](QuibixApp* a, const QString& info) {
            a->userAvatarNeedUpdateEvent.raise();
            a->JumpToPanel<UIMainPanel>(true, {info});
        });
    case T::Promotion:
        if (!signedIn)
            return {TextConst::Button_Notification_ShowLogin(),
                    [app](const QString&) { app->OpenPanel<UILoginPanel>(); }};
        return logged(app, type, TextConst::Button_Notification_ShowCoupon(),
                      [](QuibixApp* a, const QString& info) { jump(a, UIPanelType::UICouponPanel, {false, info}); });
    case T::Sticker:
        return logged(app, type, TextConst::Button_Notification_ShowSticker(),
                      [](QuibixApp* a, const QString& info) { stickerPreview(a, StickerType::LINE, info); });
    case T::Gif:
        return logged(app, type, TextConst::Button_Notification_ShowSticker(),
                      [](QuibixApp* a, const QString& info) { stickerPreview(a, StickerType::GIF, info); });
    case T::Friend:
        return {info == QStringLiteral("0") ? TextConst::Button_Notification_ShowInvite()
                                            : TextConst::Button_Notification_ShowFriend(),
                [app](const QString& tab) {
                    app->userFriendNeedUpdateEvent.raise();
                    app->JumpToPanel<UIFriendListPanel>(true, {tab});
                    logItem(NotificationType::Friend);
                    FirebaseManager::LogEvent(
                        FirebaseConst::Event_NotificationPanel_Click, FirebaseConst::Paremeter_Content,
                        tab == QStringLiteral("0") ? FirebaseConst::Value_Notification_FriendInvite
                                                   : FirebaseConst::Value_Notification_MyFriend);
                }};
    case T::MetaAvatarCompleted:
        return {TextConst::Button_Notification_MetaAvatarCompleted(),
                [app, type](const QString& info) { selfieAvatar(app, type, UIPanelType::UIMetaEditPanel, info); }};
    case T::MetaAvatarProductionFail:
        return {TextConst::Button_Notification_MetaAvatarProductionFail(), [app, type](const QString& info) {
                    selfieAvatar(app, type, UIPanelType::UIMetaAvatarResultPanel, info);
                }};
    case T::IPSTORE_LINE_TAB:
    case T::IPSTORE_GIF_TAB:
        return {TextConst::Button_Notification_ShowSticker(),
                [app](const QString& info) { engine::forget(storeTab(app, info)); }};
    case T::IPSTORE_LINE_SET:
    case T::IPSTORE_GIF_SET:
        return {TextConst::Button_Notification_ShowSticker(),
                [app, type](const QString& info) { engine::forget(storeSet(app, type, info)); }};
    case T::IPSTORE_LINE_CATEGORY:
    case T::IPSTORE_GIF_CATEGORY:
        return {TextConst::Button_Notification_ShowSticker(),
                [app, type](const QString& info) { engine::forget(storeCategory(app, type, info)); }};
    case T::CAMPAIGN_COMPLETED:
    case T::CAMPAIGN_PRODUCTION_FAIL:
    case T::CAMPAIGN_PROMO:
        return {TextConst::Dialog_AICardProgressUpdate_Button(), [app](const QString& info) {
                    logItem(NotificationType::CAMPAIGN_COMPLETED);
                    jump(app, UIPanelType::UIAICardCampaignPanel, {1, ProgressStatus::UNPRODUCED, info});
                }};
    default:
        return {};
    }
}

} // namespace notices
