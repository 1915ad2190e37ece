/*
 * Sends sticker and GIF sticker orders to the back end and reads back orders, verify records,
 * thumbnail upload addresses, credit and sticker data. Each call is a coroutine that hands a route
 * constant to a typed verb and awaits the record its answer is read into. The two posts first
 * flatten a LocalTempStickerOrderData into a body record. GetGifStickerDataByGif uses the plain
 * get, the other calls the user verbs. Nothing is kept between calls.
 */
#include "app/net/API_Stickers.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

// The bodies sent and the answers read in this file are all named in this list, so a new route
// with its own record needs its line here too.
QUIBIX_JSON_RECORD(PostStickerOrderBody);
QUIBIX_JSON_RECORD(PostStickerOrderByGifBody);
QUIBIX_JSON_RECORD(GetStickerOrderResponse);
QUIBIX_JSON_RECORD(GetStickerOrderByGifResponse);
QUIBIX_JSON_RECORD(PostStickerOrderResponse);
QUIBIX_JSON_RECORD(GetGifThumbnailUploadUrlResponse);
QUIBIX_JSON_RECORD(GetStickerVerifyResponse);
QUIBIX_JSON_RECORD(GetStickerGifVerifyResponse);
QUIBIX_JSON_RECORD(GetStickerCreditResponse);
QUIBIX_JSON_RECORD(GetGifStickerCreditResponse);
QUIBIX_JSON_RECORD(GetGifStickerCountDownTimeResponse);
QUIBIX_JSON_RECORD(GetGifStickerDataResponse);

// Only entry 0 of avatarIds is sent. value(0) gives an empty string when there is no such entry,
// where indexing would be out of range. The lineStore flag travels as the number 1 or 0.
PostStickerOrderBody::PostStickerOrderBody(const LocalTempStickerOrderData& o)
    : title(o.title), englishTitle(o.englishTitle), avatarId(o.avatarIds.value(0)), multiRecord(o.stickerRecords),
      coverSticker(o.coverSticker), lineStore(o.lineStore ? 1 : 0), ipId(o.IpId)
{}

PostStickerOrderByGifBody::PostStickerOrderByGifBody(const LocalTempStickerOrderData& o)
    : ipId(o.IpId), avatarId(o.avatarIds.value(0)), isFree(o.isGifFree ? 1 : 0), multiRecord(o.stickerRecords)
{
    QStringList ids;
    for (const auto& [stickerId, combination] : o.stickerRecords)
        ids.push_back(stickerId);
    // The ids go out twice: as keys of multiRecord and as this list, in the map's own order.
    // Records for "7" and "9" give "7,9"; no records give an empty string.
    stickers = ids.join(QLatin1Char(','));
}

QCoro::Task<Maybe<GetStickerOrderResponse>> API::GetStickerOrders()
{
    co_return co_await api::userGet<GetStickerOrderResponse>(Url_StickerOrder);
}

// The order is taken by value so that the coroutine frame owns it, and a caller may change or drop
// its own while the request waits.
QCoro::Task<Maybe<PostStickerOrderResponse>> API::PostStickerOrder(LocalTempStickerOrderData orderData)
{
    co_return co_await api::userPost<PostStickerOrderResponse>(Url_StickerOrder, PostStickerOrderBody(orderData));
}

QCoro::Task<Maybe<PostStickerOrderResponse>> API::GetStickerOrderThumbnailUploadUrls(QString orderId)
{
    // The answer has the same shape as that of a new order, so the upload addresses of an existing
    // order are read with the same record.
    co_return co_await api::userGet<PostStickerOrderResponse>(api::fillPath(Url_StickerOrderUrl_Id, {orderId}));
}

QCoro::Task<Maybe<GetStickerVerifyResponse>> API::GetStickerVerifyRecords()
{
    co_return co_await api::userGet<GetStickerVerifyResponse>(Url_StickerOrderVerify);
}

QCoro::Task<Maybe<GetGifThumbnailUploadUrlResponse>> API::GetThumbnailUploadUrl(QString stickerOrderId,
                                                                                QString stickerId)
{
    // The values fill the path by position: the order id goes to {0} and the sticker id to {1}.
    // Swapping them would still compile, as both are strings.
    co_return co_await api::userGet<GetGifThumbnailUploadUrlResponse>(
        api::fillPath(Url_StickerOrderThumbnailSingle, {stickerOrderId, stickerId}));
}

QCoro::Task<Maybe<GetStickerCreditResponse>> API::GetStickeCredit()
{
    co_return co_await api::userGet<GetStickerCreditResponse>(Url_StickerCredit);
}

QCoro::Task<Maybe<PostStickerOrderResponse>> API::PostStickerOrdersByGif(LocalTempStickerOrderData orderData)
{
    co_return co_await api::userPost<PostStickerOrderResponse>(Url_StickerOrderByGif,
                                                               PostStickerOrderByGifBody(orderData));
}

QCoro::Task<Maybe<GetStickerOrderByGifResponse>> API::GetStickerOrdersByGif()
{
    co_return co_await api::userGet<GetStickerOrderByGifResponse>(Url_StickerOrderByGif);
}

QCoro::Task<Maybe<GetStickerGifVerifyResponse>> API::GetStickerVerifyGifRecords()
{
    co_return co_await api::userGet<GetStickerGifVerifyResponse>(Url_StickerOrderVerifyByGif);
}

QCoro::Task<Maybe<GetGifThumbnailUploadUrlResponse>> API::GetThumbnailUploadUrlByGif(QString stickerOrderId,
                                                                                     QString stickerId)
{
    co_return co_await api::userGet<GetGifThumbnailUploadUrlResponse>(
        api::fillPath(Url_StickerOrderByGifThumbnailSingle, {stickerOrderId, stickerId}));
}

QCoro::Task<Maybe<std::vector<StickerData>>> API::GetGifStickerDataByGif()
{
    auto response = co_await api::get<GetGifStickerDataResponse>(Url_StickersByGif);
    // The caller gets the bare list without the response around it; when no answer came, the
    // result is nothing.
    co_return response ? response->stickers : std::nullopt;
}

QCoro::Task<Maybe<GetGifStickerCreditResponse>> API::GetGifStickerCredit()
{
    co_return co_await api::userGet<GetGifStickerCreditResponse>(Url_StickerCreditByGif);
}

QCoro::Task<Maybe<GetGifStickerCountDownTimeResponse>> API::GetGifStickerCredit_CountDwonOnly()
{
    // Same route as GetGifStickerCredit, narrowed by the query, and read into a record that has
    // the countdown but no products.
    co_return co_await api::userGet<GetGifStickerCountDownTimeResponse>(Url_StickerCreditByGif +
                                                                        QStringLiteral("?scope=time"));
}
