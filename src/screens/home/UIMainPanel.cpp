#include "screens/home/UIMainPanel.h"

void UIMainPanel::OnOpen(const UIParams&) {}
