#pragma once
// A file of one JSON object per line, readable by its owner only; each line is appended whole.
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace platform::desktop {

class JsonLinesFile {
public:
    /// `now` gives the phone's calendar time, which the lines are stamped with.
    JsonLinesFile(QString path, std::function<QDateTime()> now) : m_Path(std::move(path)), m_Now(std::move(now)) {}
    bool append(const QJsonObject& record) const;
    const QString& path() const { return m_Path; }
    /// Now, in UTC with milliseconds, as the lines record it.
    QString timestamp() const;

private:
    QString m_Path;
    std::function<QDateTime()> m_Now;
};

} // namespace platform::desktop
