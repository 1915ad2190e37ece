/*
 * Keeps a rolling list of breadcrumbs and writes it out with each non-fatal report. Breadcrumbs
 * gather even while collection is off, and a report does not clear them, so successive reports can
 * repeat lines.
 */
#include "platform/desktop/DesktopCrashReports.h"

#include <QJsonArray>

namespace platform::desktop {

void DesktopCrashReports::log(const QString& line)
{
    m_Breadcrumbs.append(line);
    if (m_Breadcrumbs.size() > MaxBreadcrumbs)
        m_Breadcrumbs.removeFirst();
}

void DesktopCrashReports::recordNonFatal(const QString& text)
{
    if (!m_Enabled)
        return;
    m_File.append({{QStringLiteral("time"), m_File.timestamp()},
                   {QStringLiteral("user"), m_UserId},
                   {QStringLiteral("keys"), m_Keys},
                   {QStringLiteral("log"), QJsonArray::fromStringList(m_Breadcrumbs)},
                   {QStringLiteral("report"), text}});
}

} // namespace platform::desktop
