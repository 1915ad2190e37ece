/*
 * Runs the remote service against a scripted channel and checks its configuration values, its
 * installation identity and its polling for pushes. Values pass from the defaults through a fetch
 * to activation, and what was activated is kept in the directory given to the constructor, as is
 * the identity. A second service on the same directory stands for the next run. Fetch results,
 * identity and token arrive through the event loop, so the tests call settle before they look.
 */
#include "platform/desktop/DesktopRemoteService.h"

#include "FakeChannel.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::desktop;

namespace {
// Several passes, so that a callback which queues further work has that work run too.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Turns the asynchronous fetch into a plain call. The reply must already be queued on the channel.
// The callback writes to locals by reference, so it has to run before this returns, and done shows
// that it did.
FetchStatus fetchNow(DesktopRemoteService& s)
{
    FetchStatus out;
    bool done = false;
    s.fetch(0, [&](const FetchStatus& st) {
        out = st;
        done = true;
    });
    settle();
    EXPECT_TRUE(done);
    return out;
}
} // namespace

TEST(DesktopRemoteService, ValuesComeFromDefaultsThenFromTheActivatedFetch)
{
    QTemporaryDir dir;
    FakeChannel channel;
    {
        DesktopRemoteService s(channel, dir.path());
        s.setDefaults({{"Android_APP_version", "1.0.1"}}, [] {});
        EXPECT_EQ(s.value("Android_APP_version"), "1.0.1");
        EXPECT_EQ(s.value("unknown"), "");

        // A 503 is a plain failure. The 429 that follows counts as throttling, and its body gives
        // the time in milliseconds until which to wait.
        channel.answers.push_back({503, {}, {}});
        EXPECT_EQ(fetchNow(s).kind, FetchStatus::Kind::Failure);
        channel.answers.push_back({429, R"({"throttledUntil":1700000000000})", {}});
        const FetchStatus throttled = fetchNow(s);
        EXPECT_EQ(throttled.kind, FetchStatus::Kind::Throttled);
        EXPECT_EQ(throttled.throttledUntilMs, 1700000000000);
        s.activate([] {});
        EXPECT_EQ(s.value("Android_APP_version"), "1.0.1") << "nothing fetched, nothing activated";

        channel.answers.push_back(okJson(R"({"values":{"Android_APP_version":"1.2.0"}})"));
        EXPECT_EQ(fetchNow(s).kind, FetchStatus::Kind::Success);
        // The fetch succeeded, yet value still gives 1.0.1 until activate is called.
        EXPECT_EQ(s.value("Android_APP_version"), "1.0.1") << "fetched values wait for activation";
        s.activate([] {});
        EXPECT_EQ(s.value("Android_APP_version"), "1.2.0");
        EXPECT_EQ(channel.calls.last().path, "/remote-config");
    }
    // This service gets no defaults and fetches nothing, so 1.2.0 can only come from the
    // directory.
    DesktopRemoteService next(channel, dir.path());
    EXPECT_EQ(next.value("Android_APP_version"), "1.2.0") << "the last activated values are kept";
}

TEST(DesktopRemoteService, AnswersArriveLaterAndIdentityIsStable)
{
    QTemporaryDir dir;
    FakeChannel channel;
    DesktopRemoteService s(channel, dir.path());
    std::optional<DependencyStatus> status;
    QString id, token;
    s.checkDependencies([&](DependencyStatus st) { status = st; });
    s.installationId([&](const QString& i) { id = i; });
    s.setMessaging(true, [&](const QString& t) { token = t; }, [](const PushMessage&) {});
    // The callbacks must not run inside the calls, so nothing has arrived before settle.
    EXPECT_FALSE(status.has_value()) << "answered inside the call";
    settle();
    EXPECT_EQ(status, DependencyStatus::Available);
    ASSERT_FALSE(id.isEmpty());
    // The token is built from the installation id, so it stays the same for as long as the id
    // does.
    EXPECT_EQ(token, "desktop-" + id);

    DesktopRemoteService again(channel, dir.path());
    QString id2;
    again.installationId([&](const QString& i) { id2 = i; });
    settle();
    EXPECT_EQ(id2, id);
}

TEST(DesktopRemoteService, PollsPushMessagesOneRequestAtATime)
{
    QTemporaryDir dir;
    FakeChannel channel;
    DesktopRemoteService s(channel, dir.path());
    QList<PushMessage> got;
    s.pollMessages();
    EXPECT_TRUE(channel.calls.isEmpty()) << "no token, no polling";
    // No one waits for the token here, but polling works from this call on, without a settle.
    s.setMessaging(true, {}, [&](const PushMessage& m) { got << m; });

    // The first poll only learns where this run starts: older pushes are not delivered again.
    channel.answers.push_back(okJson(R"([{"seq":3,"data":{"type":"1"}}])"));
    s.pollMessages();
    ASSERT_EQ(channel.calls.size(), 1);
    EXPECT_EQ(channel.calls[0].path, "/messaging/pushes");
    // The first poll asks from 0 and gets number 3. That becomes the next starting point, and its
    // message is not delivered.
    EXPECT_EQ(channel.calls[0].query.queryItemValue("after"), "0");
    EXPECT_TRUE(got.isEmpty());

    // Holding replies keeps the request open, so the second poll below falls while the first is
    // still running.
    channel.hold = true;
    channel.answers.push_back(okJson(R"([
        {"seq":4,"data":{"type":"9","info":"0","title":"Friend"}},
        {"seq":5,"data":{"type":"4","info":"https://quibix.test"},"notification":{"title":"T","body":"B"}}])"));
    s.pollMessages();
    s.pollMessages();
    ASSERT_EQ(channel.calls.size(), 2) << "a second poll while one runs";
    EXPECT_EQ(channel.calls[1].query.queryItemValue("after"), "3");
    // Delivers 4 and 5, moves the starting point to 5 and lets the next poll through.
    channel.releaseOne();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].data.value("type"), "9");
    // Set by the presence of a notification object; a title inside data does not count.
    EXPECT_FALSE(got[0].hasNotification);
    EXPECT_EQ(got[1].notificationTitle, "T");
    EXPECT_EQ(got[1].notificationBody, "B");

    s.pollMessages();
    EXPECT_EQ(channel.calls.size(), 3);
    EXPECT_EQ(channel.calls[2].query.queryItemValue("after"), "5");
    channel.releaseOne(); // no answer scripted: a failed poll delivers nothing
    EXPECT_EQ(got.size(), 2);
}
