#pragma once
// The user's referral code, to copy or to share in a ready-made text. A user without a code is
// told so and signed out.
#include "app/ui/UIAnimatedPanel.h"

class UIStickerReferralPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Hint)
    UI_CONTROL(LabelState, m_SharedTokenText)
    UI_CONTROL(ButtonState, m_CopyBtn)
    UI_CONTROL(ButtonState, m_ShareBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

private:
    void copy();
    void share();
};
