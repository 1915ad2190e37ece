// The catalogues that screens pick from: AR resources with their three defaults, sticker tags,
// the LINE and GIF sticker catalogues, the block list and the licensed-character tags.
#include "app/AppLogger.h"
#include "app/net/API.h"
#include "app/net/API_Notifications.h"
#include "app/net/API_Resources.h"
#include "app/net/API_Stickers.h"
#include "app/store/AppDataSO.h"
#include "app/store/StoreSupport.h"

#include <QNetworkInformation>

#include <algorithm>

namespace {
template <typename T> void sortCatalogue(std::optional<std::vector<T>>& list)
{
    if (list)
        store::stableSort(*list, [](const T& a, const T& b) { return catalogueBefore(a, b); });
}

/// Takes the answer's list when it carries one; a list it leaves out keeps the stored one.
template <typename T> void keepUnlessAbsent(std::optional<T>& stored, std::optional<T>& answered)
{
    // An empty list that is present still replaces the stored one; only an absent list is skipped.
    if (answered)
        stored = std::move(answered);
}

// The list must not be empty, since front() is the fallback for an unknown id; callers check this
// first. The result is a copy, so it survives later changes to the list.
template <typename T> std::optional<T> pick(const std::vector<T>& list, const QString& bundleId)
{
    const auto it = std::ranges::find(list, bundleId, &T::bundleId);
    return it != list.end() ? *it : list.front();
}

bool online()
{
    return !QNetworkInformation::instance() ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}
} // namespace

// Uses the given resource, or asks the server when there is none. The lists are stored before the
// checks further down, so a throw from those leaves the new lists in place.
QCoro::Task<> AppDataSO::UpdateARVideoResource(bool /*force*/, std::optional<GetResourcesARVideoResponse> resource)
{
    if (!resource) {
        resource = co_await API::GetAppDataARVideo();
        if (!resource)
            throw store::NoAnswer("no AR resources");
    }
    keepUnlessAbsent(animationTags, resource->animationTags);
    keepUnlessAbsent(animations, resource->animations);
    keepUnlessAbsent(characterTags, resource->characterTags);
    keepUnlessAbsent(characters, resource->characters);
    keepUnlessAbsent(music, resource->music);
    keepUnlessAbsent(backgrounds, resource->backgrounds);
    keepUnlessAbsent(watermarks, resource->waterMarks);
    // A sort that throws is only logged: the lists after it keep the order they came in, and the
    // defaults are still chosen.
    try {
        sortCatalogue(characterTags);
        sortCatalogue(animationTags);
        sortCatalogue(characters);
        sortCatalogue(animations);
        sortCatalogue(music);
        sortCatalogue(backgrounds);
        sortCatalogue(watermarks);
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Sort Sticker Tags Failed: ") + QString::fromUtf8(e.what()));
    }
    // Tests the stored list, so an answer without motions passes if an earlier one brought some.
    if (!animations || animations->empty())
        throw std::runtime_error("the AR resources hold no motion");
    // Chosen after sorting, so that when the id is missing the fallback is the first motion in
    // catalogue order.
    AvatarDefaultAnimation = pick(*animations, QStringLiteral("idle"));
    DefaultAnimation = pick(*animations, QStringLiteral("look_around"));
    if (!characters || characters->empty())
        throw std::runtime_error("the AR resources hold no character");
    defaultPreviewCaracter = pick(*characters, QStringLiteral("kestra_bill"));
}

QCoro::Task<> AppDataSO::UpdateStickerTags(bool /*force*/)
{
    auto res = co_await API::GetAppDataStickerTags();
    if (!res)
        throw store::NoAnswer("no sticker tags");
    keepUnlessAbsent(stickerTags, res->stickerTag);
    // Starts an empty set, dropping ids of tags that are gone. It is refilled from the stored
    // list, which may be the earlier one if the answer carried none.
    stickerTagsHash.emplace();
    if (stickerTags)
        for (const TagData& tag : *stickerTags)
            stickerTagsHash->insert(tag.id);
    try {
        sortCatalogue(stickerTags);
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Sort Sticker Tags Failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> AppDataSO::UpdateLineSticker(bool /*force*/)
{
    // Replaced only once a new list has come: an unfinished order holds records of it.
    auto res = co_await API::GetAppDataStickers();
    if (!res)
        throw store::NoAnswer("no LINE stickers");
    // Reached only with an answer in hand; without one the throw above leaves the old stickers
    // untouched.
    stickers = std::move(res->stickers);
    store::stableSort(stickers, catalogueBefore);
}

QCoro::Task<> AppDataSO::UpdateGifSticker(bool /*force*/)
{
    auto list = co_await API::GetGifStickerDataByGif();
    // Unlike the LINE stickers, a missing answer is no error here: the earlier GIF stickers stay
    // and the caller is not told.
    if (!list)
        co_return;
    gifStickers = std::move(*list);
    store::stableSort(gifStickers, catalogueBefore);
}

QCoro::Task<> AppDataSO::UpdateStickerBlackUnits()
{
    auto res = co_await API::GetStickerBlackList();
    // Taken as it comes, without keepUnlessAbsent; only a missing answer keeps the earlier block
    // list.
    if (res)
        stickerBlocks = std::move(res->stickerBlock);
}

QCoro::Task<> AppDataSO::UpdateIPTags()
{
    // Offline, the earlier tags stay and no request is made.
    if (!online())
        co_return;
    try {
        auto res = co_await API::GetIPTagsData();
        if (res)
            ipTags = std::move(res->celebrityTag);
    } catch (...) {
        // Logged and not passed on, so a caller cannot tell a failed update from a successful one.
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
}

bool AppDataSO::CheckStickerTagsExist(const std::optional<QStringList>& slist) const
{
    if (!slist || !stickerTagsHash)
        return false;
    // One known id is enough: ["a", "b"] passes when only "b" is in the set. An empty list gives
    // false.
    return std::ranges::any_of(*slist, [&](const QString& id) { return stickerTagsHash->contains(id); });
}

// Creates an empty list on first use, so there is always one to refer to. Changes made through the
// reference change the store itself.
std::vector<WatermarkData>& AppDataSO::Watermarks()
{
    if (!watermarks)
        watermarks.emplace();
    return *watermarks;
}
