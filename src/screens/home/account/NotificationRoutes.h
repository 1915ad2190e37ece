#pragma once
// The notification centre's action buttons: each type's row of the notification table, with
// what the centre adds to it (its analytics, the sign-in for members, its own dialogs).
// The argument of every handler is the notification's `info` text.
#include "app/records/Social.h"

#include <QString>

#include <functional>

class QuibixApp;

namespace notices {

struct Route {
    QString label; ///< empty: the type has no action button
    std::function<void(const QString& info)> action;
};

/// The action of `type`; a friend notice's label depends on `info`, a promotion's action on
/// whether the user was signed in.
Route routeFor(QuibixApp* app, NotificationType type, const QString& info, bool signedIn);

} // namespace notices
