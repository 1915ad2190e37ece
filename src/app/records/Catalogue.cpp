#include "app/records/Catalogue.h"

#include "app/records/JsonCodec.h"

#include <stdexcept>

QUIBIX_JSON_RECORD(TagData);
QUIBIX_JSON_RECORD(StickerData);
QUIBIX_JSON_RECORD(StickerBlocks);

namespace {
qint64 numericId(const QString& id)
{
    bool ok = false;
    const qint64 n = id.toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument("catalogue id is not a decimal number: " + id.toStdString());
    return n;
}

int compare(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The index patterns of the combinations: the main avatar stays first.
const std::vector<std::vector<int>> kCombination = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 1, 3, 2},
                                                    {0, 3, 2, 1}, {0, 2, 1, 3}, {0, 0, 0, 0}};
const std::vector<std::vector<int>> kCombinationIp = {{2, 3}, {3, 2}, {0, 0}};

QString idAt(const QStringList& ids, int index)
{
    return index < ids.size() ? ids[index] : ids.value(0);
}

void addOnce(QStringList& out, const QString& combination)
{
    if (!out.contains(combination))
        out.push_back(combination);
}
} // namespace

// The order compares instead of subtracting: the difference of two 32-bit values or of two
// ids can overflow an int.
int SortableData::CompareTo(const SortableData& other) const
{
    if (top != other.top)
        return top ? -1 : 1;
    if (orders != other.orders)
        return compare(orders, other.orders);
    return compare(numericId(id), numericId(other.id));
}

bool catalogueBefore(const SortableData& a, const SortableData& b)
{
    return a.CompareTo(b) < 0;
}

QString StickerData::GetBundleId(bool justParent) const
{
    return justParent && !referenceBundleId.isEmpty() ? referenceBundleId : bundleId;
}

bool StickerData::IsExpire(qint64 nowUtc) const
{
    return archive || nowUtc > endTime || startTime > nowUtc;
}

QString StickerData::GetPositionDefaultAvatarId(int position) const
{
    if (avatars)
        for (const auto& a : *avatars)
            if (a.position == position)
                return a.avatarId;
    return QStringLiteral("");
}

int StickerData::FreeSlots(int slotCount) const
{
    int free = slotCount;
    if (avatars)
        for (const auto& a : *avatars)
            if (a.position <= slotCount)
                --free;
    return std::max(free, 0);
}

QString StickerData::GenerateAvatarConbinations_Single(int slotCount, const QString& avatarId) const
{
    QStringList ids;
    for (int i = 0; i < FreeSlots(slotCount); ++i)
        ids.push_back(avatarId);
    return ids.isEmpty() ? QStringLiteral("") : ids.join(QLatin1Char(','));
}

QStringList StickerData::GenerateAvatarConbinations(int slotCount, const QStringList& avatarIds) const
{
    const int free = FreeSlots(slotCount);
    QStringList out;
    for (const auto& pattern : kCombination) {
        QStringList ids;
        for (int i = 0; i < free && i < static_cast<int>(pattern.size()); ++i)
            ids.push_back(idAt(avatarIds, pattern[i]));
        addOnce(out, ids.join(QLatin1Char(',')));
    }
    return out;
}

QStringList StickerData::GenerateAvatarConbinationsWithIp(int slotCount, const QStringList& avatarIds,
                                                          const QString& ipAvatarId, int ipPos) const
{
    if (ipPos <= 0)
        ipPos = 1;
    const int free = FreeSlots(slotCount);
    QStringList out;
    for (const auto& pattern : kCombinationIp) {
        QStringList ids;
        std::size_t next = 0;
        for (int j = 0; j < free && j < 4; ++j) {
            if (j == 0)
                ids.push_back(avatarIds.value(0));
            else if (j == ipPos)
                ids.push_back(ipAvatarId);
            else
                ids.push_back(next < pattern.size() ? idAt(avatarIds, pattern[next++]) : avatarIds.value(0));
        }
        addOnce(out, ids.join(QLatin1Char(',')));
    }
    return out;
}

const QStringList* StickerBlocks::StickerBundles()
{
    if (!stickerBundles && !stickers.isEmpty())
        stickerBundles = stickers.split(QLatin1Char(','));
    return stickerBundles ? &*stickerBundles : nullptr;
}
