/*
 * Turns a permission into a fixed text. DesktopPermissions uses that text as the key of each
 * stored answer, so a changed text makes the earlier answer read as not asked.
 */
#include "platform/Permissions.h"

namespace platform {

QString permissionName(Permission p)
{
    switch (p) {
    case Permission::Camera:
        return QStringLiteral("camera");
    case Permission::Microphone:
        return QStringLiteral("microphone");
    case Permission::Notifications:
        return QStringLiteral("notifications");
    case Permission::PhotoRead:
        return QStringLiteral("photo-read");
    case Permission::PhotoWrite:
        return QStringLiteral("photo-write");
    }
    return QStringLiteral("unknown");
}

} // namespace platform
