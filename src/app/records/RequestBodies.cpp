/*
 * Instantiates the JSON codec for the request bodies and builds several of them, mostly from
 * locally kept orders. The constructors put flags into the form each body carries: 1 or 0, "Y" or
 * "N", or "true" or "false" as text. A finished body is then ready for SerializeObject.
 */
#include "app/records/RequestBodies.h"

#include "app/records/JsonCodec.h"

// Code that includes only Json.h sees declarations, so using a record that no .cpp instantiates
// compiles but does not link.
QUIBIX_JSON_RECORD(CommonResponse);
QUIBIX_JSON_RECORD(PostStickerOrderBody);
QUIBIX_JSON_RECORD(PostStickerOrderByGifBody);
QUIBIX_JSON_RECORD(PostStickerOrderByIpStore);
QUIBIX_JSON_RECORD(PostGetSingleGroupsStickersBody);
QUIBIX_JSON_RECORD(PostAvatarOrderCCBody);
QUIBIX_JSON_RECORD(DeleteMemberDataBody);
QUIBIX_JSON_RECORD(PostFreindDetailBody);
QUIBIX_JSON_RECORD(PostMetaAvatarPicUploadUrlBody);
QUIBIX_JSON_RECORD(PostMetaAvatarPersonalHaircutUrlBody);
QUIBIX_JSON_RECORD(PostAppearanceDownloadUrlBody);
QUIBIX_JSON_RECORD(PostAppearanceThumbnailUrlBody);
QUIBIX_JSON_RECORD(PostAvatarAppearanceBody);
QUIBIX_JSON_RECORD(PostEventsCreateCardsInfoBody);
QUIBIX_JSON_RECORD(PostEventsPicUploadConfirmBody);
QUIBIX_JSON_RECORD(PostEventsOrderBody);

namespace {
QString flagText(bool v)
{
    return v ? QStringLiteral("Y") : QStringLiteral("N");
}
} // namespace

// value(0) takes the first avatar id and gives a default value when the list is empty, where at(0)
// would require an element.
PostStickerOrderBody::PostStickerOrderBody(const LocalTempStickerOrderData& o)
    : title(o.title), englishTitle(o.englishTitle), avatarId(o.avatarIds.value(0)), multiRecord(o.stickerRecords),
      coverSticker(o.coverSticker), lineStore(o.lineStore ? 1 : 0), ipId(o.IpId)
{}

PostStickerOrderByGifBody::PostStickerOrderByGifBody(const LocalTempStickerOrderData& o)
    : ipId(o.IpId), avatarId(o.avatarIds.value(0)), isFree(o.isGifFree ? 1 : 0), multiRecord(o.stickerRecords)
{
    // The ids follow the iteration order of stickerRecords: keys 12 and 15 become "12,15".
    QStringList ids;
    for (const auto& [stickerId, combination] : o.stickerRecords)
        ids.push_back(stickerId);
    stickers = ids.join(QLatin1Char(','));
}

// Price and system code come from the caller, not from the order. Every sticker type other than
// GIF is sent as "line".
PostStickerOrderByIpStore::PostStickerOrderByIpStore(const LocalTempStickerOrderData& o, int price, int osCode)
    : isCoupon(o.isIPStoreCoupon ? 1 : 0), avatarId(o.avatarIds.value(0)), title(o.title), englishTitle(o.englishTitle),
      appPrice(price), lineStore(o.lineStore ? 1 : 0),
      channel(o.stickerType == StickerType::GIF ? QStringLiteral("gif") : QStringLiteral("line")), sGroupId(o.sGroupId),
      os(osCode), transMode(static_cast<int>(o.transMode)), vexPrice(o.vexPrice), multiRecord(o.stickerRecords)
{}

PostAvatarOrderCCBody::PostAvatarOrderCCBody(const LocalTempAvatarOrderData& o)
    : avatarId(o.avatarId), couponId(o.couponId), issueType(o.issueType), printOutFlag(flagText(o.printOutFlag)),
      donee(flagText(o.donee)), buyerName(o.buyerName), buyerType(o.buyerType), buyerId(o.buyerId),
      buyerTitle(o.buyerTitle), address(o.address), zipCode(o.zipCode), email(o.email), carrierType(o.carrierType),
      carrierId(o.carrierId), orderType(o.orderType), orderNo(o.orderNo)
{}

// The consent is a text, so it stands in quotes in the JSON and is not a JSON flag.
DeleteMemberDataBody::DeleteMemberDataBody(const QString& type, const QString& reason, bool agree, const QString& time)
    : delType(type), delReason(reason), isAgreeDel(agree ? QStringLiteral("true") : QStringLiteral("false")),
      delTime(time)
{}
