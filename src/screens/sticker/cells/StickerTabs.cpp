/*
 * Sorts a sticker catalogue into keyed lists, kept in the order they were created, and looks
 * stickers up by tab and id. The build methods append to what is there, so clear() has to come
 * before a rebuild; pointers and references from earlier lookups end with it. Free functions
 * beside the class make a tag's chip and show a posed sticker's picture.
 */
#include "screens/sticker/cells/StickerTabs.h"

#include "app/QuibixApp.h"

#include <QDebug>

#include <algorithm>

const StickerData* StickerTabs::stickerIn(const QString& key, const QString& id) const
{
    const std::vector<StickerData>& list = listOf(key);
    const auto found = std::ranges::find(list, id, &StickerData::id);
    // Points into the tab's own list, so it holds until that list changes.
    return found == list.end() ? nullptr : &*found;
}

QString stickerTypeName(StickerType type)
{
    return type == StickerType::GIF ? QStringLiteral("GIF") : QStringLiteral("LINE");
}

int StickerTabs::fixedPosition(const QString& positions)
{
    bool whole = false;
    const int n = positions.toInt(&whole);
    // "3" gives 2 and "1" gives 0, while "1,3" does not parse and gives 1, the second slot counted
    // from 0.
    return whole ? n - 1 : 1;
}

std::vector<StickerData>& StickerTabs::listFor(const QString& key)
{
    const auto found = std::ranges::find(m_Tabs, key, &TabList::first);
    if (found != m_Tabs.end())
        return found->second;
    // Adding a tab can move the others, so a reference from an earlier call must not be used after
    // this one.
    return m_Tabs.emplace_back(key, std::vector<StickerData>{}).second;
}

const std::vector<StickerData>& StickerTabs::listOf(const QString& key) const
{
    // Static, so the reference returned for an unknown key outlives the call.
    static const std::vector<StickerData> none;
    const auto found = std::ranges::find(m_Tabs, key, &TabList::first);
    return found != m_Tabs.end() ? found->second : none;
}

bool StickerTabs::has(const QString& key) const
{
    return std::ranges::find(m_Tabs, key, &TabList::first) != m_Tabs.end();
}

std::optional<std::pair<QString, int>> StickerTabs::find(const QString& id) const
{
    for (const auto& [key, list] : m_Tabs) {
        const auto at = std::ranges::find(list, id, &StickerData::id);
        if (at != list.end())
            return std::pair{key, int(at - list.begin())};
    }
    return std::nullopt;
}

void StickerTabs::buildIpTab(const std::vector<StickerData>& catalogue, const AvatarIpData& ip, qint64 now)
{
    // Created before the loop, so the tab exists even when no bundle yields a sticker.
    std::vector<StickerData>& list = listFor(IPStickerTag);
    for (const auto& bundle : ip.bundles.value_or(std::vector<AvatarIpData::IpBundleInfo>{})) {
        const auto found = std::ranges::find_if(
            catalogue, [&](const StickerData& s) { return s.GetBundleId(false) == bundle.bundleId; });
        if (found == catalogue.end() || found->IsExpire(now))
            continue;
        // The slot is set on a copy; the catalogue entry keeps its own.
        StickerData sticker = *found;
        sticker.IpFixedPos = fixedPosition(bundle.positions);
        list.push_back(std::move(sticker));
    }
}

void StickerTabs::buildTagTabs(const std::vector<StickerData>& catalogue, qint64 now, const char* owner)
{
    // Sticker A tagged x and y, then B tagged y, give tab x with A and tab y with A and B. A
    // sticker without tags lands in no tab.
    for (const StickerData& sticker : catalogue) {
        if (sticker.IsExpire(now)) {
            qWarning().noquote() << owner << ":" << sticker.bundleId << "is Expire";
            continue;
        }
        for (const QString& tag : sticker.tags.value_or(QStringList{}))
            listFor(tag).push_back(sticker);
    }
}

std::vector<TagData> StickerTabs::tagsWithTabs(const std::vector<TagData>& tags) const
{
    std::vector<TagData> out;
    for (const TagData& tag : tags)
        if (has(tag.id))
            out.push_back(tag);
    return out;
}

std::unique_ptr<UITagContent> makeTagContent(QObject* parent, QuibixApp* app, const TagData& tag,
                                             ToggleGroupState* group, std::function<void(UITagContent*)> onChange)
{
    auto content = std::make_unique<UITagContent>(parent);
    content->setObjectName(QStringLiteral("tag_") + tag.id);
    content->Init(app, tag, group, std::move(onChange), LocalizedResType::tag_sticker);
    content->setEnabled(true);
    return content;
}

QCoro::Task<> showStickerPreview(QuibixApp* app, PictureState* picture, StickerData sticker, QString avatarIds,
                                 bool defaultAvatar, StickerType type)
{
    picture->setVisible(false);
    // The stage is changed before the capture starts. If either step throws, the picture stays
    // hidden, as the line that shows it is not reached.
    co_await app->ChangeStickerPreview(sticker, avatarIds, defaultAvatar, type);
    picture->setTexture(co_await app->CaptureStickerThumbnail(sticker, avatarIds, type));
    picture->setVisible(true);
}
