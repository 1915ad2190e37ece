#pragma once
// The request core behind the API facade: builds each web request (URL, bearer header, body,
// time-out), sends it, hands failures to the failure handler, and refreshes the access token
// once on HTTP 401. Its state (the network access, the refresh flag and time) lives here, in
// an object the controller owns, so that an app can be made and destroyed several times in
// one process.
#include "app/net/ApiCallback.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QuibixApp;

/// A URL-encoded form: named text fields in order.
class Form {
public:
    Form& add(const QString& name, const QString& value)
    {
        m_Fields.emplace_back(name, value);
        return *this;
    }
    QByteArray encoded() const;

private:
    std::vector<std::pair<QString, QString>> m_Fields;
};

/// What a request carries: nothing, a form, or JSON text.
struct RequestBody {
    enum class Kind { None, Form, Json } kind = Kind::None;
    QByteArray bytes;
    static RequestBody form(const Form& f) { return {Kind::Form, f.encoded()}; }
    static RequestBody json(const QString& text) { return {Kind::Json, text.toUtf8()}; }
};

class ApiClient {
public:
    explicit ApiClient(QuibixApp& app);
    ~ApiClient();
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    /// The body of the answer; nothing when no answer came (the user gave up, or the network
    /// toast was shown). Throws RequestError, JsonReadError, or std::logic_error when a sign-in
    /// verb is called signed out.
    QCoro::Task<std::optional<QString>> request(QByteArray method, QString endpoint, RequestBody body,
                                                std::shared_ptr<BaseApiCallback> handler);
    QCoro::Task<std::optional<QString>> userRequest(QByteArray method, QString endpoint, RequestBody body,
                                                    std::shared_ptr<BaseApiCallback> handler);

    /// Where the platform says whether a network is reachable; tests replace it.
    void setReachability(std::function<bool()> reachable) { m_Reachable = std::move(reachable); }
    /// The time-out of one attempt, 30 s unless a test shortens it.
    void setTimeoutMs(int ms) { m_TimeoutMs = ms; }
    bool isRefreshingToken() const { return m_IsRefreshingToken; }

private:
    struct Sent;
    QCoro::Task<std::optional<QString>> send(QByteArray method, QString endpoint, RequestBody body,
                                             std::shared_ptr<BaseApiCallback> handler, bool deferUnauthorized);
    QCoro::Task<std::optional<QString>> requestRetry(QByteArray method, QString endpoint, RequestBody body,
                                                     std::shared_ptr<BaseApiCallback> handler, bool deferUnauthorized);
    QNetworkRequest prepareRequest(const QString& endpoint, const RequestBody& body) const;
    /// Sends and waits for the whole answer; throws RequestError on any failure.
    QCoro::Task<QString> transfer(QNetworkRequest request, QByteArray method, QByteArray body);
    QCoro::Task<> refreshAccessToken();
    QCoro::Task<> postRefreshToken();
    QString formateUrl(const QString& endpoint) const;
    double now() const;

    QuibixApp& m_App;
    std::unique_ptr<QNetworkAccessManager> m_Nam;
    std::function<bool()> m_Reachable;
    int m_TimeoutMs = 30000;
    bool m_IsRefreshingToken = false;
    double m_LastRefreshTime = -std::numeric_limits<double>::infinity();
    /// Reset first at destruction: a transfer that resumes after it ends as cancelled.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
    std::vector<QNetworkReply*> m_InFlight;
};
