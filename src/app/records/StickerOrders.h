#pragma once
// Sticker orders and the licensed-character store: placed orders as the back end lists them, the
// order being composed on the device (also its stored form while unsent), store sets, tabs,
// banners, categories and events, and the GIF credit products.
#include "app/records/Avatars.h"
#include "app/records/Catalogue.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/OrderedMap.h"

#include <QImage>

class BaseApiCallback;
class StickerGroup;
class UserDataSO;

enum class StickerOrderState { Uncheck = 0, Checking = 1, Fail = 2, Launch = 3 };
enum class StickerOrderFailureType {
    Title = 0,
    IP = 1,
    Cloth = 2,
    Other = 3,
    DuplicateSticker = 4,
    RejectedSticker = 5
};
/// Orders of the user's own sets carry 1.
enum class OrderType { IpStoreSticker = 2, StickerBuy = 3 };
enum class StickerCreditType { animated_8 = 8, animated_16 = 16, animated_24 = 24 };
enum class TransMode { IAP = 3, Credit = 4, CreditAndPelko = 5 };
enum class IPStoreTabs {
    None = 0,
    Main_Line = 1,
    Main_Gif = 2,
    Event_Line = 3,
    Event_Gif = 4,
    Category_Line = 5,
    Category_Gif = 6,
    Newest_Line = 7,
    Newest_Gif = 8,
    Tops_Line = 9,
    Tops_Gif = 10,
};
enum class BannerType { None = 0, IPStore_Line = 1, IPStore_Gif = 2 };
enum class BannerAction { None = 0, Default = 1, StickerGroup = 2 };
BOOST_DESCRIBE_ENUM(StickerOrderState, Uncheck, Checking, Fail, Launch)
BOOST_DESCRIBE_ENUM(StickerOrderFailureType, Title, IP, Cloth, Other, DuplicateSticker, RejectedSticker)
BOOST_DESCRIBE_ENUM(OrderType, IpStoreSticker, StickerBuy)
BOOST_DESCRIBE_ENUM(StickerCreditType, animated_8, animated_16, animated_24)
BOOST_DESCRIBE_ENUM(TransMode, IAP, Credit, CreditAndPelko)
BOOST_DESCRIBE_ENUM(IPStoreTabs, None, Main_Line, Main_Gif, Event_Line, Event_Gif, Category_Line, Category_Gif,
                    Newest_Line, Newest_Gif, Tops_Line, Tops_Gif)
BOOST_DESCRIBE_ENUM(BannerType, None, IPStore_Line, IPStore_Gif)
BOOST_DESCRIBE_ENUM(BannerAction, None, Default, StickerGroup)

class StickerOrderData {
public:
    struct StickerRecord {
        QString stickerId;
        QString thumbnailUrl;
        BOOST_DESCRIBE_CLASS(StickerRecord, (), (stickerId, thumbnailUrl), (), ())
    };
    struct StickerDetail {
        QString stickerId;
        QString avatarId;
        BOOST_DESCRIBE_CLASS(StickerDetail, (), (stickerId, avatarId), (), ())
    };

    QString id;
    StickerOrderState state = StickerOrderState::Uncheck;
    int memberId = 0;
    QString title, englishTitle;
    QString coverSticker;
    std::optional<std::vector<StickerRecord>> multiRecords;
    std::optional<std::vector<StickerDetail>> recordsDetail;
    QString couponId;
    int orderNumber = 0;
    StickerOrderFailureType failure = StickerOrderFailureType::Title;
    QString customFailureMessage;
    int createdTime = 0;
    int updatedTime = 0;
    bool lineStore = false;
    QString lineStickerUrl;
    int ipId = 0;
    int orderType = 0;
    QString orderNo;

    bool IsUncheck() const { return state == StickerOrderState::Uncheck; }
    QString StateName() const;
    QString OrderMessage() const;
    QString FailureMessage() const;
    /// The key orders are told apart by: the store order number for store orders, else the id.
    QString Key() const;
    const StickerRecord* GetSpcificRecord(const QString& stickerId) const;
    /// Same kind, same key, same state: an order whose state changed is another order.
    bool operator==(const StickerOrderData& o) const;

    BOOST_DESCRIBE_CLASS(StickerOrderData, (),
                         (id, state, memberId, title, englishTitle, coverSticker, multiRecords, recordsDetail, couponId,
                          orderNumber, failure, customFailureMessage, createdTime, updatedTime, lineStore,
                          lineStickerUrl, ipId, orderType, orderNo),
                         (), ())
};

template <> struct std::hash<StickerOrderData> {
    std::size_t operator()(const StickerOrderData& o) const noexcept
    {
        return qHash(o.Key()) ^ (std::hash<int>()(static_cast<int>(o.state)) << 1);
    }
};

/// The order being composed; its JSON is also the stored form of an unsent order.
class LocalTempStickerOrderData {
public:
    StickerType stickerType = StickerType::LINE;
    int credit = 0;
    QStringList avatarIds;
    OrderedMap<QString> stickerRecords;
    std::vector<StickerData> stickerDatas;
    QString coverSticker;
    QString title, englishTitle;
    bool lineStore = false;
    bool isGifFree = false;
    int IpId = 0;
    IPStoreTabs tabType = IPStoreTabs::None;
    bool isIPStoreCoupon = false;
    QString sGroupId;
    TransMode transMode{};
    int vexPrice = 0;
    /// Read by the store's option page; never filled by an operation and never stored.
    std::optional<std::vector<std::shared_ptr<AvatarData>>> validAvatars;
    /// Rendered thumbnails by sticker id; on the device only.
    OrderedMap<QImage> thumbnails;

    int GetIpId() const { return IpId; }
    /// The licensed character of the order among `ipAvatars` (the store's list for this
    /// order's sticker type), cached while its id matches.
    const AvatarIpData* GetAvatarIpData(const std::vector<AvatarIpData>* ipAvatars);
    bool AvatarIpDataExist(const std::vector<AvatarIpData>* ipAvatars);
    /// Drops one sticker's thumbnail, or all of them for an empty id.
    void ClearThumbnails(const QString& stickerId);
    /// The order's store set as the back end has it now (read afresh, so its price is the one
    /// that will be asked) with the store's "unchanged" flag; nothing for an order of no set.
    QCoro::Task<std::pair<std::optional<StickerGroup>, bool>>
    GetStickerGroup(UserDataSO* userSo, std::shared_ptr<BaseApiCallback> callback = {}) const;

    BOOST_DESCRIBE_CLASS(LocalTempStickerOrderData, (),
                         (stickerType, credit, avatarIds, stickerRecords, stickerDatas, coverSticker, title,
                          englishTitle, lineStore, isGifFree, IpId, tabType, isIPStoreCoupon, sGroupId, transMode,
                          vexPrice),
                         (), ())

private:
    std::optional<AvatarIpData> avatarIpData; ///< cache, not JSON
};

class StickerGroupBase : public SortableData {
public:
    QString sGroupId = QStringLiteral("");
    QString groupName = QStringLiteral(""), groupNameEn = QStringLiteral(""), groupNameJp = QStringLiteral("");
    QString gThumbnailUrl = QStringLiteral("");
    int amount = 0;
    int originalIapPrice = 0;
    int disIapPrice = 0;
    bool isEvent = false;
    int couponCount = 0;
    QString note = QStringLiteral("");
    qint64 startTime = 0, endTime = 0, eventStartTime = 0, eventEndTime = 0;
    QString groupCover = QStringLiteral("");

    virtual bool IsCoupon() const { return couponCount > 0; }
    /// By locale id: Japanese 2, English 1, Chinese otherwise.
    QString GetName(int language) const;
    int GetCurrentPrice() const { return isEvent || IsCoupon() ? disIapPrice : originalIapPrice; }
    /// Outside its window (the event window for an event set); a set not started yet is expired.
    bool IsExpire(qint64 nowUtc) const;

    BOOST_DESCRIBE_CLASS(StickerGroupBase, (SortableData),
                         (sGroupId, groupName, groupNameEn, groupNameJp, gThumbnailUrl, amount, originalIapPrice,
                          disIapPrice, isEvent, couponCount, note, startTime, endTime, eventStartTime, eventEndTime,
                          groupCover),
                         (), ())
};

class StickerGroup : public StickerGroupBase {
public:
    bool isCoupon = false;
    QString subtitle = QStringLiteral(""), subtitleJp = QStringLiteral(""), subtitleEn = QStringLiteral("");
    QString channel = QStringLiteral("");
    std::optional<QStringList> stickers;

    bool IsCoupon() const override { return isCoupon; }
    QString GetSubtitle(int language) const;
    BOOST_DESCRIBE_CLASS(StickerGroup, (StickerGroupBase),
                         (isCoupon, subtitle, subtitleJp, subtitleEn, channel, stickers), (), ())
};

class TabData {
public:
    int id = 0;
    QString displayName, displayNameEn, displayNameJp;
    QString channel;
    int orders = 0;
    bool archive = false;
    StickerType GetStickerType() const;
    BOOST_DESCRIBE_CLASS(TabData, (), (id, displayName, displayNameEn, displayNameJp, channel, orders, archive), (), ())
};

class BannerData {
public:
    QString imageUrl;
    qint64 startTime = 0, endTime = 0;
    int action = 0;
    QString sGroupId;
    bool archive = false;
    QString channel;
    BannerType GetBannerType() const;
    BannerAction GetBannerAction() const { return static_cast<BannerAction>(action); }
    bool IsExpire(qint64 nowUtc) const;
    BOOST_DESCRIBE_CLASS(BannerData, (), (imageUrl, startTime, endTime, action, sGroupId, archive, channel), (), ())
};

class IPStoreCategoryData {
public:
    int categoryId = 0;
    int orders = 0;
    QString categoryName, categoryNameEn, categoryNameJp;
    std::optional<std::vector<StickerGroupBase>> sGroups;
    /// The name for the language, with the number of sets in parentheses when `hasCount`.
    QString GetTitle(bool hasCount, int language) const;
    BOOST_DESCRIBE_CLASS(IPStoreCategoryData, (),
                         (categoryId, orders, categoryName, categoryNameEn, categoryNameJp, sGroups), (), ())
};

class IPStoreEventData {
public:
    QString categoryName, categoryNameEn, categoryNameJp;
    std::optional<std::vector<StickerGroupBase>> sGroups;
    std::optional<std::vector<StickerGroupBase>> couponList;
    QString GetTitle(int language) const;
    /// Coupon sets, then the ordinary sets; built on first read. An absent list counts as empty.
    const std::vector<StickerGroupBase>& AllGroup();
    BOOST_DESCRIBE_CLASS(IPStoreEventData, (), (categoryName, categoryNameEn, categoryNameJp, sGroups, couponList), (),
                         ())

private:
    std::optional<std::vector<StickerGroupBase>> allGroup; ///< built once, not JSON
};

class StickerCreditData {
public:
    int amount = 0;
    QString productName;
    int record = 0;
    bool IsFree = false;
    double CountDownTime = 0;
    StickerType stickerType = StickerType::LINE; ///< set by the user store, not JSON

    void SetRecordTime(qint64 utcTime, double countDownTime, bool isFree);
    /// Seconds left at `utcNow`, never below 0.
    double GetReminingTime(qint64 utcNow) const;
    BOOST_DESCRIBE_CLASS(StickerCreditData, (), (amount, productName, record, IsFree, CountDownTime), (), ())

private:
    qint64 recordTime = 0; ///< not JSON
};

class StickerAvatarPickerData {
public:
    StickerAvatarPickerData(std::shared_ptr<AvatarData> avatar, bool block)
        : avatarData(std::move(avatar)), isBlock(block)
    {}
    std::shared_ptr<AvatarData> avatarData;
    bool isBlock = false;
};
