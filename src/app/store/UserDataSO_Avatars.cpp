// The user's own avatars as the back end lists them, their typed views, and the main avatar.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Avatars.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Filters a list and keeps its order; the result shares ownership of the same avatar objects. The
// cast is not checked at run time, so the predicate, or the type of the source list, must
// guarantee that each kept element really is a T.
template <typename T, typename From, typename Keep>
std::vector<std::shared_ptr<T>> keep(const std::vector<std::shared_ptr<From>>& from, Keep keepIt)
{
    std::vector<std::shared_ptr<T>> out;
    for (const auto& a : from)
        if (keepIt(*a))
            out.push_back(std::static_pointer_cast<T>(a));
    return out;
}

// Relies on the order of the enum: every status above NotScaned counts, including those beyond
// Scaned.
bool scanned(const AvatarData& a)
{
    return a.status > AvatarStatus::NotScaned;
}

// Order matters in this comparison, so the same records in another sequence count as a changed
// list.
bool sameList(const std::vector<RemoteAvatarData>& a, const std::vector<RemoteAvatarData>& b)
{
    return a == b;
}
} // namespace

// Builds a new list from remoteAvatars on each call, and the typed views below start from it. Code
// that needs iterators or front() must first keep the list in a local variable.
std::vector<std::shared_ptr<AvatarData>> UserDataSO::AllAvatarDatas()
{
    std::vector<std::shared_ptr<AvatarData>> out;
    out.reserve(remoteAvatars.size());
    for (RemoteAvatarData& r : remoteAvatars)
        out.push_back(r.GetAvatarData());
    return out;
}

std::vector<std::shared_ptr<AvatarData>> UserDataSO::AllScannedAvatarDatas()
{
    return keep<AvatarData>(AllAvatarDatas(), scanned);
}

// The type test is what makes the unchecked cast in keep valid.
std::vector<std::shared_ptr<MetaAvatarData>> UserDataSO::MetaAvatars()
{
    return keep<MetaAvatarData>(AllAvatarDatas(),
                                [](const AvatarData& a) { return a.GetAvatarType() == AvatarType::MetaPerson; });
}

std::vector<std::shared_ptr<MetaAvatarData>> UserDataSO::ScannedMetaAvatars()
{
    return keep<MetaAvatarData>(MetaAvatars(), scanned);
}

std::vector<std::shared_ptr<VrcAvatarData>> UserDataSO::VrcAvatars()
{
    return keep<VrcAvatarData>(AllAvatarDatas(),
                               [](const AvatarData& a) { return a.GetAvatarType() == AvatarType::Vrc; });
}

std::vector<std::shared_ptr<VrcAvatarData>> UserDataSO::ScannedVrcAvatars()
{
    return keep<VrcAvatarData>(VrcAvatars(), scanned);
}

std::vector<std::shared_ptr<VrcAvatarData>> UserDataSO::ValidVrcAvatars()
{
    return keep<VrcAvatarData>(VrcAvatars(), [](const AvatarData& a) { return a.IsValid(); });
}

// Stricter than ValidVrcAvatars: besides being valid, the status must lie above Scaned, so a valid
// meta avatar exactly at Scaned is left out.
std::vector<std::shared_ptr<MetaAvatarData>> UserDataSO::ValidMetaAvatars()
{
    return keep<MetaAvatarData>(MetaAvatars(),
                                [](const AvatarData& a) { return a.IsValid() && a.status > AvatarStatus::Scaned; });
}

bool UserDataSO::HasAvatar()
{
    return !AllAvatarDatas().empty();
}

bool UserDataSO::HasValidAvatar()
{
    return !ValidVrcAvatars().empty() || !ValidMetaAvatars().empty();
}

bool UserDataSO::HasScannedAvatar()
{
    return !AllScannedAvatarDatas().empty();
}

bool UserDataSO::HasVrcAvatar()
{
    return !VrcAvatars().empty();
}

bool UserDataSO::HasScannedVrcAvatar()
{
    // Held in a local so that the list is built once, and tested for emptiness first because
    // front() on an empty vector is undefined. The first Vrc avatar decides here, the last one in
    // IsLastAvatarScanned.
    const auto vrc = VrcAvatars();
    return !vrc.empty() && scanned(*vrc.front());
}

bool UserDataSO::IsLastAvatarScanned()
{
    const auto vrc = VrcAvatars();
    return !vrc.empty() && scanned(*vrc.back());
}

// The private avatar may be of any type, but without at least one Vrc avatar the answer is false.
bool UserDataSO::HasPrivateAvatar()
{
    return HasVrcAvatar() && std::ranges::any_of(AllAvatarDatas(), [](const auto& a) {
               return a->authStatus == AvatarAuthStatus::Private;
           });
}

bool UserDataSO::HasAuthAvatar()
{
    return HasVrcAvatar() && std::ranges::any_of(AllAvatarDatas(), [](const auto& a) {
               return a->authStatus == AvatarAuthStatus::Authorization;
           });
}

bool UserDataSO::HasMetaAvatar()
{
    return !MetaAvatars().empty();
}

// Returns a stored id as it is, without looking it up in the list. Otherwise it picks the last
// scanned avatar that has an id, without storing the choice as MainMenuAvatar does.
QString UserDataSO::MainMenuAvatarId()
{
    if (!mainMenuAvatarId.isEmpty())
        return mainMenuAvatarId;
    // A record without an id is never the main avatar.
    const auto all = AllScannedAvatarDatas();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (!(*it)->id.isEmpty())
            return (*it)->id;
    return QStringLiteral("");
}

// Looks for the stored id among all avatars, scanned or not, and falls back to the last scanned
// one with an id. Null means that neither search found one.
std::shared_ptr<AvatarData> UserDataSO::MainMenuAvatar()
{
    const auto all = AllAvatarDatas();
    if (!mainMenuAvatarId.isEmpty()) {
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->id == mainMenuAvatarId)
                return *it;
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (scanned(**it) && !(*it)->id.isEmpty()) {
            // The fallback is remembered, so this method and MainMenuAvatarId agree from now on
            // and a stored id that is no longer listed gets replaced.
            mainMenuAvatarId = (*it)->id;
            return *it;
        }
    }
    return nullptr;
}

// Replaces the record with the same id in place, or appends a new one. Appending puts it last,
// where the backward searches for the main avatar look first.
void UserDataSO::UpdateRemoteAvatarDatas(const std::optional<RemoteAvatarData>& remoteAvatarData)
{
    if (!remoteAvatarData)
        return;
    for (RemoteAvatarData& r : remoteAvatars) {
        if (r.id == remoteAvatarData->id) {
            r = *remoteAvatarData;
            return;
        }
    }
    remoteAvatars.push_back(*remoteAvatarData);
}

// True means that the list changed and was taken over. False covers a missing answer, an identical
// list and a sign-in change during the request; in those cases nothing is stored and no event is
// raised.
QCoro::Task<bool> UserDataSO::UpdateAvatars(bool callEvt, std::shared_ptr<BaseApiCallback> baseApiCallback)
{
    // Remembered before the wait: if the generation differs afterwards, the answer belongs to an
    // earlier sign-in and must not be stored.
    const int generation = m_SignInGeneration;
    auto answer = co_await API::GetUserAvatar(std::move(baseApiCallback));
    if (!answer || generation != m_SignInGeneration || sameList(*answer, remoteAvatars))
        co_return false;
    remoteAvatars = std::move(*answer);
    bool inProduction = false;
    // The loop runs over its own list of shared pointers, so it stays valid even if remoteAvatars
    // changes during an await.
    for (const auto& meta : MetaAvatars()) {
        if (meta->status != AvatarStatus::NotScaned || meta->metaAvatarId.isEmpty())
            continue;
        inProduction = true;
        co_await UpdateMetaAvatarStatus(meta);
    }
    if (inProduction)
        co_await UpdateAllMetaAvatarStatus(callEvt);
    // Raised last, so listeners read the list after the meta statuses have been refreshed.
    if (callEvt)
        controller().userAvatarUpdateEvent.raise();
    co_return true;
}

// Refreshes a single record and raises no event itself. A refusal with an error body is logged and
// gives false; other exceptions reach the caller.
QCoro::Task<bool> UserDataSO::UpdateAvatarFromId(QString avatarId)
{
    std::optional<RemoteAvatarData> answer;
    try {
        answer = co_await API::GetUserAvatarFromId(avatarId);
    } catch (...) {
        if (!store::errorBodyOf(std::current_exception()))
            throw;
        store::log(LogLevel::CRITICAL, std::current_exception());
        co_return false;
    }
    if (!answer)
        co_return false;
    UpdateRemoteAvatarDatas(answer);
    co_return true;
}

QCoro::Task<std::shared_ptr<VrcAvatarData>> UserDataSO::AddAvatar(bool callEvt, QString relationId,
                                                                  QString qrCodeString)
{
    if (relationId.isEmpty() || qrCodeString.isEmpty())
        throw std::invalid_argument("relationId and qrCodeString can not be null.");
    if (!co_await API::PostUserAvatar(relationId, qrCodeString))
        throw store::NoAnswer("the scan slot was not registered");
    // The result is ignored because false can also mean an unchanged list; the search below
    // decides whether the slot is there.
    co_await UpdateAvatars(callEvt);
    // The slot just registered, not merely the last scanned avatar.
    const auto vrc = VrcAvatars();
    // Searching from the back returns the last listed slot if several share the relation id.
    // Entries without an id are passed over.
    for (auto it = vrc.rbegin(); it != vrc.rend(); ++it)
        if ((*it)->relationId == relationId && !(*it)->id.isEmpty())
            co_return *it;
    throw std::runtime_error("the new scan slot is not among the avatars");
}

// Refreshes the list and reports whether the id is absent from the Vrc avatars. An exception
// counts as not deleted.
QCoro::Task<bool> UserDataSO::CheckAvatarDeleted(QString avatarId)
{
    try {
        co_await UpdateAvatars(true);
        const auto vrc = VrcAvatars();
        const bool found = std::ranges::any_of(vrc, [&](const auto& a) { return a->id == avatarId; });
        // Cleared whether or not the avatar was found, so the next MainMenuAvatar call chooses
        // again from the current list. If the refresh throws, the stored id is kept.
        mainMenuAvatarId = QString();
        co_return !found;
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
        co_return false;
    }
}
