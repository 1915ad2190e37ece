#pragma once
// The request bodies and answers of the greeting-card campaign routes (API_Events.cpp).
#include "app/net/CommonResponse.h"

class PostEventsCreateCardsInfoBody : public CommonResponse {
public:
    int gender = 0;
    BOOST_DESCRIBE_CLASS(PostEventsCreateCardsInfoBody, (CommonResponse), (gender), (), ())
};

class PostEventsPicUploadConfirmBody : public CommonResponse {
public:
    int metaAvatarId = 0;
    BOOST_DESCRIBE_CLASS(PostEventsPicUploadConfirmBody, (CommonResponse), (metaAvatarId), (), ())
};

class PostEventsOrderBody : public CommonResponse {
public:
    int os = 0;
    QString productCode;
    BOOST_DESCRIBE_CLASS(PostEventsOrderBody, (CommonResponse), (os, productCode), (), ())
};

struct BaseAICardData {
    QString campCode;
};
BOOST_DESCRIBE_STRUCT(BaseAICardData, (), (campCode))

struct AICardDurationData : BaseAICardData {
    int status = 0;
};
BOOST_DESCRIBE_STRUCT(AICardDurationData, (BaseAICardData), (status))

struct AICardProgressData {
    int status = 0;
    int isFree = 0;
    QString productCode;
};
BOOST_DESCRIBE_STRUCT(AICardProgressData, (), (status, isFree, productCode))

struct AICardCardsData {
    int payStatus = 0, status = 0, isFree = 0;
    QString productCode, name;
    int gender = 0;
    QString selfie;
    int quantity = 0, orders = 0, archive = 0;
};
BOOST_DESCRIBE_STRUCT(AICardCardsData, (),
                      (payStatus, status, isFree, productCode, name, gender, selfie, quantity, orders, archive))

struct AICardSelfieData {
    QString productCode, selfie, selfieDownloadUrl;
};
BOOST_DESCRIBE_STRUCT(AICardSelfieData, (), (productCode, selfie, selfieDownloadUrl))

struct AICardDownloadData {
    QString productCode, productDownloadUrl, taskId, errorMessage;
};
BOOST_DESCRIBE_STRUCT(AICardDownloadData, (), (productCode, productDownloadUrl, taskId, errorMessage))

struct GetEventsResponse {
    List<AICardDurationData> campaigns;
};
BOOST_DESCRIBE_STRUCT(GetEventsResponse, (), (campaigns))

struct GetEventsAllCardStatus {
    List<AICardProgressData> cards;
};
BOOST_DESCRIBE_STRUCT(GetEventsAllCardStatus, (), (cards))

struct GetEventsCardsInfo {
    List<AICardCardsData> cards;
};
BOOST_DESCRIBE_STRUCT(GetEventsCardsInfo, (), (cards))

struct GetEventsSelfie {
    List<AICardSelfieData> selfies;
};
BOOST_DESCRIBE_STRUCT(GetEventsSelfie, (), (selfies))

class PostEventsCreateCardsInfo : public CommonResponse {
public:
    int avatarId = 0, metaAvatarId = 0;
    QString metaAvatarPicUploadUrl, selfieUploadUrl;
    QUIBIX_COMMON(PostEventsCreateCardsInfo, avatarId, metaAvatarId, metaAvatarPicUploadUrl, selfieUploadUrl)
};

class PostEventsPicUploadConfirm : public CommonResponse {
public:
    QString returnCode;
    QUIBIX_COMMON(PostEventsPicUploadConfirm, returnCode)
};

class PostEventsOrderResponse : public CommonResponse {
public:
    QString orderNo;
    QUIBIX_COMMON(PostEventsOrderResponse, orderNo)
};

class GetEventsCardsDownloadUrlResponse : public CommonResponse {
public:
    List<AICardDownloadData> cardsDownloadUrl;
    QUIBIX_COMMON(GetEventsCardsDownloadUrlResponse, cardsDownloadUrl)
};
