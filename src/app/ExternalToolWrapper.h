#pragma once
// Helpers that hand work to the phone's own apps: mail, share, store page, settings.
#include "engine/loop/Task.h"

#include <QString>

class ExternalToolWrapper {
public:
    /// Hands a support mail to the mail app.
    static void SendEmail(const QString& subject, const QString& content)
    {
        (void)subject;
        (void)content;
        throw engine::NotBuiltYet("ExternalToolWrapper::SendEmail");
    }
    /// Asks the platform to open `url` (browser or the app registered for it).
    static void OpenUrl(const QString& url)
    {
        (void)url;
        throw engine::NotBuiltYet("ExternalToolWrapper::OpenUrl");
    }
};
