#pragma once
// The answers of the scanned-avatar routes (API_Avatars.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/Avatars.h"

struct GetVrcResponse {
    QString vrcEmail, vrcPassword, vrcId;
};
BOOST_DESCRIBE_STRUCT(GetVrcResponse, (), (vrcEmail, vrcPassword, vrcId))

struct GetAvatarResponse {
    List<RemoteAvatarData> avatars;
};
BOOST_DESCRIBE_STRUCT(GetAvatarResponse, (), (avatars))

struct GetAvatarOneResponse {
    std::optional<RemoteAvatarData> avatar;
};
BOOST_DESCRIBE_STRUCT(GetAvatarOneResponse, (), (avatar))

struct GetVrcFileDownloadUrlResponse {
    QString downloadSignUrl;
};
BOOST_DESCRIBE_STRUCT(GetVrcFileDownloadUrlResponse, (), (downloadSignUrl))
