#pragma once
// Starts a sandbox back end of its own for one test: a fresh state folder, a free port on
// loopback, and the settings file that points the app at it. Stops it when destroyed.
#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SandboxProcess {
public:
    /// `command`: the program (and its first arguments) that runs the sandbox; empty, the build's.
    explicit SandboxProcess(QStringList command = {});
    ~SandboxProcess();
    /// Stops the server: from then on the app finds no back end (a lost network). True when
    /// it ended as asked, with its state saved, or was not running.
    bool stop();
    /// Whether the sandbox program is built (it is not while its issue is open).
    static bool available();
    /// Starts the server on `port` (0: a free one), over the state it left when it stopped.
    bool start(QString* error, int port = 0);
    QString settingsPath() const { return m_Dir.filePath(QStringLiteral("settings.json")); }
    QString baseUrl() const { return m_BaseUrl; }
    QString stateDir() const { return m_Dir.filePath(QStringLiteral("state")); }

    struct Answer {
        int status = 0;
        QByteArray body;
        QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };
    /// Calls the sandbox directly (a control route, the sign-in chooser), blocking, outside the
    /// app's event loop and its network access.
    Answer call(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QByteArray& contentType = "application/json") const;
    /// The same with `token` as the bearer, as another member's device would send.
    Answer callAs(const QString& token, const QByteArray& method, const QString& path, const QByteArray& body = {},
                  const QByteArray& contentType = "application/json") const;

private:
    QStringList m_Command;
    QTemporaryDir m_Dir;
    QProcess m_Process;
    QString m_BaseUrl;
};
