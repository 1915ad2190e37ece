#pragma once
// Reminders kept in a JSON file in the data folder. While the app runs it asks for the ones that
// are due and shows them; a reminder due while the app was closed shows at the next start.
#include "platform/Reminders.h"

namespace platform::desktop {

class DesktopReminders final : public Reminders {
public:
    explicit DesktopReminders(QString path);
    void registerChannel(const ReminderChannel& c) override;
    std::vector<ReminderChannel> channels() const override { return m_Channels; }
    void schedule(const Reminder& r) override;
    void cancel(int id) override;
    void cancelAll() override;
    std::vector<Reminder> pending() const override { return m_Pending; }

    /// Takes the reminders due at `now` out of the schedule, earliest first.
    std::vector<Reminder> takeDue(const QDateTime& now);

private:
    void store() const;
    QString m_Path;
    std::vector<Reminder> m_Pending;
    std::vector<ReminderChannel> m_Channels; ///< registered anew at every start, like the phone's
};

} // namespace platform::desktop
