#pragma once
// The one loop on the main thread. It resumes every waiting task (next frame, end of frame,
// until a condition holds, after a delay, soon), runs the per-frame handlers, the fixed step and the
// timed calls, and advances the tweens. Its clock, calendar and random source are injected; tests
// call step() and never sleep.
#include "engine/loop/Calendar.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Random.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>

namespace engine {

class TweenSystem;

/// Thrown into a waiting task when the loop shuts down or the waiter's owner is destroyed.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("task cancelled") {}
};

class FrameLoop : public QObject {
    Q_OBJECT
public:
    /// Length of one fixed step, seconds.
    static constexpr double FixedStep = 0.02;

    /// Without a calendar the loop reads the system's.
    FrameLoop(std::shared_ptr<Clock> clock, std::uint64_t seed, QObject* parent = nullptr,
              std::shared_ptr<Calendar> calendar = nullptr);
    ~FrameLoop() override;

    /// The loop that the running app uses. There is one at a time.
    static FrameLoop& current();
    static bool hasCurrent();

    /// Frames per second while paced. The default is 30.
    void setFrameRate(int fps);
    int frameRate() const { return m_Fps; }
    /// Unpaced: frames follow each other without waiting for the beat (off-screen captures).
    void setUnpaced(bool unpaced);
    bool unpaced() const { return m_Unpaced; }

    /// Starts or stops the timer that drives step().
    void start();
    void stop();
    /// Runs one frame now.
    void step();

    /// Seconds since the loop was made, from the injected clock.
    double time() const;
    /// The time at the start of the current frame.
    double frameTime() const { return m_FrameTime; }
    double deltaTime() const { return m_DeltaTime; }
    std::uint64_t frameCount() const { return m_FrameCount; }
    Random& random() { return m_Random; }
    TweenSystem& tweens() { return *m_Tweens; }
    Clock& clock() { return *m_Clock; }
    Calendar& calendar() { return *m_Calendar; }

    /// Resumes every waiter with TaskCancelled; used at shutdown. A wait begun from then on,
    /// even by a task that this cancels, is cancelled at once: no frame will ever resume it.
    void cancelAll();

    int addUpdate(std::function<void()> handler);
    int addFixedStep(std::function<void()> handler);
    /// Calls `handler` once, `seconds` from now. Returns an id for cancelCall().
    int callLater(double seconds, std::function<void()> handler);
    void removeHandler(int id);

    // ---- waiting -------------------------------------------------------------
    struct Waiter {
        enum Kind { NextFrame, EndOfFrame, Until, Delay, Soon, Finished } kind;
        std::coroutine_handle<> handle;
        std::function<bool()> predicate;
        double deadline = 0.0;
        QPointer<QObject> owner;
        bool hasOwner = false;
        bool cancelled = false;
        QFuture<void> job; ///< what a Finished wait waits for
    };

    /// The awaitable that each wait returns. Resuming into a destroyed owner throws TaskCancelled.
    class Awaiter {
    public:
        Awaiter(FrameLoop& loop, Waiter w) : m_Loop(&loop), m_Waiter(std::make_shared<Waiter>(std::move(w))) {}
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() const;

    private:
        FrameLoop* m_Loop;
        std::shared_ptr<Waiter> m_Waiter;
    };

    Awaiter nextFrame(QObject* owner = nullptr);
    Awaiter endOfFrame(QObject* owner = nullptr);
    Awaiter until(std::function<bool()> predicate, QObject* owner = nullptr);
    Awaiter delay(double seconds, QObject* owner = nullptr);
    /// Resumes from the event queue, without waiting for the next frame: for a step that only
    /// has to let other work run first, where a frame's wait would be time lost.
    Awaiter soon(QObject* owner = nullptr);
    /// Resumes once `job` has finished: from the event queue as soon as it ends, so that work
    /// beside the loop does not wait for the next frame to go on, or at a frame that sees it done.
    Awaiter finished(QFuture<void> job, QObject* owner = nullptr);

    std::size_t waiterCount() const { return m_Waiters.size(); }

signals:
    void frameDone();

private:
    friend class Awaiter;
    struct Handler {
        int id;
        std::function<void()> fn;
        double due = 0.0;
    };
    void enqueue(std::shared_ptr<Waiter> w);
    void resumeWhenFinished(const std::shared_ptr<Waiter>& w);
    void resumeWhere(const std::function<bool(const Waiter&)>& ready);
    void runHandlers(std::list<Handler>& handlers);
    void runTimedCalls();
    void runFixedSteps();

    std::shared_ptr<Clock> m_Clock;
    std::shared_ptr<Calendar> m_Calendar;
    Random m_Random;
    std::unique_ptr<TweenSystem> m_Tweens;
    QTimer m_Timer;
    int m_Fps = 30;
    bool m_Unpaced = false;
    double m_Origin = 0.0;
    double m_FrameTime = 0.0;
    double m_DeltaTime = 0.0;
    double m_FixedAccumulated = 0.0;
    std::uint64_t m_FrameCount = 0;
    int m_NextId = 0;
    bool m_ShutDown = false;
    std::list<std::shared_ptr<Waiter>> m_Waiters;
    std::list<Handler> m_Updates;
    std::list<Handler> m_FixedSteps;
    std::list<Handler> m_TimedCalls;
};

} // namespace engine
