#include "app/net/API_Notifications.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(GetStickerBlackListResponse);
QUIBIX_JSON_RECORD(GetNotificationResponse);
QUIBIX_JSON_RECORD(GetNewsResponse);
QUIBIX_JSON_RECORD(GetCheckDeviceIpResponse);

QCoro::Task<std::vector<PersonalNotificationData>> API::GetNotifications()
{
    auto response = api::required(co_await api::userGet<GetNotificationResponse>(Url_Notification), "GetNotifications");
    co_return response.notification.value_or(std::vector<PersonalNotificationData>{});
}

QCoro::Task<std::vector<NewsData>> API::GetNews()
{
    auto response =
        api::required(co_await api::get<GetNewsResponse>(api::fillPath(Url_News, {api::languageNumber()})), "GetNews");
    co_return response.news.value_or(std::vector<NewsData>{});
}

QCoro::Task<Maybe<GetStickerBlackListResponse>> API::GetStickerBlackList()
{
    co_return co_await api::userGet<GetStickerBlackListResponse>(Url_FreeBlacklist);
}

QCoro::Task<> API::PostDeviceToken(QString token)
{
    if (token.isEmpty())
        co_return;
    try {
        co_await api::userPost<QString>(Url_DeviceToken, Form().add("deviceToken", token));
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
}

QCoro::Task<> API::PostFirebaseID(QString id)
{
    if (id.isEmpty())
        co_return;
    try {
        co_await api::userPost<QString>(Url_FirebaseID, Form().add("firebaseUid", id));
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
}

QCoro::Task<> API::PostErrorLog(LogLevel level, QString log)
{
    try {
        co_await api::post<QString>(Url_ErrorLog,
                                    Form().add("errorType", AppLogger::levelName(level)).add("errorLog", log));
    } catch (...) {
        // A failing error log is dropped: reporting it would feed itself.
    }
}

QCoro::Task<Maybe<GetCheckDeviceIpResponse>> API::GetCheckDeviceIp()
{
    co_return co_await api::get<GetCheckDeviceIpResponse>(Url_CheckDeviceIp);
}
