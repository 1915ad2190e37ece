#pragma once
// How the desktop stand-ins reach the sandbox back end's own routes (sign-in accounts, remote
// values, push messages). Answers arrive on the main thread.
#include "platform/NetworkAccess.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace platform::desktop {

struct SandboxReply {
    int status = 0; ///< the HTTP status, 0 without an answer
    QByteArray body;
    QString error; ///< set when there was no usable answer
    bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

class SandboxChannel {
public:
    using Done = std::function<void(const SandboxReply&)>;
    virtual ~SandboxChannel() = default;
    virtual void get(const QString& path, const QUrlQuery& query, Done done) = 0;
    virtual void post(const QString& path, const QUrlQuery& form, Done done) = 0;
};

class HttpSandboxChannel final : public QObject, public SandboxChannel {
public:
    /// The largest answer read; the stand-ins' answers are small.
    static constexpr qint64 MaxBody = 1 << 20;

    explicit HttpSandboxChannel(QUrl base, QObject* parent = nullptr);
    void get(const QString& path, const QUrlQuery& query, Done done) override;
    void post(const QString& path, const QUrlQuery& form, Done done) override;

private:
    QNetworkRequest request(const QString& path, const QUrlQuery& query) const;
    void finish(QNetworkReply* reply, Done done);
    QUrl m_Base;
    NetworkAccess m_Net;
};

} // namespace platform::desktop
