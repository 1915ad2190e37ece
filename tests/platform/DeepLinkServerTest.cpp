/*
 * Sends links from a would-be second launch to a listening server over a local socket and checks
 * where they end up. A server that has an onLink handler passes links to it; until then the latest
 * link replaces the launch link. The tests therefore fix the order of onLink, listen and the
 * static handOver with care. Arrival is awaited with waitFor rather than checked straight after
 * handOver. The socket name comes from a temporary directory in each test, so tests do not meet on
 * one socket.
 */
#include "platform/desktop/DeepLinkServer.h"

#include "WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::desktop::DeepLinkServer;

namespace {

// Members are built in the order they are declared: the name needs the directory's path and the
// server needs the name. The handler captures this, so the object must stay where it was made.
struct Listening {
    QTemporaryDir data;
    QString name = DeepLinkServer::socketNameFor(data.path());
    DeepLinkServer server{name, QStringLiteral("quibix://launch")};
    QStringList links;
    Listening()
    {
        server.onLink([this](const QString& l) { links << l; });
    }
};
} // namespace

TEST(DeepLinkServer, HandsLinksToTheRunningInstance)
{
    Listening l;
    QString error;
    ASSERT_TRUE(l.server.listen(&error)) << error.toStdString();
    // With a handler set, the launch link stays the one given at construction.
    EXPECT_EQ(l.server.launchLink(), "quibix://launch");

    EXPECT_TRUE(DeepLinkServer::handOver(l.name, "https://quibix.test/a/page_sticker_store"));
    EXPECT_TRUE(DeepLinkServer::handOver(l.name, "https://quibix.test/b/delete_avatar"));
    ASSERT_TRUE(waitFor([&] { return l.links.size() == 2; }));
    EXPECT_EQ(l.links,
              QStringList({"https://quibix.test/a/page_sticker_store", "https://quibix.test/b/delete_avatar"}));
}

TEST(DeepLinkServer, ALinkBeforeTheAppTakesLinksWaitsAsTheLaunchLink)
{
    QTemporaryDir data;
    const QString name = DeepLinkServer::socketNameFor(data.path());
    DeepLinkServer server{name, QStringLiteral("quibix://launch")};
    ASSERT_TRUE(server.listen(nullptr));
    EXPECT_TRUE(DeepLinkServer::handOver(name, "https://quibix.test/a/delete_avatar"));
    EXPECT_TRUE(DeepLinkServer::handOver(name, "https://quibix.test/b/page_sticker_store"));
    // Waits for the value itself, since the launch link may pass through the first address before
    // it holds the second.
    ASSERT_TRUE(waitFor([&] { return server.launchLink() == "https://quibix.test/b/page_sticker_store"; }))
        << "the latest link counts";

    QStringList links;
    server.onLink([&](const QString& l) { links << l; });
    EXPECT_TRUE(DeepLinkServer::handOver(name, "https://quibix.test/c/campaign2026"));
    ASSERT_TRUE(waitFor([&] { return links.size() == 1; }));
    // The third link went to the handler and did not touch the launch link.
    EXPECT_EQ(server.launchLink(), "https://quibix.test/b/page_sticker_store");
}

TEST(DeepLinkServer, OnlyThisUserMayOpenTheSocket)
{
    Listening l;
    ASSERT_TRUE(l.server.listen(nullptr));
    struct stat st{};
    // The socket name is also a file path here, so stat can look at it. A mode of 0755 would leave
    // 055 after the mask and fail.
    ASSERT_EQ(::stat(QFile::encodeName(l.name).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << "group or others may connect";
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST(DeepLinkServer, NoInstanceRunningAndStaleSockets)
{
    Listening l;
    EXPECT_FALSE(DeepLinkServer::handOver(l.name, "https://quibix.test/x")) << "handed to nobody";

    // A file left by a crashed run does not keep the next one from listening.
    QFile stale(l.name);
    // An ordinary file now occupies the socket's path, and listen has to get past it.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ASSERT_TRUE(l.server.listen(nullptr));
    EXPECT_TRUE(DeepLinkServer::handOver(l.name, "https://quibix.test/after"));
    ASSERT_TRUE(waitFor([&] { return !l.links.isEmpty(); }));
}

TEST(DeepLinkServer, DropsAnOverlongLink)
{
    Listening l;
    ASSERT_TRUE(l.server.listen(nullptr));
    QLocalSocket socket;
    socket.connectToServer(l.name);
    ASSERT_TRUE(socket.waitForConnected(1000));
    // Written straight to the socket. A valid link follows on the same connection, so the server
    // may either hang up or skip the long line and take the next one; both end the wait.
    socket.write(QByteArray(DeepLinkServer::MaxLinkBytes + 10, 'a') + '\n');
    socket.write("https://quibix.test/ok\n");
    ASSERT_TRUE(socket.waitForBytesWritten(1000));
    const bool droppedOrTaken =
        waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState || !l.links.isEmpty(); });
    ASSERT_TRUE(droppedOrTaken);
    for (const QString& link : l.links)
        EXPECT_LE(link.size(), DeepLinkServer::MaxLinkBytes);
}
