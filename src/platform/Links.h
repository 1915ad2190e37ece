#pragma once
// Hands addresses to the apps registered for them: web pages, mail, the store page. Nothing
// passes through a shell; local files and bare paths are refused, since addresses come from
// pushes and the server.
#include <QUrl>

namespace platform {

class Links {
public:
    virtual ~Links() = default;
    /// Whether `url` may be handed on: a valid address with a scheme, and not a local file.
    static bool isOpenable(const QUrl& url);
    /// Opens `url`; false when it was refused or no app took it.
    virtual bool open(const QUrl& url) = 0;
};

} // namespace platform
