#include "app/net/API_Member.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(DeleteMemberDataBody);
QUIBIX_JSON_RECORD(LoginResponse);
QUIBIX_JSON_RECORD(GetMemberResponse);
QUIBIX_JSON_RECORD(PutMemberResponse);
QUIBIX_JSON_RECORD(DeleteMemberResponse);

DeleteMemberDataBody::DeleteMemberDataBody(const QString& type, const QString& reason, bool agree, const QString& time)
    : delType(type), delReason(reason), isAgreeDel(agree ? QStringLiteral("true") : QStringLiteral("false")),
      delTime(time)
{}

QCoro::Task<Maybe<LoginResponse>> API::AppleLogin(QString username, QString token)
{
    co_return co_await api::post<LoginResponse>(Url_Login_Apple,
                                                Form().add("username", username).add("id_token", token), api::fresh());
}

QCoro::Task<Maybe<LoginResponse>> API::GoogleLogin(QString token)
{
    co_return co_await api::post<LoginResponse>(Url_Login_Google, Form().add("idToken", token), api::fresh());
}

QCoro::Task<Maybe<LoginResponse>> API::FacebookLogin(QString accessToken)
{
    co_return co_await api::post<LoginResponse>(Url_Login_FB, Form().add("accessToken", accessToken), api::fresh());
}

QCoro::Task<> API::Logout()
{
    try {
        co_await api::userDelete<QString>(Url_Logout, api::NoBody{});
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
}

QCoro::Task<Maybe<GetMemberResponse>> API::GetUserMember()
{
    co_return co_await api::userGet<GetMemberResponse>(Url_Member, api::fresh());
}

QCoro::Task<Maybe<PutMemberResponse>> API::PutUserMember(QString name, QString uid, bool updateThumbnail)
{
    const QString path = updateThumbnail ? Url_Member + QStringLiteral("?upload=true") : Url_Member;
    if (name.isEmpty() && uid.isEmpty())
        co_return co_await api::userPut<PutMemberResponse>(path, api::NoBody{});
    Form form;
    if (!name.isEmpty())
        form.add("name", name);
    if (!uid.isEmpty())
        form.add("uid", uid);
    co_return co_await api::userPut<PutMemberResponse>(path, form);
}

QCoro::Task<Maybe<DeleteMemberResponse>> API::DeleteUserMember(QString delType, QString delReason, bool isAgreeDel,
                                                               QString delTime)
{
    co_return co_await api::userPut<DeleteMemberResponse>(
        Url_Delete_Member, DeleteMemberDataBody(delType, delReason, isAgreeDel, delTime));
}

QCoro::Task<Maybe<QString>> API::PostSettingLanguage(QString language)
{
    co_return co_await api::userPost<QString>(Url_Setting_Language, Form().add("language", language));
}
