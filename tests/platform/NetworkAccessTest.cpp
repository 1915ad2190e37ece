#include "platform/NetworkAccess.h"

#include "WaitFor.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>
#include <memory>

using platform::NetworkAccess;

namespace {
/// A local server that answers each request with a short page, or holds every one unanswered.
struct Server {
    QTcpServer tcp;
    bool answering = true;
    Server()
    {
        tcp.listen(QHostAddress::LocalHost);
        QObject::connect(&tcp, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = tcp.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    if (answering)
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                });
        });
    }
    QNetworkRequest request() const
    {
        return QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(tcp.serverPort())));
    }
};
} // namespace

TEST(NetworkAccess, CountsARequestUntilItIsAnsweredOrGoneUnanswered)
{
    // A request counted for ever would stop a hand-stepped clock for good.
    Server server;
    ASSERT_TRUE(server.tcp.isListening());
    const int before = NetworkAccess::awaited();
    auto net = std::make_unique<NetworkAccess>();

    std::unique_ptr<QNetworkReply> answered(net->get(server.request()));
    EXPECT_EQ(NetworkAccess::awaited(), before + 1);
    ASSERT_TRUE(waitFor([&] { return answered->isFinished(); }));
    EXPECT_EQ(answered->readAll(), "ok");
    EXPECT_EQ(NetworkAccess::awaited(), before);
    answered.reset();

    server.answering = false;
    std::unique_ptr<QNetworkReply> abandoned(net->get(server.request()));
    net->get(server.request()); // left for the access to destroy
    EXPECT_EQ(NetworkAccess::awaited(), before + 2);
    abandoned.reset();
    EXPECT_EQ(NetworkAccess::awaited(), before + 1);
    net.reset();
    EXPECT_EQ(NetworkAccess::awaited(), before);
}
