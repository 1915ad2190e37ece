/*
 * Checks how network access counts open requests, which addresses it lets through and how it words
 * a failure for the log. Apart from addresses that must be refused, the requests go to small
 * servers on the loopback address, each on a port picked by the system. Replies finish through the
 * event loop, so the tests wait with waitFor. The count of awaited requests is static, so it is
 * compared with its value at the start and not with zero.
 */
#include "platform/NetworkAccess.h"

#include "WaitFor.h"
#include "platform/Transport.h"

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
        // Without a port the system picks a free one, which request reads back through serverPort.
        tcp.listen(QHostAddress::LocalHost);
        QObject::connect(&tcp, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so they are taken until none
            // is left.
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
    // Held by pointer so that the test can destroy it while a request is still open.
    auto net = std::make_unique<NetworkAccess>();

    std::unique_ptr<QNetworkReply> answered(net->get(server.request()));
    EXPECT_EQ(NetworkAccess::awaited(), before + 1);
    ASSERT_TRUE(waitFor([&] { return answered->isFinished(); }));
    EXPECT_EQ(answered->readAll(), "ok");
    // The reply object still exists here: finishing alone ends the count, not deletion.
    EXPECT_EQ(NetworkAccess::awaited(), before);
    answered.reset();

    server.answering = false;
    // The access is the parent of its replies and deletes those that remain. A reply owned by the
    // test must therefore go first, or it would be deleted twice.
    std::unique_ptr<QNetworkReply> abandoned(net->get(server.request()));
    net->get(server.request()); // left for the access to destroy
    EXPECT_EQ(NetworkAccess::awaited(), before + 2);
    // Deleting an unanswered reply takes it off the count, and destroying the access below does
    // the same for the other one.
    abandoned.reset();
    EXPECT_EQ(NetworkAccess::awaited(), before + 1);
    net.reset();
    EXPECT_EQ(NetworkAccess::awaited(), before);
}

TEST(Transport, HttpsAnywherePlainHttpOnlyToThisMachine)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://api.example.org", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost", true},
        {"http://[::1]:9000", true},
        {"http://127.0.0.9", true},
        {"HTTP://127.0.0.1/x", true},
        {"http://example.org", false},
        {"http://127.example.org", false},
        {"http://10.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"/a/path", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::transportAllowed(QUrl(QLatin1String(c.url))), c.allowed) << c.url;
    // User, password, query and fragment are left out, while the port and path stay.
    EXPECT_EQ(platform::loggedAddress(QUrl(QStringLiteral("https://u:p@cdn.test:8443/a/b?sig=SECRET#f"))),
              QStringLiteral("https://cdn.test:8443/a/b"));
}

TEST(NetworkAccess, RefusesAPlainAddressElsewhereAndARedirectThereWithoutSendingAnything)
{
    NetworkAccess net;
    for (const char* address : {"http://203.0.113.9/upload?signature=SECRET", "file:///etc/passwd"}) {
        std::unique_ptr<QNetworkReply> refused(net.get(QNetworkRequest(QUrl(QLatin1String(address)))));
        bool finished = false;
        // Connected only after get has returned. A refusal signalled inside get would be missed
        // and the wait would fail, so this also checks that the failure comes later.
        QObject::connect(refused.get(), &QNetworkReply::finished, [&] { finished = true; });
        ASSERT_TRUE(waitFor([&] { return finished; })) << "it ends as a failure the caller hears of";
        EXPECT_NE(refused->error(), QNetworkReply::NoError);
        const QString logged = NetworkAccess::describeFailure(*refused);
        EXPECT_TRUE(logged.startsWith(QStringLiteral("refused"))) << logged.toStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("SECRET"))) << logged.toStdString();
    }

    // A local server that sends its callers on: to itself, or to a plain address elsewhere.
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    // Counts the requests that reach this server, which shows whether a redirect was followed.
    int served = 0;
    QObject::connect(&tcp, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = tcp.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &served] {
                const QByteArray asked = socket->readAll();
                ++served;
                // The space after the path ends the match, so a longer path with the same start
                // does not fit.
                if (asked.startsWith("GET /away "))
                    socket->write("HTTP/1.1 302 Found\r\nLocation: http://203.0.113.9/x?key=SECRET\r\n"
                                  "Content-Length: 0\r\nConnection: close\r\n\r\n");
                else if (asked.startsWith("GET /here "))
                    socket->write(
                        "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                else
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            });
    });
    const auto get = [&](const char* path) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(tcp.serverPort()).arg(QLatin1String(path))));
        // Qt's policy bars only a step from HTTPS down to HTTP, so by itself it would follow both
        // redirects here. The refusal of the second one has to come from NetworkAccess.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(net.get(request));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return reply;
    };
    const auto followed = get("/here");
    EXPECT_EQ(followed->error(), QNetworkReply::NoError);
    EXPECT_EQ(followed->readAll(), "ok");
    // One request for /here and one for the /ok it points to.
    EXPECT_EQ(served, 2);

    const auto redirected = get("/away");
    // Just /away itself was added to the two before.
    EXPECT_EQ(served, 3);
    EXPECT_NE(redirected->error(), QNetworkReply::NoError);
    EXPECT_TRUE(NetworkAccess::describeFailure(*redirected).startsWith(QStringLiteral("refused")));
    EXPECT_FALSE(NetworkAccess::describeFailure(*redirected).contains(QStringLiteral("SECRET")));
}

TEST(NetworkAccess, AFailureIsDescribedByItsCodeStatusAndAddressWithoutQuery)
{
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost));
    QObject::connect(&tcp, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = tcp.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            });
    });
    NetworkAccess net;
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/search?api_key=SECRET&q=private").arg(tcp.serverPort()));
    std::unique_ptr<QNetworkReply> failed(net.get(QNetworkRequest(address)));
    ASSERT_TRUE(waitFor([&] { return failed->isFinished(); }));
    // Makes sure the secret really is in Qt's message; otherwise its absence from the description
    // below would prove little.
    ASSERT_TRUE(failed->errorString().contains(QStringLiteral("SECRET"))) << "what Qt's own text would leak";
    // 203 is Qt's own number for the error and 404 the server's status. The address ends at the
    // path, without the query.
    EXPECT_EQ(NetworkAccess::describeFailure(*failed),
              QStringLiteral("ContentNotFoundError (203), HTTP 404, http://127.0.0.1:%1/search").arg(tcp.serverPort()));
}
