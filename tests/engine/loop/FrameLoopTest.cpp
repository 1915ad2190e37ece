/*
 * Steps a FrameLoop by hand on a ManualClock, so that waits, delays and fixed steps are checked
 * frame by frame. The small coroutines begin a wait and report through pointers whether it resumed
 * or was cancelled; the tests then step frames, process Qt events, delete owners or call
 * cancelAll, and read those flags. Where a wait may resume from the event queue, the test makes
 * its own QCoreApplication first.
 */
#include "engine/loop/FrameLoop.h"

#include "engine/loop/Task.h"

#include <QCoreApplication>
#include <QPromise>
#include <QTimer>

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct LoopFixture : ::testing::Test {
    // Must stay above the loop: members are built in declaration order, and the loop is built from
    // this clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FrameLoop loop{clock, 7};
    void frame(double dt = 1.0 / 30)
    {
        // The clock moves first, so that the step already sees the new time.
        clock->advance(dt);
        loop.step();
    }
};

// The tests' tasks take what they report into by pointer: a coroutine keeps no reference.
QCoro::Task<> waitFrames(FrameLoop* loop, int n, int* progress)
{
    for (int i = 0; i < n; ++i) {
        co_await loop->nextFrame();
        ++*progress;
    }
}

QCoro::Task<int> waitUntilFlag(FrameLoop* loop, const bool* flag)
{
    co_await loop->until([flag] { return *flag; });
    co_return 42;
}

QCoro::Task<> waitDelay(FrameLoop* loop, double s, bool* done)
{
    co_await loop->delay(s);
    *done = true;
}

QCoro::Task<> waitSoon(FrameLoop* loop, bool* resumed, bool* cancelled)
{
    try {
        co_await loop->soon();
        *resumed = true;
    } catch (const TaskCancelled&) {
        *cancelled = true;
    }
}

QCoro::Task<> waitFinished(FrameLoop* loop, QFuture<void> job, QObject* owner, bool* resumed, bool* cancelled)
{
    try {
        co_await loop->finished(std::move(job), owner);
        *resumed = true;
    } catch (const TaskCancelled&) {
        *cancelled = true;
    }
}

QCoro::Task<> waitOwned(FrameLoop* loop, QObject* owner, bool* resumed, bool* cancelled)
{
    try {
        // A null owner ties the wait to no object; cancelAll can still end it early.
        co_await loop->nextFrame(owner);
        *resumed = true;
    } catch (const TaskCancelled&) {
        *cancelled = true;
    }
}

} // namespace

TEST_F(LoopFixture, NextFrameResumesOncePerFrame)
{
    int progress = 0;
    auto t = waitFrames(&loop, 3, &progress);
    EXPECT_EQ(progress, 0);
    frame();
    EXPECT_EQ(progress, 1); // a wait started while resuming belongs to the next frame
    frame();
    frame();
    EXPECT_EQ(progress, 3);
    EXPECT_TRUE(t.isReady());
}

TEST_F(LoopFixture, UntilTestsItsConditionEachFrame)
{
    bool flag = false;
    auto t = waitUntilFlag(&loop, &flag);
    frame();
    frame();
    EXPECT_FALSE(t.isReady());
    flag = true;
    frame();
    ASSERT_TRUE(t.isReady());
}

TEST_F(LoopFixture, DelayFollowsTheInjectedClock)
{
    bool done = false;
    auto t = waitDelay(&loop, 1.0, &done);
    // The wait lasts 1.0 s from its start: 0.5 is too early, 0.5 + 0.6 = 1.1 is past it.
    frame(0.5);
    EXPECT_FALSE(done);
    frame(0.6);
    EXPECT_TRUE(done);
}

TEST_F(LoopFixture, DestroyedOwnerAndShutdownCancelWaiters)
{
    bool resumed = false, cancelled = false;
    auto* owner = new QObject;
    auto t = waitOwned(&loop, owner, &resumed, &cancelled);
    delete owner;
    frame();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(cancelled);

    // An owner destroyed by a task resumed earlier in the same frame cancels its own waiter.
    bool lateResumed = false, lateCancelled = false;
    auto* lateOwner = new QObject;
    // The pointers come in as parameters, which the coroutine keeps in its own frame. Captures
    // would live in the lambda object, which is gone after this statement while the task is still
    // suspended.
    auto first = [](FrameLoop* l, QObject* doomed) -> QCoro::Task<> {
        co_await l->nextFrame();
        delete doomed;
    }(&loop, lateOwner);
    // Waits behind the first task for the same frame: the owner is alive when that frame begins
    // and gone once the first task has run. Checking owners just once, at the start of the frame,
    // would miss this.
    auto late = waitOwned(&loop, lateOwner, &lateResumed, &lateCancelled);
    frame();
    EXPECT_TRUE(first.isReady());
    EXPECT_FALSE(lateResumed);
    EXPECT_TRUE(lateCancelled);

    // At shutdown, a task that a cancelled one starts is cancelled too, and no wait is left over.
    bool resumed2 = false, cancelled2 = false, resumedAfter = false, cancelledAfter = false;
    auto t2 = waitOwned(&loop, nullptr, &resumed2, &cancelled2);
    std::optional<QCoro::Task<>> after;
    auto starter = [](FrameLoop* l, std::optional<QCoro::Task<>>* next, bool* r, bool* c) -> QCoro::Task<> {
        try {
            co_await l->nextFrame();
        } catch (const TaskCancelled&) {
            // Runs inside cancelAll, so a wait is added while the loop is cancelling the others. A
            // single pass over the waiters present at the start would leave this one suspended.
            next->emplace(waitOwned(l, nullptr, r, c));
        }
    }(&loop, &after, &resumedAfter, &cancelledAfter);
    loop.cancelAll();
    EXPECT_TRUE(cancelled2);
    EXPECT_TRUE(starter.isReady());
    EXPECT_FALSE(resumedAfter);
    EXPECT_TRUE(cancelledAfter);
    EXPECT_EQ(loop.waiterCount(), 0u);
}

TEST_F(LoopFixture, SoonResumesFromTheEventQueueOrAtAFrameThatComesFirst)
{
    int argc = 0;
    QCoreApplication events(argc, nullptr);
    bool resumed = false, cancelled = false;
    auto t = waitSoon(&loop, &resumed, &cancelled);
    EXPECT_FALSE(resumed) << "work already queued runs first";
    QCoreApplication::processEvents();
    EXPECT_TRUE(resumed) << "no frame was needed";

    bool byFrame = false, byFrameCancelled = false;
    auto t2 = waitSoon(&loop, &byFrame, &byFrameCancelled);
    frame();
    EXPECT_TRUE(byFrame);
    QCoreApplication::processEvents(); // the queued resume finds nothing left to do
    EXPECT_EQ(loop.waiterCount(), 0u);

    bool late = false, lateCancelled = false;
    auto t3 = waitSoon(&loop, &late, &lateCancelled);
    loop.cancelAll();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
    EXPECT_TRUE(lateCancelled) << "a closing app cancels it as any other wait";
}

TEST_F(LoopFixture, FinishedResumesFromTheEventQueueOnceItsJobEnds)
{
    int argc = 0;
    QCoreApplication events(argc, nullptr);
    struct Case {
        const char* name;
        bool frameFirst, ownerGone, shutDown;
        bool resumed, cancelled;
    };
    // The first three flags choose what happens around the job's end; the last two are the
    // expected outcome.
    const Case cases[] = {
        {"the job's end, no frame", false, false, false, true, false},
        {"a frame that sees it done", true, false, false, true, false},
        {"an owner gone by the end", false, true, false, false, true},
        {"a shutdown before the end", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPromise<void> job;
        job.start();
        auto* owner = new QObject;
        bool resumed = false, cancelled = false;
        auto t = waitFinished(&loop, job.future(), owner, &resumed, &cancelled);
        // Tries both ways of resuming, events and a frame, while the job is still unfinished.
        QCoreApplication::processEvents();
        frame();
        EXPECT_FALSE(resumed || cancelled) << "nothing goes on while the job runs";
        if (c.ownerGone)
            delete owner;
        if (c.shutDown)
            loop.cancelAll();
        // After a shutdown the wait is already over, so the job's end must not resume it.
        job.finish();
        if (c.frameFirst)
            frame();
        QCoreApplication::processEvents();
        EXPECT_EQ(resumed, c.resumed);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_TRUE(t.isReady());
        EXPECT_EQ(loop.waiterCount(), 0u);
        if (!c.ownerGone)
            delete owner;
    }
}

TEST_F(LoopFixture, AStepLongerThanTheBeatLetsTheWindowsDrawBeforeTheNextOne)
{
    int argc = 0;
    QCoreApplication events(argc, nullptr);
    // A beat of a millisecond and a first step that takes two on the loop's clock, in which a
    // window asks to be drawn, as it does when a stage it shows has drawn: Qt draws it 5 ms later.
    loop.setFrameRate(1000);
    std::vector<std::string> order;
    // The first step leaves the clock at 2 ms with a beat of 1 ms, so the next step is already due
    // when it returns. Running that one at once would give step, step, window.
    loop.addUpdate([&] {
        order.push_back("step");
        if (order.size() == 1) {
            clock->advance(0.002);
            QTimer::singleShot(5, [&] { order.push_back("window"); });
        }
    });
    loop.start();
    // The single-shot timer runs in real time, so this blocks on events until there are three
    // entries, which the indexes below rely on.
    while (order.size() < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    loop.stop();
    EXPECT_EQ(order[1], "window") << "the window is drawn before the next step";
    EXPECT_EQ(order[2], "step");
}

TEST_F(LoopFixture, FixedStepAndTimedCalls)
{
    int steps = 0, calls = 0;
    loop.addFixedStep([&] { ++steps; });
    const int id = loop.callLater(0.1, [&] { ++calls; });
    loop.callLater(0.05, [&] { ++calls; });
    frame(0.0); // first frame sets the origin of delta time
    frame(0.1);
    // Five fixed steps in 0.1 s make 0.02 s each. Both timed calls, at 0.05 and 0.1, are due by
    // then.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(calls, 2);
    // This call has already run; removing it must still be accepted, and more time must bring no
    // further calls.
    loop.removeHandler(id);
    frame(0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(LoopFixture, ForgottenTaskReportsItsFailure)
{
    std::string seen;
    setUnobservedFailureHook([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen = ex.what();
        }
    });
    struct Local {
        static QCoro::Task<> fail(FrameLoop* l)
        {
            co_await l->nextFrame();
            throw std::runtime_error("boom");
        }
    };
    // Nothing awaits the task from here on, so what it throws during the next frame can be seen
    // through the hook alone.
    forget(Local::fail(&loop));
    frame();
    EXPECT_EQ(seen, "boom");
    // The hook refers to the local string, so it is cleared before that string goes away.
    setUnobservedFailureHook({});
}
