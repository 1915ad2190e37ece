/*
 * Keeps pending reminders in a list in memory and mirrors that list to a JSON file. The
 * constructor loads the file once; after that the list is the truth, and each change to it
 * rewrites the whole file through store(). takeDue() is how reminders leave the list when their
 * time comes, while the cancel methods drop them unshown. Channels stay in memory only.
 */
#include "platform/desktop/DesktopReminders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace platform::desktop {

DesktopReminders::DesktopReminders(QString path) : m_Path(std::move(path))
{
    QFile f(m_Path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A missing, unreadable or malformed file ends as an empty array, so the schedule simply
    // starts empty.
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        Reminder r{o.value(QStringLiteral("id")).toInt(),
                   o.value(QStringLiteral("title")).toString(),
                   o.value(QStringLiteral("body")).toString(),
                   QDateTime::fromString(o.value(QStringLiteral("when")).toString(), Qt::ISODate),
                   o.value(QStringLiteral("channel")).toString(),
                   o.value(QStringLiteral("smallIcon")).toString(),
                   o.value(QStringLiteral("largeIcon")).toString()};
        // A reminder whose time doesn't parse could never be compared with the clock, so it is
        // dropped here and vanishes from the file at the next store().
        if (r.when.isValid())
            m_Pending.push_back(r);
    }
}

void DesktopReminders::registerChannel(const ReminderChannel& c)
{
    std::erase_if(m_Channels, [&](const ReminderChannel& p) { return p.id == c.id; });
    m_Channels.push_back(c);
}

void DesktopReminders::schedule(const Reminder& r)
{
    // Ids are unique in the list: scheduling id 7 again replaces the earlier reminder 7 instead of
    // adding a second.
    std::erase_if(m_Pending, [&](const Reminder& p) { return p.id == r.id; });
    m_Pending.push_back(r);
    store();
}

void DesktopReminders::cancel(int id)
{
    std::erase_if(m_Pending, [&](const Reminder& p) { return p.id == id; });
    store();
}

void DesktopReminders::cancelAll()
{
    m_Pending.clear();
    store();
}

std::vector<Reminder> DesktopReminders::takeDue(const QDateTime& now)
{
    std::vector<Reminder> due;
    std::copy_if(m_Pending.begin(), m_Pending.end(), std::back_inserter(due),
                 [&](const Reminder& r) { return r.when <= now; });
    // With nothing due the file is left alone, so frequent calls cost no disk writes.
    if (due.empty())
        return due;
    // Must use the same test and the same `now` as the copy above, or a reminder could be lost or
    // returned twice.
    std::erase_if(m_Pending, [&](const Reminder& r) { return r.when <= now; });
    store();
    std::sort(due.begin(), due.end(), [](const Reminder& a, const Reminder& b) { return a.when < b.when; });
    return due;
}

void DesktopReminders::store() const
{
    QJsonArray a;
    for (const Reminder& r : m_Pending)
        a.append(QJsonObject{{QStringLiteral("id"), r.id},
                             {QStringLiteral("title"), r.title},
                             {QStringLiteral("body"), r.body},
                             {QStringLiteral("when"), r.when.toUTC().toString(Qt::ISODate)},
                             {QStringLiteral("channel"), r.channel},
                             {QStringLiteral("smallIcon"), r.smallIcon},
                             {QStringLiteral("largeIcon"), r.largeIcon}});
    // QSaveFile writes to a temporary file and replaces the real one at commit(), so a write that
    // fails midway leaves the previous schedule intact.
    QSaveFile f(m_Path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(a).toJson());
        f.commit();
    }
}

} // namespace platform::desktop
