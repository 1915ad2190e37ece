#pragma once
// The crash-report service: non-fatal reports keyed by a user id and custom keys, and a log of
// breadcrumb lines that goes with the next report.
#include <QString>

namespace platform {

class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void setCollectionEnabled(bool on) = 0;
    virtual void setUserId(const QString& id) = 0;
    virtual void setCustomKey(const QString& key, const QString& value) = 0;
    virtual void log(const QString& line) = 0;
    virtual void recordNonFatal(const QString& text) = 0;
};

} // namespace platform
