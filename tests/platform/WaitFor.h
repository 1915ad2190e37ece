#pragma once
// Processes events until `done` holds: the worker threads and sockets answer through the event
// loop. A heartbeat keeps the wait from blocking when nothing arrives; the deadline only ends a
// test that would otherwise hang.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

inline bool waitFor(const std::function<bool()>& done, int deadlineMs = 20000)
{
    QTimer heartbeat;
    heartbeat.start(20);
    const QDeadlineTimer deadline(deadlineMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}
