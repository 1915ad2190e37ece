#include "engine/loop/FrameLoop.h"

#include "engine/loop/Tween.h"

#include <QFutureWatcher>

#include <vector>

namespace engine {

namespace {
FrameLoop* g_Current = nullptr;

/// A step longer than the beat leaves the timer overdue, and the next step would start at once,
/// before the windows draw: Qt draws a window a few milliseconds after it is asked to
/// (QPlatformWindow::requestUpdate), and under load a stage drew frame after frame and none of
/// them was shown. The next step then waits for the windows, and the beat goes on from it.
void letWindowsDraw(QTimer& timer, int beatMs, double stepSeconds)
{
    constexpr int WindowUpdateMs = 6;
    if (stepSeconds * 1000 > beatMs)
        timer.start(WindowUpdateMs);
}
} // namespace

FrameLoop::FrameLoop(std::shared_ptr<Clock> clock, std::uint64_t seed, QObject* parent,
                     std::shared_ptr<Calendar> calendar)
    : QObject(parent), m_Clock(std::move(clock)),
      m_Calendar(calendar ? std::move(calendar) : std::make_shared<Calendar>()), m_Random(seed),
      m_Tweens(std::make_unique<TweenSystem>())
{
    m_Origin = m_Clock->seconds();
    m_Timer.setTimerType(Qt::PreciseTimer);
    connect(&m_Timer, &QTimer::timeout, this, &FrameLoop::step);
    g_Current = this;
}

FrameLoop::~FrameLoop()
{
    cancelAll();
    if (g_Current == this)
        g_Current = nullptr;
}

FrameLoop& FrameLoop::current()
{
    if (!g_Current)
        throw std::logic_error("no frame loop is running");
    return *g_Current;
}

bool FrameLoop::hasCurrent()
{
    return g_Current != nullptr;
}

const Calendar& calendar()
{
    static const Calendar system;
    return g_Current ? g_Current->calendar() : system;
}

void FrameLoop::setFrameRate(int fps)
{
    m_Fps = fps > 0 ? fps : 30;
    if (m_Timer.isActive())
        start();
}

void FrameLoop::setUnpaced(bool unpaced)
{
    m_Unpaced = unpaced;
    if (m_Timer.isActive())
        start();
}

void FrameLoop::start()
{
    m_Timer.start(m_Unpaced ? 0 : 1000 / m_Fps);
}

void FrameLoop::stop()
{
    m_Timer.stop();
}

double FrameLoop::time() const
{
    return m_Clock->seconds() - m_Origin;
}

void FrameLoop::step()
{
    const double now = time();
    if (m_Timer.isActive() && !m_Unpaced && m_Timer.interval() != 1000 / m_Fps)
        m_Timer.start(1000 / m_Fps);
    m_DeltaTime = m_FrameCount == 0 ? 0.0 : now - m_FrameTime;
    m_FrameTime = now;
    ++m_FrameCount;

    runHandlers(m_Updates);
    resumeWhere([now](const Waiter& w) {
        switch (w.kind) {
        case Waiter::NextFrame:
        case Waiter::Soon:
            return true;
        case Waiter::Delay:
            return now >= w.deadline;
        case Waiter::Until:
            return w.predicate();
        case Waiter::Finished:
            return w.job.isFinished();
        case Waiter::EndOfFrame:
            return false;
        }
        return false;
    });
    runFixedSteps();
    m_Tweens->advance(now);
    runTimedCalls();
    resumeWhere([](const Waiter& w) { return w.kind == Waiter::EndOfFrame; });
    emit frameDone();
    if (m_Timer.isActive() && !m_Unpaced)
        letWindowsDraw(m_Timer, 1000 / m_Fps, time() - now);
}

void FrameLoop::enqueue(std::shared_ptr<Waiter> w)
{
    if (w->kind == Waiter::Soon)
        QMetaObject::invokeMethod(
            this, [this] { resumeWhere([](const Waiter& waiting) { return waiting.kind == Waiter::Soon; }); },
            Qt::QueuedConnection);
    if (w->kind == Waiter::Finished)
        resumeWhenFinished(w);
    m_Waiters.push_back(std::move(w));
}

void FrameLoop::resumeWhenFinished(const std::shared_ptr<Waiter>& w)
{
    // The watcher lives on this thread and belongs to the loop, so its signal never reaches a
    // loop that is gone; a wait that a frame or the shutdown resumed first is no longer queued.
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, waiter = std::weak_ptr<Waiter>(w)] {
        watcher->deleteLater();
        if (const std::shared_ptr<Waiter> target = waiter.lock())
            resumeWhere([&target](const Waiter& waiting) { return &waiting == target.get(); });
    });
    watcher->setFuture(w->job);
}

void FrameLoop::resumeWhere(const std::function<bool(const Waiter&)>& ready)
{
    // Take the ready waiters out first: a task resumed here may wait again, and that new
    // wait belongs to a later frame.
    std::vector<std::shared_ptr<Waiter>> due;
    for (auto it = m_Waiters.begin(); it != m_Waiters.end();) {
        const bool ownerGone = (*it)->hasOwner && !(*it)->owner;
        if (ownerGone || ready(**it)) {
            (*it)->cancelled = ownerGone;
            due.push_back(*it);
            it = m_Waiters.erase(it);
        } else {
            ++it;
        }
    }
    // A task resumed before may have destroyed a later one's owner: that one is cancelled too.
    for (auto& w : due) {
        w->cancelled = w->cancelled || (w->hasOwner && !w->owner);
        w->handle.resume();
    }
}

void FrameLoop::cancelAll()
{
    m_ShutDown = true;
    auto all = std::move(m_Waiters);
    m_Waiters.clear();
    for (auto& w : all) {
        w->cancelled = true;
        w->handle.resume();
    }
    m_Tweens->killAll();
}

void FrameLoop::runHandlers(std::list<Handler>& handlers)
{
    std::vector<int> ids;
    for (const auto& h : handlers)
        ids.push_back(h.id);
    for (int id : ids) {
        for (auto& h : handlers) {
            if (h.id == id) {
                auto fn = h.fn; // a handler may remove itself
                fn();
                break;
            }
        }
    }
}

void FrameLoop::runFixedSteps()
{
    m_FixedAccumulated += m_DeltaTime;
    // Cap the catch-up so that a long stall does not run hundreds of steps in one frame.
    int budget = 10;
    while (m_FixedAccumulated + 1e-9 >= FixedStep && budget-- > 0) {
        m_FixedAccumulated -= FixedStep;
        runHandlers(m_FixedSteps);
    }
    if (budget <= 0)
        m_FixedAccumulated = 0.0;
}

void FrameLoop::runTimedCalls()
{
    std::vector<Handler> due;
    for (auto it = m_TimedCalls.begin(); it != m_TimedCalls.end();) {
        if (m_FrameTime >= it->due) {
            due.push_back(std::move(*it));
            it = m_TimedCalls.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& h : due)
        h.fn();
}

int FrameLoop::addUpdate(std::function<void()> handler)
{
    m_Updates.push_back({++m_NextId, std::move(handler)});
    return m_NextId;
}

int FrameLoop::addFixedStep(std::function<void()> handler)
{
    m_FixedSteps.push_back({++m_NextId, std::move(handler)});
    return m_NextId;
}

int FrameLoop::callLater(double seconds, std::function<void()> handler)
{
    m_TimedCalls.push_back({++m_NextId, std::move(handler), time() + seconds});
    return m_NextId;
}

void FrameLoop::removeHandler(int id)
{
    auto byId = [id](const Handler& h) { return h.id == id; };
    m_Updates.remove_if(byId);
    m_FixedSteps.remove_if(byId);
    m_TimedCalls.remove_if(byId);
}

// ---- awaiters -----------------------------------------------------------------

bool FrameLoop::Awaiter::await_ready() const
{
    // Left waiting, the task would be resumed by the loop's destructor, after what it uses is gone.
    if (m_Loop->m_ShutDown)
        m_Waiter->cancelled = true;
    return m_Loop->m_ShutDown;
}

void FrameLoop::Awaiter::await_suspend(std::coroutine_handle<> h)
{
    m_Waiter->handle = h;
    m_Loop->enqueue(m_Waiter);
}

void FrameLoop::Awaiter::await_resume() const
{
    if (m_Waiter->cancelled)
        throw TaskCancelled();
}

static FrameLoop::Waiter makeWaiter(FrameLoop::Waiter::Kind kind, QObject* owner)
{
    FrameLoop::Waiter w{kind, {}, {}, 0.0, owner, owner != nullptr, false, {}};
    return w;
}

FrameLoop::Awaiter FrameLoop::nextFrame(QObject* owner)
{
    return {*this, makeWaiter(Waiter::NextFrame, owner)};
}

FrameLoop::Awaiter FrameLoop::endOfFrame(QObject* owner)
{
    return {*this, makeWaiter(Waiter::EndOfFrame, owner)};
}

FrameLoop::Awaiter FrameLoop::until(std::function<bool()> predicate, QObject* owner)
{
    auto w = makeWaiter(Waiter::Until, owner);
    w.predicate = std::move(predicate);
    return {*this, std::move(w)};
}

FrameLoop::Awaiter FrameLoop::delay(double seconds, QObject* owner)
{
    auto w = makeWaiter(Waiter::Delay, owner);
    w.deadline = time() + seconds;
    return {*this, std::move(w)};
}

FrameLoop::Awaiter FrameLoop::soon(QObject* owner)
{
    return {*this, makeWaiter(Waiter::Soon, owner)};
}

FrameLoop::Awaiter FrameLoop::finished(QFuture<void> job, QObject* owner)
{
    auto w = makeWaiter(Waiter::Finished, owner);
    w.job = std::move(job);
    return {*this, std::move(w)};
}

} // namespace engine
