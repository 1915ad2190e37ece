#pragma once
// The page that tells the user that a store set's payment failed and offers to pay again.
#include "app/records/Commerce.h"
#include "app/ui/UIAnimatedPanel.h"

#include <memory>

class UIPaymentResultPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_ResultText)
    UI_CONTROL(LabelState, m_DetailText)
    UI_CONTROL(ButtonState, m_OrangeBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [`LocalTempAvatarOrderData`, succeeded, `InvoiceBuyType`]; none keeps what the page shows.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }

    /// Pay again: back to the set's confirmation page, which still holds the order.
    void OnNextBtnClick();

    InvoiceBuyType fromBuyType = InvoiceBuyType::IpStoreStickerBuy;
    std::shared_ptr<LocalTempAvatarOrderData> mTempAvatarOrderData;

private:
    void SetResult();
};
