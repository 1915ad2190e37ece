/*
 * Turns a log line into a background post nobody waits for.
 */
#include "app/net/ServerLogDestination.h"

#include "app/net/API.h"
#include "engine/loop/Task.h"

void ServerLogDestination::postErrorLog(LogLevel level, const QString& text)
{
    engine::forget(API::PostErrorLog(level, text));
}
