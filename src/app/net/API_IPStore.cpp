#include "app/net/API_IPStore.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(PostStickerOrderByIpStore);
QUIBIX_JSON_RECORD(PostGetSingleGroupsStickersBody);
QUIBIX_JSON_RECORD(GetGifAvatarIpsResponse);
QUIBIX_JSON_RECORD(GetAvatarIdsDataBody);
QUIBIX_JSON_RECORD(GetDefaultAvatarDataBody);
QUIBIX_JSON_RECORD(GetIPStoreTabs);
QUIBIX_JSON_RECORD(GetIPStoreStickerGroups);
QUIBIX_JSON_RECORD(GetIPStoreEvents);
QUIBIX_JSON_RECORD(GetStickerGroupContents);
QUIBIX_JSON_RECORD(GetBannerResponse);
QUIBIX_JSON_RECORD(PostIPStoreCouponResponse);
QUIBIX_JSON_RECORD(PostIPStoreOrderThumbnailResponse);
QUIBIX_JSON_RECORD(PostIPStoreStickerOrderResponse);
QUIBIX_JSON_RECORD(GetIPStoreOrderThumbnailUploadUrlResponse);

PostStickerOrderByIpStore::PostStickerOrderByIpStore(const LocalTempStickerOrderData& o, int price, int osCode)
    : isCoupon(o.isIPStoreCoupon ? 1 : 0), avatarId(o.avatarIds.value(0)), title(o.title), englishTitle(o.englishTitle),
      appPrice(price), lineStore(o.lineStore ? 1 : 0),
      channel(o.stickerType == StickerType::GIF ? QStringLiteral("gif") : QStringLiteral("line")), sGroupId(o.sGroupId),
      os(osCode), transMode(static_cast<int>(o.transMode)), vexPrice(o.vexPrice), multiRecord(o.stickerRecords)
{}

QCoro::Task<Maybe<std::vector<AvatarIpData>>> API::GetIpAvatars()
{
    auto response = co_await api::userGet<GetAvatarIdsDataBody>(Url_AvatarIPs);
    co_return response ? response->avatarIPs : std::nullopt;
}

QCoro::Task<Maybe<std::vector<AvatarIpData>>> API::GetGifIpAvatars()
{
    auto response = co_await api::userGet<GetGifAvatarIpsResponse>(Url_AvatarIPsByGif);
    co_return response ? response->avatarIPs : std::nullopt;
}

QCoro::Task<Maybe<std::vector<AvatarIpData>>> API::GetStickerAvatars(ApiCallbackPtr baseApiCallback)
{
    auto response = co_await api::get<GetDefaultAvatarDataBody>(Url_Stickers_Avatars, std::move(baseApiCallback));
    co_return response ? response->avatars : std::nullopt;
}

QCoro::Task<Maybe<std::vector<TabData>>> API::GetIPStoreTabs()
{
    auto response = co_await api::userGet<::GetIPStoreTabs>(Url_IPStore_Tabs);
    co_return response ? response->tabs : std::nullopt;
}

QCoro::Task<Maybe<std::vector<IPStoreCategoryData>>> API::GetIPStoreCatgoryDatas(int tabId)
{
    auto response = co_await api::userGet<GetIPStoreStickerGroups>(
        api::fillPath(Url_IPStore_StickerGroups, {QString::number(tabId)}));
    if (!response)
        co_return std::nullopt;
    std::vector<IPStoreCategoryData> kept;
    for (auto& category : api::required(std::move(response->categoryList), "GetIPStoreCatgoryDatas"))
        if (category.sGroups && !category.sGroups->empty())
            kept.push_back(std::move(category));
    co_return kept;
}

QCoro::Task<Maybe<std::vector<IPStoreEventData>>> API::GetIPStoreEventDatas(QString channel)
{
    auto response =
        co_await api::userPost<GetIPStoreEvents>(Url_IPStore_StickerGroupsEvent, Form().add("channel", channel));
    if (!response)
        co_return std::nullopt;
    auto categories = api::required(std::move(response->categoryList), "GetIPStoreEventDatas");
    for (auto& category : categories)
        category.AllGroup();
    co_return categories;
}

QCoro::Task<Maybe<StickerGroup>> API::GetIPStoreSingleGroupsStickers(QString sGroupId, bool isCoupon,
                                                                     ApiCallbackPtr callback)
{
    auto response =
        co_await api::userPost<GetStickerGroupContents>(api::fillPath(Url_IPStore_StickerGroupsSingle, {sGroupId}),
                                                        PostGetSingleGroupsStickersBody{isCoupon}, std::move(callback));
    co_return response ? response->sGroup : std::nullopt;
}

QCoro::Task<std::vector<BannerData>> API::GetIPStoreBanner()
{
    auto response = api::required(co_await api::userGet<GetBannerResponse>(Url_IPStore_Banner), "GetIPStoreBanner");
    co_return response.banner.value_or(std::vector<BannerData>{});
}

QCoro::Task<Maybe<PostIPStoreCouponResponse>> API::PostIPStoreCoupon(QString code)
{
    co_return co_await api::userPost<PostIPStoreCouponResponse>(Url_IPStore_Coupon, Form().add("code", code));
}

QCoro::Task<Maybe<PostIPStoreStickerOrderResponse>>
API::PostIPStoreStickerGroupOrder(LocalTempStickerOrderData orderData, int price)
{
    co_return co_await api::userPost<PostIPStoreStickerOrderResponse>(Url_IPStore_StickerGroupOrder,
                                                                      PostStickerOrderByIpStore(orderData, price, 0));
}

QCoro::Task<Maybe<GetIPStoreOrderThumbnailUploadUrlResponse>> API::GetIPStoreOrderThumbnailUploadUrl(QString orderNo,
                                                                                                     QString stickerId)
{
    co_return co_await api::userGet<GetIPStoreOrderThumbnailUploadUrlResponse>(
        api::fillPath(Url_IPStoreOrderThumbnailUploadSingle, {orderNo, stickerId}));
}

QCoro::Task<Maybe<PostIPStoreOrderThumbnailResponse>> API::GetIPStoreOrderThumbnailUploadUrls(QString orderNo)
{
    co_return co_await api::userGet<PostIPStoreOrderThumbnailResponse>(
        api::fillPath(Url_IPStoreOrderThumbnailUpload, {orderNo}));
}
