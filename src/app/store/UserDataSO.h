/*
 * Holds in memory what the app knows about one user and declares the coroutines that refresh it.
 * InitData restores the local state, then loads the remote data if a token is held and otherwise
 * just the news. UpdateUserDatas stores the tokens of a fresh sign-in first, then loads the remote
 * data and the avatars, and sends the messaging ids last. Sign-ins may overlap, so it notes
 * m_SignInGeneration and compares it after its awaits before it goes on or clears anything. An
 * empty accessToken is what counts as signed out.
 */
#pragma once
// The signed-in user's state and every user-side operation against the back end. One object,
// made empty with the controller at every start; what survives a restart lives only in the
// player preferences and the file cache. The class is split over files by topic
// (UserDataSO_Friends.cpp, ...); each file's head says what it keeps.
//
// Lists, maps and records are owned here. Screens read them by reference and must not keep
// them across a refresh: a refresh may replace a list.
#include "app/net/ApiCallback.h"
#include "app/records/Avatars.h"
#include "app/records/Commerce.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/Social.h"
#include "app/records/StageCatalogue.h"
#include "app/records/StickerOrders.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Declared without their headers to keep this one light. A file that calls a method taking or
// returning one of these classes by value has to include the full definition itself.
class QuibixApp;
class BaseApiCallback;
struct AICardDownloadData;
struct AICardProgressData;
struct LoginResponse;
struct RequestFriendData;
class PostStickerOrderResponse;
struct GetStickerCreditResponse;
class PostIPStoreCouponResponse;
class PostIPStoreOrderThumbnailResponse;
struct PostAvatarOrderPaymentResponse;
struct GetAvatarOrderGetVexBalanceResponse;
// An enum class declared without a base type has int underneath, so this declaration is enough to
// pass and return it by value.
enum class ARVideoMode;

/// A package of one sticker type: (type, credit or product amount).
using StickerPackageKey = std::pair<StickerType, int>;

// Has to stay where it was made: DSaveds points at lists inside this object, so the map of a copy
// would still lead to the lists of the original.
class UserDataSO {
public:
    // Creates the LINE and GIF entries of ipAvatars with empty lists. DSaveds is not filled until
    // InitData runs.
    explicit UserDataSO(QuibixApp& app);
    // Defined in the .cpp because productionProgress holds AICardProgressData, which is only
    // declared here, and destroying the list needs the complete type.
    ~UserDataSO();

    // ---- state, start-up and sign-in --------------------------------------------------
    QCoro::Task<> InitData(QuibixApp* app);
    // A failure is rethrown to the caller in every case, but the store is cleared only if the
    // generation is still the one this call noted. Example: member A's sign-in notes 0, then
    // member B's lands and moves it to 1. When A's load fails, 0 no longer matches 1, so B's
    // tokens stay.
    QCoro::Task<> UpdateUserDatas(LoginResponse res);
    /// Keeps the member id and both tokens enciphered, also in the player preferences; fails
    /// without an answer.
    void SetUserToken(const LoginResponse* res);
    // Starts the appearance and the member update before it waits for either, so the two run side
    // by side. Saved marks and notifications start once both have succeeded and are not awaited:
    // they may still be on their way when this returns, and their failure does not fail a sign-in.
    QCoro::Task<> LoadRemoteDatas();
    // Posts the ids held at the moment of the call. It picks up values that were set before a
    // token existed, which the two setters below keep without posting.
    QCoro::Task<> SendFirebaseDatas();
    // Keeps the value in any case but posts it only while an access token is held, and does not
    // wait for the post.
    void SetFirebaseUid(const QString& uid);
    // Follows the same rule as the uid: kept at once, posted straight away only with an access
    // token.
    void SetFirebaseToken(const QString& token);

    const QString& MemberId() const { return memberId; }
    // This is cipher text. To get the token itself, a reader has to decipher it with the member id
    // it was enciphered with.
    const QString& AccessToken() const { return accessToken; }
    const QString& RefreshToken() const { return refreshToken; }
    const QString& SharedToken() const { return sharedToken; }
    const QString& UserName() const { return userName; }
    const QString& UID() const { return uid; }
    const QString& ProfileThumbnailUrl() const { return profileThumbnailUrl; }
    const QString& ProfileThumbnailUpdatedTime() const { return profileThumbnailUpdatedTime; }
    const QString& VrcEmail() const { return vrcEmail; }
    const QString& VrcPassword() const { return vrcPassword; }
    const QString& VrcId() const { return vrcId; }
    bool CouponMechanism() const { return couponMechanism; }
    int Language() const { return language; }
    int IsPelko() const { return isPelko; }
    std::shared_ptr<MusicData> SelectedMusicData() const { return selectedMusicData; }
    void SetSelectedMusicData(std::shared_ptr<MusicData> value) { selectedMusicData = std::move(value); }
    // Says that a token is held, not that the back end still accepts it. InitData asks this after
    // LoadLocalData, so the stored tokens have to be in place by then.
    bool IsLogin() const { return !accessToken.isEmpty(); }
    bool HasName() const { return !userName.isEmpty(); }
    bool HasUID() const { return !uid.isEmpty(); }
    // Joins the two ids, so m1 and f9 give m1_f9. The underscore stays when a part is empty:
    // without a messaging uid the result is m1_.
    QString MemberIdentifer() const { return memberId + QLatin1Char('_') + firebaseUid; }

    // ---- local persistence and sign-out ------------------------------------------------
    void LoadLocalData();
    void SavedDatas();
    // InitData and UpdateUserDatas fall back on this after a failed load, so it has to cope with a
    // store that is only partly filled.
    QCoro::Task<> ClearUserData();
    void ClearSaveds();
    QCoro::Task<> ClearPlayerPrefs();
    bool ARAvaiable() const;
    void SetARAvaiable(bool value);
    ARVideoMode PreviousMode() const;
    void SetPreviousMode(ARVideoMode mode);

    // ---- member profile and language --------------------------------------------------
    QCoro::Task<> UpdateMemberData();
    // The arguments come by value because the coroutine keeps them in its own frame; a reference
    // to a caller's temporary could dangle after the first suspension.
    QCoro::Task<QString> SaveMemberData(QString userName, QString userId, bool needUpdateThumbnail, QImage thumbnail);
    QCoro::Task<QString> DeleteMemberData(QString delType, QString delReason, bool isAgreeDel);
    QCoro::Task<> SetLanguage(int _language);

    // ---- saved marks, notifications and news -------------------------------------------
    bool CheckIsSaved(SavedType type, const QString& id) const;
    void SetSaved(SavedType type, const QString& id, bool value);
    // LoadRemoteDatas starts this without waiting, so the saved lists may still be empty or old
    // when a sign-in has returned.
    QCoro::Task<> UpdateSaveds();
    // InitData awaits this when nobody is signed in, so it must not depend on a token or a member
    // id.
    QCoro::Task<> LoadNewsData();
    QCoro::Task<> UpdateNotification();
    void CombineNotifications();
    std::vector<std::shared_ptr<NotificationData>>& Notifications() { return notifications; }
    bool HasNewNotif() const;
    // Hands out the very list that DSaveds holds under SavedType::Animation, so a change made
    // through one shows in the other.
    std::vector<SavedData>& SavedAnimations() { return savedAnimations; }
    std::vector<SavedData>& SavedCharacters() { return savedCharacters; }
    std::vector<SavedData>& SavedAvatars() { return savedAvatars; }

    // ---- wallet ---------------------------------------------------------------------
    std::vector<CouponData> ValidCoupons() const;
    std::vector<CouponData> InvalidCoupons() const;
    QCoro::Task<> UpdateCoupons();
    // A default-made result reads as a refusal with no text and an amount of 0, so success has to
    // be set explicitly.
    struct RedeemResult {
        bool ok = false;
        QString text;
        int amount = 0;
    };
    QCoro::Task<RedeemResult> RedeemCoupon(QString code, bool jumpToPanel);
    QCoro::Task<std::pair<QString, std::optional<PostIPStoreCouponResponse>>> RedeemIpstoreCoupon(QString code);
    QCoro::Task<std::pair<CouponType, QString>> ValidateCouponCode(QString code, CouponType defaultType);
    InvoiceData& RemoteInvoiceData();
    QCoro::Task<> UpdateInvoiceData();
    QCoro::Task<std::optional<PostAvatarOrderPaymentResponse>>
    SendPaymentInvoiceData(LocalTempAvatarOrderData tempAvatarOrderData);
    QCoro::Task<std::optional<GetAvatarOrderGetVexBalanceResponse>> GetVexBalance();
    std::vector<TransactionData>& Transactions();
    QCoro::Task<> UpdateTransaction();

    // ---- avatar lists and main avatar ----------------------------------------------------
    std::vector<std::shared_ptr<AvatarData>> AllAvatarDatas();
    std::vector<std::shared_ptr<AvatarData>> AllScannedAvatarDatas();
    std::vector<std::shared_ptr<MetaAvatarData>> MetaAvatars();
    std::vector<std::shared_ptr<MetaAvatarData>> ScannedMetaAvatars();
    std::vector<std::shared_ptr<VrcAvatarData>> VrcAvatars();
    std::vector<std::shared_ptr<VrcAvatarData>> ScannedVrcAvatars();
    std::vector<std::shared_ptr<VrcAvatarData>> ValidVrcAvatars();
    std::vector<std::shared_ptr<MetaAvatarData>> ValidMetaAvatars();
    std::vector<RemoteAvatarData>& RemoteAvatarDatas() { return remoteAvatars; }
    bool HasAvatar();
    bool HasValidAvatar();
    bool HasScannedAvatar();
    bool HasVrcAvatar();
    bool HasScannedVrcAvatar();
    bool IsLastAvatarScanned();
    bool HasPrivateAvatar();
    bool HasAuthAvatar();
    bool HasMetaAvatar();
    QString MainMenuAvatarId();
    // Stores the id as given, without checking that an avatar with it exists, and does not write
    // it to the player preferences.
    void SetMainMenuAvatarId(const QString& id) { mainMenuAvatarId = id; }
    std::shared_ptr<AvatarData> MainMenuAvatar();
    void UpdateRemoteAvatarDatas(const std::optional<RemoteAvatarData>& remoteAvatarData);
    // UpdateUserDatas awaits this after LoadRemoteDatas, unless another member has signed in
    // meanwhile. It ignores the returned bool there: only an exception makes the sign-in fail.
    QCoro::Task<bool> UpdateAvatars(bool callEvt, std::shared_ptr<BaseApiCallback> baseApiCallback = {});
    QCoro::Task<bool> UpdateAvatarFromId(QString avatarId);
    QCoro::Task<std::shared_ptr<VrcAvatarData>> AddAvatar(bool callEvt, QString relationId, QString qrCodeString);
    QCoro::Task<bool> CheckAvatarDeleted(QString avatarId);

    // ---- scanned-avatar data and files ---------------------------------------------------
    bool IsVrcDataValid() const { return !vrcId.isEmpty() && !vrcPassword.isEmpty() && !vrcEmail.isEmpty(); }
    QCoro::Task<> UpdateVrcData();
    // Takes the avatar by reference, so the caller must keep it alive until the task has finished,
    // not just until the call returns.
    QCoro::Task<> DownloadVrcFile(IAvatarVrcData& avatarData);
    QCoro::Task<> UpdateAvatarThumbnails();
    QCoro::Task<> UploadAvatarThumbnail(std::shared_ptr<VrcAvatarData> avatar, QImage headThumbnail,
                                        QImage fullThumbnail);

    // ---- selfie-avatar and appearance files ----------------------------------------------
    bool IsApperanceDataInit();
    // As with DownloadVrcFile, the avatar has to outlive the task.
    QCoro::Task<> DownloadMetaAvatarFile(IAvatarMetaData& avatarData);
    QCoro::Task<std::optional<QString>> GetHaircutDownloadUrl(IAvatarMetaData& avatarData, QString appearanceCode);
    QCoro::Task<> DownloadAppearanceFile(AvatarAppearanceData data);
    QCoro::Task<QString> DownloadAppearanceThumbnail(AvatarAppearanceData data);
    QCoro::Task<std::optional<QStringList>> GetHaircutExistList(IAvatarMetaData& avatarData);

    // ---- avatar sharing and friends ------------------------------------------------------
    QCoro::Task<bool> SaveAvatarAuth(QString avatarId, AvatarAuthStatus authStatus,
                                     std::optional<QStringList> authMemberIds);
    QCoro::Task<bool> SaveAvatarsAuth(OrderedMap<TempAvatarAuthData> avatarAuthDatas);
    QCoro::Task<> UpdateFriendInfos(bool includeAvatarInfo, bool forceUpdate);
    QCoro::Task<> UpdateFriendAvatars(std::vector<RequestFriendData> memberIds);
    QCoro::Task<> UpdateInviteFriends();
    QCoro::Task<> CheckNotifyFriendInvite();
    QCoro::Task<QString> InviteFriend(QString uid);
    QCoro::Task<QString> AgreeFriendInvite(QString memberId, std::optional<QStringList> authAvatarIds);
    // The elements are shared pointers, so a copied element stays alive after a refresh, while a
    // reference into the list may not.
    std::vector<std::shared_ptr<FriendInfoData>>& FriendInfos() { return friendInfos; }
    std::vector<std::shared_ptr<FriendData>>& FriendDetails() { return friends; }
    std::vector<BaseFriendData>& InviteFriends() { return inviteFriends; }
    // Returns authAvatars, a list apart from the two friend lists above. Its owners are kept in
    // m_FriendOwners, so the two belong together when either is changed.
    std::vector<std::shared_ptr<FriendAvatarData>>& FriendAvatars() { return authAvatars; }

    // ---- sticker orders and unfinished orders --------------------------------------------
    std::vector<StickerOrderData>& StickerOrders() { return stickerOrders; }
    std::vector<StickerOrderData>& StickerGifOrders() { return gifStickerOrders; }
    std::shared_ptr<LocalTempAvatarOrderData> CurrentAvatarOrder() const { return currentAvatarOrder; }
    // Passing null drops the held order. Copies handed out earlier stay alive through their own
    // pointers.
    void SetCurrentAvatarOrder(std::shared_ptr<LocalTempAvatarOrderData> order)
    {
        currentAvatarOrder = std::move(order);
    }
    std::shared_ptr<LocalTempStickerOrderData> CurrentStickerOrder() const { return currentStickerOrder; }
    void SetCurrentStickerOrder(std::shared_ptr<LocalTempStickerOrderData> order)
    {
        currentStickerOrder = std::move(order);
    }
    StickerType CurrentStickerType() const { return type; }
    void SetCurrentStickerType(StickerType value) { type = value; }
    QCoro::Task<bool> UpdateStickerOrders();
    QCoro::Task<> UpdateGifStickerOrders(bool force);
    /// Whether the last listing of the LINE or the GIF orders went unanswered.
    bool StickerOrdersFailed(StickerType type) const
    {
        // Any type other than GIF is answered with the LINE flag.
        return type == StickerType::GIF ? m_GifStickerOrdersFailed : m_StickerOrdersFailed;
    }
    const StickerOrderData* GetStickerOrderData(int orderType, const QString& id, StickerType type) const;
    std::shared_ptr<LocalTempStickerOrderData> GetTempStickerOrder(StickerType type, int credit, bool ipId);
    void SetTempStickerOrder(StickerType type, int credit, std::shared_ptr<LocalTempStickerOrderData> order, bool ipId);
    QCoro::Task<std::pair<bool, QString>> AddStickerOrder(std::shared_ptr<LocalTempStickerOrderData> orderData);
    QCoro::Task<bool> UploadStickerOrderThumbnails(QString name, int orderType, OrderedMap<QString> thumbnailUrl,
                                                   OrderedMap<QImage> thumbnails);
    QCoro::Task<bool> ReuploadStickerOrderThumbnails(QString orderId, OrderedMap<QImage> thumbnails, StickerType type,
                                                     PostStickerOrderResponse oldRes);

    // ---- ordered combinations ------------------------------------------------------------
    QCoro::Task<> UpdateStickerVerifyRecords(StickerType stickerType);
    bool IsSelectedStickerRecordExist(StickerType type, const QString& stickerId, const QString& avatarIds) const;
    bool IsSelectedStickerRecordExistSingleAvatar(StickerType type, const QString& stickerId,
                                                  const std::optional<QString>& avatarId) const;

    // ---- sticker credits -------------------------------------------------------------------
    QCoro::Task<> UpdateStickerCredit();
    QCoro::Task<> UpdateStickerCreditGif();
    QCoro::Task<> UpdateStickerFreeContDown();
    void SetUserStickerCredits(const GetStickerCreditResponse& res);
    void SetStickerCreditCount(StickerType type, int credit, int count);
    int GetStickerCreditCount(StickerType type, int credit) const;
    bool RedPointShow() const;
    std::vector<StickerCreditData>& gifStickerCredit() { return gifCredits; }

    // ---- sticker avatars -------------------------------------------------------------------
    std::vector<AvatarIpData>* IpAvatars(StickerType type);
    QCoro::Task<> GetIpAvatars();
    QCoro::Task<> GetGifIpAvatars();
    std::vector<AvatarIpData>& DefaultStickerAvatars() { return stickerDefaultAvatars; }
    QCoro::Task<> UpdateStickerDefaultAvatars(bool force, std::shared_ptr<BaseApiCallback> baseApiCallback = {});

    // ---- licensed-character store data -----------------------------------------------------
    QCoro::Task<> UpdateIPStoreTabs();
    // Returns a copy, so changes to the result do not reach ipStoreTabs.
    std::vector<TabData> IpStoreTabs_Line() const;
    std::vector<TabData> IpStoreTabs_Gif() const;
    QCoro::Task<> UpdateIPStoreBanners();
    const std::optional<std::vector<BannerData>>& IpStoreBanners() const { return ipStoreBanners; }
    QCoro::Task<> UpdatePageByTab(IPStoreTabs tab, QString channel);
    std::vector<IPStoreCategoryData>* GetIpStoreCategoriesDic(int tag);
    // Hands out the optional itself, so the caller has to test for a value before reading the list
    // and can also replace or reset it.
    std::optional<std::vector<IPStoreEventData>>& GetIPStoreEventData() { return ipStoreEventList; }
    QCoro::Task<std::pair<std::optional<StickerGroup>, bool>>
    GetIPStoreSingleGroupsStickers(QString sGroupId, bool isCoupon, bool forceRefresh,
                                   std::shared_ptr<BaseApiCallback> callback = {});
    QCoro::Task<std::pair<int, QString>>
    PostIPStoreStickerGroupOrder(std::shared_ptr<LocalTempStickerOrderData> orderData, int price);
    QCoro::Task<std::pair<bool, QString>> StickerOrderPaySuccessUploadThumbnail(QString orderNo);
    QCoro::Task<bool> ReuploadIPStoreOrderThumbnails(QString orderNo, OrderedMap<QImage> thumbnails, StickerType type,
                                                     PostIPStoreOrderThumbnailResponse oldRes);
    const QString& IPStoreOrderNo() const { return ipStoreOrderNo; }

    // ---- AI-card campaign ------------------------------------------------------------------
    QCoro::Task<bool> UploadAiCardAndMetaPicture(std::shared_ptr<TempCreateMetaAvatarData> data);
    QCoro::Task<bool> CampaignPicUploadConfirm(QString campCode, QString avatarId, QString metaAvatarId);
    QCoro::Task<> GetEventsAllCardStatus(QString campCode);
    QCoro::Task<> CheckProductionProgress(QString campCode);
    QCoro::Task<std::pair<bool, QString>> AddCampaignOrder(QString campCode, QString productCode);
    QCoro::Task<std::pair<bool, AICardDownloadData>> GetEventsCardsDownloadUrl(QString campCode, QString productCode);
    const std::optional<std::vector<AICardProgressData>>& ProductionProgress() const { return productionProgress; }
    bool IsAiCardChecking() const { return aiCardProgressCheck; }
    // Reads the same flag as IsAiCardChecking, so the two must keep giving the same answer.
    bool AICardProgressCheck() const { return aiCardProgressCheck; }

    // ---- selfie-avatar lifecycle -----------------------------------------------------------
    QCoro::Task<std::shared_ptr<MetaAvatarData>> CreratMetaAvatar();
    QCoro::Task<bool> UploadMetaAvatarPicture(std::shared_ptr<TempCreateMetaAvatarData> data);
    QCoro::Task<bool> MetaAvatarPicUploadConfirm(QString metaAvatarId, QString avatarId);
    QCoro::Task<> UpdateAllMetaAvatarStatus(bool callEvt);
    // The shared pointer is taken by value and keeps the avatar alive across the awaits, even if a
    // refresh drops it from its list meanwhile.
    QCoro::Task<> UpdateMetaAvatarStatus(std::shared_ptr<MetaAvatarData> avatar);
    QCoro::Task<> UploadMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> avatar, QImage headThumbnail,
                                            QImage fullThumbnail);
    QCoro::Task<> ConfirmAvatarAppearance(std::shared_ptr<MetaAvatarData> avatarData, int jawShape, int faceShape,
                                          std::vector<int> appearances);
    QCoro::Task<QString> DeleteMetaAvatar(QString avatarId);
    // LoadRemoteDatas has this and UpdateMemberData in flight together, so neither may count on
    // the other's result. An exception from here makes the sign-in fail.
    QCoro::Task<> UpdateAvatarAppearance();
    bool IsMetaAvatarNotReady(bool showTip);
    void DialogMetaAvatarProducting();
    void DialogMetaAppearanceNotSet();
    bool HasMetaAvatarNotFinish();
    std::optional<QString> TryGetProducingMetaAvatar();
    bool HasMetaAvatarProducing();

    // ---- fields ------------------------------------------------------------------------------
    // Identity, tokens and hand-over values.
    QuibixApp* app = nullptr;
    // Both tokens are enciphered with this id, so SetUserToken sets it before it enciphers them.
    // Changing it alone would leave tokens that no longer match it.
    QString memberId;
    // Whether this is empty decides IsLogin, and also whether a newly set messaging id is posted
    // at once.
    QString accessToken;  ///< AES-CBC cipher text in Base64
    QString refreshToken; ///< enciphered the same way
    QString sharedToken;
    // May be set before anyone signs in; it then waits here for SendFirebaseDatas. It is also the
    // second half of MemberIdentifer.
    QString firebaseUid;
    QString firebaseToken;
    std::shared_ptr<MusicData> selectedMusicData;

    // Member profile.
    QString userName, uid, profileThumbnailUrl, profileThumbnailUpdatedTime;
    // IsVrcDataValid needs all three to be non-empty, so one missing value makes the whole set
    // count as invalid.
    QString vrcEmail, vrcPassword, vrcId; ///< the password is held in memory only
    bool couponMechanism = false;
    int language = 0;

    // Saved marks, notifications and news.
    std::vector<SavedData> savedAnimations, savedCharacters, savedAvatars;
    // Points at the three lists above and owns nothing. The map is empty until InitData has run,
    // so a lookup must not take an entry for granted before that.
    std::map<SavedType, std::vector<SavedData>*> DSaveds;
    std::vector<std::shared_ptr<PersonalNotificationData>> personalNotifs;
    std::vector<std::shared_ptr<NewsData>> allNews;
    std::vector<std::shared_ptr<NotificationData>> notifications;

    // Wallet.
    std::vector<CouponData> coupons;
    std::vector<TransactionData> transactions;
    // Being optional, it keeps the case of no invoice held apart from an invoice with empty
    // fields.
    std::optional<InvoiceData> remoteInvoiceData;
    int isPelko = 0;
    /// The payment being prepared, handed from the store's confirmation to the e-invoice form.
    std::shared_ptr<LocalTempAvatarOrderData> currentAvatarOrder;

    // Avatars.
    std::vector<RemoteAvatarData> remoteAvatars;
    // Emptied together with remoteAvatars when another member signs in, so that no avatar id of
    // the earlier member is left behind.
    QString mainMenuAvatarId;

    // Friends.
    std::vector<std::shared_ptr<FriendInfoData>> friendInfos;
    std::vector<std::shared_ptr<FriendData>> friends;
    std::vector<BaseFriendData> inviteFriends;
    std::vector<std::shared_ptr<FriendAvatarData>> authAvatars;

    // Sticker orders and unfinished orders.
    std::vector<StickerOrderData> stickerOrders, gifStickerOrders;
    // One flag per listing, so a failed GIF listing does not mark the LINE orders as failed. Both
    // start false: before the first listing StickerOrdersFailed reports no failure.
    bool m_StickerOrdersFailed = false, m_GifStickerOrdersFailed = false;
    std::shared_ptr<LocalTempStickerOrderData> currentStickerOrder;
    StickerType type = StickerType::LINE;
    /// An entry without a record is a package whose unfinished order was dropped.
    std::map<StickerPackageKey, std::shared_ptr<LocalTempStickerOrderData>> DTempStickerOrder, DIpTempStickerOrder;
    // Keyed by text, unlike the two maps above, whose entries belong to a sticker type and an
    // amount.
    std::map<QString, std::shared_ptr<LocalTempStickerOrderData>> DIpStoreTempStickerOrder;

    // Ordered combinations.
    OrderedMap<QStringList> DStickerVerifyRecords, DStickerVerifyGifRecords;

    // Credits.
    std::map<StickerPackageKey, int> DStickerCredit;
    std::vector<StickerCreditData> gifCredits;
    StickerCreditData cowntDownData;

    // Sticker avatars.
    std::vector<AvatarIpData> stickerDefaultAvatars;
    // The LINE and GIF entries exist from construction on. Reading any other type with operator[]
    // would add an empty entry for it.
    std::map<StickerType, std::vector<AvatarIpData>> ipAvatars;

    // Store data.
    std::vector<TabData> ipStoreTabs;
    // Without a value until banners are set, so that not loaded yet and loaded but empty stay two
    // different states for the reader of IpStoreBanners.
    std::optional<std::vector<BannerData>> ipStoreBanners;
    std::map<int, std::vector<IPStoreCategoryData>> ipStoreCategoriesDic;
    std::optional<std::vector<IPStoreEventData>> ipStoreEventList;
    // The flag is part of the key, so one group id can be held twice: (false, 7) and (true, 7) are
    // separate entries, and refreshing one leaves the other as it was.
    std::map<std::pair<bool, QString>, StickerGroup> ipStoreStickerGroupDic;
    QString ipStoreOrderNo;

    // AI-card campaign.
    std::optional<std::vector<AICardProgressData>> productionProgress; ///< an empty list from the start
    // Starts true, so both getters report a check in progress until this is cleared.
    bool aiCardProgressCheck = true;

    // Selfie avatars.
    std::map<QString, std::shared_ptr<TempCreateMetaAvatarData>> DTempCreateMetaAvatarData;

    // Appearance catalogue.
    QHash<QString, std::shared_ptr<AvatarAppearanceData>> AppearanceHairs, AppearanceClothes; ///< by code
    bool isApperanceDataInit = false;
    double ApperanceRefreshTime = 0.0; ///< seconds of the loop's clock

private:
    /// Moves on at every sign-out: an answer to a sign-in verb that was sent before the sign-out
    /// counts as no answer, so that it cannot refill the emptied store.
    int m_SignInGeneration = 0;
    /// Card readings are numbered as they are asked for; `productionProgress` holds reading
    /// `m_HeldCardReading`, and an answer asked for before it is out of date when it arrives.
    int m_CardReadingsAsked = 0;
    // Example: readings 1 and 2 are on their way and 2 arrives first, so this becomes 2. Answer 1
    // is then older than the held one and out of date.
    int m_HeldCardReading = 0;
    /// The owners of `authAvatars`, kept until sign-out (a shared avatar points at its owner).
    std::vector<std::shared_ptr<FriendData>> m_FriendOwners;

    // Dereferences app without a test. The constructor sets it from a reference, but InitData
    // overwrites it with its argument, which therefore must not be null.
    QuibixApp& controller() const { return *app; }
    void restoreTempStickerOrder(StickerType type, int credit, bool ipTable);
    // Static, like tempOrderKey below: the result depends on the arguments alone and cannot draw
    // on the member who is signed in.
    static QString tempOrderKeyPrefix(StickerType type, bool ipTable);
    static QString tempOrderKey(StickerType type, int credit, bool ipTable);
    std::vector<AvatarIpData>& ipAvatarList(StickerType type);
    QCoro::Task<> reloadIpAvatars(StickerType type);
    // Names, addresses and images are all taken by value, so the coroutine still owns them for a
    // second attempt after the caller has moved on.
    QCoro::Task<bool> uploadThenRetry(QString name, int orderType, OrderedMap<QString> thumbnailUrl,
                                      OrderedMap<QImage> thumbnails, StickerType type, bool store);
    /// Whether the held card list shows `card` in another state.
    bool changedSinceHeld(const AICardProgressData& card) const;
    void showCardProgressDialog(ProgressStatus finalStatus, QString productCode);
    void openMetaConfirmRetryDialog(QString metaAvatarId, QString avatarId);
    void openCampaignConfirmRetryDialog(QString campCode, QString avatarId, QString metaAvatarId);
    QCoro::Task<> showDialogLater(int which);
    QCoro::Task<> uploadThumbnails(QString avatarId, QImage headThumbnail, QImage fullThumbnail);
};
