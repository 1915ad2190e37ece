#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"

#include "engine/loop/Task.h"

QCoro::Task<> UIIPStoreStickerOptionPanel::RefreshUI()
{
    throw engine::NotBuiltYet("UIIPStoreStickerOptionPanel::RefreshUI");
    co_return;
}
