/*
 * Holds plain data that mirrors the JSON on both sides of the sticker routes. The request bodies
 * are filled from a local order by their explicit constructors; the answers are filled by the JSON
 * reader. Each record names its members a second time in a macro, which is how they can be walked
 * without handwritten code for each type. Most answers add their own members to those of
 * CommonResponse.
 */
#pragma once
// The request bodies and answers of the LINE and GIF sticker order routes (API_Stickers.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/Catalogue.h"
#include "app/records/OrderedMap.h"
#include "app/records/StickerOrders.h"

// The default constructor leaves both numbers at 0 and the texts empty; the explicit one stops an
// order from turning into a body unnoticed.
struct PostStickerOrderBody {
    QString title, englishTitle, avatarId;
    OrderedMap<QString> multiRecord;
    QString coverSticker;
    int lineStore = 0;
    int ipId = 0;
    PostStickerOrderBody() = default;
    explicit PostStickerOrderBody(const LocalTempStickerOrderData& order);
};
// Boost.Describe knows only the members listed here. One added to the struct but not to this list
// compiles, yet stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(PostStickerOrderBody, (),
                      (title, englishTitle, avatarId, multiRecord, coverSticker, lineStore, ipId))

struct PostStickerOrderByGifBody {
    int ipId = 0;
    QString avatarId;
    int isFree = 0;
    // Comma-separated ids taken from the keys of multiRecord, so the two have to be filled
    // together.
    QString stickers;
    OrderedMap<QString> multiRecord;
    PostStickerOrderByGifBody() = default;
    explicit PostStickerOrderByGifBody(const LocalTempStickerOrderData& order);
};
BOOST_DESCRIBE_STRUCT(PostStickerOrderByGifBody, (), (ipId, avatarId, isFree, stickers, multiRecord))

class GetStickerOrderResponse : public CommonResponse {
public:
    List<StickerOrderData> stickerOrders;
    QUIBIX_COMMON(GetStickerOrderResponse, stickerOrders)
};

class GetStickerOrderByGifResponse : public CommonResponse {
public:
    List<StickerOrderData> stickerOrders;
    QUIBIX_COMMON(GetStickerOrderByGifResponse, stickerOrders)
};

class PostStickerOrderResponse : public CommonResponse {
public:
    QString stickerOrderId;
    // Optional, so an answer without the map can be told from one with an empty map; test it
    // before use.
    std::optional<OrderedMap<QString>> thumbnailUrl;
    QUIBIX_COMMON(PostStickerOrderResponse, stickerOrderId, thumbnailUrl)
};

class GetGifThumbnailUploadUrlResponse : public CommonResponse {
public:
    // A number here, while PostStickerOrderResponse holds the order id as text, so comparing the
    // two needs a conversion.
    int stickerOrderId = 0;
    QString thumbnailUrl;
    QUIBIX_COMMON(GetGifThumbnailUploadUrlResponse, stickerOrderId, thumbnailUrl)
};

class GetStickerVerifyResponse : public CommonResponse {
public:
    // Each key leads to a list of texts, unlike multiRecord in the order bodies, where it leads to
    // a single one.
    std::optional<OrderedMap<QStringList>> multiRecords;
    QUIBIX_COMMON(GetStickerVerifyResponse, multiRecords)
};

class GetStickerGifVerifyResponse : public CommonResponse {
public:
    std::optional<OrderedMap<QStringList>> recordsDetail;
    QUIBIX_COMMON(GetStickerGifVerifyResponse, recordsDetail)
};

// Stands apart from the other answers: it has no CommonResponse base, so it is described with the
// Boost macro and offers none of the common members.
struct GetStickerCreditResponse {
    int animated_8 = 0, animated_16 = 0, animated_24 = 0;
};
BOOST_DESCRIBE_STRUCT(GetStickerCreditResponse, (), (animated_8, animated_16, animated_24))

class GetGifStickerCreditResponse : public CommonResponse {
public:
    double countDownTime = 0;
    List<StickerCreditData> products;
    QUIBIX_COMMON(GetGifStickerCreditResponse, countDownTime, products)
};

class GetGifStickerCountDownTimeResponse : public CommonResponse {
public:
    double countDownTime = 0;
    QUIBIX_COMMON(GetGifStickerCountDownTimeResponse, countDownTime)
};

class GetGifStickerDataResponse : public CommonResponse {
public:
    List<StickerData> stickers;
    QUIBIX_COMMON(GetGifStickerDataResponse, stickers)
};
