#pragma once
// The row of one placed sticker order: its title on one line, its number and its cover
// sticker's thumbnail. A reused row never shows the cover of the order it showed before.
#include "app/records/StickerOrders.h"
#include "app/ui/lists/UIListContent.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class UIStickerOrderContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Id)
    UI_CONTROL(PictureState, m_RawImg)
public:
    using ClickHandler = std::function<void(UIStickerOrderContent*)>;
    explicit UIStickerOrderContent(QObject* parent = nullptr);

    using UIListContent::Init;
    /// Binds the row to `data`; `onClick` may be none, and the row then ignores taps.
    void Init(QuibixApp* app, StickerOrderData data, StickerType stickerType, ClickHandler onClick);
    void OnClickBtn();
    QCoro::Task<> LoadStickerOrderThumbnail(std::optional<StickerOrderData::StickerRecord> record);
    /// Whether a cover picture has arrived.
    bool HasCoverImage() const { return m_RawImg.textureSize().isValid(); }

    /// The cover of one sticker of an order through the file cache; null when it cannot load.
    static QCoro::Task<QImage> LoadStickerThumbnail(StickerOrderData order, StickerOrderData::StickerRecord record,
                                                    StickerType stickerType);

    std::optional<StickerOrderData> Data;
    StickerType stickerType = StickerType::LINE;

private:
    ClickHandler m_ClickCallback;
    int m_Load = 0; ///< counts loads, so that only the latest lands
};
