#include "app/net/API_Friends.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(PostFreindDetailBody);
QUIBIX_JSON_RECORD(GetFriendInfoResponse);
QUIBIX_JSON_RECORD(GetFriendDetailsResponse);
QUIBIX_JSON_RECORD(GetInviteFriendResponse);
QUIBIX_JSON_RECORD(GetFriendInvitesResponse);
QUIBIX_JSON_RECORD(GetSavedResponse);

QCoro::Task<Maybe<GetFriendInfoResponse>> API::GetUserFriendInfoData()
{
    co_return co_await api::userGet<GetFriendInfoResponse>(Url_Friend_Info, api::fresh());
}

QCoro::Task<Maybe<GetFriendInfoResponse>> API::GetUserFriendAvatarInfoData()
{
    co_return co_await api::userGet<GetFriendInfoResponse>(Url_Friend_Info_Avatars, api::fresh());
}

QCoro::Task<Maybe<GetInviteFriendResponse>> API::GetUserInviteFriendData()
{
    co_return co_await api::userGet<GetInviteFriendResponse>(Url_Friend_InviteDetails, api::fresh());
}

QCoro::Task<Maybe<GetFriendDetailsResponse>> API::GetUserFriendDetailData(std::vector<RequestFriendData> memberIds)
{
    co_return co_await api::userPost<GetFriendDetailsResponse>(Url_Friend_Avatars, PostFreindDetailBody{memberIds},
                                                               api::fresh());
}

QCoro::Task<Maybe<GetFriendInvitesResponse>> API::GetUserFriendInvitesData()
{
    co_return co_await api::userGet<GetFriendInvitesResponse>(Url_Friend_Invites);
}

QCoro::Task<Maybe<CommonResponse>> API::PostUserFriendData(QString uid)
{
    co_return co_await api::userPost<CommonResponse>(Url_Friend, Form().add("uid", uid));
}

QCoro::Task<Maybe<CommonResponse>> API::PutUserFriend(QString memberId, std::optional<QStringList> authAvatarIds)
{
    const QString path = api::fillPath(Url_Friend_Id, {memberId});
    if (!authAvatarIds)
        co_return co_await api::userPut<CommonResponse>(path, api::NoBody{});
    co_return co_await api::userPut<CommonResponse>(path, Form().add("authAvatarIds", authAvatarIds->join(',')));
}

QCoro::Task<std::vector<SavedData>> API::GetUserSaved()
{
    auto response = api::required(co_await api::userGet<GetSavedResponse>(Url_Saved), "GetUserSaved");
    co_return response.saved.value_or(std::vector<SavedData>{});
}

QCoro::Task<> API::PostUserSaved(QString id, SavedType type)
{
    co_await api::userPost<QString>(Url_Saved,
                                    Form().add("savedId", id).add("type", QString::number(static_cast<int>(type))));
}

QCoro::Task<> API::DeleteUserSaved(QString id, SavedType type)
{
    co_await api::userDelete<QString>(api::fillPath(Url_Saved_Id_Type, {id, QString::number(static_cast<int>(type))}),
                                      api::NoBody{});
}
