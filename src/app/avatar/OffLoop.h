#pragma once
// Work that takes longer than a frame, run beside the loop, which goes on drawing.
#include "engine/loop/FrameLoop.h"

#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

/// Runs `work` on a worker thread; what it throws is thrown here as it was. The end is waited
/// for through the loop, so that an app closing meanwhile cancels the wait, and the task goes on
/// as soon as the work ends rather than at the next frame.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> offLoop(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto failure = std::make_shared<std::exception_ptr>();
    const QFuture<std::optional<Result>> done = QtConcurrent::run([work = std::move(work), failure] {
        try {
            return std::optional<Result>(work());
        } catch (...) {
            *failure = std::current_exception();
            return std::optional<Result>();
        }
    });
    co_await engine::FrameLoop::current().finished(QFuture<void>(done));
    std::optional<Result> result = done.result();
    if (*failure)
        std::rethrow_exception(*failure);
    co_return std::move(*result);
}
