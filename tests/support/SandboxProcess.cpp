#include "support/SandboxProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QUrl>

#include <chrono>
#include <csignal>
#include <httplib.h>
#include <sys/prctl.h>

namespace {
QString sandboxProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quibix-sandbox");
}
} // namespace

SandboxProcess::SandboxProcess(QStringList command) : m_Command(std::move(command)) {}

SandboxProcess::~SandboxProcess()
{
    stop();
}

bool SandboxProcess::stop()
{
    if (m_Process.state() == QProcess::NotRunning)
        return true;
    m_Process.terminate();
    if (!m_Process.waitForFinished(5000)) {
        m_Process.kill();
        m_Process.waitForFinished();
        return false;
    }
    return m_Process.exitStatus() == QProcess::NormalExit && m_Process.exitCode() == 0;
}

bool SandboxProcess::available()
{
    return QFileInfo::exists(sandboxProgram());
}

bool SandboxProcess::start(QString* error, int port)
{
    const QStringList command = m_Command.isEmpty() ? QStringList{sandboxProgram()} : m_Command;
    m_Process.setProgram(command.first());
    m_Process.setArguments(command.mid(1) + QStringList{QStringLiteral("--port"), QString::number(port),
                                                        QStringLiteral("--state-dir"), stateDir(),
                                                        QStringLiteral("--write-settings"), settingsPath()});
    m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes takes its sandbox along: a sandbox left behind keeps the test runner
    // waiting on the output they shared.
    m_Process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_Process.start();
    if (!m_Process.waitForStarted()) {
        *error = m_Process.errorString();
        return false;
    }
    // The sandbox prints "listening on http://127.0.0.1:PORT" once it takes requests.
    // Generous: a sandbox that furnishes its samples on a loaded machine takes a while.
    QDeadlineTimer deadline(120000);
    QByteArray out;
    while (!deadline.hasExpired()) {
        if (!m_Process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        out += m_Process.readAllStandardOutput();
        const int at = out.indexOf("listening on ");
        const int end = out.indexOf('\n', at);
        if (at >= 0 && end > at) {
            m_BaseUrl = QString::fromUtf8(out.mid(at + 13, end - at - 13)).trimmed();
            return true;
        }
    }
    *error = QStringLiteral("the sandbox did not say where it listens: ") + QString::fromUtf8(out);
    return false;
}

SandboxProcess::Answer SandboxProcess::call(const QByteArray& method, const QString& path, const QByteArray& body,
                                            const QByteArray& contentType) const
{
    return callAs(QString(), method, path, body, contentType);
}

SandboxProcess::Answer SandboxProcess::callAs(const QString& token, const QByteArray& method, const QString& path,
                                              const QByteArray& body, const QByteArray& contentType) const
{
    const QUrl base(m_BaseUrl);
    httplib::Client client(base.host().toStdString(), base.port());
    // The library gives up on an answer after five seconds; a sandbox on a loaded machine or in
    // a sanitized build, making an avatar beside the call, takes longer, and the journey then
    // read status 0. The test's own bound holds.
    client.set_read_timeout(std::chrono::minutes(10));
    client.set_write_timeout(std::chrono::minutes(10));
    httplib::Request request;
    request.method = method.toStdString();
    request.path = path.toStdString();
    if (!body.isEmpty() || method != "GET")
        request.set_header("Content-Type", contentType.toStdString());
    if (!token.isEmpty())
        request.set_header("Authorization-Quibix", "Bearer " + token.toStdString());
    request.body = body.toStdString();
    const httplib::Result result = client.send(request);
    if (!result)
        return {};
    return {result->status, QByteArray::fromStdString(result->body)};
}
