#include "app/net/API_MetaAvatars.h"

#include "app/net/API_Avatars.h"
#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(PostMetaAvatarPicUploadUrlBody);
QUIBIX_JSON_RECORD(PostMetaAvatarPersonalHaircutUrlBody);
QUIBIX_JSON_RECORD(PostAppearanceDownloadUrlBody);
QUIBIX_JSON_RECORD(PostAppearanceThumbnailUrlBody);
QUIBIX_JSON_RECORD(PostAvatarAppearanceBody);
QUIBIX_JSON_RECORD(PostMetaAvatarPicUploadUrlResponse);
QUIBIX_JSON_RECORD(PostMetaPicUploadConfirmRes);
QUIBIX_JSON_RECORD(GetMetaAvatarStatusResponse);
QUIBIX_JSON_RECORD(GetMetaFileDownloadUrlResponse);
QUIBIX_JSON_RECORD(GetMetaAvatarDailyAmount);
QUIBIX_JSON_RECORD(PostMetaAvatarHaircutUrlResponse);
QUIBIX_JSON_RECORD(GetMetaAvatarHaircutCheckResponse);
QUIBIX_JSON_RECORD(GetAvatarAppearanceResponse);
QUIBIX_JSON_RECORD(PostAvatarAppearanceUrlResponse);
QUIBIX_JSON_RECORD(PostAppearanceThumbnailUrlResponse);

QCoro::Task<RemoteAvatarData> API::PostMetaAvatar()
{
    auto response =
        api::required(co_await api::userPost<GetAvatarOneResponse>(Url_MetaAvatar, api::NoBody{}), "PostMetaAvatar");
    co_return api::required(std::move(response.avatar), "PostMetaAvatar");
}

QCoro::Task<Maybe<CommonResponse>> API::PutMetaAvatarApprove(QString avatarId)
{
    co_return co_await api::userPut<CommonResponse>(api::fillPath(Url_MetaAvatarApprove, {avatarId}), api::NoBody{});
}

QCoro::Task<Maybe<PostMetaAvatarPicUploadUrlResponse>> API::PostMetaAvatarPicUploadUrl(QString avatarId, int gender)
{
    co_return co_await api::userPost<PostMetaAvatarPicUploadUrlResponse>(
        api::fillPath(Url_MetaAvatarPicUploadUrl, {avatarId}), PostMetaAvatarPicUploadUrlBody{gender}, api::fresh());
}

QCoro::Task<Maybe<PostMetaPicUploadConfirmRes>> API::PostMetaAvatarPicUploadConfirm(QString metaAvatarId)
{
    co_return co_await api::userPost<PostMetaPicUploadConfirmRes>(
        api::fillPath(Url_MetaAvatarPicUploadConfirm, {metaAvatarId}), api::NoBody{}, api::fresh());
}

QCoro::Task<Maybe<GetMetaAvatarStatusResponse>> API::GetMetaAvatarStatus(QString avatarId, QString metaAvatarId)
{
    co_return co_await api::userGet<GetMetaAvatarStatusResponse>(
        api::fillPath(Url_MetaAvatarStatus, {avatarId, metaAvatarId}));
}

QCoro::Task<QString> API::GetMetaFileDownloadUrl(QString avatarId)
{
    auto response =
        co_await api::userGet<GetMetaFileDownloadUrlResponse>(api::fillPath(Url_MetaFileDownloadUrl, {avatarId}));
    if (!response || response->downloadSignUrl.isEmpty())
        throw APIException();
    co_return response->downloadSignUrl;
}

QCoro::Task<Maybe<PostMetaAvatarHaircutUrlResponse>> API::PostMetaAvatarPersonalHaircutUrl(QString metaAvatarId,
                                                                                           QStringList appearanceList)
{
    PostMetaAvatarPersonalHaircutUrlBody body;
    body.appearanceCodeList = appearanceList;
    body.metaAvatarId = api::decimal32(metaAvatarId);
    co_return co_await api::userPost<PostMetaAvatarHaircutUrlResponse>(Url_MetaAvatarPersonalHaircut, body,
                                                                       api::fresh());
}

QCoro::Task<QStringList> API::GetMetaAvatarPersonalHaircutCheck(QString metaAvatarId)
{
    auto response = api::required(co_await api::userGet<GetMetaAvatarHaircutCheckResponse>(
                                      api::fillPath(Url_MetaAvatarPersonalHaircutCheck, {metaAvatarId}), api::fresh()),
                                  "GetMetaAvatarPersonalHaircutCheck");
    co_return response.codeList.value_or(QStringList{});
}

QCoro::Task<Maybe<CommonResponse>> API::DeleteMetaAvatar(QString avatarId)
{
    co_return co_await api::userDelete<CommonResponse>(api::fillPath(Url_MetaAvatar_Id, {avatarId}), api::NoBody{});
}

QCoro::Task<Maybe<GetMetaAvatarDailyAmount>> API::GetMetaAvatarDailyAmount()
{
    co_return co_await api::userGet<::GetMetaAvatarDailyAmount>(Url_MetaAvatarDailyAmount);
}

QCoro::Task<Maybe<GetAvatarAppearanceResponse>> API::GetAvatarAppearance()
{
    co_return co_await api::userGet<GetAvatarAppearanceResponse>(Url_AvatarAppearance);
}

QCoro::Task<Maybe<PostAppearanceThumbnailUrlResponse>>
API::PostAvatarAppearanceThumbnailUrl(QStringList appearanceCodeList)
{
    co_return co_await api::userPost<PostAppearanceThumbnailUrlResponse>(
        Url_AvatarAppearanceThumbnailUrl, PostAppearanceThumbnailUrlBody{appearanceCodeList});
}

QCoro::Task<Maybe<PostAvatarAppearanceUrlResponse>> API::PostAvatarAppearanceDownloadUrl(int type,
                                                                                         QStringList appearanceCodeList)
{
    co_return co_await api::userPost<PostAvatarAppearanceUrlResponse>(
        Url_AvatarAppearanceDownloadUrl, PostAppearanceDownloadUrlBody{type, appearanceCodeList});
}

QCoro::Task<Maybe<CommonResponse>> API::PutAvatarAppearanceAvatarId(QString avatarId, int jawShape, int faceShape,
                                                                    std::vector<int> appearances)
{
    co_return co_await api::userPut<CommonResponse>(api::fillPath(Url_AvatarAppearance_AvatarId, {avatarId}),
                                                    PostAvatarAppearanceBody{jawShape, faceShape, appearances},
                                                    api::fresh());
}
