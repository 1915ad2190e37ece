#include "screens/home/account/UIFriendListPanel.h"

#include "engine/loop/Task.h"

void UIFriendListPanel::OnOpen(const UIParams&)
{
    throw engine::NotBuiltYet("UIFriendListPanel");
}
