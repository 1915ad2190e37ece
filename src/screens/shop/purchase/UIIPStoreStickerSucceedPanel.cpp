/*
 * Confirms a placed sticker order and leads the user on to it. OnOpen takes the sticker type,
 * order number and order type from its parameters and keeps them in the panel's fields; the title,
 * the text and the later button click read them from there. The click goes to the Line order list,
 * to the detail page of one GIF order, or to the GIF order list when that order isn't found.
 */
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <algorithm>

namespace {
/// Where the GIF order detail was opened from; the detail page reads it as its third parameter.
constexpr int kGifFromIPStoreSucceed = 1;
} // namespace

void UIIPStoreStickerSucceedPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // The order is placed: the purchase pages behind this one have nothing left to show.
    m_CloseBtn.onClick([this] { this->app()->JumpToPanel<UIMainPanel>(true); });
    m_CheckMyStickerBtn.onClick([this] { engine::forget(OnCheckMyStickerClick()); });
}

QString UIIPStoreStickerSucceedPanel::PanelTitle() const
{
    return stickerType == StickerType::GIF ? TextConst::Title_UIStickerSucceedGifPanel()
                                           : TextConst::Title_UIStickerSucceedLinePanel();
}

void UIIPStoreStickerSucceedPanel::OnOpen(const UIParams& uiParams)
{
    // Coming back without parameters keeps the order of the last opening.
    if (!uiParams.empty()) {
        stickerType = uiParam<StickerType>(uiParams, 0).value_or(StickerType::LINE);
        value = uiParam<QString>(uiParams, 1).value_or(QString());
        orderType = uiParam<int>(uiParams, 2).value_or(static_cast<int>(OrderType::IpStoreSticker));
    }
    // Has to follow the assignments above, because PanelTitle picks its text by stickerType.
    m_PanelTitle.setText(PanelTitle());
    showOrderReceived(stickerType, m_Content, m_CheckMyStickerBtn);
}

QCoro::Task<> UIIPStoreStickerSucceedPanel::OnCheckMyStickerClick()
{
    if (stickerType != StickerType::GIF) {
        FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Line_Purchase, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_IpStore_BuyLineReview);
        app()->jumpToPanel(UIPanelType::UIStickerOrderPanel, true, false, {});
        co_return;
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_IpStore_Click_Gif_Purchase, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_IpStore_BuyGifReview);
    UserDataSO& user = app()->UserData();
    // The order may be newer than the list held so far, so the list is updated first and searched
    // after the await.
    co_await user.UpdateGifStickerOrders(true);
    const auto& orders = user.StickerGifOrders();
    // Number and type must both match; an order with the same number but another type is passed
    // over.
    const auto found = std::ranges::find_if(
        orders, [&](const StickerOrderData& o) { return o.orderNo == value && o.orderType == orderType; });
    // Without a match there is no detail to show, so the user lands on the whole GIF list instead.
    if (found == orders.end()) {
        app()->jumpToPanel(UIPanelType::UIStickerOrderGifPanel, true, false, {});
        co_return;
    }
    app()->jumpToPanel(UIPanelType::UIStickerOrderGifDetailPanel, true, false,
                       {std::any(found->orderNo), std::any(orderType), std::any(kGifFromIPStoreSucceed)});
}
