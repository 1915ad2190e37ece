#include "screens/shop/purchase/UIInvoiceInfoPanel.h"

#include "engine/loop/Task.h"

QCoro::Task<> UIInvoiceInfoPanel::Refresh(UIParams)
{
    throw engine::NotBuiltYet("UIInvoiceInfoPanel::Refresh");
    co_return;
}
