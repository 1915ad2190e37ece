// Avatars the server provides for sticker sets: licensed-character frames per sticker type,
// and the default candidates.
#include "app/net/API.h"
#include "app/net/API_IPStore.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"

#include <algorithm>

// Creates an empty list for a type not seen before, so callers can fill or clear it without a
// check. Use IpAvatars where a lookup must not add an entry.
std::vector<AvatarIpData>& UserDataSO::ipAvatarList(StickerType listType)
{
    return ipAvatars[listType];
}

// Null means that no list was ever created for the type. An empty list means that it was cleared,
// is being loaded, or brought nothing.
std::vector<AvatarIpData>* UserDataSO::IpAvatars(StickerType listType)
{
    const auto it = ipAvatars.find(listType);
    return it == ipAvatars.end() ? nullptr : &it->second;
}

QCoro::Task<> UserDataSO::GetIpAvatars()
{
    co_await reloadIpAvatars(StickerType::LINE);
}

QCoro::Task<> UserDataSO::GetGifIpAvatars()
{
    co_await reloadIpAvatars(StickerType::GIF);
}

// The list is emptied before the server is asked, so readers see no avatars while the answer is on
// its way, and still none if it fails. Errors are logged here and do not reach the caller.
QCoro::Task<> UserDataSO::reloadIpAvatars(StickerType listType)
{
    ipAvatarList(listType).clear();
    const int generation = m_SignInGeneration;
    try {
        auto answer = listType == StickerType::GIF ? co_await API::GetGifIpAvatars() : co_await API::GetIpAvatars();
        if (!answer || generation != m_SignInGeneration)
            co_return;
        // Ascending by orders, with ties left as the server sent them: 3, 1, 1 becomes 1, 1, 3.
        store::stableSort(*answer, [](const AvatarIpData& a, const AvatarIpData& b) { return a.orders < b.orders; });
        // Overlapping reloads each empty the list first; the last answer alone stands.
        std::vector<AvatarIpData>& list = ipAvatarList(listType);
        list.assign(std::make_move_iterator(answer->begin()), std::make_move_iterator(answer->end()));
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
}

// The earlier candidates stay in place when the answer is empty or the call fails.
QCoro::Task<> UserDataSO::UpdateStickerDefaultAvatars(bool /*force*/, std::shared_ptr<BaseApiCallback> baseApiCallback)
{
    try {
        auto answer = co_await API::GetStickerAvatars(std::move(baseApiCallback));
        if (answer)
            stickerDefaultAvatars = std::move(*answer);
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}
