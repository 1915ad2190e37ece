#pragma once
// Analytics, crash reports, remote configuration and push messages.
#include "app/AbstractAppManager.h"
#include "engine/loop/Task.h"

#include <QString>

class FirebaseManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
    /// Logs an analytics event with its one parameter.
    static void LogEvent(const QString& eventName, const QString& parameter, const QString& value)
    {
        throw engine::NotBuiltYet("FirebaseManager.LogEvent");
    }
};
