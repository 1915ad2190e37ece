#pragma once
// The logger's destination for the back end's error log: one background post per sent line.
#include "app/AppLogger.h"

class ServerLogDestination final : public LogDestination {
public:
    void postErrorLog(LogLevel level, const QString& text) override;
    void recordException(LogLevel, const QString&, const CustomKeys&) override {}
    void breadcrumb(LogLevel, const QString&) override {}
};
