#pragma once
// The two sheets before the selfie camera: the consent to use one's own photo under the terms,
// and the choice of gender. The gender sheet also serves the greeting-card campaign.
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"

#include <functional>
#include <memory>

class MetaAvatarData;

/// The texts of a consent sheet, shared by the selfie's and the greeting card's.
void setConsentTexts(LabelState& title, ToggleState& selfPhoto, ToggleState& terms, ButtonState& confirm);

class UIAgreePanel : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ToggleState, useSelfPhotoToggle)
    UI_CONTROL(ToggleState, agreeTermsToggle)
    UI_CONTROL(ButtonState, confirmBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIAgreePanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [avatar to approve or none, action after the approval or none]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> OnBtnConfirm();

private:
    void updateButtonState();
    std::shared_ptr<MetaAvatarData> mMetaAvatarData;
    std::function<void()> confirmCallback;
};

class UISelectGender : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ButtonState, maleBtn)
    UI_CONTROL(ButtonState, femaleBtn)
    UI_CONTROL(ButtonState, confirmBtn)
    UI_CONTROL(ButtonState, BlockBtn)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    using GenderAction = std::function<void(AvatarGender)>;
    explicit UISelectGender(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [action taking the gender, optional preselected gender (male when absent)]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Default(AvatarGender gender) { updateBtnState(gender); }
    AvatarGender userGender() const { return mGender; }

private:
    void updateBtnState(AvatarGender gender);
    void openCapturePhoto();
    void OnExit();
    GenderAction openCaptruePhoto;
    AvatarGender mGender = AvatarGender::None;
};
