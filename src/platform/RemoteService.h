#pragma once
// The outside service behind remote configuration and push messages: its dependency check, the
// installation's identity, remote values and incoming messages. Every answer arrives later, on
// the main thread, through a callback.
#include <QMap>
#include <QString>

#include <functional>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

struct FetchStatus {
    enum class Kind { Success, Throttled, Failure, NoFetchYet, Pending } kind = Kind::NoFetchYet;
    qint64 throttledUntilMs = 0; ///< end of the throttling, ms since the epoch, when throttled
    QString error;               ///< a reason, when it failed for one
};

struct PushMessage {
    QMap<QString, QString> data;
    bool hasNotification = false;
    QString notificationTitle, notificationBody;
};

class RemoteService {
public:
    using Done = std::function<void()>;
    virtual ~RemoteService() = default;

    virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void installationId(std::function<void(const QString& id)> done) = 0;
    /// Starts delivering the push token and messages to these handlers; the token is registered
    /// at start when `autoInit` is on.
    virtual void setMessaging(bool autoInit, std::function<void(const QString& token)> onToken,
                              std::function<void(const PushMessage&)> onMessage) = 0;

    virtual void setDefaults(const QMap<QString, QString>& defaults, Done done) = 0;
    /// Fetches the values, asking the server whatever the cache holds when `maxAgeSeconds` is 0.
    /// Throws nothing: `done` gets the last fetch status.
    virtual void fetch(int maxAgeSeconds, std::function<void(const FetchStatus&)> done) = 0;
    virtual void activate(Done done) = 0;
    /// The active value of `key`, else its default, else an empty text.
    virtual QString value(const QString& key) const = 0;
};

} // namespace platform
