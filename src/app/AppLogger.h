#pragma once
// The one logging front of the app. Nothing goes to a console or a local file: what is sent
// reaches the back end's error log and the crash-report service through the destinations that
// the controller installs.
#include <QString>

#include <exception>
#include <utility>
#include <vector>

enum class LogLevel { CRITICAL = 0, ERROR = 1, WARNING = 2, INFO = 3 };

using CustomKeys = std::vector<std::pair<QString, QString>>;

/// Where sent lines go. The controller owns the objects that implement it.
class LogDestination {
public:
    virtual ~LogDestination() = default;
    /// The back end's error log; not awaited.
    virtual void postErrorLog(LogLevel level, const QString& text) = 0;
    /// A non-fatal crash report keyed by the member id.
    virtual void recordException(LogLevel level, const QString& text, const CustomKeys& keys) = 0;
    /// One breadcrumb line in the crash report's log.
    virtual void breadcrumb(LogLevel level, const QString& text) = 0;
};

class AppLogger {
public:
    static QString levelName(LogLevel level);
    /// The text form of an exception: its type as written in C++, and its message.
    static QString describe(std::exception_ptr e);

    /// Sends the exception's type, its message and the stack of the call that logs it.
    static void LogException(LogLevel level, std::exception_ptr e, const CustomKeys& keys = {});
    static void LogError(const QString& message, bool logToServer = true);
    static void LogWarning(const QString& message, bool logToServer = false);
    static void Log(const QString& message, bool logToServer = false);

    /// Installs the destinations (several may listen: the server log and the crash reports).
    static void addDestination(LogDestination* d);
    static void removeDestination(LogDestination* d);
    /// For development only: also print every sent line to standard error
    /// (QUIBIX_LOG_STDERR=1). The app itself never writes to a console.
    static void mirrorToStderrIfAsked();

private:
    static void send(LogLevel level, const QString& message);
};
