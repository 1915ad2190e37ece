#pragma once
// Remote values and push messages read from the sandbox:
//   GET /remote-config             -> {"values": {"key": "text", ...}}
//   GET /messaging/pushes?after=N  -> [{"seq": N, "data": {...}, "notification": {"title", "body"}}, ...]
// Pushes sent before this run started are not delivered again. The installation id is made at
// first start and kept in the state folder, with the values last activated.
#include "platform/RemoteService.h"
#include "platform/desktop/SandboxChannel.h"

#include <QObject>

namespace platform::desktop {

class DesktopRemoteService final : public QObject, public RemoteService {
public:
    DesktopRemoteService(SandboxChannel& channel, QString stateDir, QObject* parent = nullptr);

    void checkDependencies(std::function<void(DependencyStatus)> done) override;
    void installationId(std::function<void(const QString& id)> done) override;
    void setMessaging(bool autoInit, std::function<void(const QString& token)> onToken,
                      std::function<void(const PushMessage&)> onMessage) override;
    void setDefaults(const QMap<QString, QString>& defaults, Done done) override;
    void fetch(int maxAgeSeconds, std::function<void(const FetchStatus&)> done) override;
    void activate(Done done) override;
    QString value(const QString& key) const override;

    /// Asks the sandbox for new push messages; the app calls it on its own clock.
    void pollMessages();
    /// The push token of this installation, once messaging started.
    QString pushToken() const { return m_Token; }

private:
    void later(std::function<void()> f);
    QString ensureInstallationId();
    void storeActive() const;
    SandboxChannel& m_Channel;
    QString m_StateDir;
    QString m_InstallationId;
    QString m_Token;
    std::function<void(const PushMessage&)> m_OnMessage;
    bool m_Polling = false;
    qint64 m_LastSeq = -1; ///< -1 until the first poll has skipped what came before this run
    QMap<QString, QString> m_Defaults, m_Fetched, m_Active;
    bool m_HasFetched = false;
};

} // namespace platform::desktop
