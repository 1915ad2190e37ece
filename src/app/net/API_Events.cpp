#include "app/net/API_Events.h"

#include "app/net/ApiVerbs.h"
#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(PostEventsCreateCardsInfoBody);
QUIBIX_JSON_RECORD(PostEventsPicUploadConfirmBody);
QUIBIX_JSON_RECORD(PostEventsOrderBody);
QUIBIX_JSON_RECORD(GetEventsResponse);
QUIBIX_JSON_RECORD(GetEventsAllCardStatus);
QUIBIX_JSON_RECORD(GetEventsCardsInfo);
QUIBIX_JSON_RECORD(GetEventsSelfie);
QUIBIX_JSON_RECORD(PostEventsCreateCardsInfo);
QUIBIX_JSON_RECORD(PostEventsPicUploadConfirm);
QUIBIX_JSON_RECORD(PostEventsOrderResponse);
QUIBIX_JSON_RECORD(GetEventsCardsDownloadUrlResponse);

QCoro::Task<Maybe<std::vector<AICardDurationData>>> API::GetEventsDuration()
{
    auto response = co_await api::get<GetEventsResponse>(Url_EventsDuration);
    co_return response ? response->campaigns : std::nullopt;
}

QCoro::Task<Maybe<std::vector<AICardProgressData>>> API::GetEventsAllCardStatus(QString campCode)
{
    auto response = co_await api::userGet<::GetEventsAllCardStatus>(api::fillPath(Url_EventsAllCardStatus, {campCode}));
    co_return response ? response->cards : std::nullopt;
}

QCoro::Task<Maybe<std::vector<AICardCardsData>>> API::GetEventsCardsInfo(QString campCode)
{
    auto response = co_await api::userGet<::GetEventsCardsInfo>(api::fillPath(Url_EventsCardsInfo, {campCode}));
    co_return response ? response->cards : std::nullopt;
}

QCoro::Task<Maybe<std::vector<AICardSelfieData>>> API::GetEventsSelfie(QString campCode)
{
    auto response = co_await api::userGet<::GetEventsSelfie>(api::fillPath(Url_EventsSelfie, {campCode}));
    co_return response ? response->selfies : std::nullopt;
}

QCoro::Task<Maybe<PostEventsCreateCardsInfo>> API::PostEventsCreateCardsInfo(QString campCode, int gender)
{
    PostEventsCreateCardsInfoBody body;
    body.gender = gender;
    co_return co_await api::userPost<::PostEventsCreateCardsInfo>(api::fillPath(Url_EventsCreateCardsInfo, {campCode}),
                                                                  body, api::fresh());
}

QCoro::Task<Maybe<PostEventsPicUploadConfirm>> API::PostEventsPicUploadConfirm(QString campCode, QString metaAvatarId)
{
    PostEventsPicUploadConfirmBody body;
    body.metaAvatarId = api::decimal32(metaAvatarId);
    co_return co_await api::userPost<::PostEventsPicUploadConfirm>(
        api::fillPath(Url_EventsPicUploadConfirm, {campCode}), body, api::fresh());
}

QCoro::Task<Maybe<PostEventsOrderResponse>> API::PostEventsOrder(QString campCode,
                                                                 std::shared_ptr<PostEventsOrderBody> body)
{
    body->os = 0;
    co_return co_await api::userPost<PostEventsOrderResponse>(api::fillPath(Url_EventsOrder, {campCode}), *body,
                                                              api::fresh());
}

QCoro::Task<Maybe<std::vector<AICardDownloadData>>> API::GetEventsCardsDownloadUrl(QString campCode)
{
    auto response =
        co_await api::userGet<GetEventsCardsDownloadUrlResponse>(api::fillPath(Url_EventsCardsDownloadUrl, {campCode}));
    co_return response ? response->cardsDownloadUrl : std::nullopt;
}
