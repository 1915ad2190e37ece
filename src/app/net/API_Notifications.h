#pragma once
// The answers of the notification and device routes (API_Notifications.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/Catalogue.h"
#include "app/records/Social.h"

class GetStickerBlackListResponse : public CommonResponse {
public:
    List<StickerBlocks> stickerBlock;
    QUIBIX_COMMON(GetStickerBlackListResponse, stickerBlock)
};

struct GetNotificationResponse {
    List<PersonalNotificationData> notification;
};
BOOST_DESCRIBE_STRUCT(GetNotificationResponse, (), (notification))

struct GetNewsResponse {
    List<NewsData> news;
};
BOOST_DESCRIBE_STRUCT(GetNewsResponse, (), (news))

class GetCheckDeviceIpResponse : public CommonResponse {
public:
    bool isOvt = false;
    QUIBIX_COMMON(GetCheckDeviceIpResponse, isOvt)
};
