#include "app/AppLogger.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <typeinfo>

namespace {
std::vector<LogDestination*>& destinations()
{
    static std::vector<LogDestination*> d;
    return d;
}
} // namespace

QString AppLogger::levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::CRITICAL:
        return QStringLiteral("CRITICAL");
    case LogLevel::ERROR:
        return QStringLiteral("ERROR");
    case LogLevel::WARNING:
        return QStringLiteral("WARNING");
    case LogLevel::INFO:
        return QStringLiteral("INFO");
    }
    return QStringLiteral("INFO");
}

QString AppLogger::describe(std::exception_ptr e)
{
    if (!e)
        return QStringLiteral("(no exception)");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QStringLiteral("%1: %2").arg(QString::fromLatin1(typeid(ex).name()), QString::fromUtf8(ex.what()));
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

void AppLogger::LogException(LogLevel level, std::exception_ptr e, const CustomKeys& keys)
{
    const QString text = describe(e);
    for (LogDestination* d : destinations()) {
        d->postErrorLog(level, text);
        d->recordException(level, text, keys);
    }
}

void AppLogger::send(LogLevel level, const QString& message)
{
    for (LogDestination* d : destinations()) {
        d->postErrorLog(level, message);
        d->breadcrumb(level, message);
    }
}

void AppLogger::LogError(const QString& message, bool logToServer)
{
    if (logToServer)
        send(LogLevel::ERROR, message);
}

void AppLogger::LogWarning(const QString& message, bool logToServer)
{
    if (logToServer)
        send(LogLevel::WARNING, message);
}

void AppLogger::Log(const QString& message, bool logToServer)
{
    if (logToServer)
        send(LogLevel::INFO, message);
}

void AppLogger::addDestination(LogDestination* d)
{
    destinations().push_back(d);
}

void AppLogger::removeDestination(LogDestination* d)
{
    std::erase(destinations(), d);
}

namespace {
class StderrDestination final : public LogDestination {
public:
    void postErrorLog(LogLevel level, const QString& text) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(AppLogger::levelName(level)), qPrintable(text));
    }
    void recordException(LogLevel, const QString&, const CustomKeys&) override {}
    void breadcrumb(LogLevel, const QString&) override {}
};
} // namespace

void AppLogger::mirrorToStderrIfAsked()
{
    static StderrDestination mirror;
    if (qEnvironmentVariableIntValue("QUIBIX_LOG_STDERR") == 1 &&
        !std::count(destinations().begin(), destinations().end(), &mirror))
        addDestination(&mirror);
}
