#include "screens/home/account/UIPersonalInfoPanel.h"

#include "engine/loop/Task.h"

void UIPersonalInfoPanel::OnOpen(const UIParams&)
{
    throw engine::NotBuiltYet("UIPersonalInfoPanel");
}
