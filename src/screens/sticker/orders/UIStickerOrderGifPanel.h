#pragma once
// The user's GIF stickers: every sticker of every placed GIF order on one grid, or the orders one
// by one (newest first), from which up to ten stickers are chosen and saved to the album as GIF
// files rendered on the device. A row opens the order's own page.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/sticker/orders/CellPool.h"
#include "screens/sticker/orders/GifStickerSaver.h"
#include "screens/sticker/orders/UIStickerGifContent.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"

#include <memory>
#include <vector>

class UIStickerOrderGifPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ControlState, m_StickerPage)
    UI_CONTROL(ControlState, m_OrderScrollPage)
    UI_CONTROL(LabelState, m_EmptyText)
    UI_CONTROL(LabelState, m_EmptyLine)
    /// Shown under the empty text when the list could not be loaded: lists the orders again.
    UI_CONTROL(ButtonState, m_RetryBtn)
    /// Shown under the empty text when there are no GIF stickers: opens the package page for a
    /// new GIF set.
    UI_CONTROL(ButtonState, m_MakeBtn)
    UI_CONTROL(ButtonState, m_TipBtn)
    UI_CONTROL(ButtonState, m_GenerateGifsBtn)
    UI_CONTROL(LabelState, m_GenerateText)
    UI_CONTROL(PictureState, m_Logo)
    Q_PROPERTY(QList<QObject*> tags READ tags NOTIFY tagsChanged)
    Q_PROPERTY(QList<QObject*> stickerCells READ stickerCells NOTIFY cellsChanged)
    Q_PROPERTY(QList<QObject*> orderRows READ orderRows NOTIFY cellsChanged)
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
public:
    explicit UIStickerOrderGifPanel(QObject* parent = nullptr);
    ~UIStickerOrderGifPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the tab: 0 every sticker, 1 by order], optional; without it the tab shown last stays.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    QList<QObject*> tags() const { return cellObjects(m_TagContents); }
    QList<QObject*> stickerCells() const { return cellObjects(m_GifCells); }
    QList<QObject*> orderRows() const { return cellObjects(m_OrderRows); }
    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    int currentTag() const { return currentTagOrder; }
    const std::vector<GifPick>& Selected() const { return m_Saver.Selected(); }

signals:
    void tagsChanged();
    void cellsChanged();

private:
    void OnTagValueChange(UITagContent* tag);
    void RefreshTagContent(UITagContent* tag, bool on);
    /// Turns on the tab of `currentTagOrder` and fills its page.
    void ShowCurrentTab();
    void RefreshPages(int order);
    void ShowPageStickers();
    void ShowPageStickerOrders();
    void ShowEmptyText(bool empty);
    void OnStickerOrderContentClick(UIStickerOrderContent* row);
    void OnStickerContentClick(UIStickerGifContent* cell);
    void RefreshBtn();
    QCoro::Task<> OnPullToRefreshStickerOrder();

    std::vector<TagData> m_TagDatas;
    std::vector<std::unique_ptr<UITagContent>> m_TagContents;
    ToggleGroupState m_TagContentToggleGroup;
    int currentTagOrder = 0;
    std::vector<StickerOrderData> m_StickerOrderDatas;
    std::vector<GifPick> m_StickerOrderRecords;
    std::vector<std::unique_ptr<UIStickerGifContent>> m_GifCells;
    std::vector<std::unique_ptr<UIStickerOrderContent>> m_OrderRows;
    CellPool<UIStickerGifContent> m_CellPool;
    CellPool<UIStickerOrderContent> m_RowPool;
    GifStickerSaver m_Saver;
    UIPullRefresh m_PullRefresh;
    bool m_ForceOrders = false;
    int m_OrderListener = 0;
};
