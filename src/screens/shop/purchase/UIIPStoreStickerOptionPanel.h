#pragma once
// The preview of a store set with the user's own avatar: a live preview of one sticker, the
// thumbnails of every sticker of the set, its name, count, price and offer period, a button to
// change the avatar and a buy button that leads to the purchase confirmation.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"

class UIIPStoreStickerOptionPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    /// Builds the page for `UserDataSO.currentStickerOrder`.
    QCoro::Task<> RefreshUI();
    void OnOpen(const UIParams&) override {}
    void OnClose() override { m_NeedRefresh = true; }
};
