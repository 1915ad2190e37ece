#pragma once
// Calendar time: the date and the time of day that the phone shows. Injected beside the loop's
// monotonic clock, so that tests can set the date; nothing else reads the system's calendar.
#include <QDateTime>

namespace engine {

/// The system's calendar.
class Calendar {
public:
    virtual ~Calendar() = default;
    /// Now, in local time.
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDateTime nowUtc() const { return now().toUTC(); }
    qint64 secsSinceEpoch() const { return now().toSecsSinceEpoch(); }
};

/// The system's calendar until a test sets the date; from then on it stands where it was set.
class ManualCalendar final : public Calendar {
public:
    QDateTime now() const override { return m_Now.isValid() ? m_Now : Calendar::now(); }
    void set(QDateTime at) { m_Now = std::move(at); }

private:
    QDateTime m_Now;
};

/// The calendar of the running loop, or the system's when no loop runs.
const Calendar& calendar();

} // namespace engine
