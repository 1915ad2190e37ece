/*
 * Appends each event as a record of its time, name and a one-entry params object; events logged
 * while collection is off are dropped, not queued.
 */
#include "platform/desktop/DesktopAnalytics.h"

namespace platform::desktop {

void DesktopAnalytics::logEvent(const QString& name, const QString& parameter, const QString& value)
{
    if (!m_Enabled)
        return;
    m_File.append({{QStringLiteral("time"), m_File.timestamp()},
                   {QStringLiteral("event"), name},
                   {QStringLiteral("params"), QJsonObject{{parameter, value}}}});
}

} // namespace platform::desktop
