#pragma once
// The consent sheet before a free greeting card: the terms, and the use of one's own photo when
// the card also makes a new selfie avatar. Its confirmation hands back to the campaign page.
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/controls/UiControl.h"

#include <functional>

class UIAICardAgreePanel : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(ToggleState, useSelfPhotoToggle)
    UI_CONTROL(ToggleState, agreeTermsToggle)
    UI_CONTROL(ButtonState, confirmBtn)
    UI_CONTROL(ControlState, useSelfPhotoObj)
    UI_CONTROL(ButtonState, m_CloseBtn)
public:
    explicit UIAICardAgreePanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    /// [whether a new selfie avatar is made too, action without arguments or none]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Default();
    void updateConfirmToggle(bool isOn);
    void updateButtonState();
    void OnBtnConfirm();

private:
    bool createNewAvatar = false;
    std::function<void()> confirmCallback;
};
