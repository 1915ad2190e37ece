#pragma once
// The front of the outside service for analytics, crash reports, remote configuration and push
// messages. It is also the crash-report destination of AppLogger: reports and breadcrumbs.
#include "app/AbstractAppManager.h"
#include "app/AppLogger.h"
#include "platform/RemoteService.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MetaAvatarData;
enum class NotificationType;

class FirebaseManager : public AbstractAppManager, public LogDestination {
public:
    /// How long start-up waits for the remote values, seconds of frame time.
    static constexpr double RemoteFetchSeconds = 3.0;

    explicit FirebaseManager(QuibixApp& app);
    ~FirebaseManager() override;

    /// Sets the service up once, during start-up; failures are logged and end it early.
    QCoro::Task<> InitFirebaseSDK();
    /// The app's one analytics call; logged whether or not start-up succeeded.
    static void LogEvent(const QString& eventName, const QString& parameter, const QString& value);
    /// The remote value of `key`; empty while the service did not start.
    QString GetRemoteValue(const QString& key) const;
    /// A non-fatal crash report keyed by the member id, with "Level" and the caller's keys.
    void LogException(LogLevel level, const QString& text, const CustomKeys& customKeys);
    /// One breadcrumb line: the level's name, ": " and the message.
    void Log(LogLevel level, const QString& message);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool IsFirebaseInitialized = false;

    // AppLogger's destination: the error log itself is the back end's, sent by its own destination.
    void postErrorLog(LogLevel, const QString&) override {}
    void recordException(LogLevel level, const QString& text, const CustomKeys& keys) override
    {
        LogException(level, text, keys);
    }
    void breadcrumb(LogLevel level, const QString& text) override { Log(level, text); }

    /// A push message from the service: shown as one dialog, in the background.
    void OnMessageReceived(const platform::PushMessage& message);

private:
    /// The buttons a message type offers; an empty text or action keeps the dialog's default.
    struct Buttons {
        QString yesText;
        std::function<void()> onYes;
        QString noText;
        std::function<void()> onNo;
    };
    QCoro::Task<> handleMessage(platform::PushMessage message);
    /// The buttons of a message of `type` about `info`, after the type's work; none: no dialog.
    QCoro::Task<std::optional<Buttons>> buttonsFor(NotificationType type, QString info);
    /// Whether a card of the running campaign is still uploaded or being made.
    QCoro::Task<bool> campaignStillProducing();
    /// The user's selfie avatar `avatarId`, or none.
    std::shared_ptr<MetaAvatarData> metaAvatar(const QString& avatarId) const;
    /// A selfie avatar's news read again; false: a card of the campaign is still being made, and
    /// the message shows no dialog.
    QCoro::Task<bool> selfieNewsShown(NotificationType type, QString info, bool signedIn);
    QCoro::Task<> FetchRemoteConfig(std::function<void(bool)> finished);
    void OnTokenReceived(const QString& token);
};
