#pragma once
// A file of one JSON object per line, readable by its owner only; each line is appended whole.
#include <QJsonObject>
#include <QString>

namespace platform::desktop {

class JsonLinesFile {
public:
    explicit JsonLinesFile(QString path) : m_Path(std::move(path)) {}
    bool append(const QJsonObject& record) const;
    const QString& path() const { return m_Path; }

private:
    QString m_Path;
};

/// Now, in UTC with milliseconds, as the lines record it.
QString timestampNow();

} // namespace platform::desktop
