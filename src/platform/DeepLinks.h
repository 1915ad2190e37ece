#pragma once
// Links that open the app. A link given to a second start of the app is handed to the one
// already running; only the same user can reach it.
#include <QString>

#include <functional>

namespace platform {

class DeepLinks {
public:
    virtual ~DeepLinks() = default;
    /// The link the app was started with, or an empty text.
    virtual QString launchLink() const = 0;
    /// Each later link goes to `handler`, on the main thread.
    virtual void onLink(std::function<void(const QString& link)> handler) = 0;
};

} // namespace platform
