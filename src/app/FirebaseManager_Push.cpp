// Push messages: each becomes one dialog whose confirm button leads to the screen it is about.
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/records/ModelInterfaces.h"
#include "app/records/Social.h"
#include "app/records/StickerOrders.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/StoreEntry.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/NoAvatarDialog.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <QDateTime>

namespace {

QCoro::Task<> waitFrames(engine::FrameLoop* loop, int n)
{
    for (int i = 0; i < n; ++i)
        co_await loop->nextFrame();
}

/// Tells that the set has ended, once the store that a push opened has settled.
QCoro::Task<> showSetExpired(QuibixApp* app)
{
    co_await waitFrames(&app->loop(), 3);
    UIDialog::DialogData data;
    data.title = TextConst::IpStore_StickerExpiredTitle();
    data.description = TextConst::IpStore_StickerExpiredDesciption();
    app->OpenDialog(data, false);
}

} // namespace

void FirebaseManager::OnMessageReceived(const platform::PushMessage& message)
{
    engine::forget(handleMessage(message));
}

QCoro::Task<> FirebaseManager::handleMessage(platform::PushMessage message)
{
    try {
        app.userNotificationNeedUpdateEvent.raise();
        const auto field = [&message](const char* key) { return message.data.value(QLatin1String(key)); };
        Buttons buttons;
        if (message.data.contains(QStringLiteral("type"))) {
            bool isNumber = false;
            const int type = field("type").toInt(&isNumber);
            if (!isNumber)
                co_return;
            if (message.data.contains(QStringLiteral("info"))) {
                std::optional<Buttons> chosen = co_await buttonsFor(NotificationType(type), field("info"));
                if (!chosen)
                    co_return;
                buttons = std::move(*chosen);
            }
        }
        UIDialog::DialogData data;
        data.title = message.data.value(QStringLiteral("title"), message.notificationTitle);
        data.description = message.data.value(QStringLiteral("body"), message.notificationBody);
        data.imageUrl = field("image");
        if (data.title.isEmpty() && data.description.isEmpty() && data.imageUrl.isEmpty())
            co_return;
        data.buttonYesText = buttons.yesText;
        data.onYes = buttons.onYes;
        data.buttonNoText = buttons.noText;
        data.onNo = buttons.onNo;
        app.OpenDialog(data, false);
    } catch (...) {
        // A message that cannot be handled shows nothing.
    }
}

std::function<void()> FirebaseManager::openLogin()
{
    return [this] { app.openPanel(UIPanelType::UILoginPanel, false, {}); };
}

QCoro::Task<bool> FirebaseManager::campaignStillProducing()
{
    AppDataSO& appData = app.AppData();
    if (appData.aiCardCampStatus != CampaignStatus::CreatableAndDownloadable)
        co_return false;
    co_await app.UserData().CheckProductionProgress(appData.aiCardCampCode);
    co_return app.UserData().AICardProgressCheck();
}

std::shared_ptr<MetaAvatarData> FirebaseManager::metaAvatar(const QString& avatarId) const
{
    for (const auto& avatar : app.UserData().MetaAvatars())
        if (avatar->id == avatarId)
            return avatar;
    return nullptr;
}

void FirebaseManager::openMetaAvatarResult(const std::shared_ptr<MetaAvatarData>& avatar, UIPanelType screen)
{
    if (!avatar) {
        app.ShowToast(TextConst::Dialog_MetaAvatarNotExist_Description(), 3);
        return;
    }
    if (avatar->status == AvatarStatus::ThumbnailUploaded) {
        app.ShowToast(TextConst::Toast_MetaAvatarEdited(), 3);
        return;
    }
    app.UserData().SetMainMenuAvatarId(avatar->id);
    app.jumpToPanel(screen, true, false, {avatar});
}

QCoro::Task<bool> FirebaseManager::storeReady()
{
    UserDataSO& user = app.UserData();
    if (!user.HasScannedAvatar()) {
        co_await waitFrames(&app.loop(), 3);
        app.OpenDialog(noAvatarDialog(app, FirebaseConst::Event_CouponPanel_Check_Click,
                                      FirebaseConst::Value_CouponPanel_GoCreateAvatar,
                                      FirebaseConst::Value_CouponPanel_CancelCreateAvatar),
                       false);
        co_return false;
    }
    co_return !user.IsMetaAvatarNotReady(true);
}

QCoro::Task<> FirebaseManager::openStoreTab(QString info)
{
    if (!co_await storeReady())
        co_return;
    bool isNumber = false;
    const int tab = info.toInt(&isNumber);
    if (!isNumber || tab < int(IPStoreTabs::Main_Line) || tab > int(IPStoreTabs::Tops_Gif))
        co_return;
    // Odd tabs hold LINE stickers, even ones GIF stickers.
    const StickerType type = tab % 2 == 1 ? StickerType::LINE : StickerType::GIF;
    app.jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, {type, IPStoreTabs(tab)});
}

QCoro::Task<> FirebaseManager::openStoreSet(StickerType type, QString setId)
{
    if (!co_await storeReady())
        co_return;
    const IPStoreTabs tab = type == StickerType::LINE ? IPStoreTabs::Main_Line : IPStoreTabs::Main_Gif;
    const auto [set, changed] = co_await app.UserData().GetIPStoreSingleGroupsStickers(setId, false, true);
    if (!set)
        co_return;
    if (changed) {
        app.jumpToPanel(UIPanelType::UIStickerIpStorePanel, true, true, {type, tab});
        co_await showSetExpired(&app);
        co_return;
    }
    auto* store = dynamic_cast<StoreEntry*>(
        co_await app.jumpToPanelAsync(UIPanelType::UIStickerIpStorePanel, true, false, {type, tab}));
    if (set->IsExpire(engine::calendar().secsSinceEpoch()))
        co_await showSetExpired(&app);
    else if (store)
        store->OnContentCiick(set->sGroupId, set->IsCoupon());
}

QCoro::Task<> FirebaseManager::openStoreCategory(StickerType type, QString info)
{
    if (!co_await storeReady())
        co_return;
    const IPStoreTabs tab = type == StickerType::LINE ? IPStoreTabs::Category_Line : IPStoreTabs::Category_Gif;
    bool isNumber = false;
    const int category = info.toInt(&isNumber);
    auto* store = dynamic_cast<StoreEntry*>(
        co_await app.jumpToPanelAsync(UIPanelType::UIStickerIpStorePanel, true, true, {type, tab}));
    if (isNumber && store)
        store->OnCategoryContentClick(category);
}

QCoro::Task<std::optional<FirebaseManager::Buttons>> FirebaseManager::buttonsFor(NotificationType type, QString info)
{
    const bool signedIn = app.UserData().IsLogin();
    const auto login = [this] { return Buttons{TextConst::Button_Notification_ShowLogin(), openLogin(), {}, {}}; };
    const auto signedInOnly = [&](QString text, std::function<void()> action) {
        return signedIn ? Buttons{std::move(text), std::move(action), {}, {}} : login();
    };
    const auto later = [](auto action) { return [action] { engine::forget(action()); }; };
    switch (type) {
    case NotificationType::StickerOrder:
    case NotificationType::IpStore_StickerOrder: {
        const int orderType = type == NotificationType::StickerOrder ? 1 : 2;
        co_return Buttons{TextConst::Button_Notification_ShowStickerOrder(),
                          [this, orderType, info] {
                              if (const StickerOrderData* order =
                                      app.UserData().GetStickerOrderData(orderType, info, StickerType::LINE))
                                  app.jumpToPanel(UIPanelType::UIStickerOrderDetailPanel, true, false, {*order});
                              else
                                  app.jumpToPanel(UIPanelType::UIStickerOrderPanel, true, false, {});
                          },
                          {},
                          {}};
    }
    case NotificationType::Character:
        co_return Buttons{
            TextConst::Button_Notification_ShowCharacter(), [this, info] { app.OpenARCharacter(info); }, {}, {}};
    case NotificationType::Animation:
        co_return Buttons{
            TextConst::Button_Notification_ShowAnimation(), [this, info] { app.OpenARAnimation(info); }, {}, {}};
    case NotificationType::URL:
        co_return Buttons{
            TextConst::Button_Notification_OpenURL(), [info] { ExternalToolWrapper::OpenUrl(info); }, {}, {}};
    case NotificationType::Avatar:
        app.userAvatarNeedUpdateEvent.raise();
        co_return Buttons{TextConst::Button_Notification_ShowAvatar(),
                          [this, info] { app.jumpToPanel(UIPanelType::UIMainPanel, true, false, {info}); },
                          {},
                          {}};
    case NotificationType::Promotion:
        co_return signedInOnly(TextConst::Button_Notification_ShowCoupon(), [this, info] {
            app.jumpToPanel(UIPanelType::UICouponPanel, true, false, {false, info});
        });
    case NotificationType::Sticker:
    case NotificationType::Gif: {
        const StickerType stickerType = type == NotificationType::Sticker ? StickerType::LINE : StickerType::GIF;
        co_return Buttons{TextConst::Button_Notification_ShowSticker(),
                          [this, info, stickerType, signedIn] {
                              const UIParams params{std::any(), info, std::any(), stickerType};
                              if (signedIn)
                                  app.jumpToPanel(UIPanelType::UIStickerPreviewPanel, true, false, params);
                              else
                                  app.openPanel(UIPanelType::UIStickerPreviewPanel, false, params);
                          },
                          {},
                          {}};
    }
    case NotificationType::Friend:
        app.userFriendNeedUpdateEvent.raise();
        co_return Buttons{info == QStringLiteral("0") ? TextConst::Button_Notification_ShowInvite()
                                                      : TextConst::Button_Notification_ShowFriend(),
                          [this, info] { app.jumpToPanel(UIPanelType::UIFriendListPanel, true, false, {info}); },
                          {},
                          {}};
    case NotificationType::MetaAvatarCompleted: {
        // The cancel button reads the same signed in or out; only the confirm button asks to sign in.
        Buttons b = login();
        b.noText = TextConst::Button_Notification_MetaAvatarCompleted_No();
        b.onNo = [] {};
        if (!signedIn)
            co_return b;
        app.StopCheckMetaStatue();
        app.userMetaAvatarStatusUpdateEvent.raise(true);
        co_await app.AppData().UpdateCampaignDuration();
        if (co_await campaignStillProducing())
            co_return std::nullopt;
        b.yesText = TextConst::Button_Notification_MetaAvatarCompleted();
        b.onYes = [this, info] { openMetaAvatarResult(metaAvatar(info), UIPanelType::UIMetaEditPanel); };
        co_return b;
    }
    case NotificationType::MetaAvatarProductionFail: {
        app.StopCheckMetaStatue();
        if (const std::shared_ptr<MetaAvatarData> avatar = metaAvatar(info))
            co_await app.UserData().UpdateMetaAvatarStatus(avatar);
        Buttons b = login();
        b.noText = TextConst::Button_Notification_MetaAvatarProductionFail_No();
        b.onNo = [] {};
        if (!signedIn)
            co_return b;
        app.userMetaAvatarStatusUpdateEvent.raise(true);
        co_await app.AppData().UpdateCampaignDuration();
        if (co_await campaignStillProducing())
            co_return std::nullopt;
        b.yesText = TextConst::Button_Notification_MetaAvatarProductionFail();
        // Read again when pressed: the status update keeps its answer in the store's own copy.
        b.onYes = [this, info] { openMetaAvatarResult(metaAvatar(info), UIPanelType::UIMetaAvatarResultPanel); };
        co_return b;
    }
    case NotificationType::IPSTORE_LINE_TAB:
    case NotificationType::IPSTORE_GIF_TAB:
        co_return signedInOnly(TextConst::Button_Notification_ShowSticker(),
                               later([this, info] { return openStoreTab(info); }));
    case NotificationType::IPSTORE_LINE_SET:
    case NotificationType::IPSTORE_GIF_SET: {
        const StickerType stickerType =
            type == NotificationType::IPSTORE_LINE_SET ? StickerType::LINE : StickerType::GIF;
        co_return signedInOnly(TextConst::Button_Notification_ShowSticker(),
                               later([this, stickerType, info] { return openStoreSet(stickerType, info); }));
    }
    case NotificationType::IPSTORE_LINE_CATEGORY:
    case NotificationType::IPSTORE_GIF_CATEGORY: {
        const StickerType stickerType =
            type == NotificationType::IPSTORE_LINE_CATEGORY ? StickerType::LINE : StickerType::GIF;
        co_return signedInOnly(TextConst::Button_Notification_ShowSticker(),
                               later([this, stickerType, info] { return openStoreCategory(stickerType, info); }));
    }
    case NotificationType::CAMPAIGN_COMPLETED:
    case NotificationType::CAMPAIGN_PRODUCTION_FAIL:
    case NotificationType::CAMPAIGN_PROMO: {
        if (!signedIn)
            co_return login();
        app.aiCardStatusNeedRefreshEvent.raise();
        const bool failed = type == NotificationType::CAMPAIGN_PRODUCTION_FAIL;
        Buttons b{failed ? TextConst::Dialog_AICardProgressUpdateFail_Button()
                         : TextConst::Dialog_AICardProgressUpdate_Button(),
                  [this, info] {
                      app.jumpToPanel(UIPanelType::UIAICardCampaignPanel, true, false,
                                      {1, ProgressStatus::UNPRODUCED, info});
                  },
                  {},
                  {}};
        if (failed) {
            b.noText = TextConst::Dialog_ErrorData_Contact_Service();
            b.onNo = [info] { ExternalToolWrapper::SendAICardConnectEmail(info); };
        }
        co_return b;
    }
    default:
        co_return Buttons{};
    }
}
