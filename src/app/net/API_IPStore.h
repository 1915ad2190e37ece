#pragma once
// The request bodies and answers of the licensed-character avatar and store routes (API_IPStore.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/OrderedMap.h"
#include "app/records/StickerOrders.h"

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

class GetGifAvatarIpsResponse : public CommonResponse {
public:
    List<AvatarIpData> avatarIPs;
    QUIBIX_COMMON(GetGifAvatarIpsResponse, avatarIPs)
};

class GetAvatarIdsDataBody : public CommonResponse {
public:
    List<AvatarIpData> avatarIPs;
    QUIBIX_COMMON(GetAvatarIdsDataBody, avatarIPs)
};

class GetDefaultAvatarDataBody : public CommonResponse {
public:
    List<AvatarIpData> avatars;
    QUIBIX_COMMON(GetDefaultAvatarDataBody, avatars)
};

class GetIPStoreTabs : public CommonResponse {
public:
    List<TabData> tabs;
    QUIBIX_COMMON(GetIPStoreTabs, tabs)
};

class GetIPStoreStickerGroups : public CommonResponse {
public:
    List<IPStoreCategoryData> categoryList;
    QUIBIX_COMMON(GetIPStoreStickerGroups, categoryList)
};

class GetIPStoreEvents : public CommonResponse {
public:
    List<IPStoreEventData> categoryList;
    QUIBIX_COMMON(GetIPStoreEvents, categoryList)
};

class GetStickerGroupContents : public CommonResponse {
public:
    std::optional<StickerGroup> sGroup;
    QUIBIX_COMMON(GetStickerGroupContents, sGroup)
};

class GetBannerResponse : public CommonResponse {
public:
    List<BannerData> banner;
    QUIBIX_COMMON(GetBannerResponse, banner)
};

class PostIPStoreCouponResponse : public CommonResponse {
public:
    std::optional<StickerGroup> sGroup;
    QUIBIX_COMMON(PostIPStoreCouponResponse, sGroup)
};

class PostIPStoreOrderThumbnailResponse : public CommonResponse {
public:
    QString orderNo;
    std::optional<OrderedMap<QString>> thumbnailUrl;
    QUIBIX_COMMON(PostIPStoreOrderThumbnailResponse, orderNo, thumbnailUrl)
};

class PostIPStoreStickerOrderResponse : public PostIPStoreOrderThumbnailResponse {
public:
    bool isFree = false;
    BOOST_DESCRIBE_CLASS(PostIPStoreStickerOrderResponse, (PostIPStoreOrderThumbnailResponse), (isFree), (), ())
};

class GetIPStoreOrderThumbnailUploadUrlResponse : public CommonResponse {
public:
    QString orderNo, thumbnailUrl;
    QUIBIX_COMMON(GetIPStoreOrderThumbnailUploadUrlResponse, orderNo, thumbnailUrl)
};
