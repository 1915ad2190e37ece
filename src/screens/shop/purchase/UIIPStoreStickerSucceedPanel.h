#pragma once
// The page that tells the user a store set order was received and leads to their orders.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"

class UIIPStoreStickerSucceedPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_CheckMyStickerBtn)
    UI_CONTROL(LabelState, m_Content)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [`StickerType`, order number, order type]; none keeps those of the last opening.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    QCoro::Task<> OnCheckMyStickerClick();

    StickerType stickerType = StickerType::LINE;
    QString value;
    int orderType = static_cast<int>(OrderType::IpStoreSticker);
};
