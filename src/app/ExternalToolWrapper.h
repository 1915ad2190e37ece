#pragma once
// Work handed to the phone: pages, the store, mail, share and the gallery.
#include "engine/loop/Task.h"

#include <QString>

class ExternalToolWrapper {
public:
    /// Asks the platform to open `url` (browser or the app registered for it).
    static void OpenUrl(const QString& url) { throw engine::NotBuiltYet("ExternalToolWrapper.OpenUrl"); }
};
