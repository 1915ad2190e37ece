// Plain transfers to absolute addresses: no bearer header, no retry, no dialog.
#include "app/AppLogger.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "platform/NetworkAccess.h"
#include "platform/Transport.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace {
/// A reply belongs to the network access that made it and goes with it when the app shuts
/// down, so a transfer resuming after that must not free it a second time.
class Reply {
public:
    explicit Reply(QNetworkReply* reply) : m_Reply(reply) {}
    ~Reply() { reset(); }
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    QNetworkReply* get() const { return m_Reply; }
    QNetworkReply& operator*() const { return *m_Reply; }
    void reset()
    {
        if (m_Reply)
            m_Reply->deleteLater();
        m_Reply = nullptr;
    }

private:
    QPointer<QNetworkReply> m_Reply;
};

/// What the server said; a reply that failed before any body is closed.
QByteArray bodyOf(QNetworkReply& reply)
{
    return reply.isOpen() ? reply.readAll() : QByteArray();
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool succeeded(const QNetworkReply& reply)
{
    const int status = statusOf(reply);
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

/// A body cut short arrives with status 200 and an error set, so both are tested.
void throwUnlessSucceeded(const QNetworkReply& reply, const QByteArray& responseText, std::chrono::milliseconds timeout)
{
    if (succeeded(reply))
        return;
    // The transfer timeout surfaces as a cancellation; nothing else here cancels a request
    // but a refused redirect, which the description names.
    QString error = platform::NetworkAccess::describeFailure(reply);
    if (reply.error() == QNetworkReply::OperationCanceledError && !error.startsWith(QLatin1String("refused")))
        error += QStringLiteral(": no byte moved for %1 ms").arg(timeout.count());
    throw TransferError(error, statusOf(reply), QString::fromUtf8(responseText));
}

/// Depending on when it reads the close, the network layer may end a reply whose connection
/// dropped midway as a success with no error set, so the body is held against its announced
/// length. A body the layer inflated has its length header removed and is not held.
bool cutShort(const QNetworkReply& reply, qint64 received)
{
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && announced.toLongLong() != received;
}

void throwIfCutShort(const QNetworkReply& reply, qint64 received)
{
    if (!cutShort(reply, received))
        return;
    throw TransferError(QStringLiteral("%1: %2 of %3 bytes arrived")
                            .arg(platform::loggedAddress(reply.url()))
                            .arg(received)
                            .arg(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong()),
                        statusOf(reply), {});
}
} // namespace

void FileManager::setTransferTimeout(std::chrono::milliseconds timeout)
{
    state().transferTimeout = timeout;
}

namespace {
/// Addresses come from outside; the network access refuses those that the transport rule does
/// not allow, local files among them, as a failed transfer.
QNetworkRequest makeRequest(const QString& url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(QUrl(url, QUrl::StrictMode));
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}
} // namespace

QCoro::Task<QByteArray> FileManager::DownloadData(QString url)
{
    const auto timeout = state().transferTimeout;
    QNetworkRequest request = makeRequest(url, timeout);
    request.setRawHeader("Cache-Control", "no-store");
    Reply reply(network().get(request));
    co_await reply.get();
    const QByteArray body = bodyOf(*reply);
    throwUnlessSucceeded(*reply, body, timeout);
    throwIfCutShort(*reply, body.size());
    co_return body;
}

QCoro::Task<> FileManager::DownloadFile(QString url, QString outputPath, QString updatedTime)
{
    const auto timeout = state().transferTimeout;
    QNetworkRequest request = makeRequest(url, timeout);
    request.setRawHeader("Cache-Control", "no-store");
    if (!QDir().mkpath(QFileInfo(outputPath).absolutePath()))
        throw std::runtime_error(QStringLiteral("cannot create the folder of %1").arg(outputPath).toStdString());
    // The body goes to a copy beside the file, renamed into place only once it arrived whole.
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(outputPath, file.errorString()).toStdString());
    Reply reply(network().get(request));
    QByteArray errorBody;
    QString writeError;
    qint64 received = 0;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&, r = reply.get()] {
        const QByteArray chunk = r->readAll();
        received += chunk.size();
        if (statusOf(*r) < 200 || statusOf(*r) >= 300) {
            errorBody += chunk.left(64 * 1024 - errorBody.size());
        } else if (writeError.isEmpty() && file.write(chunk) != chunk.size()) {
            writeError = file.errorString();
            // Last: the abort finishes the reply at once, and the download may end and free
            // what this handler refers to before the call returns.
            r->abort();
        }
    });
    co_await reply.get();
    QObject::disconnect(reply.get(), &QNetworkReply::readyRead, nullptr, nullptr);
    if (!writeError.isEmpty()) {
        file.cancelWriting();
        throw std::runtime_error(QStringLiteral("%1: %2").arg(outputPath, writeError).toStdString());
    }
    if (!succeeded(*reply) || cutShort(*reply, received)) {
        file.cancelWriting();
        throwUnlessSucceeded(*reply, errorBody, timeout);
        throwIfCutShort(*reply, received);
    }
    reply.reset(); // done with before the stamp is written, while the app may shut down
    if (const QString error = commitWhole(file); !error.isEmpty())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(outputPath, error).toStdString());
    co_await SaveFileUpdatedTime(outputPath, updatedTime);
}

QCoro::Task<QImage> FileManager::DownloadImage(QString url)
{
    co_return DecodePicture(co_await DownloadData(url));
}

namespace {
/// Sends a PUT and fails unless the server took it; the answer's body is not read.
QCoro::Task<> sendPut(QNetworkAccessManager* network, QNetworkRequest request, QByteArray body,
                      std::chrono::milliseconds timeout)
{
    Reply reply(network->put(request, body));
    co_await reply.get();
    throwUnlessSucceeded(*reply, bodyOf(*reply), timeout);
}
} // namespace

QCoro::Task<> FileManager::UploadImage(QString url, QImage texture)
{
    const auto timeout = state().transferTimeout;
    QNetworkRequest request = makeRequest(url, timeout);
    request.setRawHeader("Cache-Control", "no-store");
    request.setRawHeader("Content-Type", "image/png");
    co_await sendPut(&network(), request, EncodePng(texture), timeout);
}

QCoro::Task<bool> FileManager::UploadImageLimitSize(QString url, QImage texture)
{
    if (url.isEmpty())
        co_return false;
    try {
        const auto timeout = state().transferTimeout;
        QNetworkRequest request = makeRequest(url, timeout);
        request.setRawHeader("Content-Type", "image/jpeg");
        // The signed address accepts objects of 0 to 5 MiB only.
        request.setRawHeader("X-Goog-Content-Length-Range", "0,5242880");
        co_await sendPut(&network(), request, EncodeJpg(texture), timeout);
        co_return true;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        co_return false;
    }
}
