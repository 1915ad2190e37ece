#pragma once
// People the user is connected with, their avatar summaries, notifications and news with their
// read marks, and saved marks; plus the enumerations of notifications, saved marks and the
// greeting-card campaigns.
#include "app/records/ModelInterfaces.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>

enum class NotificationKind { Personal = 0, News = 1 };
enum class NotificationType {
    Normal = 0,
    StickerOrder = 1,
    Character = 2,
    Animation = 3,
    URL = 4,
    Avatar = 5,
    Shared = 6,
    Promotion = 7,
    Sticker = 8,
    Friend = 9,
    Gif = 10,
    MetaAvatarCompleted = 11,
    MetaAvatarProductionFail = 12,
    IpStore_StickerOrder = 13,
    IPSTORE_LINE_TAB = 15,
    IPSTORE_GIF_TAB = 16,
    IPSTORE_LINE_SET = 17,
    IPSTORE_GIF_SET = 18,
    IPSTORE_LINE_CATEGORY = 19,
    IPSTORE_GIF_CATEGORY = 20,
    CAMPAIGN_COMPLETED = 21,
    CAMPAIGN_PRODUCTION_FAIL = 22,
    CAMPAIGN_PROMO = 23,
};
enum class SavedType { Animation = 0, Character = 1, Avatar = 2 };
enum class ProgressStatus { EVENTFINISH = -1, UNPRODUCED = 1, UPLOADED = 2, PRODUCING = 3, SUCCESS = 4, FAIL = 5 };
enum class CampaignStatus { CreatableAndDownloadable = 1, Downloadable = 2, Ended = 3 };
BOOST_DESCRIBE_ENUM(NotificationKind, Personal, News)
BOOST_DESCRIBE_ENUM(NotificationType, Normal, StickerOrder, Character, Animation, URL, Avatar, Shared, Promotion,
                    Sticker, Friend, Gif, MetaAvatarCompleted, MetaAvatarProductionFail, IpStore_StickerOrder,
                    IPSTORE_LINE_TAB, IPSTORE_GIF_TAB, IPSTORE_LINE_SET, IPSTORE_GIF_SET, IPSTORE_LINE_CATEGORY,
                    IPSTORE_GIF_CATEGORY, CAMPAIGN_COMPLETED, CAMPAIGN_PRODUCTION_FAIL, CAMPAIGN_PROMO)
BOOST_DESCRIBE_ENUM(SavedType, Animation, Character, Avatar)
BOOST_DESCRIBE_ENUM(ProgressStatus, EVENTFINISH, UNPRODUCED, UPLOADED, PRODUCING, SUCCESS, FAIL)
BOOST_DESCRIBE_ENUM(CampaignStatus, CreatableAndDownloadable, Downloadable, Ended)

class FriendAvatarData;

class BaseFriendData {
public:
    virtual ~BaseFriendData() = default;
    QString memberId;
    QString name;
    QString thumbnailUrl;
    QString uid;
    QString updatedTime;
    bool sameBase(const BaseFriendData& o) const { return memberId == o.memberId && name == o.name && uid == o.uid; }
    bool operator==(const BaseFriendData& o) const { return sameBase(o); }
    BOOST_DESCRIBE_CLASS(BaseFriendData, (), (memberId, name, thumbnailUrl, uid, updatedTime), (), ())
};

class BaseFriendAvatarInfo {
public:
    QString id;
    QString thumbnailUrl;
    QString updatedTime;
    AvatarStatus status = AvatarStatus::NotScaned;
    BOOST_DESCRIBE_CLASS(BaseFriendAvatarInfo, (), (id, thumbnailUrl, updatedTime, status), (), ())
};

class FriendInfoData : public BaseFriendData {
public:
    /// Entries are shared objects: two lists are the same only when they hold the same entries.
    std::vector<std::shared_ptr<BaseFriendAvatarInfo>> avatarsInfo;
    std::vector<std::shared_ptr<BaseFriendAvatarInfo>> authAvatarInfos() const;
    bool HasSharedAvatar() const { return !authAvatarInfos().empty(); }
    bool operator==(const FriendInfoData& o) const { return sameBase(o) && avatarsInfo == o.avatarsInfo; }
    BOOST_DESCRIBE_CLASS(FriendInfoData, (BaseFriendData), (avatarsInfo), (), ())
};

class FriendData : public BaseFriendData {
public:
    QString vrcIdEncrypt;
    QString vrcPasswordEncrypt;
    std::vector<FriendAvatarData> avatars;

    FriendData();
    ~FriendData() override;
    FriendData(const FriendData&);
    FriendData& operator=(const FriendData&);

    std::vector<const FriendAvatarData*> authAvatars() const;
    bool HasSharedAvatar() const { return !authAvatars().empty(); }
    /// Deciphered with the avatar passphrase on first read; nothing (retried later) on failure.
    QString VrcId();
    QString VrcPassword();
    bool operator==(const FriendData& o) const;
    BOOST_DESCRIBE_CLASS(FriendData, (BaseFriendData), (vrcIdEncrypt, vrcPasswordEncrypt, avatars), (), ())

private:
    QString vrcId;       ///< deciphered cache, never written
    QString vrcPassword; ///< deciphered cache, never written
};

class NotificationData {
public:
    virtual ~NotificationData() = default;
    QString id;
    QString title;
    QString body;
    QString imageUrl;
    NotificationType type = NotificationType::Normal;
    QString info;
    qint64 createdTime = 0;
    QString updatedTime;
    NotificationKind kind = NotificationKind::Personal; ///< set by the subtype, not JSON

    /// The kind's name followed by the id: the name of the read mark.
    QString Identifer() const;
    bool IsRead() const;
    void SetIsRead(bool value) const;
    /// Newer first.
    static bool newerFirst(const NotificationData& a, const NotificationData& b)
    {
        return a.createdTime > b.createdTime;
    }
    BOOST_DESCRIBE_CLASS(NotificationData, (), (id, title, body, imageUrl, type, info, createdTime, updatedTime), (),
                         ())
};

class PersonalNotificationData : public NotificationData {
public:
    PersonalNotificationData() { kind = NotificationKind::Personal; }
    BOOST_DESCRIBE_CLASS(PersonalNotificationData, (NotificationData), (), (), ())
};

class NewsData : public NotificationData {
public:
    NewsData() { kind = NotificationKind::News; }
    BOOST_DESCRIBE_CLASS(NewsData, (NotificationData), (), (), ())
};

class SavedData {
public:
    QString savedId;
    SavedType type = SavedType::Animation;
    BOOST_DESCRIBE_CLASS(SavedData, (), (savedId, type), (), ())
};
