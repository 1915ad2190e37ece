#pragma once
// Permissions asked by a prompt in the window; each answer is kept in a small JSON file so that
// the next run remembers it.
#include "platform/Permissions.h"

#include <QHash>
#include <QString>

#include <optional>

namespace platform::desktop {

class DesktopPermissions final : public Permissions {
public:
    /// Shows the prompt for `p` and reports the user's choice; nothing when the prompt went away
    /// unanswered, which is then not remembered.
    using Asker = std::function<void(Permission p, std::function<void(std::optional<bool>)> answer)>;

    DesktopPermissions(QString storePath, Asker asker);
    PermissionStatus status(Permission p) const override;
    void request(Permission p, Answer answer) override;
    void openSettings(Permission p, Answer answer) override;

private:
    void ask(Permission p, Answer answer);
    void remember(Permission p, bool granted);
    QString m_Path;
    Asker m_Asker;
    QHash<QString, bool> m_Answers;
};

} // namespace platform::desktop
