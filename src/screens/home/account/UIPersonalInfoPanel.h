#pragma once
// The personal data page: display name, a UID set once, and the profile photo.
#include "app/ui/UIAnimatedPanel.h"

class UIPersonalInfoPanel : public UIAnimatedPanel {
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
};
