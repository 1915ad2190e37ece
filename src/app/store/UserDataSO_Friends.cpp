// Sharing the user's avatars under permissions, the friend list and its cache rule, the
// friends' shared avatars, and invitations.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Friends.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"

namespace {
/// The display text of the error body, or the body itself.
QString refusalText(const QString& body)
{
    // Reading the body can throw when it is not in the expected form. The raw body is then shown,
    // so a refusal never turns into a second exception here.
    try {
        return store::messageOrText(body);
    } catch (...) {
        return body;
    }
}
} // namespace

// True requires both steps: the back end accepted the permission, and the avatar was read again so
// that the local record shows it. Exceptions from either step are logged and give false.
QCoro::Task<bool> UserDataSO::SaveAvatarAuth(QString avatarId, AvatarAuthStatus authStatus,
                                             std::optional<QStringList> authMemberIds)
{
    try {
        if (!co_await API::PutAvatarAuth(avatarId, authStatus, authMemberIds))
            co_return false;
        co_return co_await UpdateAvatarFromId(avatarId);
    } catch (...) {
        store::logWithServerMessage(std::current_exception());
    }
    co_return false;
}

// Sends the permissions one after another in map order and stops at the first refusal. If the
// second of three is refused, the first has already been accepted and the third is never sent.
QCoro::Task<bool> UserDataSO::SaveAvatarsAuth(OrderedMap<TempAvatarAuthData> avatarAuthDatas)
{
    try {
        for (const auto& [avatarId, auth] : avatarAuthDatas)
            if (!co_await API::PutAvatarAuth(avatarId, auth.avatarAuthStatus, auth.authMemberIds()))
                co_return false;
        // One refresh after the loop serves all changed avatars, without the update event. Its
        // result is ignored because false can also mean that the list did not change.
        co_await UpdateAvatars(false);
        co_return true;
    } catch (...) {
        store::logWithServerMessage(std::current_exception());
    }
    co_return false;
}

// A non-empty list serves as the cache and is returned to without a request unless forceUpdate is
// set. An empty list is never treated as cached, so a user without friends causes a request on
// each call.
QCoro::Task<> UserDataSO::UpdateFriendInfos(bool includeAvatarInfo, bool forceUpdate)
{
    if (!forceUpdate && !friendInfos.empty())
        co_return;
    const int generation = m_SignInGeneration;
    try {
        auto res =
            includeAvatarInfo ? co_await API::GetUserFriendAvatarInfoData() : co_await API::GetUserFriendInfoData();
        // The old list is cleared only once a usable answer for the same sign-in is there, so a
        // failed request leaves the friends on screen.
        if (res && res->friend_ && generation == m_SignInGeneration) {
            friendInfos.clear();
            for (FriendInfoData& f : *res->friend_)
                friendInfos.push_back(std::make_shared<FriendInfoData>(std::move(f)));
        }
    } catch (...) {
        store::logWithServerMessage(std::current_exception());
    }
}

// Replaces the friends and merges the avatars they share into authAvatars, where each avatar
// points back to its owner.
QCoro::Task<> UserDataSO::UpdateFriendAvatars(std::vector<RequestFriendData> memberIds)
{
    const int generation = m_SignInGeneration;
    try {
        auto res = co_await API::GetUserFriendDetailData(std::move(memberIds));
        if (!res || !res->friends || generation != m_SignInGeneration)
            co_return;
        friends.clear();
        for (FriendData& f : *res->friends)
            friends.push_back(std::make_shared<FriendData>(std::move(f)));
        for (const auto& owner : friends) {
            // The avatars hold a plain pointer to their owner, and friends is cleared on the next
            // update. Keeping the owner here as well prevents avatars still in authAvatars from
            // pointing at a destroyed one.
            m_FriendOwners.push_back(owner);
            for (const FriendAvatarData* shared : owner->authAvatars()) {
                // Copied because setting the owner changes the avatar, while the original is
                // reached through a const pointer into the friend's data.
                auto avatar = std::make_shared<FriendAvatarData>(*shared);
                avatar->SetOwner(owner.get());
                auto held = std::ranges::find_if(authAvatars, [&](const auto& a) { return a->id == avatar->id; });
                if (held != authAvatars.end())
                    *held = std::move(avatar);
                else
                    authAvatars.push_back(std::move(avatar));
            }
        }
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}

// Takes over the invited friends when an answer arrives for the same sign-in; otherwise the
// current list stays, and failures are just logged.
QCoro::Task<> UserDataSO::UpdateInviteFriends()
{
    const int generation = m_SignInGeneration;
    try {
        auto res = co_await API::GetUserInviteFriendData();
        if (res && res->friends && generation == m_SignInGeneration)
            inviteFriends = std::move(*res->friends);
    } catch (...) {
        store::logWithServerMessage(std::current_exception());
    }
}

// Asks whether an invitation is waiting and, if so, offers to open the friend list. A refusal with
// an error body ends quietly in the log, while other exceptions and a missing answer reach the
// caller.
QCoro::Task<> UserDataSO::CheckNotifyFriendInvite()
{
    std::optional<GetFriendInvitesResponse> res;
    try {
        res = co_await API::GetUserFriendInvitesData();
    } catch (...) {
        if (!store::errorBodyOf(std::current_exception()))
            throw;
        store::log(LogLevel::CRITICAL, std::current_exception());
        co_return;
    }
    if (!res)
        throw store::NoAnswer("the invitation check got no answer");
    if (!res->isInvite)
        co_return;
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_HasFriendInvite_Title();
    dialog.description = TextConst::Dialog_HasFriendInvite_Description();
    dialog.buttonYesText = TextConst::Dialog_HasFriendInvite_Confirm();
    QuibixApp* owner = app;
    dialog.onYes = [owner] {
        owner->jumpToPanel(UIPanelType::UIFriendListPanel, true, false, UIParams{QStringLiteral("0")});
        owner->firebaseManager().LogEvent(FirebaseConst::Event_FriendListPanel_Click, QStringLiteral("content"),
                                          FirebaseConst::Value_FriendListPanel_NotifyFriendInvite);
    };
    controller().OpenDialog(dialog, false);
}

// An empty string means success; any other result is text for the user. AgreeFriendInvite follows
// the same convention.
QCoro::Task<QString> UserDataSO::InviteFriend(QString otherUid)
{
    std::optional<QString> errorBody;
    try {
        if (co_await API::PostUserFriendData(otherUid))
            co_return QStringLiteral("");
        co_return TextConst::Error_NetworkNotReachable();
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    co_return refusalText(*errorBody);
}

QCoro::Task<QString> UserDataSO::AgreeFriendInvite(QString inviter, std::optional<QStringList> authAvatarIds)
{
    std::optional<QString> errorBody;
    try {
        if (!co_await API::PutUserFriend(inviter, authAvatarIds))
            co_return TextConst::Error_NetworkNotReachable();
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    // The refreshes stay outside the try, so a failure in them is not reported as a refusal of an
    // invitation that was already accepted.
    if (errorBody)
        co_return refusalText(*errorBody);
    co_await UpdateAvatars(true);
    // Forced, because a non-empty friend list would otherwise count as current and the new friend
    // would be missing. Both refreshes finish before the event, so listeners read the new lists.
    co_await UpdateFriendInfos(false, true);
    controller().userFriendNeedUpdateEvent.raise();
    co_return QStringLiteral("");
}
