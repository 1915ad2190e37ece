// AI greeting-card campaigns: the selfie of a new card, its confirmation, ordering a card, a
// finished card's download record, and the progress check behind the card poll.
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/records/Json.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"

namespace {
// Return codes are compared as text, so the leading zeros count. CampaignPicUploadConfirm treats
// this one as success, kSendAgain as an offer to retry, and anything else as a plain refusal.
const QString kAccepted = QStringLiteral("0000");
const QString kSendAgain = QStringLiteral("1001");

// A failed card is as final as a successful one, so both outcomes are announced to the user.
bool isFinished(const AICardProgressData& card)
{
    const auto status = static_cast<ProgressStatus>(card.status);
    return status == ProgressStatus::SUCCESS || status == ProgressStatus::FAIL;
}
} // namespace

// Runs the selfie of a new card from start to end: the card record is created first because its
// answer carries both upload addresses and ids, then the photo is uploaded twice, then the upload
// is confirmed. An exception on the way is logged and becomes false, so a caller sees one kind of
// failure.
QCoro::Task<bool> UserDataSO::UploadAiCardAndMetaPicture(std::shared_ptr<TempCreateMetaAvatarData> data)
{
    std::exception_ptr failure;
    try {
        const QString campCode = controller().AppData().aiCardCampCode;
        auto info = co_await API::PostEventsCreateCardsInfo(campCode, static_cast<int>(data->gender));
        if (!info)
            throw store::NoAnswer("no card was created");
        // The ids go into the shared data before the uploads, so whoever else holds that data can
        // read them even when an upload fails afterwards.
        data->avatarId = QString::number(info->avatarId);
        data->SetMetaAvatarId(QString::number(info->metaAvatarId));
        // Both uploads are requested before either is awaited, which lets them overlap. The same
        // photo goes to both addresses.
        auto selfie = FileManager::UploadImageLimitSize(info->selfieUploadUrl, data->photo);
        auto meta = FileManager::UploadImageLimitSize(info->metaAvatarPicUploadUrl, data->photo);
        const bool selfieOk = co_await selfie;
        const bool metaOk = co_await meta;
        // The selfie alone decides whether the flow goes on. A failed meta picture changes how the
        // photo is stored locally, but the card is still confirmed.
        if (!selfieOk)
            co_return false;
        // With the meta picture uploaded, the photo is stored under the new avatar id; otherwise
        // it goes to the cache without an id.
        if (metaOk)
            FileManager::SaveMetaScreenShot(data->photo, data->avatarId, true);
        else
            FileManager::SaveCacheScreenShot(data->photo, true);
        // Awaiting inside the try matters: CampaignPicUploadConfirm throws when it gets no answer,
        // and that exception has to reach the handler below.
        co_return co_await CampaignPicUploadConfirm(campCode, data->avatarId, data->metaAvatarId);
    } catch (...) {
        failure = std::current_exception();
    }
    store::logWithServerMessage(failure);
    co_return false;
}

// Offers to repeat a confirmation that was answered with kSendAgain. The handler captures copies
// of the three ids, so the retry repeats the confirmation alone, without a new card or upload, and
// another kSendAgain opens the dialog again.
void UserDataSO::openCampaignConfirmRetryDialog(QString campCode, QString avatarId, QString metaAvatarId)
{
    UIDialog::DialogData dialog = UIDialog::Failure(TextConst::Error_NetworkNotReachable());
    dialog.buttonYesText = TextConst::Dialog_Default_Retry();
    dialog.onYes = [this, campCode, avatarId, metaAvatarId] {
        engine::forget(CampaignPicUploadConfirm(campCode, avatarId, metaAvatarId));
    };
    controller().OpenDialog(dialog, false);
}

// Tells the back end that the selfie is uploaded and, once accepted, brings the avatars and the
// card poll up to date. A missing answer throws, while a refusal returns false. After kSendAgain
// the caller gets false at once, and the result of a later retry does not come back through this
// call.
QCoro::Task<bool> UserDataSO::CampaignPicUploadConfirm(QString campCode, QString avatarId, QString metaAvatarId)
{
    auto res = co_await API::PostEventsPicUploadConfirm(campCode, metaAvatarId);
    if (!res)
        throw store::NoAnswer("the card selfie was not confirmed");
    if (res->returnCode == kAccepted) {
        // An id of "-1" skips both the fetch and the change of main avatar; the remaining refresh
        // steps still run.
        if (avatarId != QLatin1String("-1")) {
            // The record is fetched before its id becomes the main one, so that MainMenuAvatar can
            // find it. Should the fetch return false, the id is set all the same, and
            // MainMenuAvatar then falls back to the last scanned avatar.
            co_await UpdateAvatarFromId(avatarId);
            mainMenuAvatarId = avatarId;
        }
        co_await UpdateAllMetaAvatarStatus(true);
        controller().userAvatarUpdateEvent.raise();
        controller().StartCheckMetaStatus();
        // The flag is raised before the poll is started, the same order CheckProductionProgress
        // uses when a card is still in production.
        aiCardProgressCheck = true;
        controller().StartProductionProgressStatus();
        co_return true;
    }
    if (res->returnCode == kSendAgain)
        openCampaignConfirmRetryDialog(campCode, avatarId, metaAvatarId);
    co_return false;
}

// Compares by product code with the held list. If A is held as PRODUCING and the answer says
// SUCCESS, the result is true; a card B that is not held gives false, as does having no held list.
// Any difference in status counts, so callers pair this with isFinished.
bool UserDataSO::changedSinceHeld(const AICardProgressData& card) const
{
    return productionProgress && std::ranges::any_of(*productionProgress, [&](const AICardProgressData& held) {
               return held.productCode == card.productCode && held.status != card.status;
           });
}

// Refreshes the held card list without announcing anything. The list stays as it was when the
// answer is missing, out of date, or contains a finish that CheckProductionProgress still has to
// report.
QCoro::Task<> UserDataSO::GetEventsAllCardStatus(QString campCode)
{
    // The number is taken before the request, so it records the order of asking, not of answering,
    // and the counter is shared with CheckProductionProgress. If readings 4 and 5 overlap and 5 is
    // stored first, 4 is dropped on arrival because 4 < 5.
    const int reading = ++m_CardReadingsAsked;
    auto answer = co_await API::GetEventsAllCardStatus(campCode);
    // No answer says nothing of the cards: the held list stays what the check compares with.
    if (!answer || reading < m_HeldCardReading)
        co_return;
    // A card finished since the held reading is the check's to take in: it announces the card
    // by comparing with the held list, which must not learn of the finish first.
    if (std::ranges::any_of(
            *answer, [this](const AICardProgressData& card) { return isFinished(card) && changedSinceHeld(card); }))
        co_return;
    // List and reading number must change together, or a later comparison would judge the age of
    // the wrong list.
    productionProgress = std::move(answer);
    m_HeldCardReading = reading;
}

// One round of the card poll: it reads the statuses, compares finished cards with the held list,
// then either arms the next round or stops the poll and shows the result dialog. Requests may
// overlap, so the reading number decides whether an answer still counts.
QCoro::Task<> UserDataSO::CheckProductionProgress(QString campCode)
{
    // Lowered for the duration of the request and raised again below if a card is in production,
    // or if the check fails while the poll is armed.
    aiCardProgressCheck = false;
    // Checks overlap, and the flag is theirs in common: whether this answer holds a card in
    // production is this check's own.
    bool inProduction = false;
    bool finishedSeen = false;
    bool changed = false;
    ProgressStatus finalStatus = ProgressStatus::PRODUCING;
    QString target;
    try {
        const int reading = ++m_CardReadingsAsked;
        auto cards = co_await API::GetEventsAllCardStatus(campCode);
        // Turned into an exception so that a missing answer takes the same recovery path as a
        // failed request.
        if (!cards)
            throw store::NoAnswer("no card statuses");
        // Older than the held reading: comparing it would announce the past, and the newer
        // reading's own check decides the poll.
        if (reading < m_HeldCardReading)
            co_return;
        const std::vector<AICardProgressData> answered = *cards;
        for (const AICardProgressData& card : answered) {
            const auto status = static_cast<ProgressStatus>(card.status);
            if (isFinished(card)) {
                finishedSeen = true;
                // A change can't be judged without a held list. The handler below catches this, so
                // the check ends as a failed one and is repeated while the poll is armed.
                if (!productionProgress)
                    throw std::runtime_error("no stored card list to compare with");
                if (changedSinceHeld(card)) {
                    // Storing the answer with its number makes the finish known: the next check
                    // finds the same status on both sides and does not announce the card a second
                    // time.
                    productionProgress = answered;
                    m_HeldCardReading = reading;
                    changed = true;
                    finalStatus = status;
                    target = card.productCode;
                }
            } else if (status == ProgressStatus::UPLOADED || status == ProgressStatus::PRODUCING) {
                inProduction = true;
                break;
            }
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
        // A failed check must not leave an armed poll idle for good: it asks again next time.
        if (controller().mStartCampaignProgressStatus)
            aiCardProgressCheck = true;
        co_return;
    }
    // Raising the flag before starting the poll leads to another check, which repeats until an
    // answer has no card in production.
    if (inProduction) {
        aiCardProgressCheck = true;
        controller().StartProductionProgressStatus();
        co_return;
    }
    // Reached when no card is uploaded or in production, which includes an empty list, so there is
    // nothing left to poll for.
    controller().StopProductionProgressStatus();
    if (finishedSeen && changed) {
        controller().firebaseManager().LogEvent(QStringLiteral("賀卡頁_click"), QStringLiteral("page_title"),
                                                FirebaseConst::Value_AICard_CardProgressUpdate);
        showCardProgressDialog(finalStatus, target);
    }
}

// Builds the result dialog for one card. Both outcomes lead to the card page through the yes
// button; a failure also gets a second button that starts a mail to the service about this product
// code.
void UserDataSO::showCardProgressDialog(ProgressStatus finalStatus, QString productCode)
{
    // The handlers capture this pointer and the product code by value, so they do not depend on
    // the store or on this call's locals.
    QuibixApp* owner = app;
    const bool success = finalStatus == ProgressStatus::SUCCESS;
    UIDialog::DialogData dialog;
    dialog.title =
        success ? TextConst::Dialog_AICardProgressUpdate_Title() : TextConst::Dialog_AICardProgressUpdateFail_Title();
    dialog.description = success ? TextConst::Dialog_AICardProgressUpdate_Descrition()
                                 : TextConst::Dialog_AICardProgressUpdateFail_Descrition();
    dialog.buttonYesText =
        success ? TextConst::Dialog_AICardProgressUpdate_Button() : TextConst::Dialog_AICardProgressUpdateFail_Button();
    dialog.onYes = [owner, productCode] {
        owner->firebaseManager().LogEvent(QStringLiteral("賀卡製作完成_click"), QStringLiteral("content"),
                                          FirebaseConst::Value_AICard_GoCardPage);
        owner->jumpToPanel(UIPanelType::UIAICardCampaignPanel, true, false,
                           UIParams{1, ProgressStatus::UNPRODUCED, productCode});
    };
    if (!success) {
        dialog.buttonNoText = TextConst::Dialog_ErrorData_Contact_Service();
        dialog.onNo = [owner, productCode] {
            owner->aiCardStatusNeedRefreshEvent.raise();
            ExternalToolWrapper::SendAICardConnectEmail(productCode);
        };
    }
    // Closing the dialog leaves the user on the current screen, so the refresh event is raised
    // here for whatever shows card statuses.
    dialog.onExist = [owner] {
        owner->aiCardStatusNeedRefreshEvent.raise();
        owner->firebaseManager().LogEvent(QStringLiteral("賀卡製作完成_click"), QStringLiteral("content"),
                                          FirebaseConst::Value_AICard_CardProgressCancel);
    };
    controller().OpenDialog(dialog, false);
}

// Returns true with the order number, or false with a text for the screen. A missing or unreadable
// answer gives the general failure text, and an error body from the back end gives its own refusal
// text. Exceptions without such a body go on to the caller.
QCoro::Task<std::pair<bool, QString>> UserDataSO::AddCampaignOrder(QString campCode, QString productCode)
{
    std::optional<QString> errorBody;
    try {
        auto body = std::make_shared<PostEventsOrderBody>();
        body->productCode = productCode;
        auto res = co_await API::PostEventsOrder(campCode, body);
        if (res)
            co_return std::pair{true, res->orderNo};
        co_return std::pair{false, TextConst::Error_SendStickerOrderFailed()};
    } catch (const JsonReadError&) {
        // An unreadable answer is no answer: the order failed, and the screen says so.
        store::log(LogLevel::ERROR, std::current_exception());
        co_return std::pair{false, TextConst::Error_SendStickerOrderFailed()};
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        // Without a body there is no refusal to show, so the same exception is passed on
        // unchanged.
        if (!errorBody)
            throw;
    }
    co_return std::pair{false, store::orderRefusal(*errorBody)};
}

// Fetches the download records of the whole campaign and returns the first with this product code.
// False with a default record means the card was not listed or no answer came; false with
// errorMessage set means the back end refused.
QCoro::Task<std::pair<bool, AICardDownloadData>> UserDataSO::GetEventsCardsDownloadUrl(QString campCode,
                                                                                       QString productCode)
{
    std::optional<QString> errorBody;
    try {
        const auto list = co_await API::GetEventsCardsDownloadUrl(campCode);
        if (list)
            for (const AICardDownloadData& card : *list)
                if (card.productCode == productCode)
                    co_return std::pair{true, card};
        co_return std::pair{false, AICardDownloadData{}};
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
        store::log(LogLevel::ERROR, std::current_exception());
    }
    AICardDownloadData failed;
    // Prefers the message inside the error body and falls back to the raw body when there is none.
    failed.errorMessage = store::nonEmptyMessage(*errorBody).value_or(*errorBody);
    co_return std::pair{false, failed};
}
