#include "platform/desktop/SandboxChannel.h"

#include <QNetworkReply>

namespace platform::desktop {

HttpSandboxChannel::HttpSandboxChannel(QUrl base, QObject* parent) : QObject(parent), m_Base(std::move(base))
{
    // Only our own routes: a redirect elsewhere (Qt would even follow one to file:) is an error.
    m_Net.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkRequest HttpSandboxChannel::request(const QString& path, const QUrlQuery& query) const
{
    QUrl url = m_Base;
    url.setPath(m_Base.path().chopped(m_Base.path().endsWith(QLatin1Char('/')) ? 1 : 0) + path);
    url.setQuery(query);
    QNetworkRequest r(url);
    r.setRawHeader("Cache-Control", "no-store");
    r.setTransferTimeout(30000);
    return r;
}

void HttpSandboxChannel::get(const QString& path, const QUrlQuery& query, Done done)
{
    finish(m_Net.get(request(path, query)), std::move(done));
}

void HttpSandboxChannel::post(const QString& path, const QUrlQuery& form, Done done)
{
    QNetworkRequest r = request(path, {});
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    finish(m_Net.post(r, form.toString(QUrl::FullyEncoded).toUtf8()), std::move(done));
}

void HttpSandboxChannel::finish(QNetworkReply* reply, Done done)
{
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        SandboxReply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->bytesAvailable() > MaxBody)
            out.error = QStringLiteral("answer too large");
        else
            out.body = reply->readAll();
        // A body cut short arrives with status 200 and an error set: never take it as an answer.
        if (reply->error() != QNetworkReply::NoError && out.status < 400)
            out.error = NetworkAccess::describeFailure(*reply);
        done(out);
    });
}

} // namespace platform::desktop
