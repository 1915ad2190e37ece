/*
 * Gathers the paths of the back end's routes and the operations that call them, so that a caller
 * awaits a typed result and handles neither a path nor a reply. A QCoro task starts on the call
 * and runs to its first wait; awaiting it hands over the result and rethrows what the operation
 * threw. The class keeps no session of its own, and nothing in its types enforces an order of
 * calls: an operation that needs a user relies on a sign-in made earlier. Paths and records meet
 * only inside the operations, so a changed route touches its constant, its operation and its
 * record.
 */
#pragma once
// The app's only client of its back end: one static operation per route, grouped by topic over
// API_*.cpp. Every route awaits one generic verb of the request core (ApiClient): the open verbs
// work signed out, the sign-in verbs need a user and refresh the access token once on HTTP 401.
// Values put into a path or query are percent-encoded once; "." and ".." are refused.
#include "app/AppLogger.h"
#include "app/net/ApiCallback.h"
#include "app/net/ApiErrors.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

using ApiCallbackPtr = std::shared_ptr<BaseApiCallback>;

// An empty Maybe is not the same as a record with empty fields, nor, for a Maybe of a vector, as a
// list of no items. Test it before use: dereferencing an empty optional is undefined behavior,
// while value() throws.
template <typename T> using Maybe = std::optional<T>;

// The records are declared here only: a caller includes the API_<Topic>.h of the routes it awaits,
// and app/records/ for the records they hand on.
class CommonResponse;
// resources (API_Resources.h)
struct GetResourcesBasicResponse;
// A declaration like this is enough to name a type in a signature, even as a by-value parameter or
// inside Maybe and std::vector. The full definition is needed where an operation is called or
// defined. Keep struct or class as in the definition, since some compilers put that word into the
// linked name of each function using the type.
struct GetResourcesARVideoResponse;
struct GetResourcesStickerTagsResponse;
struct GetResourcesStickersResponse;
class GetIPTagsResponse;
// sign-in and member (API_Member.h)
struct LoginResponse;
struct GetMemberResponse;
class PutMemberResponse;
class DeleteMemberResponse;
// friends and saved items (API_Friends.h)
struct RequestFriendData;
struct GetFriendInfoResponse;
struct GetFriendDetailsResponse;
struct GetInviteFriendResponse;
struct GetFriendInvitesResponse;
// scanned avatars (API_Avatars.h)
struct GetVrcResponse;
// selfie avatars and appearance (API_MetaAvatars.h)
class PostMetaAvatarPicUploadUrlResponse;
class PostMetaPicUploadConfirmRes;
class GetMetaAvatarStatusResponse;
struct GetMetaAvatarDailyAmount;
class PostMetaAvatarHaircutUrlResponse;
class GetAvatarAppearanceResponse;
class PostAvatarAppearanceUrlResponse;
class PostAppearanceThumbnailUrlResponse;
// LINE and GIF sticker orders (API_Stickers.h)
class GetStickerOrderResponse;
class GetStickerOrderByGifResponse;
class PostStickerOrderResponse;
class GetGifThumbnailUploadUrlResponse;
class GetStickerVerifyResponse;
class GetStickerGifVerifyResponse;
struct GetStickerCreditResponse;
class GetGifStickerCreditResponse;
class GetGifStickerCountDownTimeResponse;
// licensed characters and the store (API_IPStore.h)
class GetIPStoreTabs;
class PostIPStoreCouponResponse;
class PostIPStoreOrderThumbnailResponse;
class PostIPStoreStickerOrderResponse;
class GetIPStoreOrderThumbnailUploadUrlResponse;
// coupons, invoice, payment, points (API_Coupons.h)
struct GetInvoiceInfoResponse;
struct PostAvatarOrderPaymentResponse;
struct GetAvatarOrderGetVexBalanceResponse;
// greeting-card campaigns (API_Events.h)
struct AICardDurationData;
struct AICardProgressData;
struct AICardCardsData;
struct AICardSelfieData;
struct AICardDownloadData;
struct GetEventsAllCardStatus;
struct GetEventsCardsInfo;
struct GetEventsSelfie;
class PostEventsCreateCardsInfo;
class PostEventsPicUploadConfirm;
class PostEventsOrderBody;
class PostEventsOrderResponse;
// notifications and devices (API_Notifications.h)
class GetStickerBlackListResponse;
class GetCheckDeviceIpResponse;
// domain records (app/records/)
class SavedData;
// An enum class declared without an underlying type has int, so it is already complete enough to
// be passed by value here. Giving the definition another underlying type would contradict this
// line and not compile.
enum class SavedType;
class RemoteAvatarData;
enum class AvatarAuthStatus;
class LocalTempStickerOrderData;
class StickerData;
class AvatarIpData;
class TabData;
class IPStoreCategoryData;
class IPStoreEventData;
class StickerGroup;
class BannerData;
class CouponData;
enum class CouponType;
class TransactionData;
class LocalTempAvatarOrderData;
class PersonalNotificationData;
class NewsData;

// Every member is static, so no object is needed and none carries anything from one call to the
// next. Parameters are taken by value because an operation outlives the expression that calls it:
// a reference to a caller's temporary would dangle after the first wait, while a coroutine keeps
// its own copies until it ends.
class API {
public:
    // ---- route paths ----------------------------------------------------------------------------
    static inline const QString User_Route_Prefix = QStringLiteral("/v1.10/user");
    // The status on which a sign-in verb refreshes the token. HTTP keeps 401 for missing or
    // outdated credentials and 403 for a known user who may not do this, so a 403 is a different
    // case that a new token would not cure.
    static constexpr int Error_Unauthorized = 401;
    static inline const QString Url_AppDataARVideo = QStringLiteral("/resources/ARVideo");
    static inline const QString Url_AppDataStickerTags = QStringLiteral("/resources/stickerTag");
    static inline const QString Url_AppDataStickers = QStringLiteral("/resources/stickers");
    static inline const QString Url_AppDataBasic = QStringLiteral("/resources/basic");
    static inline const QString Url_IpTags = QStringLiteral("/resources/celebrityTag");
    static inline const QString Url_Login_Apple = QStringLiteral("/oauth/apple");
    static inline const QString Url_Login_Google = QStringLiteral("/oauth/google");
    static inline const QString Url_Login_FB = QStringLiteral("/oauth/facebook");
    // The paths under User_Route_Prefix spell the prefix out instead of being built from it. A new
    // version number therefore has to be changed in the prefix and in each of these paths, or the
    // two stop matching.
    static inline const QString Url_Refresh = QStringLiteral("/v1.10/user/refresh");
    static inline const QString Url_Logout = QStringLiteral("/v1.10/user/logout");
    static inline const QString Url_Member = QStringLiteral("/v1.10/user/member");
    static inline const QString Url_Delete_Member = QStringLiteral("/v1.10/user/delmember");
    static inline const QString Url_Setting_Language = QStringLiteral("/v1.10/user/settingLanguage");
    static inline const QString Url_Friend_Info = QStringLiteral("/v1.10/user/friend/info");
    static inline const QString Url_Friend_Info_Avatars = QStringLiteral("/v1.10/user/friend/info/avatars");
    static inline const QString Url_Friend_InviteDetails = QStringLiteral("/v1.10/user/friend/invitesDetail");
    static inline const QString Url_Friend_Avatars = QStringLiteral("/v1.10/user/friend/avatars");
    static inline const QString Url_Friend_Invites = QStringLiteral("/v1.10/user/friend/invites");
    static inline const QString Url_Friend = QStringLiteral("/v1.10/user/friend");
    // The {0} marks are not the %1 marks of QString::arg, which would leave them in place. An id
    // shares its position with fixed words: the value "info" here would give exactly
    // Url_Friend_Info.
    static inline const QString Url_Friend_Id = QStringLiteral("/v1.10/user/friend/{0}");
    static inline const QString Url_Saved = QStringLiteral("/v1.10/user/saved");
    // The marks stand in a query here: the values 42 and 1 give
    // "/v1.10/user/saved?savedId=42&type=1". A raw "&" inside a value would start a new parameter,
    // so "a&b" has to go in as "a%26b". Encoded a second time it would become "a%2526b" and name
    // another item.
    static inline const QString Url_Saved_Id_Type = QStringLiteral("/v1.10/user/saved?savedId={0}&type={1}");
    static inline const QString Url_Vrc = QStringLiteral("/v1.10/user/vrc");
    static inline const QString Url_Avatar = QStringLiteral("/v1.10/user/avatar");
    static inline const QString Url_Avatar_Id = QStringLiteral("/v1.10/user/avatar/{0}");
    static inline const QString Url_VrcFileSignUrl_Id = QStringLiteral("/v1.10/user/avatar/{0}/vrcFileDownloadUrl");
    // Shows why ".." is refused as a value: percent-encoding leaves dots alone, and a path with
    // ".." for {0} resolves to "/v1.10/user/thumbnailUploadUrl", which is a different route.
    static inline const QString Url_AvatarSignUrl_Id = QStringLiteral("/v1.10/user/avatar/{0}/thumbnailUploadUrl");
    static inline const QString Url_AvatarFullUrl_Id =
        QStringLiteral("/v1.10/user/avatar/{0}/fullBodyThumbnailUploadUrl");
    static inline const QString Url_MetaAvatar = QStringLiteral("/v1.10/user/avatar/metaAvatar");
    static inline const QString Url_MetaAvatarApprove = QStringLiteral("/v1.10/user/avatar/{0}/approveMetaAvatar");
    static inline const QString Url_MetaAvatarPicUploadUrl =
        QStringLiteral("/v1.10/user/avatar/{0}/metaAvatarPicUploadUrl");
    static inline const QString Url_MetaAvatarPicUploadConfirm =
        QStringLiteral("/v1.10/user/avatar/{0}/metaAvatarPicUploadConfirm");
    // One segment longer than Url_MetaAvatar_Id, which is all that tells the two apart. If the
    // second value were empty, only a trailing slash would be left of the difference.
    static inline const QString Url_MetaAvatarStatus = QStringLiteral("/v1.10/user/avatar/metaAvatar/{0}/{1}");
    static inline const QString Url_MetaFileDownloadUrl = QStringLiteral("/v1.10/user/avatar/metaFileDownloadUrl/{0}");
    static inline const QString Url_MetaAvatarPersonalHaircut = QStringLiteral("/v1.10/user/avatar/personalHaircut");
    static inline const QString Url_MetaAvatarPersonalHaircutCheck =
        QStringLiteral("/v1.10/user/avatar/personalHaircutCheck/{0}");
    static inline const QString Url_MetaAvatar_Id = QStringLiteral("/v1.10/user/avatar/metaAvatar/{0}");
    static inline const QString Url_MetaAvatarDailyAmount = QStringLiteral("/v1.10/user/avatar/metaAvatarDailyAmount");
    static inline const QString Url_AvatarAppearance = QStringLiteral("/v1.10/user/avatar/appearance");
    static inline const QString Url_AvatarAppearanceThumbnailUrl =
        QStringLiteral("/v1.10/user/avatar/appearance/thumbnailUrl");
    static inline const QString Url_AvatarAppearanceDownloadUrl =
        QStringLiteral("/v1.10/user/avatar/appearance/downloadUrl");
    // Takes an id where Url_AvatarAppearanceThumbnailUrl and Url_AvatarAppearanceDownloadUrl have
    // a fixed word, so those two words cannot serve as ids on this route.
    static inline const QString Url_AvatarAppearance_AvatarId = QStringLiteral("/v1.10/user/avatar/appearance/{0}");
    static inline const QString Url_StickerOrder = QStringLiteral("/v1.10/user/stickerOrder");
    static inline const QString Url_StickerOrderUrl_Id =
        QStringLiteral("/v1.10/user/stickerOrder/{0}/thumbnailUploadUrl");
    static inline const QString Url_StickerOrderVerify = QStringLiteral("/v1.10/user/stickerOrderVerify");
    // Here the fixed word comes before the values, while in Url_StickerOrderUrl_Id it follows the
    // id. With 7 and 3 this gives "/v1.10/user/stickerOrder/thumbnailUploadUrl/7/3", and the other
    // gives "/v1.10/user/stickerOrder/7/thumbnailUploadUrl" for 7.
    static inline const QString Url_StickerOrderThumbnailSingle =
        QStringLiteral("/v1.10/user/stickerOrder/thumbnailUploadUrl/{0}/{1}");
    static inline const QString Url_StickerCredit = QStringLiteral("/v1.10/user/stickerCredit");
    static inline const QString Url_StickerOrderByGif = QStringLiteral("/v1.10/user/stickerOrderByGif");
    static inline const QString Url_StickerOrderVerifyByGif = QStringLiteral("/v1.10/user/stickerOrderVerifyByGif");
    static inline const QString Url_StickerOrderByGifThumbnailSingle =
        QStringLiteral("/v1.10/user/stickerOrderByGif/thumbnailUploadUrl/{0}/{1}");
    // Lies under "/resources" and not under the user prefix, unlike the GIF paths around it, so a
    // test for User_Route_Prefix does not match it.
    static inline const QString Url_StickersByGif = QStringLiteral("/resources/stickersByGif");
    static inline const QString Url_StickerCreditByGif = QStringLiteral("/v1.10/user/stickerCreditByGif");
    static inline const QString Url_AvatarIPs = QStringLiteral("/v1.10/user/avatarIPs");
    static inline const QString Url_AvatarIPsByGif = QStringLiteral("/v1.10/user/avatarIPsByGif");
    static inline const QString Url_Stickers_Avatars = QStringLiteral("/resources/candidates");
    static inline const QString Url_IPStore_Tabs = QStringLiteral("/v1.10/user/ipstore/tabs");
    static inline const QString Url_IPStore_StickerGroups = QStringLiteral("/v1.10/user/ipstore/stickerGroups/{0}");
    static inline const QString Url_IPStore_StickerGroupsEvent =
        QStringLiteral("/v1.10/user/ipstore/stickerGroups/event");
    // The same text as Url_IPStore_StickerGroups. Requests to the two can differ only in the verb,
    // the query and what fills {0}, and a change of the route has to be made in both. The value
    // "event" would give Url_IPStore_StickerGroupsEvent.
    static inline const QString Url_IPStore_StickerGroupsSingle =
        QStringLiteral("/v1.10/user/ipstore/stickerGroups/{0}");
    static inline const QString Url_IPStore_Banner = QStringLiteral("/v1.10/user/ipstore/banner");
    static inline const QString Url_IPStore_Coupon = QStringLiteral("/v1.10/user/ipstore/coupon");
    static inline const QString Url_IPStore_StickerGroupOrder = QStringLiteral("/v1.10/user/ipstore/stickerGroupOrder");
    static inline const QString Url_IPStoreOrderThumbnailUploadSingle =
        QStringLiteral("/v1.10/user/ipstore/thumbnailUploadUrl/{0}/{1}");
    static inline const QString Url_IPStoreOrderThumbnailUpload =
        QStringLiteral("/v1.10/user/ipstore/{0}/thumbnailUploadUrl");
    // The one "/events" path without a mark, so it can be asked before any campaign code is known.
    // The others carry the code as their second segment: "spring" turns Url_EventsCardsInfo into
    // "/events/spring/cards".
    static inline const QString Url_EventsDuration = QStringLiteral("/events/duration");
    static inline const QString Url_EventsAllCardStatus = QStringLiteral("/events/{0}/allCardsStatus");
    static inline const QString Url_EventsCardsInfo = QStringLiteral("/events/{0}/cards");
    static inline const QString Url_EventsSelfie = QStringLiteral("/events/{0}/selfie");
    static inline const QString Url_EventsCreateCardsInfo = QStringLiteral("/events/{0}/createCardsInfo");
    static inline const QString Url_EventsPicUploadConfirm = QStringLiteral("/events/{0}/picUploadConfirm");
    static inline const QString Url_EventsOrder = QStringLiteral("/events/{0}/order");
    static inline const QString Url_EventsCardsDownloadUrl = QStringLiteral("/events/{0}/cardsDownloadUrl");
    static inline const QString Url_Coupon = QStringLiteral("/v1.10/user/coupon");
    // The code is one path segment, so a slash in it must be encoded: "A/B" goes in as "A%2FB",
    // where a raw slash would make two segments and miss the route.
    static inline const QString Url_Coupon_Code_Validate = QStringLiteral("/v1.10/user/coupon/codeValid/{0}");
    // GetShoppingList takes no argument that could fill {0}, and neither does GetNews for
    // Url_News. A caller has no say in that part of the path.
    static inline const QString Url_ShoppingList = QStringLiteral("/v1.10/user/shoppingList/{0}");
    static inline const QString Url_InvoiceInfo = QStringLiteral("/v1.10/user/invoice");
    static inline const QString Url_AvatarOrderPayment = QStringLiteral("/v1.10/user/avatarOrder/payment");
    static inline const QString Url_AvatarOrderGetVexBalance = QStringLiteral("/v1.10/user/avatarOrder/getVexBalance");
    static inline const QString Url_Notification = QStringLiteral("/v1.10/user/notification");
    static inline const QString Url_News = QStringLiteral("/v1.10/user/news/{0}");
    static inline const QString Url_FreeBlacklist = QStringLiteral("/v1.10/user/stickerBlock");
    static inline const QString Url_DeviceToken = QStringLiteral("/v1.10/user/deviceToken");
    static inline const QString Url_FirebaseID = QStringLiteral("/v1.10/user/firebaseUid");
    static inline const QString Url_ErrorLog = QStringLiteral("/v1.10/user/errorLog");
    static inline const QString Url_CheckDeviceIp = QStringLiteral("/checkDeviceIp");

    // ---- resources ------------------------------------------------------------------------------
    static QCoro::Task<Maybe<GetResourcesARVideoResponse>> GetAppDataARVideo();
    static QCoro::Task<Maybe<GetResourcesStickerTagsResponse>> GetAppDataStickerTags();
    static QCoro::Task<Maybe<GetResourcesStickersResponse>> GetAppDataStickers();
    static QCoro::Task<Maybe<GetResourcesBasicResponse>> GetAppDataBasic();
    static QCoro::Task<Maybe<GetIPTagsResponse>> GetIPTagsData();

    // ---- sign-in and member ---------------------------------------------------------------------
    static QCoro::Task<Maybe<LoginResponse>> AppleLogin(QString username, QString token);
    // The three sign-ins share LoginResponse, so code after the sign-in need not know which
    // provider was used, and a field added for one provider is seen by all three.
    static QCoro::Task<Maybe<LoginResponse>> GoogleLogin(QString token);
    static QCoro::Task<Maybe<LoginResponse>> FacebookLogin(QString accessToken);
    /// Never fails; the request is built before the first wait, with the current token.
    static QCoro::Task<> Logout();
    static QCoro::Task<Maybe<GetMemberResponse>> GetUserMember();
    static QCoro::Task<Maybe<PutMemberResponse>> PutUserMember(QString name, QString uid, bool updateThumbnail);
    // Three of the four arguments are strings, so swapping the type, the reason or the time still
    // compiles. Check the order at each call.
    static QCoro::Task<Maybe<DeleteMemberResponse>> DeleteUserMember(QString delType, QString delReason,
                                                                     bool isAgreeDel, QString delTime);
    static QCoro::Task<Maybe<QString>> PostSettingLanguage(QString language);

    // ---- friends and saved items ----------------------------------------------------------------
    static QCoro::Task<Maybe<GetFriendInfoResponse>> GetUserFriendInfoData();
    // Returns the same record type as GetUserFriendInfoData, so the type alone does not tell a
    // caller which of the two answers it holds.
    static QCoro::Task<Maybe<GetFriendInfoResponse>> GetUserFriendAvatarInfoData();
    static QCoro::Task<Maybe<GetInviteFriendResponse>> GetUserInviteFriendData();
    static QCoro::Task<Maybe<GetFriendDetailsResponse>>
    GetUserFriendDetailData(std::vector<RequestFriendData> memberIds);
    static QCoro::Task<Maybe<GetFriendInvitesResponse>> GetUserFriendInvitesData();
    static QCoro::Task<Maybe<CommonResponse>> PostUserFriendData(QString uid);
    // The optional keeps two cases apart: std::nullopt passes no list at all, while an empty
    // QStringList passes a list without ids. Do not replace one by the other at a call, nor in
    // PutAvatarAuth, which takes its member ids the same way.
    static QCoro::Task<Maybe<CommonResponse>> PutUserFriend(QString memberId, std::optional<QStringList> authAvatarIds);
    // A plain vector, not a Maybe: an empty result does not tell by itself whether nothing is
    // saved or no list was obtained. A caller that must know the difference cannot learn it from
    // this value. GetIPStoreBanner, GetNotifications and GetNews have the same shape.
    static QCoro::Task<std::vector<SavedData>> GetUserSaved();
    static QCoro::Task<> PostUserSaved(QString id, SavedType type);
    // The id alone does not name a saved item; the type goes with it, as in PostUserSaved. Both
    // tasks carry no value, so awaiting them tells only that they ended.
    static QCoro::Task<> DeleteUserSaved(QString id, SavedType type);

    // ---- scanned avatars ------------------------------------------------------------------------
    static QCoro::Task<Maybe<GetVrcResponse>> GetUserVrcData();
    /// Whether an answer came.
    static QCoro::Task<bool> PutUserVrcId(QString vrcId);
    // The callback is a shared pointer, so the operation's copy keeps it alive across the waits
    // even if the caller lets go of its own. What the callback refers to is not kept alive by
    // that.
    static QCoro::Task<Maybe<std::vector<RemoteAvatarData>>> GetUserAvatar(ApiCallbackPtr baseApiCallback);
    static QCoro::Task<Maybe<RemoteAvatarData>> GetUserAvatarFromId(QString avatarId);
    static QCoro::Task<bool> PostUserAvatar(QString relationId, QString qrCodeString);
    static QCoro::Task<QString> GetVrcFileDownloadUrl(QString avatarId);
    static QCoro::Task<Maybe<QString>> GetAvatarThumbnailUploadUrl(QString avatarId);
    static QCoro::Task<Maybe<QString>> GetAvatarFullThumbnailUploadUrl(QString avatarId);
    static QCoro::Task<bool> PutAvatarStatus(QString avatarId);
    static QCoro::Task<bool> PutAvatarAuth(QString avatarId, AvatarAuthStatus authStatus,
                                           std::optional<QStringList> authMemberIds);

    // ---- selfie avatars and appearance ----------------------------------------------------------
    static QCoro::Task<RemoteAvatarData> PostMetaAvatar();
    static QCoro::Task<Maybe<CommonResponse>> PutMetaAvatarApprove(QString avatarId);
    static QCoro::Task<Maybe<PostMetaAvatarPicUploadUrlResponse>> PostMetaAvatarPicUploadUrl(QString avatarId,
                                                                                             int gender);
    static QCoro::Task<Maybe<PostMetaPicUploadConfirmRes>> PostMetaAvatarPicUploadConfirm(QString metaAvatarId);
    // Both ids are strings and the path has two marks, so swapped arguments compile and ask for a
    // different avatar. The order here is the avatar first, then the meta avatar.
    static QCoro::Task<Maybe<GetMetaAvatarStatusResponse>> GetMetaAvatarStatus(QString avatarId, QString metaAvatarId);
    static QCoro::Task<QString> GetMetaFileDownloadUrl(QString avatarId);
    static QCoro::Task<Maybe<PostMetaAvatarHaircutUrlResponse>>
    PostMetaAvatarPersonalHaircutUrl(QString metaAvatarId, QStringList appearanceList);
    static QCoro::Task<QStringList> GetMetaAvatarPersonalHaircutCheck(QString metaAvatarId);
    static QCoro::Task<Maybe<CommonResponse>> DeleteMetaAvatar(QString avatarId);
    static QCoro::Task<Maybe<GetMetaAvatarDailyAmount>> GetMetaAvatarDailyAmount();
    static QCoro::Task<Maybe<GetAvatarAppearanceResponse>> GetAvatarAppearance();
    static QCoro::Task<Maybe<PostAppearanceThumbnailUrlResponse>>
    PostAvatarAppearanceThumbnailUrl(QStringList appearanceCodeList);
    static QCoro::Task<Maybe<PostAvatarAppearanceUrlResponse>>
    PostAvatarAppearanceDownloadUrl(int type, QStringList appearanceCodeList);
    // The two shapes are neighboring ints that the compiler cannot tell apart. The appearances are
    // ints too, whereas the appearance operations above take their codes as strings.
    static QCoro::Task<Maybe<CommonResponse>> PutAvatarAppearanceAvatarId(QString avatarId, int jawShape, int faceShape,
                                                                          std::vector<int> appearances);

    // ---- LINE and GIF sticker orders ------------------------------------------------------------
    static QCoro::Task<Maybe<GetStickerOrderResponse>> GetStickerOrders();
    static QCoro::Task<Maybe<PostStickerOrderResponse>> PostStickerOrder(LocalTempStickerOrderData orderData);
    // Shares its record with PostStickerOrder and PostStickerOrdersByGif although it only takes
    // the id of an order. A change to PostStickerOrderResponse has to suit all three.
    static QCoro::Task<Maybe<PostStickerOrderResponse>> GetStickerOrderThumbnailUploadUrls(QString orderId);
    static QCoro::Task<Maybe<GetStickerVerifyResponse>> GetStickerVerifyRecords();
    static QCoro::Task<Maybe<GetGifThumbnailUploadUrlResponse>> GetThumbnailUploadUrl(QString stickerOrderId,
                                                                                      QString stickerId);
    static QCoro::Task<Maybe<GetStickerCreditResponse>> GetStickeCredit();
    static QCoro::Task<Maybe<PostStickerOrderResponse>> PostStickerOrdersByGif(LocalTempStickerOrderData orderData);
    static QCoro::Task<Maybe<GetStickerOrderByGifResponse>> GetStickerOrdersByGif();
    static QCoro::Task<Maybe<GetStickerGifVerifyResponse>> GetStickerVerifyGifRecords();
    // Has the same parameters and record as GetThumbnailUploadUrl, so calling the wrong one of the
    // pair compiles. The GIF and LINE orders have separate paths, and an order id has to go to the
    // operation of its own kind.
    static QCoro::Task<Maybe<GetGifThumbnailUploadUrlResponse>> GetThumbnailUploadUrlByGif(QString stickerOrderId,
                                                                                           QString stickerId);
    static QCoro::Task<Maybe<std::vector<StickerData>>> GetGifStickerDataByGif();
    static QCoro::Task<Maybe<GetGifStickerCreditResponse>> GetGifStickerCredit();
    static QCoro::Task<Maybe<GetGifStickerCountDownTimeResponse>> GetGifStickerCredit_CountDwonOnly();

    // ---- licensed characters and the store ------------------------------------------------------
    static QCoro::Task<Maybe<std::vector<AvatarIpData>>> GetIpAvatars();
    static QCoro::Task<Maybe<std::vector<AvatarIpData>>> GetGifIpAvatars();
    static QCoro::Task<Maybe<std::vector<AvatarIpData>>> GetStickerAvatars(ApiCallbackPtr baseApiCallback);
    // Inside the members of API this name means the operation, which hides the record class of the
    // same name. There the record has to be written with a leading "::", as do
    // GetEventsAllCardStatus, GetEventsCardsInfo and GetEventsSelfie.
    static QCoro::Task<Maybe<std::vector<TabData>>> GetIPStoreTabs();
    static QCoro::Task<Maybe<std::vector<IPStoreCategoryData>>> GetIPStoreCatgoryDatas(int tabId);
    static QCoro::Task<Maybe<std::vector<IPStoreEventData>>> GetIPStoreEventDatas(QString channel);
    static QCoro::Task<Maybe<StickerGroup>> GetIPStoreSingleGroupsStickers(QString sGroupId, bool isCoupon,
                                                                           ApiCallbackPtr callback);
    static QCoro::Task<std::vector<BannerData>> GetIPStoreBanner();
    static QCoro::Task<Maybe<PostIPStoreCouponResponse>> PostIPStoreCoupon(QString code);
    // The price is passed beside the order and is a whole number. A fractional amount would lose
    // its fraction in the conversion to int without an error.
    static QCoro::Task<Maybe<PostIPStoreStickerOrderResponse>>
    PostIPStoreStickerGroupOrder(LocalTempStickerOrderData orderData, int price);
    static QCoro::Task<Maybe<GetIPStoreOrderThumbnailUploadUrlResponse>>
    GetIPStoreOrderThumbnailUploadUrl(QString orderNo, QString stickerId);
    // Differs by one letter from the operation above, but takes the order number alone and returns
    // another record. The differing argument counts make the compiler catch a mix-up.
    static QCoro::Task<Maybe<PostIPStoreOrderThumbnailResponse>> GetIPStoreOrderThumbnailUploadUrls(QString orderNo);

    // ---- greeting-card campaigns ----------------------------------------------------------------
    static QCoro::Task<Maybe<std::vector<AICardDurationData>>> GetEventsDuration();
    static QCoro::Task<Maybe<std::vector<AICardProgressData>>> GetEventsAllCardStatus(QString campCode);
    static QCoro::Task<Maybe<std::vector<AICardCardsData>>> GetEventsCardsInfo(QString campCode);
    static QCoro::Task<Maybe<std::vector<AICardSelfieData>>> GetEventsSelfie(QString campCode);
    static QCoro::Task<Maybe<PostEventsCreateCardsInfo>> PostEventsCreateCardsInfo(QString campCode, int gender);
    static QCoro::Task<Maybe<PostEventsPicUploadConfirm>> PostEventsPicUploadConfirm(QString campCode,
                                                                                     QString metaAvatarId);
    // The pointer shares the caller's object and does not copy it. It keeps the body alive until
    // the task ends, but a caller that alters the body meanwhile alters the one the operation
    // holds.
    static QCoro::Task<Maybe<PostEventsOrderResponse>> PostEventsOrder(QString campCode,
                                                                       std::shared_ptr<PostEventsOrderBody> body);
    static QCoro::Task<Maybe<std::vector<AICardDownloadData>>> GetEventsCardsDownloadUrl(QString campCode);

    // ---- coupons, invoice, payment, points ------------------------------------------------------
    static QCoro::Task<Maybe<std::vector<CouponData>>> GetCoupons();
    static QCoro::Task<Maybe<CouponData>> PostCoupon(QString code);
    // The result is a bare CouponType, so every outcome that does not throw, a refused code
    // included, has to be one of its values. PostCoupon, which takes the same code, can return an
    // empty Maybe instead.
    static QCoro::Task<CouponType> GetCouponCodeValidate(QString code);
    static QCoro::Task<Maybe<std::vector<TransactionData>>> GetShoppingList();
    static QCoro::Task<Maybe<GetInvoiceInfoResponse>> GetInvoiceInfo();
    static QCoro::Task<Maybe<PostAvatarOrderPaymentResponse>> PostAvatarOrderPayment(LocalTempAvatarOrderData order);
    static QCoro::Task<Maybe<GetAvatarOrderGetVexBalanceResponse>> GetAvatarOrderGetVexBalance();

    // ---- notifications, devices, log ------------------------------------------------------------
    static QCoro::Task<std::vector<PersonalNotificationData>> GetNotifications();
    static QCoro::Task<std::vector<NewsData>> GetNews();
    static QCoro::Task<Maybe<GetStickerBlackListResponse>> GetStickerBlackList();
    static QCoro::Task<> PostDeviceToken(QString token);
    static QCoro::Task<> PostFirebaseID(QString id);
    /// Never fails and never reports its own failure.
    static QCoro::Task<> PostErrorLog(LogLevel level, QString log);
    static QCoro::Task<Maybe<GetCheckDeviceIpResponse>> GetCheckDeviceIp();
};
