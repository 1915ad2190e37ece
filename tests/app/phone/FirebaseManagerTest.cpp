/*
 * Runs the app's Firebase start-up against a scripted service and checks what is left afterwards:
 * remote values, install id, push token and error lines. A test starts the coroutine, steps frames
 * to let time pass, and then answers the held fetch or leaves it open; the outcome depends on that
 * order. The last two tests leave start-up aside and check the logger's output, as JSON lines in
 * the data folder and as text sent to a log destination.
 */
#include "app/FirebaseManager.h"

#include "PhoneFakes.h"
#include "app/FirebaseConst.h"
#include "app/PhoneServices.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Task.h"
#include "support/TestApp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <stdexcept>

using Kind = platform::FetchStatus::Kind;

namespace {
struct Started {
    TestApp t;
    // Not owned: the app's phone services hold the fake, so the pointer is good while `t` lives
    // and the service is not replaced.
    FakeRemote* remote = nullptr;
    SentLines sent;
    bool done = false;
    QCoro::Task<> run()
    {
        co_await t.app().firebaseManager().InitFirebaseSDK();
        // Reached however the initialization ends, short of an exception, so `done` says that
        // start-up went on, not that it succeeded.
        done = true;
    }
    Started()
    {
        auto r = std::make_unique<FakeRemote>();
        remote = r.get();
        // The server knows just this one key, so any value for the minimum version has to come
        // from the defaults.
        remote->server = {{FirebaseConst::Key_Version, "2.0.0"}};
        t.app().phone().setRemote(std::move(r));
    }
    // Starts the coroutine without waiting for it; the test drives it on by stepping frames.
    void start() { engine::forget(run()); }
    FirebaseManager& fm() { return t.app().firebaseManager(); }
    UserDataSO& user() { return t.app().UserData(); }
    /// Steps frames for `seconds` of frame time.
    void wait(double seconds) { t.frames(static_cast<int>(seconds * 30 + 0.5)); }
};
} // namespace

TEST(FirebaseManager, AFetchWithinThreeSecondsGivesTheServersValues)
{
    Started s;
    s.start();
    // 2.9 s are 87 frames at 30 per second, three short of the limit, so start-up must still be
    // waiting.
    s.wait(2.9);
    ASSERT_FALSE(s.done);
    s.remote->answerFetch(Kind::Success);
    s.t.runUntil([&] { return s.done; });
    EXPECT_TRUE(s.fm().IsFirebaseInitialized);
    EXPECT_EQ(s.fm().GetRemoteValue(FirebaseConst::Key_Version), "2.0.0");
    EXPECT_EQ(s.fm().GetRemoteValue(FirebaseConst::Key_Min_Version), "1.0.1") << "the default";
    EXPECT_EQ(s.user().firebaseUid, "install-1");
    // The identifier is member id, underscore, install id; nobody is signed in, so the first part
    // is empty.
    EXPECT_EQ(s.user().MemberIdentifer(), "_install-1");
    EXPECT_TRUE(s.sent.lines.isEmpty()) << s.sent.lines.join("\n").toStdString();

    s.remote->onToken("push-7");
    s.remote->onToken("");
    EXPECT_EQ(s.user().firebaseToken, "push-7") << "an empty token changes nothing";
}

TEST(FirebaseManager, StartUpGoesOnAsSoonAsTheFetchHasEnded)
{
    Started s;
    s.start();
    // Stops as soon as the fetch is in flight, so the frame count read next is that of the waiting
    // start-up.
    s.t.runUntil([&] { return static_cast<bool>(s.remote->pendingFetch); });
    const std::uint64_t frame = s.t.app().loop().frameCount();
    s.remote->answerFetch(Kind::Success);
    // Pumps Qt events without stepping a frame, 20 rounds at most; a start-up that polled once per
    // frame would not finish here.
    for (int i = 0; i < 20 && !s.done; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(s.done);
    EXPECT_EQ(s.t.app().loop().frameCount(), frame) << "no frame was waited for";
    EXPECT_TRUE(s.fm().IsFirebaseInitialized);
}

TEST(FirebaseManager, ASlowFetchLeavesTheRemoteValuesEmptyForTheRun)
{
    Started s;
    s.start();
    // 3.5 s are 105 frames, past the three-second limit, with the fetch still unanswered.
    s.wait(3.5);
    ASSERT_TRUE(s.done);
    EXPECT_FALSE(s.fm().IsFirebaseInitialized);
    ASSERT_EQ(s.sent.lines.size(), 1);
    EXPECT_TRUE(s.sent.lines[0].startsWith("ERROR: ")) << s.sent.lines[0].toStdString();
    EXPECT_EQ(s.user().firebaseUid, "install-1") << "the ids were still handed over";
    EXPECT_TRUE(s.remote->messagingSet);

    // The late answer is still activated inside the service, and still not read.
    s.remote->answerFetch(Kind::Success);
    // Gives the late activation time to run; the next line shows that it did, as the fake now
    // returns the server's value.
    s.t.frames(3);
    EXPECT_EQ(s.remote->value(FirebaseConst::Key_Version), "2.0.0");
    EXPECT_EQ(s.fm().GetRemoteValue(FirebaseConst::Key_Version), "");
    // Even the default is held back: after a timeout the manager answers with an empty string for
    // both keys, whatever the service holds.
    EXPECT_EQ(s.fm().GetRemoteValue(FirebaseConst::Key_Min_Version), "");
}

TEST(FirebaseManager, ThrottledOrFailedFetchesStillStartWithTheDefaults)
{
    const struct {
        Kind kind;
        // The time is the fake's `throttledUntilMs`, milliseconds since the epoch, written out in
        // UTC. A fetch that ends as Pending logs nothing.
        const char* line;
    } cases[] = {{Kind::Throttled, "ERROR: Fetch throttled until 2023/11/14 22:13:20"}, {Kind::Pending, nullptr}};
    for (const auto& c : cases) {
        Started s;
        s.start();
        s.t.runUntil([&] { return static_cast<bool>(s.remote->pendingFetch); });
        s.remote->answerFetch(c.kind);
        s.t.runUntil([&] { return s.done; });
        EXPECT_TRUE(s.fm().IsFirebaseInitialized);
        // The fake's activate() would have made this 2.0.0, so the default shows that values are
        // not activated after an unsuccessful fetch.
        EXPECT_EQ(s.fm().GetRemoteValue(FirebaseConst::Key_Version), "1.0.1");
        EXPECT_EQ(s.sent.lines, c.line ? QStringList{c.line} : QStringList{});
    }
}

TEST(FirebaseManager, MissingDependenciesStopStartUp)
{
    Started s;
    s.remote->deps = platform::DependencyStatus::UnavailableMissing;
    s.start();
    // Start-up returns normally instead of throwing, so the app can go on without Firebase.
    s.t.runUntil([&] { return s.done; });
    EXPECT_FALSE(s.fm().IsFirebaseInitialized);
    EXPECT_EQ(s.sent.lines, QStringList{"ERROR: Could not resolve all Firebase dependencies: UnavailableMissing"});
    // The fake answers an id request at once, so an empty id means that start-up stopped before
    // handing one over.
    EXPECT_TRUE(s.user().firebaseUid.isEmpty());
    EXPECT_FALSE(s.remote->messagingSet) << "no messages are taken in this run";
}

namespace {
// Reads one JSON object per line. A file that cannot be opened gives an empty list, and the empty
// piece after the last newline is skipped; a malformed line still counts, as an empty object.
QList<QJsonObject> lines(const QString& path)
{
    QFile f(path);
    QList<QJsonObject> out;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty())
                out << QJsonDocument::fromJson(l).object();
    return out;
}
} // namespace

TEST(FirebaseManager, CrashReportsAndEventsLandAsJsonLines)
{
    TestApp t;
    t.app().UserData().memberId = "m-42";
    AppLogger::Log("not sent");
    AppLogger::LogWarning("sent warning", true);
    FirebaseManager::LogEvent("app_screen", "page_title", "啟動頁");
    AppLogger::LogException(LogLevel::WARNING, std::make_exception_ptr(std::runtime_error("boom")),
                            {{"Panel", "UIMainPanel"}});

    const auto reports = lines(t.dataDir() + "/phone/crash-reports.jsonl");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]["user"].toString(), "m-42");
    // The caller's keys are merged with the level, which the logger adds itself.
    EXPECT_EQ(reports[0]["keys"].toObject(), QJsonObject({{"Level", "WARNING"}, {"Panel", "UIMainPanel"}}));
    EXPECT_TRUE(reports[0]["report"].toString().contains("boom"));
    // The report carries the lines logged before it; the plain Log call is absent, the warning
    // passed with `true` is there.
    EXPECT_EQ(reports[0]["log"].toArray(), QJsonArray({"WARNING: sent warning"}));

    // The start counts as a return to the app, before anything a screen logs.
    const auto events = lines(t.dataDir() + "/phone/analytics.jsonl");
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["event"].toString(), "app_screen");
    EXPECT_EQ(events[0]["params"].toObject()["resume"].toString(), "重回App頁面");
    EXPECT_EQ(events[1]["event"].toString(), "app_screen");
    EXPECT_EQ(events[1]["params"].toObject()["page_title"].toString(), "啟動頁");
}

TEST(AppLogger, AnExceptionIsSentWithItsTypeAsWrittenItsMessageAndTheStackThatLoggedIt)
{
    // No app is needed: log destinations are registered with AppLogger itself.
    SentLines sent;
    AppLogger::LogException(LogLevel::ERROR, std::make_exception_ptr(std::out_of_range("index 7")));
    // An int carries no message, so its type name is followed directly by the stack.
    AppLogger::LogException(LogLevel::CRITICAL, std::make_exception_ptr(42));
    ASSERT_EQ(sent.lines.size(), 2);
    EXPECT_TRUE(sent.lines[0].startsWith("ERROR: std::out_of_range: index 7\n  at ")) << sent.lines[0].toStdString();
    // TestBody is the function gtest generates for a TEST, so finding it shows that the stack is
    // that of the logging call.
    EXPECT_TRUE(sent.lines[0].contains("_Test::TestBody()")) << "the frames name their functions";
    EXPECT_TRUE(sent.lines[1].startsWith("CRITICAL: int\n  at ")) << sent.lines[1].toStdString();
}
