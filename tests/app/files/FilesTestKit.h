#pragma once
// What the file-cache tests share: a controller whose waits run on real time (disk writes run
// on a worker, transfers on the network thread), a log that remembers what was sent, and a
// small HTTP server on the loopback address.
#include "app/AppLogger.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

/// Sent log lines, by level.
class RecordingLog : public LogDestination {
public:
    RecordingLog() { AppLogger::addDestination(this); }
    ~RecordingLog() override { AppLogger::removeDestination(this); }
    void postErrorLog(LogLevel level, const QString& text) override { lines.push_back({level, text}); }
    void recordException(LogLevel level, const QString& text, const CustomKeys& keys) override
    {
        exceptionKeys.push_back(keys);
    }
    void breadcrumb(LogLevel, const QString&) override {}
    bool has(LogLevel level, const QString& part) const
    {
        for (const auto& [l, t] : lines)
            if (l == level && t.contains(part))
                return true;
        return false;
    }
    std::vector<std::pair<LogLevel, QString>> lines;
    std::vector<CustomKeys> exceptionKeys;
};

/// An HTTP server on 127.0.0.1 for one test; handlers run on its own threads.
class TestServer {
public:
    TestServer()
    {
        server.set_tcp_nodelay(true);
        port = server.bind_to_any_port("127.0.0.1");
    }
    /// The socket listens from bind on, so requests made before the loop runs wait for it.
    void start()
    {
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
    }
    ~TestServer()
    {
        release();
        if (thread.joinable()) {
            // stop() does nothing until the listen loop has begun, and that loop would then
            // never end: a test that sends nothing can get here first.
            while (!server.is_running() && !listenEnded)
                std::this_thread::yield();
            server.stop();
            thread.join();
        }
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }

    /// Lets a stalled handler go on.
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        cv.notify_all();
    }
    /// For handlers: blocks until release(), at most 20 s.
    void waitForRelease()
    {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
    }
    void record(const httplib::Request& req)
    {
        std::lock_guard lock(mutex);
        requests.push_back(req);
    }
    std::vector<httplib::Request> seen()
    {
        std::lock_guard lock(mutex);
        return requests;
    }

    httplib::Server server;
    int port = 0;

private:
    std::thread thread;
    std::atomic<bool> listenEnded = false;
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
    std::vector<httplib::Request> requests;
};

inline QImage testPicture(int w = 4, int h = 4, QColor colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
