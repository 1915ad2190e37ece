#pragma once
// The content catalogue's shared base and order, tags, the animated sticker record with its
// avatar-combination texts, and the sticker block list.
#include "app/records/ModelInterfaces.h"

#include <QStringList>

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

/// Base of the catalogue records: one display order for all of them.
class SortableData {
public:
    virtual ~SortableData() = default;
    QString id;
    bool top = false;
    int orders = 0;
    QString createdTime;
    QString updatedTime;

    /// Negative when this comes first: pinned first, then smaller `orders`, then smaller numeric
    /// id. Throws std::invalid_argument when an id is not a decimal number.
    virtual int CompareTo(const SortableData& other) const;
    BOOST_DESCRIBE_CLASS(SortableData, (), (id, top, orders, createdTime, updatedTime), (), ())
};

/// Whether `a` comes before `b` in the catalogue order (for std::sort).
bool catalogueBefore(const SortableData& a, const SortableData& b);

class TagData : public SortableData {
public:
    QString name;
    BOOST_DESCRIBE_CLASS(TagData, (SortableData), (name), (), ())
};

class StickerData : public SortableData {
public:
    struct IpPostionInfo {
        QString avatarId;
        int position = 0;
        BOOST_DESCRIBE_CLASS(IpPostionInfo, (), (avatarId, position), (), ())
    };

    std::optional<QStringList> tags;
    QString bundleId;
    QString name;
    QString thumbnailUrl;
    bool promote = false;
    qint64 startTime = 0;
    qint64 endTime = 0;
    bool archive = false;
    QString referenceBundleId;
    std::optional<std::vector<IpPostionInfo>> avatars;
    int IpFixedPos = 1; ///< on the device only
    QString suffix;     ///< on the device only

    /// The template bundle with `justParent`, else the sticker's own bundle.
    QString GetBundleId(bool justParent) const;
    bool IsExpire(qint64 nowUtc) const;
    QString GetPositionDefaultAvatarId(int position) const;

    /// Slots left for the chosen avatars in a template of `slotCount` slots.
    int FreeSlots(int slotCount) const;
    /// The combination texts for a template of `slotCount` slots (see the order Part).
    QString GenerateAvatarConbinations_Single(int slotCount, const QString& avatarId) const;
    QStringList GenerateAvatarConbinations(int slotCount, const QStringList& avatarIds) const;
    QStringList GenerateAvatarConbinationsWithIp(int slotCount, const QStringList& avatarIds, const QString& ipAvatarId,
                                                 int ipPos) const;

    BOOST_DESCRIBE_CLASS(StickerData, (SortableData),
                         (tags, bundleId, name, thumbnailUrl, promote, startTime, endTime, archive, referenceBundleId,
                          avatars),
                         (), ())
};

class StickerBlocks {
public:
    int iapProductId = 0;
    QString productId;
    QString stickers;

    /// `stickers` split at ",", empty pieces kept; nothing while `stickers` is empty.
    const QStringList* StickerBundles();

private:
    std::optional<QStringList> stickerBundles; ///< on the device only
public:
    BOOST_DESCRIBE_CLASS(StickerBlocks, (), (iapProductId, productId, stickers), (), ())
};
