#include "platform/NetworkAccess.h"

#include "platform/Transport.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <utility>

namespace platform {
namespace {
// Requests are sent and answered on the main thread only.
int g_Awaited = 0;

const char* const kRefused = "quibixRefused";

/// The answer to an address that the transport rule refuses: it fails, once the caller has
/// had the chance to connect to it, without anything being sent.
class RefusedReply final : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        setProperty(kRefused, true);
        open(QIODevice::ReadOnly);
        setError(ProtocolUnknownError, QStringLiteral("refused: plain http to a host that is not this machine"));
        setFinished(true);
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(error());
            emit finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

/// Whether a redirect from `from` to `to` keeps to the transport rule and to what `policy` allows.
bool redirectAllowed(const QUrl& from, const QUrl& to, QNetworkRequest::RedirectPolicy policy)
{
    if (!transportAllowed(to))
        return false;
    switch (policy) {
    case QNetworkRequest::NoLessSafeRedirectPolicy:
        return !(from.scheme() == QLatin1String("https") && to.scheme() == QLatin1String("http"));
    case QNetworkRequest::SameOriginRedirectPolicy:
        return from.scheme() == to.scheme() && from.host() == to.host() && from.port() == to.port();
    default:
        return true;
    }
}
} // namespace

int NetworkAccess::awaited()
{
    return g_Awaited;
}

QString NetworkAccess::describeFailure(const QNetworkReply& reply)
{
    const QString error =
        reply.property(kRefused).toBool()
            ? QStringLiteral("refused by the transport rule")
            : QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())) +
                  QStringLiteral(" (%1)").arg(int(reply.error()));
    return QStringLiteral("%1, HTTP %2, %3")
        .arg(error)
        .arg(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
        .arg(loggedAddress(reply.url()));
}

QNetworkReply* NetworkAccess::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    QNetworkReply* reply = nullptr;
    if (!transportAllowed(request.url())) {
        reply = new RefusedReply(op, request, this);
    } else {
        // Redirects are followed only to addresses the rule allows, and as far as the
        // request's own policy goes.
        const QVariant asked = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
        const auto policy = asked.isValid() ? QNetworkRequest::RedirectPolicy(asked.toInt()) : redirectPolicy();
        QNetworkRequest checked(request);
        if (policy != QNetworkRequest::ManualRedirectPolicy)
            checked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        reply = QNetworkAccessManager::createRequest(op, checked, outgoingData);
        if (policy != QNetworkRequest::ManualRedirectPolicy)
            QObject::connect(reply, &QNetworkReply::redirected, reply,
                             [reply, policy, from = request.url()](const QUrl& to) mutable {
                                 if (!redirectAllowed(from, to, policy)) {
                                     reply->setProperty(kRefused, true);
                                     reply->abort();
                                     return;
                                 }
                                 from = to;
                                 emit reply->redirectAllowed();
                             });
    }
    ++g_Awaited;
    // A reply ends once: when it finishes, or when it is destroyed unfinished.
    auto counted = std::make_shared<bool>(true);
    auto end = [counted] {
        if (std::exchange(*counted, false))
            --g_Awaited;
    };
    QObject::connect(reply, &QNetworkReply::finished, end);
    QObject::connect(reply, &QObject::destroyed, end);
    return reply;
}

} // namespace platform
