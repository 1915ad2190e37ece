#pragma once
// Tasks are QCoro tasks; they start eagerly. A task that nobody awaits goes through forget(),
// which hands its failure to the one unobserved-failure hook.
#include "engine/loop/FrameLoop.h"

#include <QCoroTask>

#include <exception>
#include <functional>

namespace engine {

using UnobservedFailureHook = std::function<void(std::exception_ptr)>;

/// Installs the hook that receives failures of forgotten tasks. Cancellation is not a failure.
void setUnobservedFailureHook(UnobservedFailureHook hook);
void reportUnobservedFailure(std::exception_ptr e);

namespace detail {
template <typename T> QCoro::Task<> observe(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (const TaskCancelled&) {
    } catch (...) {
        reportUnobservedFailure(std::current_exception());
    }
}
} // namespace detail

/// Lets `task` run on by itself; its failure is reported, never swallowed.
template <typename T> void forget(QCoro::Task<T>&& task)
{
    detail::observe(std::move(task));
}

} // namespace engine
