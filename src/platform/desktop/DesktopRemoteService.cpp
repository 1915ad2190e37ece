/*
 * Serves remote values and push messages by asking a sandbox over m_Channel. Values pass through
 * three maps: setDefaults() fills the fallbacks, fetch() fills a waiting set, and activate() makes
 * that set current and saves it, which is when value() starts to return it. Messaging starts with
 * setMessaging(), which makes the token that pollMessages() requires; m_LastSeq then marks how far
 * the pushes have been read.
 */
#include "platform/desktop/DesktopRemoteService.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace platform::desktop {
namespace {
// Keeps the string members only: {"a": "1", "b": 2} gives just a = "1", with no conversion of
// numbers, booleans or nested objects.
QMap<QString, QString> textsOf(const QJsonObject& o)
{
    QMap<QString, QString> out;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->isString())
            out.insert(it.key(), it->toString());
    return out;
}

QJsonObject objectOf(const QMap<QString, QString>& m)
{
    QJsonObject o;
    for (auto it = m.begin(); it != m.end(); ++it)
        o.insert(it.key(), *it);
    return o;
}
} // namespace

DesktopRemoteService::DesktopRemoteService(SandboxChannel& channel, QString stateDir, QObject* parent)
    : QObject(parent), m_Channel(channel), m_StateDir(std::move(stateDir))
{
    // The values activated in an earlier run apply from the start, before any fetch.
    QFile f(QDir(m_StateDir).filePath(QStringLiteral("remote-values.json")));
    if (f.open(QIODevice::ReadOnly))
        m_Active = textsOf(QJsonDocument::fromJson(f.readAll()).object());
}

void DesktopRemoteService::later(std::function<void()> f)
{
    // Like the phone's service, answers never arrive inside the call that asked.
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

void DesktopRemoteService::checkDependencies(std::function<void(DependencyStatus)> done)
{
    later([done = std::move(done)] { done(DependencyStatus::Available); });
}

// Gives the id from memory, else from the file, else makes a new one and saves it. An empty or
// blank file counts as having no id.
QString DesktopRemoteService::ensureInstallationId()
{
    if (!m_InstallationId.isEmpty())
        return m_InstallationId;
    QDir().mkpath(m_StateDir);
    QFile f(QDir(m_StateDir).filePath(QStringLiteral("installation-id")));
    if (f.open(QIODevice::ReadOnly))
        m_InstallationId = QString::fromLatin1(f.readAll()).trimmed();
    // The same QFile is opened again for writing below, and QFile refuses to open while it is
    // already open.
    f.close();
    if (m_InstallationId.isEmpty()) {
        m_InstallationId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (f.open(QIODevice::WriteOnly))
            f.write(m_InstallationId.toLatin1());
    }
    return m_InstallationId;
}

void DesktopRemoteService::installationId(std::function<void(const QString& id)> done)
{
    later([this, done = std::move(done)] { done(ensureInstallationId()); });
}

void DesktopRemoteService::setMessaging(bool autoInit, std::function<void(const QString& token)> onToken,
                                        std::function<void(const PushMessage&)> onMessage)
{
    // The handler is replaced even when autoInit is false; without a token, pollMessages() still
    // asks nothing.
    m_OnMessage = std::move(onMessage);
    if (!autoInit)
        return;
    m_Token = QStringLiteral("desktop-") + ensureInstallationId();
    if (onToken)
        later([this, onToken = std::move(onToken)] { onToken(m_Token); });
}

void DesktopRemoteService::pollMessages()
{
    // One question at a time: a slow sandbox must not pile up requests.
    if (m_Token.isEmpty() || !m_OnMessage || m_Polling)
        return;
    m_Polling = true;
    m_Channel.get(QStringLiteral("/messaging/pushes"),
                  QUrlQuery{{QStringLiteral("after"), QString::number(std::max<qint64>(m_LastSeq, 0))}},
                  [this](const SandboxReply& reply) {
                      // Cleared before the early return, since a failed poll would otherwise block
                      // all later ones. A failure also leaves m_LastSeq as it was, so the next
                      // poll repeats the same question.
                      m_Polling = false;
                      if (!reply.ok())
                          return;
                      // The first successful answer only sets the starting point. With m_LastSeq
                      // at -1 the question is after=0; if pushes 3, 4 and 5 come back, none is
                      // delivered, m_LastSeq becomes 5, and the next poll asks for after=5.
                      const bool firstPoll = m_LastSeq < 0;
                      // Moves -1 to 0 even when the answer is an empty list, so that the first
                      // push sent afterwards is delivered and not skipped as an old one.
                      m_LastSeq = std::max<qint64>(m_LastSeq, 0);
                      for (const QJsonValue& v : QJsonDocument::fromJson(reply.body).array()) {
                          const QJsonObject m = v.toObject();
                          m_LastSeq = std::max(m_LastSeq, m.value(QStringLiteral("seq")).toInteger());
                          if (firstPoll)
                              continue;
                          PushMessage msg;
                          msg.data = textsOf(m.value(QStringLiteral("data")).toObject());
                          const QJsonObject n = m.value(QStringLiteral("notification")).toObject();
                          // A push without a notification object, or with an empty one, is passed
                          // on as data only.
                          msg.hasNotification = !n.isEmpty();
                          msg.notificationTitle = n.value(QStringLiteral("title")).toString();
                          msg.notificationBody = n.value(QStringLiteral("body")).toString();
                          m_OnMessage(msg);
                      }
                  });
}

void DesktopRemoteService::setDefaults(const QMap<QString, QString>& defaults, Done done)
{
    m_Defaults = defaults;
    later(std::move(done));
}

void DesktopRemoteService::fetch(int, std::function<void(const FetchStatus&)> done)
{
    // The sandbox is always asked: there is no cache to consult whatever the age allowed.
    m_Channel.get(QStringLiteral("/remote-config"), {}, [this, done = std::move(done)](const SandboxReply& r) {
        FetchStatus status;
        const QJsonObject answer = QJsonDocument::fromJson(r.body).object();
        // Tested ahead of the general failure branch, which would otherwise take 429 too and lose
        // the time until which fetches are throttled.
        if (r.status == 429) {
            status.kind = FetchStatus::Kind::Throttled;
            status.throttledUntilMs = answer.value(QStringLiteral("throttledUntil")).toInteger();
        } else if (!r.ok() || !answer.value(QStringLiteral("values")).isObject()) {
            status.kind = FetchStatus::Kind::Failure;
            status.error = r.error.isEmpty() ? QStringLiteral("HTTP %1").arg(r.status) : r.error;
        } else {
            // Only the waiting set changes here; value() keeps its answers until activate(). After
            // a failed or throttled fetch, the set from the last success stays available.
            status.kind = FetchStatus::Kind::Success;
            m_Fetched = textsOf(answer.value(QStringLiteral("values")).toObject());
            // A flag of its own, because an empty "values" object is also a valid result:
            // activating it clears the active values and brings the defaults back.
            m_HasFetched = true;
        }
        done(status);
    });
}

void DesktopRemoteService::activate(Done done)
{
    // Without a successful fetch in this run, the values loaded from the file stay active, and
    // `done` is still called.
    if (m_HasFetched) {
        m_Active = m_Fetched;
        storeActive();
    }
    later(std::move(done));
}

void DesktopRemoteService::storeActive() const
{
    QDir().mkpath(m_StateDir);
    QSaveFile f(QDir(m_StateDir).filePath(QStringLiteral("remote-values.json")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(objectOf(m_Active)).toJson());
        f.commit();
    }
}

// An active value wins over a default, even when it is an empty string. A key found in neither map
// gives a null QString.
QString DesktopRemoteService::value(const QString& key) const
{
    if (auto it = m_Active.constFind(key); it != m_Active.constEnd())
        return *it;
    return m_Defaults.value(key);
}

} // namespace platform::desktop
