#pragma once
// Runtime permissions of the phone. An answer, once given, is remembered; asking again after
// a refusal does not bother the user: only the app's page in the phone's settings changes it.
#include <QString>

#include <functional>

namespace platform {

enum class Permission { Camera, Microphone, Notifications, PhotoRead, PhotoWrite };
enum class PermissionStatus { NotAsked, Granted, Denied };

/// The stable name of a permission, as it is stored.
QString permissionName(Permission p);

class Permissions {
public:
    using Answer = std::function<void(bool granted)>;
    virtual ~Permissions() = default;
    virtual PermissionStatus status(Permission p) const = 0;
    /// Answers at once when the user already decided; otherwise asks and remembers the answer.
    /// A caller that only wants the question asked passes no answer.
    virtual void request(Permission p, Answer answer) = 0;
    /// The app's page in the phone's settings, where the user may change an earlier answer.
    virtual void openSettings(Permission p, Answer answer) = 0;
};

} // namespace platform
