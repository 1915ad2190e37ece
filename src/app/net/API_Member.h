#pragma once
// The request bodies and answers of the sign-in and member routes (API_Member.cpp).
#include "app/net/CommonResponse.h"

struct DeleteMemberDataBody {
    QString delType, delReason, isAgreeDel, delTime;
    DeleteMemberDataBody() = default;
    DeleteMemberDataBody(const QString& type, const QString& reason, bool agree, const QString& time);
};
BOOST_DESCRIBE_STRUCT(DeleteMemberDataBody, (), (delType, delReason, isAgreeDel, delTime))

struct LoginResponse {
    QString access_token, refresh_token, shared_token, memberId, login_alert, login_content;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (),
                      (access_token, refresh_token, shared_token, memberId, login_alert, login_content))

struct GetMemberResponse {
    QString memberId, sharedToken, uid, name, thumbnailUrl, vrcEmail, vrcId, vrcPassword, updatedTime, language;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(GetMemberResponse, (),
                      (memberId, sharedToken, uid, name, thumbnailUrl, vrcEmail, vrcId, vrcPassword, updatedTime,
                       language, level))

class PutMemberResponse : public CommonResponse {
public:
    QString thumbnailUrl;
    QUIBIX_COMMON(PutMemberResponse, thumbnailUrl)
};

class DeleteMemberResponse : public CommonResponse {
public:
    BOOST_DESCRIBE_CLASS(DeleteMemberResponse, (CommonResponse), (), (), ())
};
