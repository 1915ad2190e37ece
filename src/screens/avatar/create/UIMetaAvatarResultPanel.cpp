/*
 * Offers a way on after an avatar's production has failed. Opening starts a coroutine that takes
 * the avatar from the parameters, reads it again from the server if a status event asked for that,
 * and looks up its creation record by id. The record supplies the failure limit, which decides
 * whether the button leads back to the camera or to a report by mail.
 */
#include "screens/avatar/create/UIMetaAvatarResultPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/UICameraPanel.h"

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("模型生成中_click"), QStringLiteral("content"), value);
}
} // namespace

void UIMetaAvatarResultPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Heading.setText(TextConst::MetaResult_Heading());
    m_Description.setText(TextConst::MetaResult_Description());
    m_TryAgainBtn.setText(TextConst::MetaResult_TryAgain());
    m_TryAgainBtn.onClick([this] { OnClick_TryAgain(); });
    // The event only leaves a note; the reading itself waits until the next opening with
    // parameters.
    m_StatusListener = app->userMetaAvatarStatusUpdateEvent.add([this](bool check) { mCheckNewStatus = check; });
}

void UIMetaAvatarResultPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    app()->userMetaAvatarStatusUpdateEvent.remove(m_StatusListener);
}

QString UIMetaAvatarResultPanel::PanelTitle() const
{
    return TextConst::Title_UIMetaAvatarResultPanel();
}

void UIMetaAvatarResultPanel::OnOpen(const UIParams& uiParams)
{
    if (!uiParams.empty())
        engine::forget(prepare(uiParams));
}

// The parameters are taken by value because OnOpen does not wait for this coroutine, and the
// caller's reference may be gone once it has been suspended.
QCoro::Task<> UIMetaAvatarResultPanel::prepare(UIParams uiParams)
{
    mMetaData = uiParam<std::shared_ptr<MetaAvatarData>>(uiParams, 0).value_or(nullptr);
    if (!mMetaData)
        co_return;
    UserDataSO& user = app()->UserData();
    if (mCheckNewStatus) {
        co_await whileOpen(user.UpdateAvatarFromId(mMetaData->id));
        // Cleared only after the reading has finished: if that throws or is cancelled, the note
        // stays and the next opening tries again.
        mCheckNewStatus = false;
    }
    // The lookup comes after the update, so it sees the records as the update left them.
    const auto found = user.DTempCreateMetaAvatarData.find(mMetaData->id);
    mTempCreateData = found == user.DTempCreateMetaAvatarData.end() ? nullptr : found->second;
    if (!mTempCreateData) {
        AppLogger::LogError(QStringLiteral("UIMetaAvatarResultPanel TempCreateData is null"));
        co_return;
    }
    mReachedFailureLimit = mTempCreateData->reachedFailureLimit;
}

void UIMetaAvatarResultPanel::OnClick_TryAgain()
{
    logClick(FirebaseConst::Value_MetaCreating_Again);
    // The limit is tested first and ends the click, so an avatar that has reached it gets the
    // report dialog and no new photo.
    if (mReachedFailureLimit) {
        UIDialog::DialogData d;
        d.title = TextConst::MetaCreateStepFailReport();
        d.description = TextConst::MetaCreateStepFailReportTip();
        d.buttonYesText = TextConst::MetaCreateStepFailReport();
        d.onYes = [] {
            logClick(FirebaseConst::Value_MetaCreating_ErrorReport);
            ExternalToolWrapper::SendFeedbackEmail();
        };
        app()->OpenDialog(d);
        return;
    }
    // The existing record is passed on, so the new selfie belongs to the same avatar rather than
    // to a new one.
    if (mTempCreateData)
        app()->JumpToPanel<UICameraPanel>(true, {mTempCreateData});
}
