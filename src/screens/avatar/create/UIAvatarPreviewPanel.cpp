/*
 * Leads the user from the introduction to the selfie camera. confirmCreateAvatar has the avatar
 * created first, then the consent sheet and the gender sheet follow, each opened by the callback
 * of the one before. mCurrentCreateMetaAvatarData carries the new avatar through these steps and
 * must be set before the first sheet opens. The last step files a creation record under the
 * avatar's id and hands that record to the camera.
 */
#include "screens/avatar/create/UIAvatarPreviewPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/avatar/AvatarErrorDialog.h"
#include "screens/avatar/AvatarLinks.h"
#include "screens/avatar/create/SelfieFlow.h"
#include "screens/avatar/create/UIAvatarCreateSelect.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/home/UIMainPanel.h"

UIAvatarPreviewPanel::UIAvatarPreviewPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    agreePanel.setObjectName(QStringLiteral("agreePanel"));
    selectGenderPanel.setObjectName(QStringLiteral("selectGenderPanel"));
}

void UIAvatarPreviewPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // Both sheets are members of this panel and are initialised along with it, before any button
    // can open them.
    agreePanel.Init(app);
    selectGenderPanel.Init(app);
    m_Heading.setText(TextConst::AvatarPreview_Heading());
    m_Intro.setText(TextConst::AvatarPreview_Intro());
    createNewAvatarBtn.setText(TextConst::AvatarPreview_CreateBtn());
    exitBtn.setIcon(QStringLiteral("x-lg"));
    m_HyperText.setMarkup(TextConst::AvatarLinks_TermsPrivacy());
    m_HyperText.Init([this](const QString& linkId) { OnClickHyperText(linkId); });
    exitBtn.onClick([this] { OnExitBtnClick(); });
    createNewAvatarBtn.onClick([this] { engine::forget(confirmCreateAvatar()); });
}

QString UIAvatarPreviewPanel::PanelTitle() const
{
    return TextConst::Title_UIAvatarPreviewPanel();
}

void UIAvatarPreviewPanel::OnClickHyperText(const QString& linkId)
{
    openAvatarLink(*app(), linkId);
}

void UIAvatarPreviewPanel::OnExitBtnClick()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_ReviewCancel);
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_AvatarPreview_ExitTitle();
    d.description = TextConst::Dialog_AvatarPreview_ExitDescription();
    d.buttonYesText = TextConst::Dialog_AvatarPreview_ExitConfirm();
    // The handler keeps the app pointer rather than the panel, so it does not depend on this page
    // when the user answers.
    QuibixApp* a = app();
    d.onYes = [a] { a->JumpToPanel<UIMainPanel>(true); };
    app()->OpenDialog(d);
}

QCoro::Task<> UIAvatarPreviewPanel::confirmCreateAvatar()
{
    UserDataSO& user = app()->UserData();
    // Checked again here, before anything is created, with the same limit as the choice sheet: ten
    // avatars stop the flow.
    if (user.ScannedMetaAvatars().size() >= std::size_t(UIAvatarCreateSelect::MaxMetaAvatars)) {
        openNoRoomDialog(*app());
        co_return;
    }
    logSelfieClick(FirebaseConst::Value_MetaCreate_Add);
    app()->EnableLoadingMask(true);
    std::shared_ptr<MetaAvatarData> avatar;
    try {
        avatar = co_await user.CreratMetaAvatar();
    } catch (...) {
        // The exception ends here, so a failed creation still reaches the line that lifts the
        // loading mask and goes on with a null avatar.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    app()->EnableLoadingMask(false);
    // Without an avatar there is nothing to approve: the user is told and may try again.
    if (!avatar) {
        openErrorDialog(*app());
        co_return;
    }
    // Kept as a member because openCapturePhoto runs two sheets later and uses it without a null
    // check.
    mCurrentCreateMetaAvatarData = avatar;
    // The parameter order is the one UIAgreePanel::OnOpen reads: the avatar at 0, the action at 1.
    // The lambda is wrapped because std::function<void()> is the type asked for there.
    engine::forget(
        agreePanel.Open(false, {mCurrentCreateMetaAvatarData, std::function<void()>([this] { showAvatarGender(); })}));
}

void UIAvatarPreviewPanel::showAvatarGender()
{
    UISelectGender::GenderAction action = [this](AvatarGender g) { openCapturePhoto(g); };
    engine::forget(selectGenderPanel.Open(false, {action, AvatarGender::Male}));
}

void UIAvatarPreviewPanel::openCapturePhoto(AvatarGender gender)
{
    // Two cases are enough, as the gender sheet does not call its action while the choice is None.
    logSelfieClick(gender == AvatarGender::Male ? QStringLiteral("男") : QStringLiteral("女"));
    auto& records = app()->UserData().DTempCreateMetaAvatarData;
    // A reference into the map: looking up a new id adds an empty entry, and the assignment below
    // fills that entry itself.
    std::shared_ptr<TempCreateMetaAvatarData>& record = records[mCurrentCreateMetaAvatarData->id];
    if (!record)
        record = std::make_shared<TempCreateMetaAvatarData>(*mCurrentCreateMetaAvatarData);
    // Set on new and existing records alike. Going through the sheets again for the same avatar
    // changes the gender and keeps the rest of its record.
    record->gender = gender;
    record->SetCreateMetaFrom(CreateMetaFrom::MetaAvatar);
    // The camera receives the very record held in the map, so what it changes there is seen
    // through the user data too.
    app()->OpenPanel<UICameraPanel>({record});
}
