#pragma once
// Local notifications at a set time, kept across runs.
#include <QDateTime>
#include <QString>

#include <vector>

namespace platform {

struct Reminder {
    int id = 0;
    QString title;
    QString body;
    QDateTime when;
};

class Reminders {
public:
    virtual ~Reminders() = default;
    /// Schedules `r`; one with the same id is replaced.
    virtual void schedule(const Reminder& r) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual std::vector<Reminder> pending() const = 0;
};

} // namespace platform
