#pragma once
// One row per notification type: the button that a push message's dialog and a notice in the
// notification centre offer for it, where that button leads, and the facts in which the two
// differ. The argument of every destination is the notification's `info` text.
#include "app/records/Social.h"

#include <QString>

#include <functional>
#include <optional>

class QuibixApp;

namespace notices {

/// What the push dialog and the centre each decide for themselves once a button was pressed.
struct Road {
    bool signedIn = false; ///< the sign-in state that the road goes by
    /// Store sets: the centre opens the store on its tab even when no set came back, and opens it
    /// refreshed for a set that did not change; the push dialog does neither.
    bool storeRefreshes = false;
    /// A selfie avatar whose look was already set, by its id.
    std::function<void(const QString& avatarId)> lookAlreadySet;
};

/// Who is led on by a type's button; a signed-out user is offered the sign-in in its place.
enum class Access {
    Anyone,
    Members,     ///< in both roads
    PushMembers, ///< in the push dialog; the centre leads everyone on
};

/// What a notice says has changed on the back end, so that the store reads it again.
enum class News { None, Avatars, Friends, SelfieAvatars, Cards };

struct Row {
    NotificationType type;
    QString (*label)(const QString& info); ///< the button's text
    /// Leads where the notice is about; false when it stopped short of that (a selfie avatar
    /// that is gone or whose look was already set).
    bool (*open)(QuibixApp& app, const QString& info, const Road& road);
    Access access = Access::Anyone;
    News news = News::None;
    /// The type whose name in upper case the centre logs as its item once the button led on;
    /// none: nothing logged.
    std::optional<NotificationType> item = std::nullopt;
    bool itemFirst = false;            ///< the item is logged before the button leads on
    QString (*pushCancel)() = nullptr; ///< the push dialog's cancel text, signed in or out; it only closes
};

/// The row of `type`; none for a type that offers no button.
const Row* rowFor(NotificationType type);
/// Raises the event after which the store reads `news` again.
void raise(QuibixApp& app, News news);
/// The sign-in screen, offered in place of a button that is for members.
void openLogin(QuibixApp& app);

} // namespace notices
