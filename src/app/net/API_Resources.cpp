#include "app/net/API_Resources.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(GetResourcesBasicResponse);
QUIBIX_JSON_RECORD(GetResourcesARVideoResponse);
QUIBIX_JSON_RECORD(GetResourcesStickerTagsResponse);
QUIBIX_JSON_RECORD(GetResourcesStickersResponse);
QUIBIX_JSON_RECORD(GetIPTagsResponse);

QCoro::Task<Maybe<GetResourcesARVideoResponse>> API::GetAppDataARVideo()
{
    co_return co_await api::get<GetResourcesARVideoResponse>(Url_AppDataARVideo);
}

QCoro::Task<Maybe<GetResourcesStickerTagsResponse>> API::GetAppDataStickerTags()
{
    co_return co_await api::get<GetResourcesStickerTagsResponse>(Url_AppDataStickerTags);
}

QCoro::Task<Maybe<GetResourcesStickersResponse>> API::GetAppDataStickers()
{
    co_return co_await api::get<GetResourcesStickersResponse>(Url_AppDataStickers);
}

QCoro::Task<Maybe<GetResourcesBasicResponse>> API::GetAppDataBasic()
{
    co_return co_await api::get<GetResourcesBasicResponse>(Url_AppDataBasic, api::fresh());
}

QCoro::Task<Maybe<GetIPTagsResponse>> API::GetIPTagsData()
{
    co_return co_await api::get<GetIPTagsResponse>(Url_IpTags);
}
