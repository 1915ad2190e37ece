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
    QString channel; ///< the id of a registered channel; empty for the default one
    QString smallIcon, largeIcon;
};

/// A group of reminders the user can silence or rank as a whole in the phone's settings.
struct ReminderChannel {
    QString id;
    QString name;
    QString description;
    int importance = 0; ///< 4 is high: shown with sound and peeking in
};

class Reminders {
public:
    virtual ~Reminders() = default;
    /// Registers `c`; one with the same id is replaced.
    virtual void registerChannel(const ReminderChannel& c) = 0;
    virtual std::vector<ReminderChannel> channels() const = 0;
    /// Schedules `r`; one with the same id is replaced.
    virtual void schedule(const Reminder& r) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual std::vector<Reminder> pending() const = 0;
};

} // namespace platform
