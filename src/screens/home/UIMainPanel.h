#pragma once
// The home screen.
#include "app/ui/UIPanelBase.h"

class UIMainPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Greeting)
public:
    using UIPanel::UIPanel;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    /// Marks the panel for refresh at its next open.
    void SetRefreshFlag() { m_NeedRefresh = true; }
};
