#pragma once
// The page shown while the free greeting card is made: its preview plays until the user leaves.
#include "app/ui/UIAnimatedPanel.h"
#include "screens/avatar/card/AICardTiles.h"

class UIAICardLoadingPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Hint)
    UI_CONTROL(ButtonState, m_HomeBtn)
    Q_PROPERTY(UIAICardContent* m_UIAICardContent READ preview CONSTANT)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    /// [product code of the card in production]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    UIAICardContent* preview() { return &m_UIAICardContent; }

private:
    UIAICardContent m_UIAICardContent{this};
};
