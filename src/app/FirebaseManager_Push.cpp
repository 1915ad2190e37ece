// Push messages: each becomes one dialog whose confirm button leads to the screen it is about.
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/NotificationTable.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"

void FirebaseManager::OnMessageReceived(const platform::PushMessage& message)
{
    // The task may still be waiting after this call has returned, so handleMessage takes its own
    // copy of the message.
    engine::forget(handleMessage(message));
}

// The update event is raised for every message, even one that shows no dialog. A type that is not
// a number, an empty optional from buttonsFor, or a message without title, body and image ends the
// task silently. Without "type" or "info" the buttons stay empty and the dialog keeps its
// defaults.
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
        // The notification's own text is used only when the key is absent; a "title" that is
        // present but empty stays empty.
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

// Any status other than CreatableAndDownloadable answers false without a request. Otherwise the
// progress is read again first, so that AICardProgressCheck judges fresh values.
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

// Signed out, this returns true, so buttonsFor can still offer the login. Signed in, the news is
// raised even when the result then holds the dialog back.
QCoro::Task<bool> FirebaseManager::selfieNewsShown(NotificationType type, QString info, bool signedIn)
{
    // A failed production reads the avatar's status again first, signed in or not.
    if (type == NotificationType::MetaAvatarProductionFail) {
        app.StopCheckMetaStatue();
        // The shared pointer keeps the avatar alive across the wait, even if the user's list
        // changes meanwhile. An unknown id skips the update.
        if (const std::shared_ptr<MetaAvatarData> avatar = metaAvatar(info))
            co_await app.UserData().UpdateMetaAvatarStatus(avatar);
    }
    if (!signedIn)
        co_return true;
    if (type == NotificationType::MetaAvatarCompleted)
        app.StopCheckMetaStatue();
    notices::raise(app, notices::News::SelfieAvatars);
    co_await app.AppData().UpdateCampaignDuration();
    co_return !co_await campaignStillProducing();
}

// An empty optional means no dialog at all, while empty Buttons, given for a type without a row,
// mean a dialog with default buttons.
QCoro::Task<std::optional<FirebaseManager::Buttons>> FirebaseManager::buttonsFor(NotificationType type, QString info)
{
    const notices::Row* row = notices::rowFor(type);
    if (!row)
        co_return Buttons{};
    const bool signedIn = app.UserData().IsLogin();
    // False only for a signed-out user and a row not open to anyone: the confirm button then leads
    // to the login.
    const bool ledOn = signedIn || row->access == notices::Access::Anyone;
    // The work before the dialog: the store reads again what the message says has changed.
    if (row->news == notices::News::SelfieAvatars) {
        if (!co_await selfieNewsShown(type, info, signedIn))
            co_return std::nullopt;
    } else if (ledOn) {
        notices::raise(app, row->news);
    }
    Buttons b;
    if (row->pushCancel) {
        b.noText = row->pushCancel();
        // An empty action would keep the dialog's default, so doing nothing needs a real function.
        b.onNo = [] {};
    }
    if (!ledOn) {
        b.yesText = TextConst::Button_Notification_ShowLogin();
        b.onYes = [this] { notices::openLogin(app); };
        co_return b;
    }
    b.yesText = row->label(info);
    notices::Road road{signedIn, false,
                       [this](const QString&) { app.ShowToast(TextConst::Toast_MetaAvatarEdited(), 3); }};
    // This runs when the button is pressed, long after this task has ended, so everything is
    // captured by value. The row is held as a pointer and must outlive the dialog.
    b.onYes = [this, row, info, road = std::move(road)] { row->open(app, info, road); };
    // Reached only when the user may be led on. The confirm text changes but its action stays the
    // row's; the other button replaces any cancel set above.
    if (type == NotificationType::CAMPAIGN_PRODUCTION_FAIL) {
        // A card that failed offers to write to the service about it.
        b.yesText = TextConst::Dialog_AICardProgressUpdateFail_Button();
        b.noText = TextConst::Dialog_ErrorData_Contact_Service();
        b.onNo = [info] { ExternalToolWrapper::SendAICardConnectEmail(info); };
    }
    co_return b;
}
