#pragma once
// One placed GIF order: a header with when it was placed and its cover, a warning when some of
// its stickers can no longer be rendered (those are masked), and every sticker, of which up to
// ten are chosen and saved to the album as GIF files, as on the GIF sticker list.
#include "app/ui/UIAnimatedPanel.h"
#include "screens/sticker/orders/CellPool.h"
#include "screens/sticker/orders/GifStickerSaver.h"
#include "screens/sticker/orders/UIStickerGifContent.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"

#include <QSet>

#include <memory>
#include <optional>
#include <vector>

class UIStickerOrderGifDetailPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_WarningText)
    UI_CONTROL(LabelState, m_EmptyText)
    UI_CONTROL(ButtonState, m_TipBtn)
    UI_CONTROL(ButtonState, m_GenerateGifsBtn)
    UI_CONTROL(LabelState, m_GenerateText)
    UI_CONTROL(PictureState, m_Logo)
    Q_PROPERTY(UIStickerOrderContent* m_OrderInfoContent READ orderInfo CONSTANT)
    Q_PROPERTY(QList<QObject*> stickerCells READ stickerCells NOTIFY cellsChanged)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY cellsChanged)
public:
    /// Where the page was opened from.
    enum class GifFromType { None = 0, IPStoreSucceed = 1 };

    explicit UIStickerOrderGifDetailPanel(QObject* parent = nullptr);
    ~UIStickerOrderGifDetailPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the order's key (its `orderNo` for `orderType` 2, else its `id`), the `orderType` (int),
    /// optionally the `GifFromType`]; without them the order shown last stays.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }

    UIStickerOrderContent* orderInfo() { return &m_OrderInfoContent; }
    QList<QObject*> stickerCells() const { return cellObjects(m_StickerThumbnails); }
    bool hasOrder() const { return m_StickerOrderData.has_value(); }
    const std::optional<StickerOrderData>& Order() const { return m_StickerOrderData; }
    const std::vector<GifPick>& Selected() const { return m_Saver.Selected(); }

signals:
    void cellsChanged();

private:
    QCoro::Task<> UpdateStickers();
    void OnStickerContentClick(UIStickerGifContent* cell);
    void RefreshBtn();

    std::optional<StickerOrderData> m_StickerOrderData;
    QString m_Key;
    int m_OrderType = 0;
    GifFromType from = GifFromType::None;
    std::vector<QString> m_RecoredStickerIds;
    QSet<QString> m_WarningStickerIds;
    std::vector<std::unique_ptr<UIStickerGifContent>> m_StickerThumbnails;
    CellPool<UIStickerGifContent> m_Pool;
    UIStickerOrderContent m_OrderInfoContent{this};
    GifStickerSaver m_Saver;
};
