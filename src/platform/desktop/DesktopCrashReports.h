#pragma once
// Non-fatal crash reports as JSON lines in the data folder. Each report carries the user id,
// the custom keys set so far and the latest breadcrumb lines, as a phone's report would.
#include "platform/CrashReports.h"
#include "platform/desktop/JsonLinesFile.h"

#include <QJsonObject>
#include <QStringList>

namespace platform::desktop {

class DesktopCrashReports final : public CrashReports {
public:
    /// Breadcrumbs kept for the next report; older ones fall off.
    static constexpr int MaxBreadcrumbs = 64;

    DesktopCrashReports(const QString& path, std::function<QDateTime()> now) : m_File(path, std::move(now)) {}
    void setCollectionEnabled(bool on) override { m_Enabled = on; }
    void setUserId(const QString& id) override { m_UserId = id; }
    void setCustomKey(const QString& key, const QString& value) override { m_Keys.insert(key, value); }
    void log(const QString& line) override;
    void recordNonFatal(const QString& text) override;

private:
    JsonLinesFile m_File;
    bool m_Enabled = true;
    QString m_UserId;
    QJsonObject m_Keys;
    QStringList m_Breadcrumbs;
};

} // namespace platform::desktop
