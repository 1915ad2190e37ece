#pragma once
// The page that tells the user a personal sticker set was received, with the way to their
// orders: the LINE order list, or the GIF order just placed.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"

class UIStickerSucceedPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Content)
    UI_CONTROL(ButtonState, m_CheckMyStickerBtn)
public:
    explicit UIStickerSucceedPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [`StickerType`, the new order's id, the kind of that key]; none keeps the last ones.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

    StickerType stickerType = StickerType::LINE;
    QString value;
    int orderType = 1;

private:
    void OnCheckMyStickerClick();
};
