#pragma once
// The request bodies and answers of the selfie-avatar and appearance routes (API_MetaAvatars.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/Appearance.h"

struct PostMetaAvatarPicUploadUrlBody {
    int gender = 0;
};
BOOST_DESCRIBE_STRUCT(PostMetaAvatarPicUploadUrlBody, (), (gender))

struct PostMetaAvatarPersonalHaircutUrlBody {
    int metaAvatarId = 0;
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostMetaAvatarPersonalHaircutUrlBody, (), (metaAvatarId, appearanceCodeList))

struct PostAppearanceDownloadUrlBody {
    int type = 0;
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostAppearanceDownloadUrlBody, (), (type, appearanceCodeList))

struct PostAppearanceThumbnailUrlBody {
    std::optional<QStringList> appearanceCodeList;
};
BOOST_DESCRIBE_STRUCT(PostAppearanceThumbnailUrlBody, (), (appearanceCodeList))

struct PostAvatarAppearanceBody {
    int jawShape = 0;
    int faceShape = 0;
    std::optional<std::vector<int>> appearances;
};
BOOST_DESCRIBE_STRUCT(PostAvatarAppearanceBody, (), (jawShape, faceShape, appearances))

class PostMetaAvatarPicUploadUrlResponse : public CommonResponse {
public:
    QString metaAvatarId, metaAvatarPicUploadUrl;
    QUIBIX_COMMON(PostMetaAvatarPicUploadUrlResponse, metaAvatarId, metaAvatarPicUploadUrl)
};

class PostMetaPicUploadConfirmRes : public CommonResponse {
public:
    QString returnCode;
    bool reachedFailureLimit = false;
    QUIBIX_COMMON(PostMetaPicUploadConfirmRes, returnCode, reachedFailureLimit)
};

class GetMetaAvatarStatusResponse : public CommonResponse {
public:
    int statusMeta = 0;
    bool reachedFailureLimit = false;
    QUIBIX_COMMON(GetMetaAvatarStatusResponse, statusMeta, reachedFailureLimit)
};

struct GetMetaFileDownloadUrlResponse {
    QString downloadSignUrl;
};
BOOST_DESCRIBE_STRUCT(GetMetaFileDownloadUrlResponse, (), (downloadSignUrl))

struct GetMetaAvatarDailyAmount {
    int dailyAmount = 0;
    int balanceAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GetMetaAvatarDailyAmount, (), (dailyAmount, balanceAmount))

class PostMetaAvatarHaircutUrlResponse : public CommonResponse {
public:
    List<AppearanceUrlData> appearanceUrls;
    QUIBIX_COMMON(PostMetaAvatarHaircutUrlResponse, appearanceUrls)
};

class GetMetaAvatarHaircutCheckResponse : public CommonResponse {
public:
    std::optional<QStringList> codeList;
    QUIBIX_COMMON(GetMetaAvatarHaircutCheckResponse, codeList)
};

class GetAvatarAppearanceResponse : public CommonResponse {
public:
    List<AvatarAppearancesData> appearance;
    QUIBIX_COMMON(GetAvatarAppearanceResponse, appearance)
};

class PostAvatarAppearanceUrlResponse : public CommonResponse {
public:
    List<AppearanceUrlData> appearanceUrls;
    QUIBIX_COMMON(PostAvatarAppearanceUrlResponse, appearanceUrls)
};

class PostAppearanceThumbnailUrlResponse : public CommonResponse {
public:
    List<AppearanceThumbnailUrlData> appearanceUrls;
    QUIBIX_COMMON(PostAppearanceThumbnailUrlResponse, appearanceUrls)
};
