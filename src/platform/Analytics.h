#pragma once
// Analytics events with one text parameter each.
#include <QString>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setCollectionEnabled(bool on) = 0;
    virtual void logEvent(const QString& name, const QString& parameter, const QString& value) = 0;
};

} // namespace platform
