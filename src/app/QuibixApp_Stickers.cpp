// The controller's checks for the sticker-set wizard: whether an order's avatars still belong to
// the user, and whether a sticker is blocked for a package.
#include "app/GameConst.h"
#include "app/QuibixApp.h"
#include "app/net/API_Friends.h"
#include "app/records/Avatars.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/Social.h"
#include "app/records/StickerOrders.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

namespace {
// Answers whether a sticker order can still be used, by looking ids up in the stored user and app
// data. IsStickerRecordVaild joins the two main checks, the sticker's catalogue first and then the
// avatars through IsAvatarValid, which can refresh friends' avatars over the network.
// CheckStickIsLocked is independent of them: it turns a type and credit amount into a package id
// with StickerPackageId and searches the block list for it.
template <typename List, typename IdOf> bool listed(const List& list, const QString& id, IdOf idOf)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& a) { return idOf(a) == id; });
}
} // namespace

QCoro::Task<bool> QuibixApp::IsAvatarValid(QStringList avatarIds, StickerType type, bool updateFriendAvatar)
{
    UserDataSO& user = UserData();
    for (const QString& id : avatarIds) {
        // Empty ids are skipped, not refused, so a list holding nothing else counts as valid.
        if (id.isEmpty())
            continue;
        if (updateFriendAvatar)
            for (const auto& friendInfo : user.FriendInfos())
                if (listed(friendInfo->avatarsInfo, id, [](const auto& info) { return info->id; })) {
                    // Awaited before the lookup below, so FriendAvatars is read after the refresh.
                    // Only the first friend listing this id is asked, and the break means the
                    // friend list is not walked further after the wait.
                    co_await user.UpdateFriendAvatars({RequestFriendData{friendInfo->memberId, QStringList{id}}});
                    break;
                }
        const auto recordId = [](const auto& a) { return a->id; };
        // Can be null for a type, hence the test before it is searched.
        const std::vector<AvatarIpData>* ip = user.IpAvatars(type);
        const bool valid = listed(user.VrcAvatars(), id, recordId) || listed(user.MetaAvatars(), id, recordId) ||
                           (ip && listed(*ip, id, [](const AvatarIpData& a) { return a.AvatarId(); })) ||
                           listed(user.FriendAvatars(), id, [](const auto& a) { return a->AvatarId(); });
        // One unknown id fails the whole order, and the ids after it are neither checked nor
        // refreshed.
        if (!valid)
            co_return false;
    }
    co_return true;
}

bool QuibixApp::IsStickerValid(const QString& stickerId, StickerType type) const
{
    // GIF has its own catalogue; every other type is looked up in the general one.
    const auto& catalogue = type == StickerType::GIF ? AppData().gifStickers : AppData().stickers;
    return listed(catalogue, stickerId, [](const StickerData& s) { return s.id; });
}

QCoro::Task<bool> QuibixApp::IsStickerRecordVaild(QString stickerId, StickerType type, QString avatarIds,
                                                  bool updateFriendAvatar)
{
    // The local checks come first, so an order that fails them causes no friend request.
    if (stickerId.isEmpty() || avatarIds.isEmpty() || !IsStickerValid(stickerId, type))
        co_return false;
    co_return co_await IsAvatarValid(avatarIds.split(QLatin1Char(',')), type, updateFriendAvatar);
}

QString QuibixApp::StickerPackageId(StickerType type, int creditType) const
{
    if (type == StickerType::LINE) {
        // The enumerator's name becomes the end of the id, after the prefix and a dot, so renaming
        // an enumerator changes the package id. A number with no enumerator gives null, and so an
        // empty id.
        const char* name = boost::describe::enum_to_string(static_cast<StickerCreditType>(creditType), nullptr);
        return name ? GameConst::LineProductPrefix + QLatin1Char('.') + QLatin1String(name) : QString();
    }
    const auto& credits = UserData().gifStickerCredit();
    // Types other than LINE are matched by credit amount, and the first match wins.
    const auto it = std::find_if(credits.begin(), credits.end(),
                                 [&](const StickerCreditData& c) { return c.amount == creditType; });
    return it == credits.end() ? QString() : it->productName;
}

bool QuibixApp::CheckStickIsLocked(StickerType type, int creditType, const QString& stickerBundle) const
{
    auto& blocks = AppData().stickerBlocks;
    const QString package = StickerPackageId(type, creditType);
    // With no block list or no known package, the sticker counts as not locked.
    if (!blocks || package.isEmpty())
        return false;
    // The search goes on after an entry whose bundles are null or lack this one, so several
    // entries may share a package id.
    for (StickerBlocks& b : *blocks)
        if (b.productId == package)
            if (const QStringList* bundles = b.StickerBundles(); bundles && bundles->contains(stickerBundle))
                return true;
    return false;
}
