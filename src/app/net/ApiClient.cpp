/*
 * Carries each API call from its endpoint to the text of the answer, asking the user or renewing
 * the sign-in on the way. Both request and userRequest go through send, which prepares the web
 * request and lets transfer run it. When that fails, send informs the handler and passes to
 * requestRetry, which waits for the dialog and calls send again on OK. userRequest adds one token
 * refresh and one more send after a 401. Concurrent calls share the refresh flag, the refresh time
 * and the list of running replies.
 */
#include "app/net/ApiClient.h"

#include "app/AppLogger.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/net/API.h"
#include "app/net/API_Member.h"
#include "app/net/ApiVerbs.h"
#include "app/records/AES.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/FrameLoop.h"
#include "platform/NetworkAccess.h"
#include "platform/Transport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <stdexcept>

namespace {

// Least gap between two refreshes on the loop's clock. After one at 100, a 401 at 130 starts none,
// while one at 130.5 does.
constexpr double kRefreshInterval = 30.0;

const QByteArray kAuthorization = QByteArrayLiteral("Authorization-Quibix");

bool platformReachable()
{
    const QNetworkInformation* info = QNetworkInformation::instance();
    // Only a definite Disconnected counts as offline. With no backend, or an unknown state, the
    // request is tried and its own failure decides.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString describeFailure(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

/// The error body in `text`, if it holds one; throws JsonReadError for text that is not JSON.
std::optional<ErrorData> errorBodyOf(const QString& text)
{
    const auto response = JsonConvertWrapper::DeserializeObject<ErrorResponse>(text);
    // Nothing comes back for JSON that holds no error object; send then handles the failure like
    // network trouble.
    if (!response || !response->error)
        return std::nullopt;
    return response->error;
}

} // namespace

QByteArray Form::encoded() const
{
    QByteArray out;
    for (const auto& [name, value] : m_Fields) {
        if (!out.isEmpty())
            out += '&';
        // Names and values are encoded separately, so a "&" or "=" inside them cannot split a
        // field: "a b" with "1&2" becomes "a%20b=1%262".
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

namespace {
/// The app's client while it lives: the app lets go of it first when it shuts down.
ApiClient* g_Live = nullptr;
} // namespace

ApiClient::ApiClient(QuibixApp& app)
    : m_App(app), m_Nam(std::make_unique<platform::NetworkAccess>()), m_Reachable(&platformReachable)
{
    g_Live = this;
    // Qt would otherwise follow redirects to other hosts and keep answers in its own cache.
    m_Nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Without a loaded backend QNetworkInformation::instance() stays null, and platformReachable
    // would answer yes every time.
    QNetworkInformation::loadDefaultBackend();
}

ApiClient::~ApiClient()
{
    // A newer client may have registered itself meanwhile; it must stay reachable when the older
    // one goes.
    if (g_Live == this)
        g_Live = nullptr;
    // This must come before the aborts: abort() finishes a reply, which can resume its transfer at
    // once, and that transfer has to find the client gone. It works because transfer holds just a
    // weak pointer to m_Alive.
    m_Alive.reset();
    for (QNetworkReply* reply : std::vector<QNetworkReply*>(m_InFlight))
        reply->abort();
}

double ApiClient::now() const
{
    return m_App.loop().time();
}

QString ApiClient::formateUrl(const QString& endpoint) const
{
    QString host = m_App.settings().backendUrl.toString(QUrl::FullyEncoded);
    // Trailing slashes go, so that a base ending in "/v1//" and the endpoint "/a" join as "/v1/a".
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host + endpoint;
}

QNetworkRequest ApiClient::prepareRequest(const QString& endpoint, const RequestBody& body) const
{
    // The address is already encoded, so it is parsed as such; encoding it again would turn the
    // %2F of a path value into %252F.
    QNetworkRequest request(QUrl::fromEncoded(formateUrl(endpoint).toUtf8(), QUrl::StrictMode));
    const UserDataSO& user = m_App.UserData();
    // The header goes on every request made while signed in, not just on those of userRequest. The
    // token is stored encrypted and decrypted here, so a resend picks up a refreshed one.
    if (user.IsLogin())
        request.setRawHeader(kAuthorization,
                             "Bearer " + AES::DecryptStringcbc(user.accessToken, user.memberId).toUtf8());
    switch (body.kind) {
    case RequestBody::Kind::None:
        break;
    case RequestBody::Kind::Form:
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        break;
    case RequestBody::Kind::Json:
        // The body itself is not logged: it may carry invoice fields.
        AppLogger::Log(QStringLiteral("bodyString = (%1 bytes of JSON)").arg(body.bytes.size()), false);
        request.setRawHeader("Content-Type", "application/json");
        break;
    }
    request.setTransferTimeout(m_TimeoutMs);
    request.setRawHeader("Cache-Control", "no-store");
    // The two attributes keep Qt's own cache out in both directions: no answer is read from it and
    // none is stored.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

QCoro::Task<QString> ApiClient::transfer(QNetworkRequest request, QByteArray method, QByteArray body)
{
    const std::weak_ptr<int> alive = m_Alive;
    // A POST without a body still takes the custom path, which keeps its method; get() is for a
    // GET with nothing to send.
    QNetworkReply* reply =
        body.isEmpty() && method == "GET" ? m_Nam->get(request) : m_Nam->sendCustomRequest(request, method, body);
    m_InFlight.push_back(reply);
    co_await reply;
    // The client may have been destroyed during the wait, so this check comes before any use of
    // its members. TaskCancelled is no RequestError, so send lets it pass without a dialog.
    if (alive.expired())
        throw engine::TaskCancelled();
    std::erase(m_InFlight, reply);
    // Deletion waits for the event loop, so the reply can still be read below as long as no
    // co_await comes in between.
    reply->deleteLater();
    const QString text = QString::fromUtf8(reply->readAll());
    // When no HTTP answer arrived the attribute is missing and toInt() gives 0, which is why 0
    // counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body cut short arrives with a good status and an error set: both count as failures.
    if (reply->error() != QNetworkReply::NoError || status >= 400 || status == 0)
        throw RequestError(
            status, text,
            QStringLiteral("%1 %2").arg(QString::fromLatin1(method), platform::NetworkAccess::describeFailure(*reply)));
    co_return text;
}

QCoro::Task<std::optional<QString>> ApiClient::request(QByteArray method, QString endpoint, RequestBody body,
                                                       std::shared_ptr<BaseApiCallback> handler)
{
    // With false, a 401 that carries an error body is reported to the handler at once, since no
    // refresh follows on this path.
    return send(std::move(method), std::move(endpoint), std::move(body), std::move(handler), false);
}

QCoro::Task<std::optional<QString>> ApiClient::send(QByteArray method, QString endpoint, RequestBody body,
                                                    std::shared_ptr<BaseApiCallback> handler, bool deferUnauthorized)
{
    AppLogger::Log(QStringLiteral("[API Request] %1 %2").arg(QString::fromLatin1(method), endpoint), false);
    QNetworkRequest prepared = prepareRequest(endpoint, body);
    if (!m_Reachable()) {
        // Without a handler there is nobody to ask about a retry, so the user sees a toast and the
        // caller gets nothing.
        if (!handler) {
            auto toast = std::make_shared<BaseApiCallback>();
            toast->type = BaseApiCallback::ApiResultType::FAIL_NETWORK;
            toast->OnRun();
            co_return std::nullopt;
        }
        handler->type = BaseApiCallback::ApiResultType::RETRY;
        handler->OnRun();
        co_return co_await requestRetry(method, endpoint, body, handler, deferUnauthorized);
    }
    // C++ allows no co_await inside a catch block, so the failure is stored and dealt with after
    // it. The pointer also lets the caller receive the very same exception.
    std::exception_ptr failure;
    try {
        const QString text = co_await transfer(prepared, method, body.bytes);
        AppLogger::Log(QStringLiteral("[API Response] %1 %2").arg(QString::fromLatin1(method), endpoint), false);
        co_return text;
    } catch (const RequestError&) {
        failure = std::current_exception();
    }
    RequestError e = [&] {
        try {
            std::rethrow_exception(failure);
        } catch (const RequestError& error) {
            return error;
        }
    }();
    // Text that is not JSON at all makes this reading fail, and that failure reaches the caller.
    if (std::optional<ErrorData> error = errorBodyOf(e.text)) {
        // With no handler, an error the server explained goes to the caller as an exception
        // instead of a dialog.
        if (!handler)
            std::rethrow_exception(failure);
        if (e.responseCode == API::Error_Unauthorized) {
            // On a sign-in verb the handler hears of a 401 only once the refresh did not cure it.
            if (!deferUnauthorized) {
                handler->errorData = std::move(error);
                handler->type = BaseApiCallback::ApiResultType::FAIL;
                handler->OnRun();
            }
            // A 401 with an error body offers no retry dialog, since the same token would be
            // refused again. userRequest catches this and refreshes.
            std::rethrow_exception(failure);
        }
        handler->errorData = std::move(error);
        handler->type = BaseApiCallback::ApiResultType::SERVER_ERROR;
        handler->OnRun();
        co_return co_await requestRetry(method, endpoint, body, handler, deferUnauthorized);
    }
    // A failing error log never reports itself.
    if (endpoint != API::Url_ErrorLog)
        AppLogger::LogError(QStringLiteral("[Error Request] %1 %2\n %3")
                                .arg(QString::fromLatin1(method), platform::loggedAddress(prepared.url()),
                                     AppLogger::describe(failure)),
                            true);
    // Reached when the failure's body is JSON without an error object, so there is no server text
    // to show.
    if (!handler) {
        auto toast = std::make_shared<BaseApiCallback>();
        toast->type = BaseApiCallback::ApiResultType::FAIL_NETWORK_OTHER;
        toast->OnRun();
        co_return std::nullopt;
    }
    handler->type = BaseApiCallback::ApiResultType::RETRY;
    handler->OnRun();
    co_return co_await requestRetry(method, endpoint, body, handler, deferUnauthorized);
}

QCoro::Task<std::optional<QString>> ApiClient::requestRetry(QByteArray method, QString endpoint, RequestBody body,
                                                            std::shared_ptr<BaseApiCallback> handler,
                                                            bool deferUnauthorized)
{
    // While the dialog asks, nothing loads: the mask up at the failure makes way, and comes back
    // for the resend. It may be another flow's, which can finish meanwhile (a request in the
    // background failing under an order's mask): once that flow has taken it down, it stays down.
    UILoadingMask* mask = m_App.uiManager().loadingMask();
    // Remembered so that a mask that was down before the failure is not raised by the resend.
    const bool masked = mask && mask->Enabled();
    if (masked)
        m_App.EnableLoadingMask(false);
    // Read after the lowering above, so that one is already counted. If it reads 5 here and 6
    // after the dialog, someone else took the mask down and it is not raised again.
    const int lowerings = masked ? mask->Lowerings() : 0;
    // OnRun must have reset the answer before this wait, or it would end at once. The captured
    // handler stays alive meanwhile, which the dialog's weak callbacks rely on.
    co_await m_App.loop().until([handler] { return handler->answered(); });
    // CANCEL and CLOSE both end the request with an empty result, not an exception, so callers
    // have to check for it.
    if (handler->dialogChooseType != static_cast<int>(BaseApiCallback::DialogChooseType::OK))
        co_return std::nullopt;
    if (masked && mask->Lowerings() == lowerings)
        m_App.EnableLoadingMask(true);
    // The resend belongs to the same attempt: on a sign-in verb its 401 still waits for the refresh.
    co_return co_await send(method, endpoint, body, handler, deferUnauthorized);
}

QCoro::Task<std::optional<QString>> ApiClient::userRequest(QByteArray method, QString endpoint, RequestBody body,
                                                           std::shared_ptr<BaseApiCallback> handler)
{
    if (!m_App.UserData().IsLogin())
        throw std::logic_error("a sign-in route was called while nobody is signed in: " + endpoint.toStdString());
    std::exception_ptr unauthorized;
    try {
        // With true, send throws the 401 without telling the handler, as the refresh below may
        // still cure it.
        co_return co_await send(method, endpoint, body, handler, true);
    } catch (const RequestError& e) {
        AppLogger::Log(QStringLiteral("[API Error] %1 %2\n%3")
                           .arg(QString::fromLatin1(method), endpoint, QString::fromUtf8(e.what())),
                       false);
        if (e.responseCode != API::Error_Unauthorized)
            throw;
        unauthorized = std::current_exception();
    }
    // Returns no verdict; whether the user is still signed in afterwards tells the outcome. It may
    // also return at once because another call refreshed a moment ago, and the resend then uses
    // that newer token.
    co_await refreshAccessToken();
    if (!m_App.UserData().IsLogin()) {
        // Not cured: the handler hears of the 401 now, with the server's error body, and the
        // caller gets the first answer's failure as it came.
        if (handler) {
            try {
                std::rethrow_exception(unauthorized);
            } catch (const RequestError& e) {
                // send has already read this text as an error body before it threw the 401, so it
                // parses again here.
                handler->errorData = errorBodyOf(e.text);
            }
            handler->type = BaseApiCallback::ApiResultType::FAIL;
            handler->OnRun();
        }
        std::rethrow_exception(unauthorized);
    }
    // The last attempt, with a newly built header. Passing false makes a second 401 reach the
    // handler and the caller, so no loop of refreshes can form.
    co_return co_await send(method, endpoint, body, handler, false);
}

QCoro::Task<> ApiClient::refreshAccessToken()
{
    if (m_IsRefreshingToken) {
        // Several requests can meet a 401 together. The first one refreshes, and the others wait
        // for its result instead of spending the refresh token again.
        co_await m_App.loop().until([this] { return !m_IsRefreshingToken; });
        co_return;
    }
    if (now() <= m_LastRefreshTime + kRefreshInterval)
        co_return;
    m_IsRefreshingToken = true;
    // Set before the request goes out, so a failed refresh starts the interval as well. The
    // initial minus infinity lets the first refresh through.
    m_LastRefreshTime = now();
    std::exception_ptr failure;
    try {
        co_await postRefreshToken();
    } catch (const engine::TaskCancelled&) {
        m_IsRefreshingToken = false;
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Logging out needs a co_await, so it happens outside the catch. The flag stays up until it is
    // done, and calls waiting on it then see the final sign-in state.
    if (failure) {
        AppLogger::LogError(QStringLiteral("Refresh Access Token Failed: ") + describeFailure(failure), true);
        // A failing logout is logged and goes no further, so the flag below is still lowered; left
        // up, it would hold later refreshes forever.
        try {
            co_await m_App.Logout();
        } catch (...) {
            AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        }
    }
    m_IsRefreshingToken = false;
}

QCoro::Task<> ApiClient::postRefreshToken()
{
    UserDataSO& user = m_App.UserData();
    if (user.refreshToken.isEmpty())
        throw std::logic_error("no refresh token");
    // A copy, because the stored token may change during the wait and is compared with this one
    // afterwards.
    const QString refreshToken = user.refreshToken;
    QNetworkRequest request(QUrl::fromEncoded(formateUrl(API::Url_Refresh).toUtf8(), QUrl::StrictMode));
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    // This request carries the refresh token where prepareRequest would put the access token, so
    // it is built by hand.
    request.setRawHeader(kAuthorization, "Bearer " + AES::DecryptStringcbc(refreshToken, user.memberId).toUtf8());
    request.setRawHeader("Cache-Control", "no-store");
    request.setTransferTimeout(m_TimeoutMs);
    // Calls transfer directly, not send, so a failure opens no dialog and a 401 cannot start
    // another refresh; it goes to refreshAccessToken as an exception.
    const QString text = co_await transfer(request, "POST", QByteArray());
    const auto response = JsonConvertWrapper::DeserializeObject<LoginResponse>(text);
    if (!response)
        throw std::runtime_error("the refresh answer is empty");
    // A refresh that lands after a sign-out (or a new sign-in) is dropped.
    if (!user.IsLogin() || user.refreshToken != refreshToken)
        co_return;
    user.SetUserToken(&*response);
}

ApiClient& api::client()
{
    // A screen that asks while the app shuts down, after the client went, is cancelled.
    if (!g_Live)
        throw engine::TaskCancelled();
    return *g_Live;
}

QString api::languageNumber()
{
    // The stored locale counts from 0 and the result from 1: a stored 2 gives "3", and no stored
    // value gives "1".
    return QString::number(QuibixApp::instance()->prefs().GetInt(QStringLiteral("Locale"), 0) + 1);
}

QString api::fillPath(const QString& pattern, std::initializer_list<QString> args)
{
    QString out = pattern;
    int index = 0;
    for (const QString& arg : args) {
        // Percent-encoding leaves dots alone, so these two would act as path steps and lead to a
        // different route.
        if (arg == QLatin1String(".") || arg == QLatin1String(".."))
            throw std::invalid_argument("a path value may not be \".\" or \"..\"");
        // "/a/{0}/b/{1}" with "x/y" and "7" gives "/a/x%2Fy/b/7". Braces in a value are encoded
        // too, so an inserted value cannot be mistaken for a later placeholder.
        out.replace(QStringLiteral("{%1}").arg(index++), QString::fromLatin1(QUrl::toPercentEncoding(arg)));
    }
    return out;
}

int api::decimal32(const QString& text)
{
    bool ok = false;
    // " 12 " gives 12 and "-5" is accepted. Empty text, "12a" and 2147483648, one above the 32-bit
    // maximum, leave ok false and throw.
    const int n = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument("not a 32-bit decimal number: " + text.toStdString());
    return n;
}
