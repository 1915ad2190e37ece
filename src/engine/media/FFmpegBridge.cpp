/*
 * Runs an external program on a worker thread for each call and turns its merged output into
 * prefixed text lines for the caller's callback. executeAsync stores a cancel flag and a thread
 * under the mutex and returns; work then starts the program, polls it, forwards its output and
 * reports the outcome. The destructor reaches the workers through those flags and joins them, so
 * whatever a callback uses must live until then.
 */
#include "engine/media/FFmpegBridge.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

#include <atomic>

namespace engine::media {

namespace {
const QString Command = QStringLiteral("FFmpeg COMMAND: ");

/// ffmpeg ends its status lines with a carriage return and its other lines with a new line.
QStringList splitLines(QString& pending)
{
    static const QRegularExpression separator(QStringLiteral("[\r\n]"));
    QStringList parts = pending.split(separator);
    // The text after the last separator is a line still being written, so it waits for the next
    // read: "ab\rcd" returns "ab" and leaves "cd" pending.
    pending = parts.takeLast();
    parts.removeAll(QString());
    return parts;
}
} // namespace

struct FFmpegBridge::Run {
    std::atomic<bool> cancelled = false;
};

FFmpegBridge::FFmpegBridge(QString program) : m_Program(std::move(program)) {}

FFmpegBridge::~FFmpegBridge()
{
    std::lock_guard lock(m_Mutex);
    // All flags are set before the first join, so the runs wind down together instead of one after
    // the other.
    for (auto& run : m_Runs)
        run->cancelled = true;
    for (auto& thread : m_Threads)
        thread.join();
}

QString FFmpegBridge::unquote(const QString& argument)
{
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (argument.size() >= 2 && argument.startsWith(u'"') && argument.endsWith(u'"'))
        return argument.mid(1, argument.size() - 2);
    return argument;
}

void FFmpegBridge::executeAsync(const QStringList& arguments, LogCallback onLog)
{
    auto run = std::make_shared<Run>();
    std::lock_guard lock(m_Mutex);
    m_Runs.push_back(run);
    m_Threads.emplace_back(&FFmpegBridge::work, this, run, arguments, std::move(onLog), m_TimeLimit);
}

void FFmpegBridge::work(std::shared_ptr<Run> run, QStringList arguments, LogCallback onLog,
                        std::chrono::milliseconds limit)
{
    for (QString& argument : arguments)
        argument = unquote(argument);
    // Only status lines and errors: the main loop reads one line a frame, so a banner of forty
    // lines would hold the result back by more than a second.
    arguments = QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                            QStringLiteral("-stats")} +
                arguments;
    onLog(Command + QStringLiteral("onStart"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_Program, arguments);
    if (!process.waitForStarted()) {
        onLog(Command + QStringLiteral("onFailure: ") + m_Program + QStringLiteral(": ") + process.errorString());
        onLog(Command + QStringLiteral("onFinish"));
        return;
    }
    const QDeadlineTimer deadline(limit);
    bool hung = false;
    QString pending;
    QString last;
    while (process.state() != QProcess::NotRunning) {
        hung = deadline.hasExpired();
        if (run->cancelled || hung) {
            process.kill();
            process.waitForFinished();
            break;
        }
        // The 100 ms limit bounds how late a cancel or an expired deadline is noticed while the
        // program is silent.
        process.waitForReadyRead(100);
        pending += QString::fromUtf8(process.readAll());
        for (const QString& line : splitLines(pending)) {
            last = line;
            onLog(Command + QStringLiteral("onProgress: ") + line);
        }
    }
    // Output can remain after the program has ended. The added new line completes an unfinished
    // last line, which splitLines would otherwise keep back.
    pending += QString::fromUtf8(process.readAll()) + u'\n';
    for (const QString& line : splitLines(pending)) {
        last = line;
        onLog(Command + QStringLiteral("onProgress: ") + line);
    }
    // Tested first, because a killed process also reports CrashExit and would be logged as stopped
    // rather than as too slow.
    if (hung)
        onLog(Command + QStringLiteral("onFailure: ") + m_Program + QStringLiteral(" took too long"));
    else if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        onLog(Command + QStringLiteral("onSuccess: ") + last);
    else if (process.exitStatus() == QProcess::CrashExit)
        onLog(Command + QStringLiteral("onFailure: ") + m_Program + QStringLiteral(" was stopped"));
    else
        onLog(Command + QStringLiteral("onFailure: ") + last);
    onLog(Command + QStringLiteral("onFinish"));
}

} // namespace engine::media
