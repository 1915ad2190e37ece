#pragma once
// Runs a task to its end and keeps its value or its failure, for tests that wait on tasks.
#include <QCoroTask>

#include <exception>
#include <optional>

namespace testing_detail {
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>& out, std::exception_ptr& error, bool& done)
{
    try {
        out = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
}
} // namespace testing_detail
