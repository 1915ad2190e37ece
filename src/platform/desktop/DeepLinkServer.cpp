/*
 * Carries a link from one process to another as a newline-ended line of UTF-8 over a local socket.
 * Both sides derive the socket's name from the data folder, and handOver has to fail before an
 * instance calls listen. Links read from accepted connections go to the handler or, while none is
 * set, replace the launch link.
 */
#include "platform/desktop/DeepLinkServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace platform::desktop {

QString DeepLinkServer::socketNameFor(const QString& dataDir)
{
    // The runtime folder belongs to the user alone (0700); the socket is user-only as well.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // The absolute path is hashed, so a relative and an absolute spelling of one folder give the
    // same name. Keeping 16 hex digits helps the path fit the tight length limit of local sockets.
    const QByteArray hash =
        QCryptographicHash::hash(QDir(dataDir).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(dir).filePath(QStringLiteral("quibix-%1.sock").arg(QString::fromLatin1(hash)));
}

bool DeepLinkServer::handOver(const QString& socketName, const QString& link)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(1000))
        return false;
    // The newline marks the end of the link; the reader acts on whole lines only.
    socket.write(link.toUtf8() + '\n');
    const bool sent = socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

DeepLinkServer::DeepLinkServer(QString socketName, QString launchLink, QObject* parent)
    : QObject(parent), m_SocketName(std::move(socketName)), m_LaunchLink(std::move(launchLink))
{
    m_Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_Server, &QLocalServer::newConnection, this, &DeepLinkServer::accept);
}

bool DeepLinkServer::listen(QString* error)
{
    if (m_Server.listen(m_SocketName))
        return true;
    // Nobody answered (handOver failed before we got here), so the socket is a crashed run's.
    if (m_Server.serverError() == QAbstractSocket::AddressInUseError) {
        // This deletes the socket file, so calling listen without a failed handOver first could
        // cut off a live instance.
        QLocalServer::removeServer(m_SocketName);
        if (m_Server.listen(m_SocketName))
            return true;
    }
    if (error)
        *error = m_Server.errorString();
    return false;
}

void DeepLinkServer::accept()
{
    while (QLocalSocket* socket = m_Server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The extra byte is room for the newline: a link of 4096 bytes makes a line of 4097
            // and passes, while 4098 bytes with no newline yet end the connection.
            if (socket->bytesAvailable() > MaxLinkBytes + 1 && !socket->canReadLine()) {
                socket->abort();
                return;
            }
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                const QString link = QString::fromUtf8(line).trimmed();
                // A complete line can still be too long, as the check above lets through whatever
                // already has its newline. Only that line is dropped; later ones are still read.
                if (line.size() > MaxLinkBytes + 1 || link.isEmpty())
                    continue;
                // Until the app takes links, one that comes waits as the launch link: the
                // latest such link wins.
                if (m_Handler)
                    m_Handler(link);
                else
                    m_LaunchLink = link;
            }
        });
    }
}

} // namespace platform::desktop
