#include "screens/shop/purchase/UIPaymentResultPanel.h"

#include "engine/loop/Task.h"

QCoro::Task<> UIPaymentResultPanel::Refresh(UIParams)
{
    throw engine::NotBuiltYet("UIPaymentResultPanel::Refresh");
    co_return;
}
