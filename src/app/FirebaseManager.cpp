/*
 * Brings up the remote services at start-up and afterwards serves remote values, analytics events
 * and crash reports. InitFirebaseSDK checks the dependencies, switches on collection and
 * messaging, sets default values and then waits a limited time for the remote fetch. Its outcome
 * is kept in IsFirebaseInitialized, which GetRemoteValue consults. The object is also a
 * destination of AppLogger for as long as it lives.
 */
#include "app/FirebaseManager.h"

#include "app/FirebaseConst.h"
#include "app/PhoneAnswer.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Task.h"

#include <QDateTime>

using platform::DependencyStatus;
using platform::FetchStatus;

namespace {
/// The remote fetch took longer than start-up waits for it.
class FetchTimedOut : public std::runtime_error {
public:
    // The text ends up in the error log through the general handler of InitFirebaseSDK.
    FetchTimedOut() : std::runtime_error("A task was canceled.") {}
};

QString statusName(DependencyStatus s)
{
    switch (s) {
    case DependencyStatus::Available:
        return QStringLiteral("Available");
    case DependencyStatus::UnavailableDisabled:
        return QStringLiteral("UnavailableDisabled");
    case DependencyStatus::UnavailableInvalid:
        return QStringLiteral("UnavailableInvalid");
    case DependencyStatus::UnavailableMissing:
        return QStringLiteral("UnavailableMissing");
    case DependencyStatus::UnavailableOther:
        return QStringLiteral("UnavailableOther");
    }
    return {};
}
} // namespace

FirebaseManager::FirebaseManager(QuibixApp& app) : AbstractAppManager(app)
{
    AppLogger::addDestination(this);
}

FirebaseManager::~FirebaseManager()
{
    // AppLogger keeps a plain pointer, which would dangle after this object is gone.
    AppLogger::removeDestination(this);
}

// Failures are logged and leave IsFirebaseInitialized false instead of reaching the caller; only a
// cancellation is passed on.
QCoro::Task<> FirebaseManager::InitFirebaseSDK()
{
    platform::RemoteService& remote = app.phone().remote();
    engine::FrameLoop* loop = &app.loop();
    dependencyStatus = co_await answerOf<DependencyStatus>(
        loop, [&remote](std::function<void(DependencyStatus)> done) { remote.checkDependencies(std::move(done)); });
    if (dependencyStatus != DependencyStatus::Available) {
        AppLogger::LogError(QStringLiteral("Could not resolve all Firebase dependencies: ") +
                            statusName(dependencyStatus));
        IsFirebaseInitialized = false;
        co_return;
    }
    try {
        app.UserData().SetFirebaseUid(co_await answerOf<QString>(
            loop, [&remote](std::function<void(QString)> done) { remote.installationId(std::move(done)); }));

        app.phone().analytics().setCollectionEnabled(true);
        app.phone().crashReports().setCollectionEnabled(true);
        // Both handlers capture this, so the manager has to outlive their use by the service.
        remote.setMessaging(
            true, [this](const QString& token) { OnTokenReceived(token); },
            [this](const platform::PushMessage& message) { OnMessageReceived(message); });

        // Set before the fetch, so the two version keys have a value even when nothing can be
        // fetched.
        const QMap<QString, QString> defaults{{FirebaseConst::Key_Version, QStringLiteral("1.0.1")},
                                              {FirebaseConst::Key_Min_Version, QStringLiteral("1.0.1")}};
        co_await doneOf(
            loop, [&remote, defaults](std::function<void()> done) { remote.setDefaults(defaults, std::move(done)); });

        // Start-up goes on as soon as the fetch has ended, not at the next frame.
        const bool finished =
            co_await answerWithin<bool>(loop, RemoteFetchSeconds, false, [this](std::function<void(bool)> done) {
                engine::forget(FetchRemoteConfig(std::move(done)));
            });
        // FetchRemoteConfig only ever reports true, so false can only be the substitute that
        // answerWithin gives when RemoteFetchSeconds run out.
        if (!finished)
            throw FetchTimedOut();
        // Also reached when the fetch failed or was throttled, because that too counts as
        // finished; the flag does not promise fresh values.
        IsFirebaseInitialized = true;
    } catch (const engine::TaskCancelled&) {
        // Stands before the general handler so that a cancellation ends the coroutine and is not
        // logged as a failed start.
        throw;
    } catch (const std::exception& e) {
        AppLogger::LogError(QString::fromUtf8(e.what()));
        IsFirebaseInitialized = false;
    }
}

QCoro::Task<> FirebaseManager::FetchRemoteConfig(std::function<void(bool)> finished)
{
    platform::RemoteService& remote = app.phone().remote();
    engine::FrameLoop* loop = &app.loop();
    try {
        const FetchStatus status = co_await answerOf<FetchStatus>(
            loop, [&remote](std::function<void(FetchStatus)> done) { remote.fetch(0, std::move(done)); });
        switch (status.kind) {
        case FetchStatus::Kind::Success:
            // Activation is awaited before finished is called, so start-up does not go on to read
            // values that are not yet active.
            co_await doneOf(loop, [&remote](std::function<void()> done) { remote.activate(std::move(done)); });
            break;
        case FetchStatus::Kind::Throttled:
            AppLogger::LogError(QStringLiteral("Fetch throttled until ") +
                                QDateTime::fromMSecsSinceEpoch(status.throttledUntilMs, Qt::UTC)
                                    .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
            break;
        case FetchStatus::Kind::Failure:
            if (!status.error.isEmpty())
                AppLogger::LogError(QStringLiteral("Fetch failed for unknown reason"));
            break;
        // Neither state is an error, so nothing is logged and the wait still ends.
        case FetchStatus::Kind::NoFetchYet:
        case FetchStatus::Kind::Pending:
            break;
        }
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Fetch Remote Config Failed. ") + QString::fromUtf8(e.what()));
    }
    // Runs after success, throttling and failure alike, since the waiting start-up needs an end
    // and not a verdict. Skipping it would hold start-up until the time limit.
    finished(true);
}

void FirebaseManager::OnTokenReceived(const QString& token)
{
    // An empty token must not overwrite the one already stored.
    if (token.isEmpty())
        return;
    app.UserData().SetFirebaseToken(token);
}

void FirebaseManager::LogEvent(const QString& eventName, const QString& parameter, const QString& value)
{
    // Without a controller the event is silently dropped.
    if (QuibixApp* a = QuibixApp::instance())
        a->phone().analytics().logEvent(eventName, parameter, value);
}

QString FirebaseManager::GetRemoteValue(const QString& key) const
{
    // Before a successful start, or after a timed-out one, even the defaults are withheld: the
    // version key then gives an empty string, not "1.0.1".
    return IsFirebaseInitialized ? app.phone().remote().value(key) : QString();
}

void FirebaseManager::LogException(LogLevel level, const QString& text, const CustomKeys& customKeys)
{
    platform::CrashReports& reports = app.phone().crashReports();
    // The user id is read anew for each report, so a change of member is picked up. The id and
    // keys are set before recordNonFatal so that they are in place when the report is made.
    reports.setUserId(app.UserData().memberId);
    reports.setCustomKey(QStringLiteral("Level"), AppLogger::levelName(level));
    for (const auto& [key, value] : customKeys)
        reports.setCustomKey(key, value);
    reports.recordNonFatal(text);
}

void FirebaseManager::Log(LogLevel level, const QString& message)
{
    // The level is put in front of the message, as in "ERROR: disk full".
    app.phone().crashReports().log(AppLogger::levelName(level) + QStringLiteral(": ") + message);
}
