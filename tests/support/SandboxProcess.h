#pragma once
// Starts a sandbox back end of its own for one test: a fresh state folder, a free port on
// loopback, and the settings file that points the app at it. Stops it when destroyed.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SandboxProcess {
public:
    SandboxProcess();
    ~SandboxProcess();
    /// Whether the sandbox program is built (it is not while its issue is open).
    static bool available();
    bool start(QString* error);
    QString settingsPath() const { return m_Dir.filePath(QStringLiteral("settings.json")); }
    QString baseUrl() const { return m_BaseUrl; }
    QString stateDir() const { return m_Dir.filePath(QStringLiteral("state")); }

private:
    QTemporaryDir m_Dir;
    QProcess m_Process;
    QString m_BaseUrl;
};
