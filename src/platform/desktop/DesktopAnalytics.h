#pragma once
// Analytics events as JSON lines in the data folder: {"time", "event", "params"}.
#include "platform/Analytics.h"
#include "platform/desktop/JsonLinesFile.h"

namespace platform::desktop {

class DesktopAnalytics final : public Analytics {
public:
    DesktopAnalytics(const QString& path, std::function<QDateTime()> now) : m_File(path, std::move(now)) {}
    void setCollectionEnabled(bool on) override { m_Enabled = on; }
    void logEvent(const QString& name, const QString& parameter, const QString& value) override;

private:
    JsonLinesFile m_File;
    bool m_Enabled = true;
};

} // namespace platform::desktop
