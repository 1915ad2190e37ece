#include "platform/desktop/JsonLinesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace platform::desktop {

bool JsonLinesFile::append(const QJsonObject& record) const
{
    QDir().mkpath(QFileInfo(m_Path).absolutePath());
    QFile f(m_Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // One write per line, so that two writers never interleave inside a line.
    return f.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n') > 0;
}

QString JsonLinesFile::timestamp() const
{
    return m_Now().toUTC().toString(Qt::ISODateWithMs);
}

} // namespace platform::desktop
