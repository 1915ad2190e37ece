/*
 * Runs a sheet whose confirm button works only while the needed toggles are on. OnOpen reads the
 * parameters and resets the toggles, every toggle change ends in updateButtonState, and confirming
 * logs, runs the callback and closes.
 */
#include "screens/avatar/card/UIAICardAgreePanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "screens/avatar/create/SelfieSheets.h"

UIAICardAgreePanel::UIAICardAgreePanel(QObject* parent) : UIAnimatedComponent(parent)
{
    // The gender sheet of the same page has a confirm button too.
    confirmBtn.setObjectName(QStringLiteral("cardAgreeConfirmBtn"));
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIAICardAgreePanel::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    setConsentTexts(m_Title, useSelfPhotoToggle, agreeTermsToggle, confirmBtn);
    confirmBtn.clearListeners();
    useSelfPhotoToggle.onChanged([this](bool isOn) { updateConfirmToggle(isOn); });
    agreeTermsToggle.onChanged([this](bool isOn) { updateConfirmToggle(isOn); });
}

void UIAICardAgreePanel::OnOpen(const UIParams& uiParams)
{
    // Cleared before the parameters are read, so a failed read cannot leave the action of an
    // earlier opening in place.
    confirmCallback = nullptr;
    try {
        // value() throws when uiParam finds nothing; the catch logs that and Default still runs.
        createNewAvatar = uiParam<bool>(uiParams, 0).value();
        useSelfPhotoObj.setVisible(createNewAvatar);
        confirmCallback = uiParam<std::function<void()>>(uiParams, 1).value_or(nullptr);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    Default();
}

void UIAICardAgreePanel::Default()
{
    // Set silently, so the button is judged once, after both toggles are off.
    useSelfPhotoToggle.setCheckedWithoutNotify(false);
    agreeTermsToggle.setCheckedWithoutNotify(false);
    updateButtonState();
}

void UIAICardAgreePanel::updateConfirmToggle(bool)
{
    updateButtonState();
}

void UIAICardAgreePanel::updateButtonState()
{
    // Without a new avatar the photo toggle is hidden, so it must not hold back the button.
    const bool usable = agreeTermsToggle.checked() && (useSelfPhotoToggle.checked() || !createNewAvatar);
    // Cleared on each pass, so handlers from earlier toggle changes cannot add up.
    confirmBtn.clearListeners();
    if (usable)
        confirmBtn.onClick([this] { OnBtnConfirm(); });
    confirmBtn.setInteractable(usable);
}

void UIAICardAgreePanel::OnBtnConfirm()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AICardCampaign_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_AICard_ConfirmTheTerms);
    if (confirmCallback)
        confirmCallback();
    Close();
}
