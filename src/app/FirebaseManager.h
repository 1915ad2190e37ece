#pragma once
// Analytics, crash reports, remote configuration and push messages.
#include "app/AbstractAppManager.h"
#include "engine/loop/Task.h"

#include <QString>

class FirebaseManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;

    /// Logs one analytics event with one text parameter.
    void LogEvent(const QString& eventName, const QString& parameterName, const QString& value)
    {
        (void)eventName;
        (void)parameterName;
        (void)value;
        throw engine::NotBuiltYet("FirebaseManager::LogEvent");
    }
};
