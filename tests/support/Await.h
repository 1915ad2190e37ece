#pragma once
// Runs a task to its end and keeps its value or its failure, for tests that wait on tasks.
#include <QCoreApplication>
#include <QCoroTask>

#include <exception>
#include <optional>

namespace testing_detail {
template <typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>* out, std::exception_ptr* error, bool* done)
{
    try {
        *out = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
} // namespace testing_detail

/// Waits for a task on the application's event loop and passes its failure on, which a plain
/// blocking wait would lose.
template <typename T> T awaitTask(QCoro::Task<T> task)
{
    std::optional<T> out;
    std::exception_ptr error;
    bool done = false;
    auto runner = testing_detail::capture(std::move(task), &out, &error, &done);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (error)
        std::rethrow_exception(error);
    return *out;
}
