#include "screens/home/account/UINotificationPanel.h"

#include "engine/loop/Task.h"

void UINotificationPanel::OnOpen(const UIParams&)
{
    throw engine::NotBuiltYet("UINotificationPanel");
}
