#pragma once
// Addresses go to the desktop's own handlers (the browser, the mail app), never through a shell.
#include "platform/Links.h"

#include <functional>

namespace platform::desktop {

class DesktopLinks final : public Links {
public:
    /// Hands a checked address to the desktop; the default is the desktop's URL handlers.
    using Opener = std::function<bool(const QUrl& url)>;
    explicit DesktopLinks(Opener opener = {});
    bool open(const QUrl& url) override;

private:
    Opener m_Opener;
};

} // namespace platform::desktop
