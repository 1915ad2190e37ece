#pragma once
// The page that tells the user how a payment ended and offers to try again.
#include "app/ui/UIAnimatedPanel.h"

class UIPaymentResultPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    /// [`LocalTempAvatarOrderData`, succeeded, `InvoiceBuyType`].
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
};
