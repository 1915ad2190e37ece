#include "app/net/API_Avatars.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"
#include "app/store/UserDataSO.h"

QUIBIX_JSON_RECORD(GetVrcResponse);
QUIBIX_JSON_RECORD(GetAvatarResponse);
QUIBIX_JSON_RECORD(GetAvatarOneResponse);
QUIBIX_JSON_RECORD(GetVrcFileDownloadUrlResponse);

QCoro::Task<Maybe<GetVrcResponse>> API::GetUserVrcData()
{
    co_return co_await api::userGet<GetVrcResponse>(Url_Vrc);
}

QCoro::Task<bool> API::PutUserVrcId(QString vrcId)
{
    if (vrcId.isEmpty()) {
        const UserDataSO& user = QuibixApp::instance()->UserData();
        AppLogger::LogError(
            QStringLiteral("PutUserVrcId vrcId is Null, memberId:%1, vrcEmail:%2").arg(user.memberId, user.vrcEmail),
            true);
        co_return false;
    }
    co_return (co_await api::userPut<QString>(Url_Vrc, Form().add("vrcId", vrcId))).has_value();
}

QCoro::Task<Maybe<std::vector<RemoteAvatarData>>> API::GetUserAvatar(ApiCallbackPtr baseApiCallback)
{
    auto response = co_await api::userGet<GetAvatarResponse>(Url_Avatar, std::move(baseApiCallback));
    co_return response ? response->avatars : std::nullopt;
}

QCoro::Task<Maybe<RemoteAvatarData>> API::GetUserAvatarFromId(QString avatarId)
{
    auto response = co_await api::userGet<GetAvatarOneResponse>(api::fillPath(Url_Avatar_Id, {avatarId}), api::fresh());
    co_return response ? response->avatar : std::nullopt;
}

QCoro::Task<bool> API::PostUserAvatar(QString relationId, QString qrCodeString)
{
    co_return (co_await api::userPost<QString>(Url_Avatar,
                                               Form().add("relationId", relationId).add("qrCodeString", qrCodeString)))
        .has_value();
}

QCoro::Task<QString> API::GetVrcFileDownloadUrl(QString avatarId)
{
    auto response = co_await api::userGet<GetVrcFileDownloadUrlResponse>(
        api::fillPath(Url_VrcFileSignUrl_Id, {avatarId}), api::fresh());
    if (!response || response->downloadSignUrl.isEmpty())
        throw APIException();
    co_return response->downloadSignUrl;
}

QCoro::Task<Maybe<QString>> API::GetAvatarThumbnailUploadUrl(QString avatarId)
{
    co_return co_await api::userGet<QString>(api::fillPath(Url_AvatarSignUrl_Id, {avatarId}));
}

QCoro::Task<Maybe<QString>> API::GetAvatarFullThumbnailUploadUrl(QString avatarId)
{
    co_return co_await api::userGet<QString>(api::fillPath(Url_AvatarFullUrl_Id, {avatarId}));
}

QCoro::Task<bool> API::PutAvatarStatus(QString avatarId)
{
    const QString status = QString::number(static_cast<int>(AvatarStatus::ThumbnailUploaded));
    co_return (co_await api::userPut<QString>(api::fillPath(Url_Avatar_Id, {avatarId}), Form().add("status", status)))
        .has_value();
}

QCoro::Task<bool> API::PutAvatarAuth(QString avatarId, AvatarAuthStatus authStatus,
                                     std::optional<QStringList> authMemberIds)
{
    Form form;
    form.add("authStatus", QString::number(static_cast<int>(authStatus)));
    if (authMemberIds && !authMemberIds->isEmpty())
        form.add("authMemberIds", authMemberIds->join(','));
    co_return (co_await api::userPut<QString>(api::fillPath(Url_Avatar_Id, {avatarId}), form)).has_value();
}
