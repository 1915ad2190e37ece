/*
 * Runs the two sheets that gather consent and gender, each ending in an action its opener
 * supplied. The parameters are read afresh on every opening, and the confirm button follows the
 * current choice. On the consent sheet it gains its handler only when both boxes are ticked; on
 * the gender sheet it trades places with a lookalike that merely asks for a choice. Both sheets
 * call the supplied action before they close.
 */
#include "screens/avatar/create/SelfieSheets.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_MetaAvatars.h"
#include "app/records/Avatars.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/SelfieFlow.h"

// ---- consent --------------------------------------------------------------------------------

void setConsentTexts(LabelState& title, ToggleState& selfPhoto, ToggleState& terms, ButtonState& confirm)
{
    title.setText(TextConst::AvatarAgree_Title());
    selfPhoto.setText(TextConst::AvatarAgree_SelfPhoto());
    terms.setText(TextConst::AvatarAgree_Terms());
    confirm.setText(TextConst::AvatarAgree_Confirm());
}

UIAgreePanel::UIAgreePanel(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIAgreePanel::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    setConsentTexts(m_Title, useSelfPhotoToggle, agreeTermsToggle, confirmBtn);
    // The button has no handler until updateButtonState finds both boxes ticked.
    confirmBtn.clearListeners();
    useSelfPhotoToggle.onChanged([this](bool) { updateButtonState(); });
    agreeTermsToggle.onChanged([this](bool) { updateButtonState(); });
}

void UIAgreePanel::OnOpen(const UIParams& uiParams)
{
    // Either parameter may be missing: without an avatar no approval is sent, and without an
    // action the sheet just closes.
    mMetaAvatarData = uiParam<std::shared_ptr<MetaAvatarData>>(uiParams, 0).value_or(nullptr);
    confirmCallback = uiParam<std::function<void()>>(uiParams, 1).value_or(nullptr);
    // Consent is asked anew each time. The boxes are cleared silently, so the button is updated
    // once below rather than by each toggle.
    useSelfPhotoToggle.setCheckedWithoutNotify(false);
    agreeTermsToggle.setCheckedWithoutNotify(false);
    updateButtonState();
}

void UIAgreePanel::updateButtonState()
{
    const bool enabled = useSelfPhotoToggle.checked() && agreeTermsToggle.checked();
    // Cleared on every change, or ticking, unticking and ticking again would leave two handlers
    // and send the approval twice.
    confirmBtn.clearListeners();
    if (enabled)
        confirmBtn.onClick([this] { engine::forget(OnBtnConfirm()); });
    confirmBtn.setInteractable(enabled);
}

QCoro::Task<> UIAgreePanel::OnBtnConfirm()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_TermsAgreed);
    // An approval the server never answered is not on record: the sheet stays for another try.
    if (mMetaAvatarData && !co_await API::PutMetaAvatarApprove(mMetaAvatarData->id))
        co_return;
    // Comes after the approval, so the next step never starts for an avatar whose approval failed.
    if (confirmCallback)
        confirmCallback();
    Close();
}

// ---- gender ---------------------------------------------------------------------------------

UISelectGender::UISelectGender(QObject* parent) : UIAnimatedComponent(parent)
{
    // The consent sheet has a confirm button too; both may be on screen while one slides away.
    confirmBtn.setObjectName(QStringLiteral("genderConfirmBtn"));
}

void UISelectGender::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Title.setText(TextConst::AvatarGender_Title());
    maleBtn.setText(TextConst::AvatarGender_Male());
    femaleBtn.setText(TextConst::AvatarGender_Female());
    confirmBtn.setText(TextConst::AvatarGender_Confirm());
    // Bears the same text as confirmBtn, so the wording stays the same when one replaces the
    // other.
    BlockBtn.setText(TextConst::AvatarGender_Confirm());
    maleBtn.onClick([this] { updateBtnState(AvatarGender::Male); });
    femaleBtn.onClick([this] { updateBtnState(AvatarGender::Female); });
    BlockBtn.onClick([this] { this->app()->ShowToast(TextConst::AvatarPreview_SelectGender(), 3); });
    confirmBtn.onClick([this] { openCapturePhoto(); });
    // Drops handlers attached earlier, leaving OnExit as the one that logs the click and closes
    // the sheet.
    m_CloseBtn.clearListeners();
    m_CloseBtn.onClick([this] { OnExit(); });
}

void UISelectGender::OnOpen(const UIParams& uiParams)
{
    try {
        openCaptruePhoto = uiParam<GenderAction>(uiParams, 0).value_or(nullptr);
        // A missing gender preselects male, whereas AvatarGender::None passed explicitly leaves
        // both buttons unselected and shows BlockBtn.
        updateBtnState(uiParam<AvatarGender>(uiParams, 1).value_or(AvatarGender::Male));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

void UISelectGender::updateBtnState(AvatarGender gender)
{
    mGender = gender;
    maleBtn.setSelected(gender == AvatarGender::Male);
    femaleBtn.setSelected(gender == AvatarGender::Female);
    const bool chosen = gender == AvatarGender::Male || gender == AvatarGender::Female;
    // Exactly one of the two buttons is visible: BlockBtn for None, confirmBtn for Male or Female.
    BlockBtn.setVisible(!chosen);
    confirmBtn.setVisible(chosen);
}

void UISelectGender::openCapturePhoto()
{
    // Keeps the sheet open and the action uncalled while nothing is chosen, whatever the buttons
    // show.
    if (mGender == AvatarGender::None) {
        app()->ShowToast(TextConst::AvatarPreview_SelectGender(), 3);
        return;
    }
    if (openCaptruePhoto)
        openCaptruePhoto(mGender);
    Close();
}

void UISelectGender::OnExit()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_Gender);
    Close();
}
