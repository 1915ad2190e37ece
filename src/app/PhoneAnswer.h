#pragma once
// Awaits a phone service's answer: the services answer through callbacks on the main thread,
// and the app's flows are tasks on the frame loop. The task goes on as soon as the answer has
// come, from the event queue rather than at the next frame, so a chain of answers costs no frame
// each. The loop is the context of that call: once it is gone (the app closed), nothing resumes.
#include "engine/loop/FrameLoop.h"

#include <QCoroTask>
#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

namespace phoneanswer {
template <typename T> struct Wait {
    std::optional<T> answer;
    std::coroutine_handle<> waiting;
};

/// Resumes the waiting task from the event queue, within the life of `loop`.
template <typename T> void arrived(const QPointer<engine::FrameLoop>& loop, const std::shared_ptr<Wait<T>>& wait)
{
    if (!loop)
        return;
    QMetaObject::invokeMethod(
        loop.data(),
        [wait] {
            if (wait->waiting)
                std::exchange(wait->waiting, {}).resume();
        },
        Qt::QueuedConnection);
}

template <typename T> struct Awaiter {
    std::shared_ptr<Wait<T>> wait;
    bool await_ready() const { return wait->answer.has_value(); }
    void await_suspend(std::coroutine_handle<> h) { wait->waiting = h; }
    T await_resume() { return std::move(*wait->answer); }
};
} // namespace phoneanswer

template <typename T> QCoro::Task<T> answerOf(engine::FrameLoop* loop, std::function<void(std::function<void(T)>)> ask)
{
    auto wait = std::make_shared<phoneanswer::Wait<T>>();
    ask([loop = QPointer<engine::FrameLoop>(loop), wait](T value) {
        wait->answer = std::move(value);
        phoneanswer::arrived(loop, wait);
    });
    co_return co_await phoneanswer::Awaiter<T>{wait};
}

/// As answerOf, but gives `late` once `seconds` of the loop's time have passed without an answer;
/// the answer that comes after it is dropped.
template <typename T>
QCoro::Task<T> answerWithin(engine::FrameLoop* loop, double seconds, T late,
                            std::function<void(std::function<void(T)>)> ask)
{
    auto wait = std::make_shared<phoneanswer::Wait<T>>();
    auto give = [loop = QPointer<engine::FrameLoop>(loop), wait](T value) {
        if (wait->answer)
            return;
        wait->answer = std::move(value);
        phoneanswer::arrived(loop, wait);
    };
    const int timeout = loop->callLater(seconds, [give, late] { give(late); });
    ask(give);
    T answer = co_await phoneanswer::Awaiter<T>{wait};
    loop->removeHandler(timeout);
    co_return answer;
}

inline QCoro::Task<> doneOf(engine::FrameLoop* loop, std::function<void(std::function<void()>)> ask)
{
    co_await answerOf<bool>(loop, [ask = std::move(ask)](std::function<void(bool)> done) {
        ask([done = std::move(done)] { done(true); });
    });
}
