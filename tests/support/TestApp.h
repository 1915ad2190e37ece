#pragma once
// A controller without a window, on a hand-stepped clock, with a data folder of its own.
#include "app/QuibixApp.h"
#include "app/ui/PanelCatalog.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace testing_detail {
inline QCoro::Task<> captureVoid(QCoro::Task<> task, std::exception_ptr* error, bool* done)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
}
} // namespace testing_detail

/// Gives the data folder a phone on which the notification question was answered (yes), as on
/// a phone past its first start; the app asks it at each start until then. A folder that holds
/// answers already keeps them.
void answerNotificationsOn(const QString& dataDir);

class TestApp {
public:
    /// With `dataDir`, the app keeps its data there instead of in a folder of its own, so that a
    /// later app can start over the same data.
    explicit TestApp(std::function<void(PanelCatalog&)> panels = {}, QString settingsPath = {}, QString dataDir = {});
    ~TestApp();
    QuibixApp& app() { return *m_App; }
    QString dataDir() const { return m_Dir.path(); }

    void frames(int n);
    /// Steps frames until `done`; fails the test after `maxFrames`.
    void runUntil(const std::function<bool()>& done, int maxFrames = 600);
    void setLocale(int localeId);

    /// Steps frames until `task` ends and gives its result, or rethrows its failure.
    template <typename T> T await(QCoro::Task<T> task, int maxFrames = 600)
    {
        std::optional<T> out;
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::capture(std::move(task), &out, &error, &done);
        runUntil([&] { return done; }, maxFrames);
        if (error)
            std::rethrow_exception(error);
        return *out;
    }
    void await(QCoro::Task<> task, int maxFrames = 600)
    {
        std::exception_ptr error;
        bool done = false;
        auto runner = testing_detail::captureVoid(std::move(task), &error, &done);
        runUntil([&] { return done; }, maxFrames);
        if (error)
            std::rethrow_exception(error);
    }

private:
    QTemporaryDir m_Dir;
    std::unique_ptr<QuibixApp> m_App;
};

/// Steps the loop and handles events until `task` ends (at most `ms` of real time), for work
/// that ends in real time: files, the network, the model importer.
template <typename T> T awaitReal(TestApp& t, QCoro::Task<T> task, int ms = 20000)
{
    std::optional<T> out;
    std::exception_ptr error;
    bool done = false;
    auto runner = testing_detail::capture(std::move(task), &out, &error, &done);
    QTimer wake; // wakes the event wait so that frames go on while nothing arrives
    wake.start(5);
    const QDeadlineTimer deadline(ms);
    while (!done && !deadline.hasExpired()) {
        t.frames(1);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_TRUE(done) << "the task did not end";
    if (error)
        std::rethrow_exception(error);
    return std::move(*out);
}

inline void awaitReal(TestApp& t, QCoro::Task<> task, int ms = 20000)
{
    awaitReal(
        t,
        [](QCoro::Task<> inner) -> QCoro::Task<bool> {
            co_await std::move(inner);
            co_return true;
        }(std::move(task)),
        ms);
}
