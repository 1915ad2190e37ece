/*
 * Rebuilds one sticker picture of a placed order: it finds the avatars the sticker was ordered
 * with, checks that the combination can still be rendered, draws it and, for two order types,
 * uploads the result. The steps run in sequence and stop at the first gap. A gap in the data gives
 * a null picture, while a blank render or a missing upload address throws, so callers have to
 * handle both outcomes.
 */
#include "screens/sticker/orders/OrderThumbnails.h"

#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_IPStore.h"
#include "app/net/API_Stickers.h"
#include "app/store/AppDataSO.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Store orders are addressed by orderNo, the others by id, with GIFs among those others using a
// call of their own. A missing reply becomes an empty string, which restoreOrderThumbnail turns
// into an exception.
QCoro::Task<QString> uploadAddress(StickerOrderData order, QString stickerId, StickerType type)
{
    if (order.orderType == static_cast<int>(OrderType::IpStoreSticker)) {
        const auto res = co_await API::GetIPStoreOrderThumbnailUploadUrl(order.orderNo, stickerId);
        co_return res ? res->thumbnailUrl : QString();
    }
    const auto res = type == StickerType::GIF ? co_await API::GetThumbnailUploadUrlByGif(order.id, stickerId)
                                              : co_await API::GetThumbnailUploadUrl(order.id, stickerId);
    co_return res ? res->thumbnailUrl : QString();
}
} // namespace

QCoro::Task<QImage> restoreOrderThumbnail(QuibixApp* app, StickerOrderData order, QString stickerId, StickerType type)
{
    if (!order.recordsDetail)
        co_return QImage();
    // Refers into the coroutine's own copy of the order, so it outlives the awaits below.
    const auto& details = *order.recordsDetail;
    const auto entry = std::ranges::find(details, stickerId, &StickerOrderData::StickerDetail::stickerId);
    if (entry == details.end())
        co_return QImage();
    const QString avatarIds = entry->avatarId;
    if (!co_await app->IsStickerRecordVaild(stickerId, type, avatarIds, true))
        co_return QImage();
    const auto& catalogue = type == StickerType::GIF ? app->AppData().gifStickers : app->AppData().stickers;
    const auto sticker = std::ranges::find(catalogue, stickerId, &StickerData::id);
    if (sticker == catalogue.end())
        co_return QImage();
    const QImage picture = co_await app->CaptureStickerThumbnail(*sticker, avatarIds, type);
    if (picture.isNull())
        throw std::runtime_error("the sticker stage drew nothing for " + stickerId.toStdString());
    // Orders of other kinds have nowhere to keep the picture: it is only shown.
    const bool uploads = order.orderType == 1 || order.orderType == static_cast<int>(OrderType::IpStoreSticker);
    if (!uploads)
        co_return picture;
    const QString address = co_await uploadAddress(order, stickerId, type);
    if (address.isEmpty())
        throw std::runtime_error("no upload address for the picture of " + stickerId.toStdString());
    co_await FileManager::UploadImage(address, picture);
    co_return picture;
}
