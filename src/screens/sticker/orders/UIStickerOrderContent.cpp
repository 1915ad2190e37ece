#include "screens/sticker/orders/UIStickerOrderContent.h"

#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"

UIStickerOrderContent::UIStickerOrderContent(QObject* parent) : UIListContent(parent) {}

void UIStickerOrderContent::Init(QuibixApp* app, StickerOrderData data, StickerType type, ClickHandler onClick)
{
    UIListContent::Init(app);
    m_Toggle.setInteractable(false);
    stickerType = type;
    // Plain text, never markup; the row's layout keeps it to one line.
    m_Title.setText(data.title);
    m_Id.setText(TextConst::Format(TextConst::StickersOrderNumber(), {data.id}));
    m_ClickCallback = std::move(onClick);
    m_ContentBtn.onClick([this] { OnClickBtn(); });
    const StickerOrderData::StickerRecord* cover = data.GetSpcificRecord(data.coverSticker);
    Data = std::move(data);
    engine::forget(LoadStickerOrderThumbnail(cover ? std::optional(*cover) : std::nullopt));
}

void UIStickerOrderContent::OnClickBtn()
{
    if (m_ClickCallback)
        m_ClickCallback(this);
}

QCoro::Task<> UIStickerOrderContent::LoadStickerOrderThumbnail(std::optional<StickerOrderData::StickerRecord> record)
{
    const int load = ++m_Load;
    m_RawImg.clear();
    if (!record)
        co_return;
    EnableIconDownloading(true);
    QImage picture;
    try {
        picture = co_await LoadStickerThumbnail(*Data, *record, stickerType);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception&) {
        // A cover that cannot load leaves the picture empty; the row stays usable.
    }
    if (load != m_Load)
        co_return;
    if (!picture.isNull())
        m_RawImg.setTexture(picture);
    EnableIconDownloading(false);
}

QCoro::Task<QImage> UIStickerOrderContent::LoadStickerThumbnail(StickerOrderData order,
                                                                StickerOrderData::StickerRecord record,
                                                                StickerType stickerType)
{
    const QString name = order.orderType == 2 ? order.orderNo : order.id;
    // A sticker's picture never changes once ordered: the first copy is kept whatever the order's
    // stamp, and rows share it from memory. LINE and GIF orders are listed apart, so their
    // pictures are kept apart too.
    const QString suffix = stickerType == StickerType::LINE ? QStringLiteral("LINE") : QStringLiteral("GIF");
    co_return co_await FileManager::LoadThumbnail(
        FileManager::ThumbnailType::StickerOrder,
        TextConst::StickerOrderThumbnailName(name, record.stickerId, order.orderType), record.thumbnailUrl, QString(),
        suffix, true);
}
