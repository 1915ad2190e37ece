#pragma once
// The e-invoice form of a store order: how the invoice is issued and where it goes, checked
// before the order moves on to payment.
#include "app/records/Commerce.h"
#include "app/ui/UIAnimatedPanel.h"

class UIInvoiceInfoPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    /// [`LocalTempAvatarOrderData`, `InvoiceBuyType`, order number].
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
};
