#pragma once
// The hair and clothes items that dress selfie avatars, and the signed URLs of their files.
#include "app/records/IThumbnailData.h"
#include "app/records/ModelInterfaces.h"

#include <boost/describe/class.hpp>

/// The wire form of one item, in the catalogue and among an avatar's chosen items.
class AvatarAppearancesData {
public:
    int id = 0;
    QString appearanceCode;
    int type = 0;
    QString desplayName;
    int gender = 0;
    QString thumbnailUrl;
    QString updatedTime;
    QString createdTime;
    bool archive = false;
    /// Items are the same item when their ids are.
    bool operator==(const AvatarAppearancesData& o) const { return id == o.id; }
    BOOST_DESCRIBE_CLASS(AvatarAppearancesData, (),
                         (id, appearanceCode, type, desplayName, gender, thumbnailUrl, updatedTime, createdTime,
                          archive),
                         (), ())
};

/// The device's catalogue entry, made by the user store from a wire item.
class AvatarAppearanceData : public IThumbnailData {
public:
    int id = 0;
    QString code;
    int type = 0;
    QString desplayName;
    int gender = 0;
    QString updatedTime;
    QString createdTime;
    bool archive = false;
    /// The code of the avatar's own haircut that the back end generated with it.
    static bool isGenerated(const QString& code) { return code == QLatin1String("generated"); }
    /// The shared haircut texture (type 1) or outfit archive (type 2); empty for another type.
    QString FilePath() const;
    /// Downloads the shared file when it is missing or stale (not for "generated"); answers
    /// whether it is there now.
    QCoro::Task<bool> IsFileDownloaded();
    /// Downloads the haircut fitted to `avatar` when it is missing or stale; false for an item
    /// that is no haircut.
    QCoro::Task<bool> IsHairModelDownloaded(std::shared_ptr<IAvatarMetaData> avatar);
    /// The cached thumbnail; a signed address is asked for only when the cache is missing or stale.
    QCoro::Task<QImage> LoadThumbnail() override;
};

class AppearanceUrlData {
public:
    QString code;
    QString appearanceUrl;
    BOOST_DESCRIBE_CLASS(AppearanceUrlData, (), (code, appearanceUrl), (), ())
};

class AppearanceThumbnailUrlData {
public:
    QString code;
    QString thumbnailUrl;
    BOOST_DESCRIBE_CLASS(AppearanceThumbnailUrlData, (), (code, thumbnailUrl), (), ())
};

/// The code of the first item of `type` among `items`, or "".
QString appearanceCodeOf(const std::optional<std::vector<AvatarAppearancesData>>& items, APPEARANCE_TYPE type);

template <> struct std::hash<AvatarAppearancesData> {
    std::size_t operator()(const AvatarAppearancesData& a) const noexcept { return std::hash<int>()(a.id); }
};
