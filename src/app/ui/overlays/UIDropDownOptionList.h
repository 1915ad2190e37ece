#pragma once
// The shared option pop-up: a titled list of options, one of which the user picks.
#include "app/ui/UIAnimatedComponent.h"

class UIDropDownOptionList : public UIAnimatedComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
public:
    using UIAnimatedComponent::UIAnimatedComponent;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
};
