#pragma once
// Awaits a phone service's answer: the services answer through callbacks on the main thread,
// and the app's flows are tasks on the frame loop. The answer is looked at once per frame.
#include "engine/loop/FrameLoop.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

template <typename T> QCoro::Task<T> answerOf(engine::FrameLoop& loop, std::function<void(std::function<void(T)>)> ask)
{
    auto answer = std::make_shared<std::optional<T>>();
    ask([answer](T value) { *answer = std::move(value); });
    co_await loop.until([answer] { return answer->has_value(); });
    co_return std::move(**answer);
}

inline QCoro::Task<> doneOf(engine::FrameLoop& loop, std::function<void(std::function<void()>)> ask)
{
    auto done = std::make_shared<bool>(false);
    ask([done] { *done = true; });
    co_await loop.until([done] { return *done; });
}
