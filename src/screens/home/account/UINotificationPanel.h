#pragma once
// The notification centre: personal notices and news, newest first, each with its action.
#include "app/ui/UIAnimatedPanel.h"

class UINotificationPanel : public UIAnimatedPanel {
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
};
