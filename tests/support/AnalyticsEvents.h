#pragma once
// The analytics stand-in's file in a data folder, read as a journey sees what the app did.
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>

/// The analytics events that the app writes, one JSON object a line.
class Events {
public:
    explicit Events(const QString& dataDir) : m_Path(dataDir + QStringLiteral("/phone/analytics.jsonl"))
    {
        m_Seen = std::max<qsizetype>(0, lines().size() - 1); // what an earlier run wrote is not this run's
    }

    /// Waits for an event `name` whose parameter has `value`, reading the file as it grows
    /// (for an app in a process of its own).
    bool waitFor(const QString& name, const QString& value)
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, &QEventLoop::quit);
        check.start(200);
        const QDeadlineTimer deadline(90000); // a bound for a loaded machine, not a speed
        while (!deadline.hasExpired()) {
            if (found(name, value))
                return true;
            loop.exec();
        }
        return found(name, value);
    }

    /// Whether an event `name` whose parameter has `value` was written since the last one found.
    bool found(const QString& name, const QString& value)
    {
        const QList<QByteArray> all = lines();
        for (qsizetype i = m_Seen; i < all.size(); ++i) {
            const QJsonObject event = QJsonDocument::fromJson(all[i]).object();
            const QJsonObject params = event.value(QStringLiteral("params")).toObject();
            if (event.value(QStringLiteral("event")).toString() == name && !params.isEmpty() &&
                params.begin()->toString() == value) {
                m_Seen = i + 1;
                return true;
            }
        }
        return false;
    }

private:
    /// The file's lines, the last one (after the last line end) empty or still being written.
    QList<QByteArray> lines() const
    {
        QFile f(m_Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>{};
    }

    QString m_Path;
    qsizetype m_Seen = 0;
};
