#pragma once
// The catalogue of one sticker type split into tabs, as the sticker screens page through it: one
// tab per tag, in the order the catalogue first meets each tag, or a single tab of a licensed
// character's stickers in the order of its bundles. Expired stickers are in no tab.
#include "app/records/Catalogue.h"
#include "app/records/DefaultAvatars.h"
#include "app/ui/widgets/InputWidgets.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class StickerTabs {
public:
    /// The key of the licensed character's tab.
    static inline const QString IPStickerTag = QStringLiteral("IP");
    using TabList = std::pair<QString, std::vector<StickerData>>;

    void clear() { m_Tabs.clear(); }
    /// The tab "IP": the first sticker of each of `ip`'s bundles, its fixed slot set from the bundle.
    void buildIpTab(const std::vector<StickerData>& catalogue, const AvatarIpData& ip, qint64 now);
    /// One tab per tag of the catalogue's stickers; a sticker with two tags is in both. `owner`
    /// names the screen in the warning about each expired sticker.
    void buildTagTabs(const std::vector<StickerData>& catalogue, qint64 now, const char* owner);
    /// The tags of `tags` that have a tab, in that order.
    std::vector<TagData> tagsWithTabs(const std::vector<TagData>& tags) const;
    bool has(const QString& key) const;
    /// The stickers of tab `key`; an empty list when there is no such tab.
    const std::vector<StickerData>& listOf(const QString& key) const;
    /// Sticker `id` of tab `key`, or none.
    const StickerData* stickerIn(const QString& key, const QString& id) const;
    /// The first tab holding sticker `id` and the sticker's place in it.
    std::optional<std::pair<QString, int>> find(const QString& id) const;
    const std::vector<TabList>& tabs() const { return m_Tabs; }
    bool empty() const { return m_Tabs.empty(); }

    /// A bundle's position counted from 1; anything but a whole number stands for slot 1.
    static int fixedPosition(const QString& positions);

private:
    std::vector<StickerData>& listFor(const QString& key);
    std::vector<TabList> m_Tabs;
};

/// "LINE" or "GIF", as titles and cell suffixes name the types.
QString stickerTypeName(StickerType type);

/// The chip of a tag's tab, named "tag_" and the tag's id, labelled with the tag's name.
std::unique_ptr<UITagContent> makeTagContent(QObject* parent, QuibixApp* app, const TagData& tag,
                                             ToggleGroupState* group, std::function<void(UITagContent*)> onChange);

class QuibixApp;
/// Poses `sticker` on the stage with `avatarIds` and shows its picture in `picture`, hidden while
/// it is drawn.
QCoro::Task<> showStickerPreview(QuibixApp* app, PictureState* picture, StickerData sticker, QString avatarIds,
                                 bool defaultAvatar, StickerType type);

/// Raises a screen's loading flag for a scope, so that every way out, a cancellation included,
/// lowers it again.
class LoadingFlag {
public:
    explicit LoadingFlag(std::function<void(bool)> set) : m_Set(std::move(set)) { m_Set(true); }
    ~LoadingFlag() { m_Set(false); }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    std::function<void(bool)> m_Set;
};
