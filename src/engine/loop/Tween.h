#pragma once
// Value tweens: panel slides, pulses, camera moves. A tween belongs to a target; starting a new
// one on the same target stops the old one where it stands, and whoever awaited the old one
// is resumed with TaskCancelled.
#include <QPointF>

#include <coroutine>
#include <functional>
#include <list>
#include <memory>

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad };

double applyEase(Ease ease, double t);

class TweenSystem {
public:
    struct Tween {
        const void* target;
        double duration;
        double start = -1.0; // set at the first advance
        Ease ease;
        std::function<void(double)> apply; // eased progress 0..1
        std::coroutine_handle<> waiter;
        bool killed = false;
        bool done = false;
    };

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Tween> t) : m_Tween(std::move(t)) {}
        bool await_ready() const { return m_Tween->done || m_Tween->killed; }
        void await_suspend(std::coroutine_handle<> h) { m_Tween->waiter = h; }
        void await_resume() const;

    private:
        std::shared_ptr<Tween> m_Tween;
    };

    /// Starts a tween of `target` over `duration` seconds, stopping any running on it.
    Awaiter run(const void* target, double duration, std::function<void(double)> apply, Ease ease = Ease::OutQuad);
    /// Moves a point from `from` to `to`.
    Awaiter move(const void* target, QPointF from, QPointF to, double duration, std::function<void(QPointF)> set,
                 Ease ease = Ease::OutQuad);
    /// Stops every tween of `target` where it stands.
    void kill(const void* target);
    void killAll();
    bool isRunning(const void* target) const;
    void advance(double now);

private:
    void finish(const std::shared_ptr<Tween>& t);
    std::list<std::shared_ptr<Tween>> m_Tweens;
};

} // namespace engine
