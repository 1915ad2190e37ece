/*
 * Answers permission requests from a map that is loaded from a JSON file at construction and
 * rewritten whole after each decision. request asks only when the map holds no answer, while
 * openSettings asks regardless and so can change an earlier one. Both go through ask, which stores
 * a decision before it calls back.
 */
#include "platform/desktop/DesktopPermissions.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace platform::desktop {

DesktopPermissions::DesktopPermissions(QString storePath, Asker asker)
    : m_Path(std::move(storePath)), m_Asker(std::move(asker))
{
    QFile f(m_Path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A damaged file counts as nothing asked yet: the prompts come again.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    // An entry that is not a boolean is skipped, so its permission counts as not asked.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->isBool())
            m_Answers.insert(it.key(), it->toBool());
}

PermissionStatus DesktopPermissions::status(Permission p) const
{
    const auto it = m_Answers.constFind(permissionName(p));
    if (it == m_Answers.constEnd())
        return PermissionStatus::NotAsked;
    return *it ? PermissionStatus::Granted : PermissionStatus::Denied;
}

void DesktopPermissions::request(Permission p, Answer answer)
{
    switch (status(p)) {
    case PermissionStatus::Granted:
    case PermissionStatus::Denied:
        if (answer)
            answer(status(p) == PermissionStatus::Granted);
        return;
    case PermissionStatus::NotAsked:
        ask(p, std::move(answer));
        return;
    }
}

void DesktopPermissions::openSettings(Permission p, Answer answer)
{
    ask(p, std::move(answer));
}

void DesktopPermissions::ask(Permission p, Answer answer)
{
    // An empty optional means that no decision was made: the caller hears false, but nothing is
    // stored, so the status stays as it was. The callback uses this object, which must outlive an
    // open prompt.
    m_Asker(p, [this, p, answer = std::move(answer)](std::optional<bool> granted) {
        if (granted)
            remember(p, *granted);
        if (answer)
            answer(granted.value_or(false));
    });
}

void DesktopPermissions::remember(Permission p, bool granted)
{
    m_Answers.insert(permissionName(p), granted);
    QJsonObject o;
    for (auto it = m_Answers.constBegin(); it != m_Answers.constEnd(); ++it)
        o.insert(it.key(), *it);
    // The old file is replaced only on commit, so an interrupted write keeps the earlier answers.
    // If saving fails, the new answer still holds in memory for this run.
    QSaveFile f(m_Path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(o).toJson());
        f.commit();
    }
}

} // namespace platform::desktop
