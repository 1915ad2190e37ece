#pragma once
// The friends page: friends with the avatars they share, and invitations waiting for consent.
#include "app/ui/UIAnimatedPanel.h"

class UIFriendListPanel : public UIAnimatedPanel {
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
};
