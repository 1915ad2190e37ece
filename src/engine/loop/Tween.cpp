/*
 * Runs tweens from a shared list: run() applies progress 0 and queues the tween, advance() moves
 * it on to the time it is given, and finish() resumes the task that awaits it. A killed tween is
 * marked before that, so its awaiter throws TaskCancelled. Waiters are resumed only after the walk
 * over the list has ended, because a resumed task may start or kill tweens itself.
 */
#include "engine/loop/Tween.h"

#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <vector>

namespace engine {

double applyEase(Ease ease, double t)
{
    // A late frame can overshoot, say 1.2; clamping makes the last value exactly 1.
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
        // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5 ? 2 * t * t : 1.0 - 2 * (1.0 - t) * (1.0 - t);
    }
    return t;
}

void TweenSystem::Awaiter::await_resume() const
{
    if (m_Tween->killed)
        throw TaskCancelled();
}

TweenSystem::Awaiter TweenSystem::run(const void* target, double duration, std::function<void(double)> apply, Ease ease)
{
    // The old tween's waiter resumes in here, before the new tween is queued.
    kill(target);
    auto t = std::make_shared<Tween>(Tween{target, duration, -1.0, ease, std::move(apply), {}, false, false});
    t->apply(0.0);
    m_Tweens.push_back(t);
    return Awaiter(t);
}

TweenSystem::Awaiter TweenSystem::move(const void* target, QPointF from, QPointF to, double duration,
                                       std::function<void(QPointF)> set, Ease ease)
{
    return run(target, duration, [from, to, set = std::move(set)](double p) { set(from + (to - from) * p); }, ease);
}

void TweenSystem::kill(const void* target)
{
    std::vector<std::shared_ptr<Tween>> stopped;
    for (auto it = m_Tweens.begin(); it != m_Tweens.end();) {
        if ((*it)->target == target) {
            (*it)->killed = true;
            stopped.push_back(*it);
            it = m_Tweens.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : stopped)
        finish(t);
}

void TweenSystem::killAll()
{
    auto all = std::move(m_Tweens);
    m_Tweens.clear();
    for (auto& t : all) {
        t->killed = true;
        finish(t);
    }
}

bool TweenSystem::isRunning(const void* target) const
{
    return std::any_of(m_Tweens.begin(), m_Tweens.end(), [target](const auto& t) { return t->target == target; });
}

void TweenSystem::advance(double now)
{
    std::vector<std::shared_ptr<Tween>> finished;
    for (auto it = m_Tweens.begin(); it != m_Tweens.end();) {
        auto& t = **it;
        // A negative start means not yet advanced, so time counts from the first advance, not from
        // run().
        if (t.start < 0.0)
            t.start = now;
        // A duration of zero or less completes at the first advance and avoids the division.
        const double p = t.duration <= 0.0 ? 1.0 : (now - t.start) / t.duration;
        t.apply(applyEase(t.ease, p));
        if (p >= 1.0) {
            t.done = true;
            finished.push_back(*it);
            it = m_Tweens.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : finished)
        finish(t);
}

void TweenSystem::finish(const std::shared_ptr<Tween>& t)
{
    // The handle is cleared before resuming, so it is resumed once at most; it is empty when
    // nobody awaits.
    if (auto h = std::exchange(t->waiter, {}))
        h.resume();
}

} // namespace engine
