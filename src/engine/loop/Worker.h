#pragma once
// A job on a worker thread, awaited from a task on the loop.
#include "engine/loop/FrameLoop.h"

#include <QCoroFuture>
#include <QFuture>

#include <type_traits>

namespace engine {

/// The end of `job`, waited for through the running loop: the loop's shutdown cancels the wait,
/// so a job that ends after its app has gone resumes nothing of it. Awaiting the future itself
/// would resume the task whenever the job ends, into objects that may be gone by then. What the
/// job threw is thrown here. Without a loop (a tool, a test of its own) the future is awaited.
template <typename T> QCoro::Task<T> whenDone(QFuture<T> job)
{
    if (!FrameLoop::hasCurrent())
        co_return co_await job;
    co_await FrameLoop::current().until([job] { return job.isFinished(); });
    if constexpr (std::is_void_v<T>)
        job.waitForFinished();
    else
        co_return job.result();
}

} // namespace engine
