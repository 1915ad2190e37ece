#pragma once
// The records that routes send as JSON bodies, one key per field.
#include "app/records/Commerce.h"
#include "app/records/OrderedMap.h"
#include "app/records/StickerOrders.h"

class CommonResponse {
public:
    virtual ~CommonResponse() = default;
    QString msg;
    BOOST_DESCRIBE_CLASS(CommonResponse, (), (msg), (), ())
};

struct PostStickerOrderBody {
    QString title, englishTitle, avatarId;
    OrderedMap<QString> multiRecord;
    QString coverSticker;
    int lineStore = 0;
    int ipId = 0;
    PostStickerOrderBody() = default;
    explicit PostStickerOrderBody(const LocalTempStickerOrderData& order);
};
BOOST_DESCRIBE_STRUCT(PostStickerOrderBody, (),
                      (title, englishTitle, avatarId, multiRecord, coverSticker, lineStore, ipId))

struct PostStickerOrderByGifBody {
    int ipId = 0;
    QString avatarId;
    int isFree = 0;
    QString stickers;
    OrderedMap<QString> multiRecord;
    PostStickerOrderByGifBody() = default;
    explicit PostStickerOrderByGifBody(const LocalTempStickerOrderData& order);
};
BOOST_DESCRIBE_STRUCT(PostStickerOrderByGifBody, (), (ipId, avatarId, isFree, stickers, multiRecord))

struct PostStickerOrderByIpStore {
    int isCoupon = 0;
    QString avatarId, title, englishTitle;
    int appPrice = 0;
    int lineStore = 0;
    QString channel, sGroupId;
    int os = 0;
    int transMode = 0;
    int vexPrice = 0;
    OrderedMap<QString> multiRecord;
    PostStickerOrderByIpStore() = default;
    PostStickerOrderByIpStore(const LocalTempStickerOrderData& order, int price, int osCode);
};
BOOST_DESCRIBE_STRUCT(PostStickerOrderByIpStore, (),
                      (isCoupon, avatarId, title, englishTitle, appPrice, lineStore, channel, sGroupId, os, transMode,
                       vexPrice, multiRecord))

struct PostGetSingleGroupsStickersBody {
    bool isCoupon = false;
};
BOOST_DESCRIBE_STRUCT(PostGetSingleGroupsStickersBody, (), (isCoupon))

struct PostAvatarOrderCCBody {
    QString avatarId, couponId, issueType, printOutFlag, donee, buyerName, buyerType, buyerId, buyerTitle, address,
        zipCode, email, carrierType, carrierId;
    int orderType = 0;
    QString orderNo;
    PostAvatarOrderCCBody() = default;
    explicit PostAvatarOrderCCBody(const LocalTempAvatarOrderData& order);
};
BOOST_DESCRIBE_STRUCT(PostAvatarOrderCCBody, (),
                      (avatarId, couponId, issueType, printOutFlag, donee, buyerName, buyerType, buyerId, buyerTitle,
                       address, zipCode, email, carrierType, carrierId, orderType, orderNo))

struct DeleteMemberDataBody {
    QString delType, delReason, isAgreeDel, delTime;
    DeleteMemberDataBody() = default;
    DeleteMemberDataBody(const QString& type, const QString& reason, bool agree, const QString& time);
};
BOOST_DESCRIBE_STRUCT(DeleteMemberDataBody, (), (delType, delReason, isAgreeDel, delTime))

struct RequestFriendData {
    QString memberId;
    std::optional<QStringList> avatarId;
};
BOOST_DESCRIBE_STRUCT(RequestFriendData, (), (memberId, avatarId))

struct PostFreindDetailBody {
    std::vector<RequestFriendData> memberList;
};
BOOST_DESCRIBE_STRUCT(PostFreindDetailBody, (), (memberList))

struct PostMetaAvatarPicUploadUrlBody {
    int gender = 0;
};
BOOST_DESCRIBE_STRUCT(PostMetaAvatarPicUploadUrlBody, (), (gender))

struct PostMetaAvatarPersonalHaircutUrlBody {
    int metaAvatarId = 0;
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostMetaAvatarPersonalHaircutUrlBody, (), (metaAvatarId, appearanceCodeList))

struct PostAppearanceDownloadUrlBody {
    int type = 0;
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostAppearanceDownloadUrlBody, (), (type, appearanceCodeList))

struct PostAppearanceThumbnailUrlBody {
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostAppearanceThumbnailUrlBody, (), (appearanceCodeList))

struct PostAvatarAppearanceBody {
    int jawShape = 0;
    int faceShape = 0;
    std::optional<std::vector<int>> appearances;
};
BOOST_DESCRIBE_STRUCT(PostAvatarAppearanceBody, (), (jawShape, faceShape, appearances))

class PostEventsCreateCardsInfoBody : public CommonResponse {
public:
    int gender = 0;
    BOOST_DESCRIBE_CLASS(PostEventsCreateCardsInfoBody, (CommonResponse), (gender), (), ())
};

class PostEventsPicUploadConfirmBody : public CommonResponse {
public:
    int metaAvatarId = 0;
    BOOST_DESCRIBE_CLASS(PostEventsPicUploadConfirmBody, (CommonResponse), (metaAvatarId), (), ())
};

class PostEventsOrderBody : public CommonResponse {
public:
    int os = 0;
    QString productCode;
    BOOST_DESCRIBE_CLASS(PostEventsOrderBody, (CommonResponse), (os, productCode), (), ())
};
