#pragma once
// The eight generic verbs that every route calls, and the helpers routes build paths and bodies
// with. Private to src/app/net/: it brings in the JSON codec.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/ApiClient.h"
#include "app/records/JsonCodec.h"

#include <initializer_list>
#include <type_traits>

namespace api {

ApiClient& client();

/// `pattern` with "{0}", "{1}"... replaced by `args`, each percent-encoded once. A value that is
/// "." or ".." would change the path itself and is refused (std::invalid_argument).
QString fillPath(const QString& pattern, std::initializer_list<QString> args);

/// `text` read as a signed 32-bit decimal number, blanks around it and a sign allowed;
/// std::invalid_argument otherwise, before anything is sent.
int decimal32(const QString& text);

/// The back end's language number: the stored "Locale" preference plus 1, read now.
QString languageNumber();

/// No body at all.
struct NoBody {};

template <typename B> RequestBody bodyOf(const B& body)
{
    if constexpr (std::is_same_v<B, NoBody>)
        return {};
    else if constexpr (std::is_same_v<B, Form>)
        return RequestBody::form(body);
    else
        return RequestBody::json(JsonConvertWrapper::SerializeObject(body));
}

/// The answer as T: the body itself for text, else the record read from it (nothing for an
/// empty body).
template <typename T> std::optional<T> parse(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>)
        return *text;
    else
        return JsonConvertWrapper::DeserializeObject<T>(*text);
}

template <typename T, typename B = NoBody>
QCoro::Task<std::optional<T>> open(QByteArray method, QString endpoint, B body, ApiCallbackPtr handler)
{
    co_return parse<T>(
        co_await client().request(std::move(method), std::move(endpoint), bodyOf(body), std::move(handler)));
}

template <typename T, typename B = NoBody>
QCoro::Task<std::optional<T>> user(QByteArray method, QString endpoint, B body, ApiCallbackPtr handler)
{
    co_return parse<T>(
        co_await client().userRequest(std::move(method), std::move(endpoint), bodyOf(body), std::move(handler)));
}

template <typename T> QCoro::Task<std::optional<T>> get(QString endpoint, ApiCallbackPtr handler = {})
{
    return open<T>("GET", std::move(endpoint), NoBody{}, std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> post(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return open<T>("POST", std::move(endpoint), std::move(body), std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> put(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return open<T>("PUT", std::move(endpoint), std::move(body), std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> del(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return open<T>("DELETE", std::move(endpoint), std::move(body), std::move(handler));
}
template <typename T> QCoro::Task<std::optional<T>> userGet(QString endpoint, ApiCallbackPtr handler = {})
{
    return user<T>("GET", std::move(endpoint), NoBody{}, std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> userPost(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return user<T>("POST", std::move(endpoint), std::move(body), std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> userPut(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return user<T>("PUT", std::move(endpoint), std::move(body), std::move(handler));
}
template <typename T, typename B>
QCoro::Task<std::optional<T>> userDelete(QString endpoint, B body, ApiCallbackPtr handler = {})
{
    return user<T>("DELETE", std::move(endpoint), std::move(body), std::move(handler));
}

/// A fresh default handler: the route opens the retry dialogs and waits for the answer.
inline ApiCallbackPtr fresh()
{
    return std::make_shared<BaseApiCallback>();
}

/// `value`, or MissingResponseError for a route that needs an answer.
template <typename T> T required(std::optional<T> value, const char* route)
{
    if (!value)
        throw MissingResponseError(route);
    return std::move(*value);
}

} // namespace api
