#include "app/ui/overlays/UIDropDownOptionList.h"

#include "engine/loop/Task.h"

void UIDropDownOptionList::OnOpen(const UIParams&)
{
    throw engine::NotBuiltYet("drop-down option list");
}

void UIDropDownOptionList::OnClose() {}
