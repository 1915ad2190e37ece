// The life of a selfie avatar on the user's side: the slot, the selfie upload and its
// confirmation, the production status behind the status poll, the confirmed look, deletion,
// the readiness tests, and the hair and clothes catalogue.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_MetaAvatars.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

namespace {
// Return codes are compared as text, so the leading zeros count: "0" would not match.
const QString kAccepted = QStringLiteral("0000");
const QString kSendAgain = QStringLiteral("1001");

} // namespace

// Hands out the slot for the next selfie. A last avatar whose status is still NotScaned is used
// again, so repeated calls don't pile up empty slots; a new one is requested only when there is
// none or the last has moved past that state.
QCoro::Task<std::shared_ptr<MetaAvatarData>> UserDataSO::CreratMetaAvatar()
{
    const auto metas = MetaAvatars();
    if (metas.empty() || metas.back()->status > AvatarStatus::NotScaned)
        UpdateRemoteAvatarDatas(co_await API::PostMetaAvatar());
    const auto after = MetaAvatars();
    if (after.empty())
        throw store::NoAnswer("no selfie avatar slot");
    co_return after.back();
}

// Runs the steps in a fixed order: get an address and id, upload the photo, keep a local copy,
// confirm. False covers every failure, and exceptions are logged here and go no further.
QCoro::Task<bool> UserDataSO::UploadMetaAvatarPicture(std::shared_ptr<TempCreateMetaAvatarData> data)
{
    std::exception_ptr failure;
    try {
        auto res = co_await API::PostMetaAvatarPicUploadUrl(data->avatarId, static_cast<int>(data->gender));
        if (!res)
            throw store::NoAnswer("no selfie upload address");
        // Set before the upload, so the caller's data carries the id even when a later step fails.
        data->SetMetaAvatarId(res->metaAvatarId);
        if (!co_await FileManager::UploadImageLimitSize(res->metaAvatarPicUploadUrl, data->photo))
            co_return false;
        // Only a photo the server took is kept on the device, because a refused upload has already
        // returned.
        FileManager::SaveMetaScreenShot(data->photo, data->avatarId, true);
        co_return co_await MetaAvatarPicUploadConfirm(res->metaAvatarId, data->avatarId);
    } catch (...) {
        failure = std::current_exception();
    }
    store::logWithServerMessage(failure);
    co_return false;
}

// Retry repeats the confirmation alone, not the upload. The ids are captured by value because the
// dialog outlives this call, and a further "send again" answer opens the dialog anew.
void UserDataSO::openMetaConfirmRetryDialog(QString metaAvatarId, QString avatarId)
{
    UIDialog::DialogData dialog = UIDialog::Failure(TextConst::Error_NetworkNotReachable());
    dialog.buttonYesText = TextConst::Dialog_Default_Retry();
    dialog.onYes = [this, metaAvatarId, avatarId] {
        engine::forget(MetaAvatarPicUploadConfirm(metaAvatarId, avatarId));
    };
    controller().OpenDialog(dialog, false);
}

// Tells the server the photo is in place. On acceptance it reads the avatar and its production
// status first, then raises the update event and starts the poll, so listeners see fresh data. It
// throws without an answer: UploadMetaAvatarPicture catches that, but the retry dialog starts this
// task on its own.
QCoro::Task<bool> UserDataSO::MetaAvatarPicUploadConfirm(QString metaAvatarId, QString avatarId)
{
    auto res = co_await API::PostMetaAvatarPicUploadConfirm(metaAvatarId);
    if (!res)
        throw store::NoAnswer("the selfie was not confirmed");
    if (res->returnCode == kAccepted) {
        co_await UpdateAvatarFromId(avatarId);
        co_await UpdateAllMetaAvatarStatus(true);
        controller().userAvatarUpdateEvent.raise();
        controller().StartCheckMetaStatus();
        co_return true;
    }
    if (res->returnCode == kSendAgain)
        openMetaConfirmRetryDialog(metaAvatarId, avatarId);
    co_return false;
}

// Refreshes the production status of one avatar in DTempCreateMetaAvatarData. A failure is only
// logged, so an earlier entry keeps its last known status.
QCoro::Task<> UserDataSO::UpdateMetaAvatarStatus(std::shared_ptr<MetaAvatarData> avatar)
{
    try {
        auto res = co_await API::GetMetaAvatarStatus(avatar->id, avatar->metaAvatarId);
        if (!res)
            throw store::NoAnswer("no production status");
        // The lookup adds an empty pointer for a new id, and it is filled at once with no wait
        // between, since the readers of this map follow the pointer without a null test. The entry
        // is made only after a status has arrived.
        auto& entry = DTempCreateMetaAvatarData[avatar->id];
        if (!entry)
            entry = std::make_shared<TempCreateMetaAvatarData>(*avatar);
        entry->UpdateStatus(*res);
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
}

// Asks for the status of each avatar still in production, one after another, and sums up the
// answers to decide on the poll and the event. With callEvt false the poll is still adjusted, but
// no event is raised.
QCoro::Task<> UserDataSO::UpdateAllMetaAvatarStatus(bool callEvt)
{
    AppLogger::Log(QStringLiteral("UpdateMetaAvatarStatus"));
    bool changed = false;
    bool finished = false;
    bool anyWaiting = false;
    bool anyEnded = false;
    for (std::size_t i = 0;; ++i) {
        // Fetched again on each round because the list can change while a status is awaited; the
        // index is then tested against the present size.
        const auto metas = MetaAvatars();
        if (i >= metas.size())
            break;
        const auto avatar = metas[i];
        if (avatar->status != AvatarStatus::NotScaned || avatar->metaAvatarId.isEmpty())
            continue;
        AppLogger::Log(QStringLiteral("UpdateMetaAvatarStatus avatarId:%1, metaAvatarId:%2")
                           .arg(avatar->id, avatar->metaAvatarId));
        co_await UpdateMetaAvatarStatus(avatar);
        // No entry means that no status was ever read for this avatar. After a failed read an
        // older entry still counts with its last status.
        const auto entry = DTempCreateMetaAvatarData.find(avatar->id);
        if (entry == DTempCreateMetaAvatarData.end())
            continue;
        switch (entry->second->statusMeta) {
        case MetaAvatarStatus::Uploaded:
        case MetaAvatarStatus::Producing:
            anyWaiting = changed = true;
            break;
        case MetaAvatarStatus::Success:
            changed = finished = anyEnded = true;
            break;
        case MetaAvatarStatus::Fail:
            changed = anyEnded = true;
            break;
        default:
            break;
        }
    }
    // An avatar that is still waiting keeps the poll armed, whichever avatar came last.
    if (anyWaiting)
        controller().StartCheckMetaStatus();
    else if (anyEnded)
        controller().StopCheckMetaStatue();
    // The event's argument says whether at least one avatar reached Success in this pass; a pass
    // with only failures raises it with false.
    if (changed && callEvt)
        controller().userMetaAvatarStatusUpdateEvent.raise(finished);
}

QCoro::Task<> UserDataSO::UploadMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> avatar, QImage headThumbnail,
                                                    QImage fullThumbnail)
{
    co_await uploadThumbnails(avatar->id, std::move(headThumbnail), std::move(fullThumbnail));
}

// Each address is requested just before its upload, head first. A failure at the full-body picture
// throws with the head picture already replaced.
QCoro::Task<> UserDataSO::uploadThumbnails(QString avatarId, QImage headThumbnail, QImage fullThumbnail)
{
    const auto headUrl = co_await API::GetAvatarThumbnailUploadUrl(avatarId);
    if (!headUrl)
        throw store::NoAnswer("no head thumbnail address");
    co_await FileManager::UploadImage(*headUrl, headThumbnail);
    const auto fullUrl = co_await API::GetAvatarFullThumbnailUploadUrl(avatarId);
    if (!fullUrl)
        throw store::NoAnswer("no full-body thumbnail address");
    co_await FileManager::UploadImage(*fullUrl, fullThumbnail);
}

// Stores the chosen look, reads the avatar back, renders its thumbnails and only then marks it
// ready. The mark must come last: set earlier, a failed thumbnail would leave an avatar that
// counts as ready without its pictures.
QCoro::Task<> UserDataSO::ConfirmAvatarAppearance(std::shared_ptr<MetaAvatarData> avatarData, int jawShape,
                                                  int faceShape, std::vector<int> appearances)
{
    std::exception_ptr failure;
    try {
        const QString id = avatarData->id;
        if (!co_await API::PutAvatarAppearanceAvatarId(id, jawShape, faceShape, appearances))
            throw store::NoAnswer("the look was not stored");
        if (!co_await UpdateAvatarFromId(id))
            throw store::NoAnswer("the avatar could not be read again");
        std::shared_ptr<MetaAvatarData> refreshed;
        // Searched by id because the re-read may have put a new object in the list; the thumbnail
        // has to show the new look, not the record passed in.
        for (const auto& meta : MetaAvatars())
            if (meta->id == id)
                refreshed = meta;
        if (!refreshed)
            throw std::runtime_error("the avatar is gone");
        co_await controller().UpdateMetaAvatarThumbnail(refreshed);
        if (!co_await API::PutAvatarStatus(id))
            throw store::NoAnswer("the avatar was not marked ready");
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        store::log(LogLevel::CRITICAL, failure);
        // Whatever went wrong, the caller gets one exception type, with the cause described in its
        // text.
        throw std::runtime_error(QStringLiteral("Confirm Avatar Appearance failed. Exception:%1")
                                     .arg(AppLogger::describe(failure))
                                     .toStdString());
    }
}

// Returns an empty text on success and a message otherwise. The local record goes only after the
// server has answered, and no event is raised, so refreshing the screen is left to the caller.
QCoro::Task<QString> UserDataSO::DeleteMetaAvatar(QString avatarId)
{
    std::optional<QString> errorBody;
    try {
        // No answer says nothing of the avatar: it stays listed, and the user is told.
        if (!co_await API::DeleteMetaAvatar(avatarId))
            co_return TextConst::Error_NetworkNotReachable();
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    if (errorBody)
        co_return store::messageOrText(*errorBody);
    std::erase_if(remoteAvatars, [&](const RemoteAvatarData& r) { return r.id == avatarId; });
    co_return QStringLiteral("");
}

// Loads the hair and clothes catalogue for a signed-in user and sets the flag that
// IsApperanceDataInit tests. An answer that arrives after the sign-in has changed is dropped like
// a missing one.
QCoro::Task<> UserDataSO::UpdateAvatarAppearance()
{
    if (!IsLogin())
        co_return;
    AppLogger::Log(QStringLiteral("UpdateAvatarAppearance"));
    const int generation = m_SignInGeneration;
    try {
        auto res = co_await API::GetAvatarAppearance();
        if (!res || generation != m_SignInGeneration)
            throw store::NoAnswer("no appearance catalogue");
        // Built aside and swapped in whole: a failed load keeps the catalogue in use.
        QHash<QString, std::shared_ptr<AvatarAppearanceData>> hairs, clothes;
        for (const AvatarAppearancesData& item : res->appearance.value_or(std::vector<AvatarAppearancesData>{})) {
            AvatarAppearanceData data;
            data.id = item.id;
            data.code = item.appearanceCode;
            data.type = item.type;
            data.desplayName = item.desplayName;
            data.gender = item.gender;
            data.updatedTime = item.updatedTime;
            data.createdTime = item.createdTime;
            data.archive = item.archive;
            // Items of a third type get no target and are skipped, so a new type on the server
            // doesn't break the load.
            auto* target = item.type == static_cast<int>(APPEARANCE_TYPE::HAIR)      ? &hairs
                           : item.type == static_cast<int>(APPEARANCE_TYPE::CLOTHES) ? &clothes
                                                                                     : nullptr;
            if (!target)
                continue;
            // A code must be unique within its kind, though hair and clothes may share one. A
            // duplicate ends the whole load.
            if (target->contains(data.code))
                throw std::runtime_error("an appearance code is listed twice");
            target->insert(data.code, std::make_shared<AvatarAppearanceData>(data));
        }
        AppearanceHairs = std::move(hairs);
        AppearanceClothes = std::move(clothes);
        isApperanceDataInit = true;
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Looks at the avatar of the main menu only. NotScaned means it is still being made, Scaned that
// it is made but its look isn't set; each has its own dialog. No avatar, or one of another type,
// counts as ready.
bool UserDataSO::IsMetaAvatarNotReady(bool showTip)
{
    const auto main = MainMenuAvatar();
    if (!main || main->GetAvatarType() != AvatarType::MetaPerson)
        return false;
    if (main->status == AvatarStatus::NotScaned) {
        if (showTip)
            DialogMetaAvatarProducting();
        return true;
    }
    if (main->status == AvatarStatus::Scaned) {
        if (showTip)
            DialogMetaAppearanceNotSet();
        return true;
    }
    return false;
}

void UserDataSO::DialogMetaAvatarProducting()
{
    engine::forget(showDialogLater(0));
}

void UserDataSO::DialogMetaAppearanceNotSet()
{
    engine::forget(showDialogLater(1));
}

// Waits three frames before opening, so the callers return at once. The value 0 picks the
// production dialog, anything else the one for the missing look.
QCoro::Task<> UserDataSO::showDialogLater(int which)
{
    for (int i = 0; i < 3; ++i)
        co_await controller().loop().nextFrame();
    QuibixApp* owner = app;
    UIDialog::DialogData dialog;
    if (which == 0) {
        dialog.title = TextConst::Dialog_MetaAvatarProducting_Title();
        dialog.description = TextConst::Dialog_MetaAvatarProducting_Description();
        dialog.buttonYesText = TextConst::Dialog_MetaAvatarProducting_Yes();
    } else {
        dialog.title = TextConst::Dialog_MetaAppearance_NotSet_Title();
        dialog.description = TextConst::Dialog_MetaAppearance_NotSet_Description();
        dialog.buttonYesText = TextConst::Dialog_MetaAppearance_NotSet_Yes();
        // Read after the wait, so the edit panel opens for the avatar that is current when the
        // dialog appears. The callbacks share ownership of it.
        const auto main = MainMenuAvatar();
        dialog.onYes = [owner, main] {
            owner->firebaseManager().LogEvent(QStringLiteral("虛擬分身外觀設定_click"), QStringLiteral("content"),
                                              FirebaseConst::Value_MainMeta_GoEdit);
            owner->openPanel(UIPanelType::UIMetaEditPanel, false, UIParams{main});
        };
        dialog.onExist = [owner] {
            owner->firebaseManager().LogEvent(QStringLiteral("虛擬分身外觀設定_click"), QStringLiteral("content"),
                                              FirebaseConst::Value_MainMeta_Cancel);
        };
    }
    controller().OpenDialog(dialog, false);
}

// Only the newest avatar counts: made, but without a confirmed look.
bool UserDataSO::HasMetaAvatarNotFinish()
{
    const auto metas = MetaAvatars();
    return !metas.empty() && !metas.back()->metaAvatarId.isEmpty() && metas.back()->status == AvatarStatus::Scaned;
}

// Gives the first avatar in the list known to be in production. One whose status was never read is
// passed over. The comparison relies on the order of MetaAvatarStatus, with Producing before
// Success and Fail.
std::optional<QString> UserDataSO::TryGetProducingMetaAvatar()
{
    for (const auto& meta : MetaAvatars()) {
        if (meta->metaAvatarId.isEmpty() || meta->status != AvatarStatus::NotScaned)
            continue;
        const auto entry = DTempCreateMetaAvatarData.find(meta->id);
        if (entry != DTempCreateMetaAvatarData.end() && entry->second->statusMeta <= MetaAvatarStatus::Producing)
            return meta->id;
    }
    return std::nullopt;
}

// Unlike TryGetProducingMetaAvatar this looks at the last avatar alone and goes by the polled
// status, without testing the avatar's own.
bool UserDataSO::HasMetaAvatarProducing()
{
    const auto metas = MetaAvatars();
    if (metas.empty())
        return false;
    const auto entry = DTempCreateMetaAvatarData.find(metas.back()->id);
    return entry != DTempCreateMetaAvatarData.end() && entry->second->statusMeta < MetaAvatarStatus::Success;
}
