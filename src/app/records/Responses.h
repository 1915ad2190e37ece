/*
 * Declares the records that JsonCodec.h fills from answers, matching JSON keys to member names
 * through Boost.Describe. Plain structs are described right after their definition; classes built
 * on CommonResponse are described inside, and the codec reads the inherited members from the same
 * JSON object first. Renaming a member therefore changes the key that is read, and a member left
 * out of its description is never filled. Nothing here checks that an answer is complete, so users
 * must expect absent lists, null texts and default numbers.
 */
#pragma once
// The records the back end's answers are read into. A field missing from an answer keeps the
// value given here; keys without a field are ignored.
#include "app/records/Commerce.h"
#include "app/records/RequestBodies.h"
#include "app/records/StageCatalogue.h"

// Names CommonResponse as the base and the listed members as public; the two empty groups are the
// protected and private ones. It has to stand inside the class. A class with another base spells
// out BOOST_DESCRIBE_CLASS itself.
#define QUIBIX_COMMON(Name, ...) BOOST_DESCRIBE_CLASS(Name, (CommonResponse), (__VA_ARGS__), (), ())

// Keeps two cases apart: a missing or null key leaves no value, while [] gives an empty vector.
// Test it before dereferencing.
template <typename T> using List = std::optional<std::vector<T>>;

// ---- resources ----------------------------------------------------------------------------------
struct DefaultAppearance {
    QString female, male;
};
// Each member is named a second time here. One that is missing from this list still compiles, but
// the codec passes over it in both directions.
BOOST_DESCRIBE_STRUCT(DefaultAppearance, (), (female, male))

struct GetResourcesBasicResponse {
    int version = 0;
    QString assetUrl, assetVersion;
    // Each of the two can be absent on its own; an empty JSON object gives a present value whose
    // texts are null.
    std::optional<DefaultAppearance> defaultClothes, defaultHair;
    // A missing key leaves 10, but a JSON null makes it 0, because the codec resets numbers on
    // null.
    int appCheckMetaStatusTime = 10;
    // The initial value makes this text non-null when the key is missing; a JSON null still turns
    // it into a null QString.
    QString app_version_i = QStringLiteral("");
    QString app_version_a = QStringLiteral("");
};
BOOST_DESCRIBE_STRUCT(GetResourcesBasicResponse, (),
                      (version, assetUrl, assetVersion, defaultClothes, defaultHair, appCheckMetaStatusTime,
                       app_version_i, app_version_a))

// A list the answer leaves out is absent, not empty: the store keeps what it held.
struct GetResourcesARVideoResponse {
    std::optional<std::vector<TagData>> animationTags;
    std::optional<std::vector<AnimationData>> animations;
    std::optional<std::vector<BackgroundData>> backgrounds;
    std::optional<std::vector<TagData>> characterTags;
    std::optional<std::vector<CharacterData>> characters;
    std::optional<std::vector<MusicData>> music;
    std::optional<std::vector<WatermarkData>> waterMarks;
};
BOOST_DESCRIBE_STRUCT(GetResourcesARVideoResponse, (),
                      (animationTags, animations, backgrounds, characterTags, characters, music, waterMarks))

struct GetResourcesStickerTagsResponse {
    std::optional<std::vector<TagData>> stickerTag;
};
BOOST_DESCRIBE_STRUCT(GetResourcesStickerTagsResponse, (), (stickerTag))

struct GetResourcesStickersResponse {
    // Not optional, unlike the lists around it: a missing key, a null and [] all end as an empty
    // list.
    std::vector<StickerData> stickers;
};
BOOST_DESCRIBE_STRUCT(GetResourcesStickersResponse, (), (stickers))

class GetIPTagsResponse : public CommonResponse {
public:
    List<TagData> celebrityTag;
    QUIBIX_COMMON(GetIPTagsResponse, celebrityTag)
};

// ---- sign-in and member -----------------------------------------------------------------------
struct LoginResponse {
    // These keys are spelled with underscores, and the codec's fallback forgives letter case only.
    // It would not match shared_token with the sharedToken of GetMemberResponse.
    QString access_token, refresh_token, shared_token, memberId, login_alert, login_content;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (),
                      (access_token, refresh_token, shared_token, memberId, login_alert, login_content))

struct GetMemberResponse {
    QString memberId, sharedToken, uid, name, thumbnailUrl, vrcEmail, vrcId, vrcPassword, updatedTime, language;
    // A text such as "3" is read as 3; a text that is no whole number makes the whole answer fail.
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(GetMemberResponse, (),
                      (memberId, sharedToken, uid, name, thumbnailUrl, vrcEmail, vrcId, vrcPassword, updatedTime,
                       language, level))

class PutMemberResponse : public CommonResponse {
public:
    QString thumbnailUrl;
    QUIBIX_COMMON(PutMemberResponse, thumbnailUrl)
};

class DeleteMemberResponse : public CommonResponse {
public:
    // The empty lists are still needed: a description is not inherited, so without this line the
    // codec's static_assert would reject the class.
    BOOST_DESCRIBE_CLASS(DeleteMemberResponse, (CommonResponse), (), (), ())
};

struct GetVrcResponse {
    QString vrcEmail, vrcPassword, vrcId;
};
BOOST_DESCRIBE_STRUCT(GetVrcResponse, (), (vrcEmail, vrcPassword, vrcId))

// ---- friends and saved items --------------------------------------------------------------------
struct GetFriendInfoResponse {
    List<FriendInfoData> friend_; ///< key "friend"
};
BOOST_DESCRIBE_STRUCT(GetFriendInfoResponse, (), (friend_))
struct GetFriendDetailsResponse {
    List<FriendData> friends;
};
BOOST_DESCRIBE_STRUCT(GetFriendDetailsResponse, (), (friends))
struct GetInviteFriendResponse {
    // Same key as in GetFriendDetailsResponse but another element type, so the record must be
    // chosen by the request that was sent.
    List<BaseFriendData> friends;
};
BOOST_DESCRIBE_STRUCT(GetInviteFriendResponse, (), (friends))
struct GetFriendInvitesResponse {
    // Stays false when the key is missing, which cannot be told from an explicit false.
    bool isInvite = false;
};
BOOST_DESCRIBE_STRUCT(GetFriendInvitesResponse, (), (isInvite))
struct GetSavedResponse {
    List<SavedData> saved;
};
BOOST_DESCRIBE_STRUCT(GetSavedResponse, (), (saved))

// ---- scanned avatars ----------------------------------------------------------------------------
struct GetAvatarResponse {
    List<RemoteAvatarData> avatars;
};
BOOST_DESCRIBE_STRUCT(GetAvatarResponse, (), (avatars))
struct GetAvatarOneResponse {
    // No value when the key is missing or null; an empty object still gives an avatar, with every
    // member at its default.
    std::optional<RemoteAvatarData> avatar;
};
BOOST_DESCRIBE_STRUCT(GetAvatarOneResponse, (), (avatar))
struct GetVrcFileDownloadUrlResponse {
    // Null when the answer has no such key; reading reports no error for that.
    QString downloadSignUrl;
};
BOOST_DESCRIBE_STRUCT(GetVrcFileDownloadUrlResponse, (), (downloadSignUrl))

// ---- selfie avatars and appearance ------------------------------------------------------------
class PostMetaAvatarPicUploadUrlResponse : public CommonResponse {
public:
    // Ids are held as text, and a JSON number is accepted too: 42 becomes "42".
    QString metaAvatarId, metaAvatarPicUploadUrl;
    QUIBIX_COMMON(PostMetaAvatarPicUploadUrlResponse, metaAvatarId, metaAvatarPicUploadUrl)
};
class PostMetaPicUploadConfirmRes : public CommonResponse {
public:
    // A code sent as the number 0 arrives as "0", so compare it as text.
    QString returnCode;
    // Accepts a JSON flag or a number, where anything but 0 is true; a quoted "true" makes the
    // whole answer fail.
    bool reachedFailureLimit = false;
    QUIBIX_COMMON(PostMetaPicUploadConfirmRes, returnCode, reachedFailureLimit)
};
class GetMetaAvatarStatusResponse : public CommonResponse {
public:
    // Kept as a plain number and not checked against any enumeration; 0 is also what a missing or
    // null key leaves.
    int statusMeta = 0;
    bool reachedFailureLimit = false;
    QUIBIX_COMMON(GetMetaAvatarStatusResponse, statusMeta, reachedFailureLimit)
};
struct GetMetaFileDownloadUrlResponse {
    QString downloadSignUrl;
};
BOOST_DESCRIBE_STRUCT(GetMetaFileDownloadUrlResponse, (), (downloadSignUrl))
struct GetMetaAvatarDailyAmount {
    // A missing amount reads the same as an amount of 0, here and in the next member.
    int dailyAmount = 0;
    int balanceAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GetMetaAvatarDailyAmount, (), (dailyAmount, balanceAmount))
class PostMetaAvatarHaircutUrlResponse : public CommonResponse {
public:
    List<AppearanceUrlData> appearanceUrls;
    QUIBIX_COMMON(PostMetaAvatarHaircutUrlResponse, appearanceUrls)
};
class GetMetaAvatarHaircutCheckResponse : public CommonResponse {
public:
    // Present but empty for [], absent for a missing key; numbers in the list are turned into
    // texts.
    std::optional<QStringList> codeList;
    QUIBIX_COMMON(GetMetaAvatarHaircutCheckResponse, codeList)
};
class GetAvatarAppearanceResponse : public CommonResponse {
public:
    List<AvatarAppearancesData> appearance;
    QUIBIX_COMMON(GetAvatarAppearanceResponse, appearance)
};
class PostAvatarAppearanceUrlResponse : public CommonResponse {
public:
    List<AppearanceUrlData> appearanceUrls;
    QUIBIX_COMMON(PostAvatarAppearanceUrlResponse, appearanceUrls)
};
class PostAppearanceThumbnailUrlResponse : public CommonResponse {
public:
    // Shares its key with the two URL answers above but holds another element type.
    List<AppearanceThumbnailUrlData> appearanceUrls;
    QUIBIX_COMMON(PostAppearanceThumbnailUrlResponse, appearanceUrls)
};

// ---- LINE and GIF sticker orders ----------------------------------------------------------------
class GetStickerOrderResponse : public CommonResponse {
public:
    List<StickerOrderData> stickerOrders;
    QUIBIX_COMMON(GetStickerOrderResponse, stickerOrders)
};
class GetStickerOrderByGifResponse : public CommonResponse {
public:
    // Same key and element type as GetStickerOrderResponse, yet a separate type: a change to one
    // does not reach the other.
    List<StickerOrderData> stickerOrders;
    QUIBIX_COMMON(GetStickerOrderByGifResponse, stickerOrders)
};
class PostStickerOrderResponse : public CommonResponse {
public:
    QString stickerOrderId;
    // A JSON object from text to text, kept in the order it arrives.
    // GetGifThumbnailUploadUrlResponse has a single text under the same key, and reading that into
    // this map would fail.
    std::optional<OrderedMap<QString>> thumbnailUrl;
    QUIBIX_COMMON(PostStickerOrderResponse, stickerOrderId, thumbnailUrl)
};
class GetGifThumbnailUploadUrlResponse : public CommonResponse {
public:
    // A number here, while PostStickerOrderResponse holds the same key as text; convert before
    // comparing the two.
    int stickerOrderId = 0;
    QString thumbnailUrl;
    QUIBIX_COMMON(GetGifThumbnailUploadUrlResponse, stickerOrderId, thumbnailUrl)
};
class GetStickerVerifyResponse : public CommonResponse {
public:
    // Each key leads to a list of texts: {"7": [1, 2]} gives one entry "7" with "1" and "2".
    std::optional<OrderedMap<QStringList>> multiRecords;
    QUIBIX_COMMON(GetStickerVerifyResponse, multiRecords)
};
class GetStickerGifVerifyResponse : public CommonResponse {
public:
    // Same shape as multiRecords in GetStickerVerifyResponse, under another key.
    std::optional<OrderedMap<QStringList>> recordsDetail;
    QUIBIX_COMMON(GetStickerGifVerifyResponse, recordsDetail)
};
struct GetStickerCreditResponse {
    // Only a trailing underscore is dropped from a key, so these names are looked up with their
    // inner underscores.
    int animated_8 = 0, animated_16 = 0, animated_24 = 0;
};
BOOST_DESCRIBE_STRUCT(GetStickerCreditResponse, (), (animated_8, animated_16, animated_24))
class GetGifStickerCreditResponse : public CommonResponse {
public:
    // A double takes 12.5 as well as 12; an int member would refuse the fraction and fail the
    // whole answer.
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
    // Holds the same element type as the two records above, but under the key avatars instead of
    // avatarIPs.
    List<AvatarIpData> avatars;
    QUIBIX_COMMON(GetDefaultAvatarDataBody, avatars)
};
class GetStickerBlackListResponse : public CommonResponse {
public:
    List<StickerBlocks> stickerBlock;
    QUIBIX_COMMON(GetStickerBlackListResponse, stickerBlock)
};

// ---- licensed-character store -------------------------------------------------------------------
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
    // The key is the one GetIPStoreStickerGroups uses, though the elements are events rather than
    // categories.
    List<IPStoreEventData> categoryList;
    QUIBIX_COMMON(GetIPStoreEvents, categoryList)
};
class GetStickerGroupContents : public CommonResponse {
public:
    // Absent when the key is missing or null, so test it before use.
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
    // Names only its direct base. The codec climbs from there, reading the CommonResponse members
    // first, then orderNo and thumbnailUrl, then isFree. QUIBIX_COMMON does not fit because it
    // fixes the base as CommonResponse.
    BOOST_DESCRIBE_CLASS(PostIPStoreStickerOrderResponse, (PostIPStoreOrderThumbnailResponse), (isFree), (), ())
};
class GetIPStoreOrderThumbnailUploadUrlResponse : public CommonResponse {
public:
    QString orderNo, thumbnailUrl;
    QUIBIX_COMMON(GetIPStoreOrderThumbnailUploadUrlResponse, orderNo, thumbnailUrl)
};

// ---- coupons, invoice, payment, points --------------------------------------------------------
struct GetCouponResponse {
    List<CouponData> coupons;
};
BOOST_DESCRIBE_STRUCT(GetCouponResponse, (), (coupons))
class GetCouponCodeValidatedResponse : public CommonResponse {
public:
    int cType = 0;
    QUIBIX_COMMON(GetCouponCodeValidatedResponse, cType)
};
struct GetTransactionResponse {
    List<TransactionData> shoppingList;
};
BOOST_DESCRIBE_STRUCT(GetTransactionResponse, (), (shoppingList))
struct GetInvoiceInfoResponse {
    // printOutFlag and donee are texts here, whereas PostAvatarOrderCCBody makes its "Y" or "N"
    // from flags; copying between the two needs a conversion.
    QString issueType, printOutFlag, donee, buyerName, buyerId, buyerType, buyerTitle, address, zipCode, email,
        carrierType, carrierId;
};
BOOST_DESCRIBE_STRUCT(GetInvoiceInfoResponse, (),
                      (issueType, printOutFlag, donee, buyerName, buyerId, buyerType, buyerTitle, address, zipCode,
                       email, carrierType, carrierId))
struct PostAvatarOrderPaymentResponse {
    // A plain number without an enumeration; a missing key leaves 0.
    int returnType = 0;
    QString creditCardUrl, orderNoCC;
};
BOOST_DESCRIBE_STRUCT(PostAvatarOrderPaymentResponse, (), (returnType, creditCardUrl, orderNoCC))
struct GetAvatarOrderGetVexBalanceResponse {
    // Being an int, it also takes JSON true as 1 and false as 0.
    int isPelko = 0;
    int coin = 0;
};
BOOST_DESCRIBE_STRUCT(GetAvatarOrderGetVexBalanceResponse, (), (isPelko, coin))

// ---- greeting-card campaigns ------------------------------------------------------------------
struct BaseAICardData {
    QString campCode;
};
BOOST_DESCRIBE_STRUCT(BaseAICardData, (), (campCode))
struct AICardDurationData : BaseAICardData {
    int status = 0;
};
// The base has to be listed here, or campCode would be neither read nor written for this record.
BOOST_DESCRIBE_STRUCT(AICardDurationData, (BaseAICardData), (status))
struct AICardProgressData {
    int status = 0;
    int isFree = 0;
    QString productCode;
};
BOOST_DESCRIBE_STRUCT(AICardProgressData, (), (status, isFree, productCode))
struct AICardCardsData {
    // isFree is a number in the card records but a bool in PostIPStoreStickerOrderResponse; test
    // it against 0.
    int payStatus = 0, status = 0, isFree = 0;
    QString productCode, name;
    // A bare number, not an AvatarGender; any conversion is left to the code that uses it.
    int gender = 0;
    QString selfie;
    int quantity = 0, orders = 0, archive = 0;
};
BOOST_DESCRIBE_STRUCT(AICardCardsData, (),
                      (payStatus, status, isFree, productCode, name, gender, selfie, quantity, orders, archive))
struct AICardSelfieData {
    QString productCode, selfie, selfieDownloadUrl;
};
BOOST_DESCRIBE_STRUCT(AICardSelfieData, (), (productCode, selfie, selfieDownloadUrl))
struct AICardDownloadData {
    // Each text is null when its key is missing, so check the one you need before using it.
    QString productCode, productDownloadUrl, taskId, errorMessage;
};
BOOST_DESCRIBE_STRUCT(AICardDownloadData, (), (productCode, productDownloadUrl, taskId, errorMessage))
struct GetEventsResponse {
    List<AICardDurationData> campaigns;
};
BOOST_DESCRIBE_STRUCT(GetEventsResponse, (), (campaigns))
struct GetEventsAllCardStatus {
    // The key cards also appears in GetEventsCardsInfo, whose elements carry more members. Unknown
    // keys are ignored, so mixing up the two records need not raise an error.
    List<AICardProgressData> cards;
};
BOOST_DESCRIBE_STRUCT(GetEventsAllCardStatus, (), (cards))
struct GetEventsCardsInfo {
    List<AICardCardsData> cards;
};
BOOST_DESCRIBE_STRUCT(GetEventsCardsInfo, (), (cards))
struct GetEventsSelfie {
    List<AICardSelfieData> selfies;
};
BOOST_DESCRIBE_STRUCT(GetEventsSelfie, (), (selfies))
class PostEventsCreateCardsInfo : public CommonResponse {
public:
    // Both ids are numbers, unlike the text metaAvatarId of PostMetaAvatarPicUploadUrlResponse.
    // "42" is read as 42, a text that is no whole number fails the answer, and 0 can mean that
    // none was sent.
    int avatarId = 0, metaAvatarId = 0;
    QString metaAvatarPicUploadUrl, selfieUploadUrl;
    QUIBIX_COMMON(PostEventsCreateCardsInfo, avatarId, metaAvatarId, metaAvatarPicUploadUrl, selfieUploadUrl)
};
class PostEventsPicUploadConfirm : public CommonResponse {
public:
    QString returnCode;
    QUIBIX_COMMON(PostEventsPicUploadConfirm, returnCode)
};
class PostEventsOrderResponse : public CommonResponse {
public:
    // As text, an order number sent as "0012" keeps its leading zeros; an int would reduce it to
    // 12.
    QString orderNo;
    QUIBIX_COMMON(PostEventsOrderResponse, orderNo)
};
class GetEventsCardsDownloadUrlResponse : public CommonResponse {
public:
    List<AICardDownloadData> cardsDownloadUrl;
    QUIBIX_COMMON(GetEventsCardsDownloadUrlResponse, cardsDownloadUrl)
};

// ---- notifications, devices ---------------------------------------------------------------------
struct GetNotificationResponse {
    // The key is singular although it holds a list.
    List<PersonalNotificationData> notification;
};
BOOST_DESCRIBE_STRUCT(GetNotificationResponse, (), (notification))
struct GetNewsResponse {
    List<NewsData> news;
};
BOOST_DESCRIBE_STRUCT(GetNewsResponse, (), (news))
class GetCheckDeviceIpResponse : public CommonResponse {
public:
    // False also when the answer leaves the key out.
    bool isOvt = false;
    QUIBIX_COMMON(GetCheckDeviceIpResponse, isOvt)
};

#undef QUIBIX_COMMON
