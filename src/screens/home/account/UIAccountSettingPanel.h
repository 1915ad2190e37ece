#pragma once
// The account settings page: one button that leads to the account deletion page.
#include "app/ui/UIAnimatedPanel.h"

class UIAccountSettingPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Description)
    UI_CONTROL(ButtonState, m_DeleteBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams) override { co_return; }
    void Dispose() override;
};
