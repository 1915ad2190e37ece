#pragma once
// Runs the `ffmpeg` program on a worker thread and reports its run as log lines:
//   "FFmpeg COMMAND: onStart", "FFmpeg COMMAND: onProgress: <status line>",
//   "FFmpeg COMMAND: onSuccess: <last line>", "FFmpeg COMMAND: onFailure: <cause>",
//   "FFmpeg COMMAND: onFinish", and "FFmpeg EXCEPTION: <cause>" for a fault of the bridge itself.
// Every run ends with exactly one success or failure followed by the finish line, also when the
// program is missing, cannot start, is killed or runs past its time limit. Arguments go to the program as a list, never
// through a shell; a path wrapped in double quotes for the command line loses them here. The
// program is asked for its status lines and errors only.
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::media {

class FFmpegBridge {
public:
    using LogCallback = std::function<void(const QString& line)>; ///< called on the worker thread

    explicit FFmpegBridge(QString program = QStringLiteral("ffmpeg"));
    /// Kills what still runs and waits for the workers.
    ~FFmpegBridge();
    FFmpegBridge(const FFmpegBridge&) = delete;
    FFmpegBridge& operator=(const FFmpegBridge&) = delete;

    void setProgram(QString program) { m_Program = std::move(program); }
    const QString& program() const { return m_Program; }
    /// How long a run may take unless told otherwise. The longest recording is 60 s; composing
    /// one with two GIFs and the text layer took 31 s here with the machine loaded four times
    /// over, so a run still going after five minutes has hung.
    static constexpr std::chrono::minutes DefaultTimeLimit{5};

    /// How long a run started from now on may take before it is killed and fails as hung.
    void setTimeLimit(std::chrono::milliseconds limit) { m_TimeLimit = limit; }

    /// Starts one run and returns at once.
    void executeAsync(const QStringList& arguments, LogCallback onLog);

    /// The argument as the program must see it: one pair of surrounding double quotes removed.
    static QString unquote(const QString& argument);

private:
    struct Run;
    void work(std::shared_ptr<Run> run, QStringList arguments, LogCallback onLog, std::chrono::milliseconds limit);

    QString m_Program;
    std::chrono::milliseconds m_TimeLimit = DefaultTimeLimit;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Run>> m_Runs;
    std::vector<std::thread> m_Threads;
};

} // namespace engine::media
