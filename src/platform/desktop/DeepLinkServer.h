#pragma once
// Deep links on the desktop: `quibix URL` hands the link to the instance already running over a
// local socket in the user's runtime folder that only this user can open; with none running,
// the app starts with the link as its launch link and listens for later ones.
#include "platform/DeepLinks.h"

#include <QLocalServer>
#include <QObject>

namespace platform::desktop {

class DeepLinkServer final : public QObject, public DeepLinks {
public:
    /// The longest link taken; anything longer is dropped.
    static constexpr int MaxLinkBytes = 4096;

    /// The socket of the app that keeps its data in `dataDir`: one per data folder and user.
    static QString socketNameFor(const QString& dataDir);
    /// Gives `link` to the running instance; false when none listens. Blocks briefly.
    static bool handOver(const QString& socketName, const QString& link);

    DeepLinkServer(QString socketName, QString launchLink, QObject* parent = nullptr);
    /// Starts listening; a socket left by a crashed run is replaced.
    bool listen(QString* error);

    QString launchLink() const override { return m_LaunchLink; }
    void onLink(std::function<void(const QString& link)> handler) override { m_Handler = std::move(handler); }

private:
    void accept();
    QString m_SocketName;
    QString m_LaunchLink;
    QLocalServer m_Server;
    std::function<void(const QString&)> m_Handler;
};

} // namespace platform::desktop
