/*
 * Passes each sent message or exception to every registered destination in turn. Plain messages go
 * through send, which posts the line and leaves a breadcrumb; exceptions are first turned into
 * text with a stack trace, then posted and recorded. The shared state is one list of plain
 * pointers, so a destination must be registered before it hears anything and removed before it is
 * destroyed.
 */
#include "app/AppLogger.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <typeinfo>

namespace {
// A destination must not add or remove entries while it is being called, because that would
// invalidate the iterators of the loops over this list.
std::vector<LogDestination*>& destinations()
{
    static std::vector<LogDestination*> d;
    return d;
}

/// A C++ name as it is written, not as the compiler encodes it; the encoded form when that fails.
QString readableName(const char* encoded)
{
    // The demangler allocates its result with malloc, hence the free deleter. For example,
    // "St13runtime_error" becomes "std::runtime_error".
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(encoded, nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : encoded);
}

/// One frame of backtrace_symbols ("module(function+0x1f) [0x...]") with its function readable.
QString readableFrame(const char* frame)
{
    const QString text = QString::fromUtf8(frame);
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype plus = text.indexOf(QLatin1Char('+'), open);
    // A frame without a function name, such as "app(+0x1f)", stays as it is. In
    // "app(_Z3foov+0x1f)" open is 3 and plus is 11, so the seven characters between them become
    // "foo()".
    if (open < 0 || plus <= open + 1)
        return text;
    return text.left(open + 1) + readableName(text.mid(open + 1, plus - open - 1).toUtf8().constData()) +
           text.mid(plus);
}

/// The calling thread's frames below the logger, innermost first. A C++ exception carries no
/// trace of its own, so this is the trace of the code that logs it.
[[gnu::noinline]] QString stackTrace()
{
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    // The strings lie in the same block as the array, so freeing the array frees them too.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    if (!symbols)
        return {};
    QStringList lines;
    // The count of two holds only while this function is not inlined and LogException calls it
    // directly; a helper in between would show up in the trace.
    for (int i = 2; i < count; ++i) // past stackTrace and LogException
        lines << QStringLiteral("  at ") + readableFrame(symbols.get()[i]);
    return lines.join(QLatin1Char('\n'));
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
        // An exception_ptr can only be inspected by throwing it again. Catching by reference keeps
        // the dynamic type for typeid.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QStringLiteral("%1: %2").arg(readableName(typeid(ex).name()), QString::fromUtf8(ex.what()));
    } catch (...) {
        // Covers thrown values outside std::exception: throwing 42 gives "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? readableName(type->name()) : QStringLiteral("unknown exception");
    }
}

void AppLogger::LogException(LogLevel level, std::exception_ptr e, const CustomKeys& keys)
{
    const QString trace = stackTrace();
    const QString text = trace.isEmpty() ? describe(e) : describe(e) + QLatin1Char('\n') + trace;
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

// With logToServer false the message is dropped entirely, and the stderr mirror does not see it
// either.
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
    // Removes every entry equal to d; a pointer that was never added changes nothing.
    std::erase(destinations(), d);
}

namespace {
class StderrDestination final : public LogDestination {
public:
    void postErrorLog(LogLevel level, const QString& text) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(AppLogger::levelName(level)), qPrintable(text));
    }
    // Stays empty because postErrorLog has already printed the same text.
    void recordException(LogLevel, const QString&, const CustomKeys&) override {}
    void breadcrumb(LogLevel, const QString&) override {}
};
} // namespace

void AppLogger::mirrorToStderrIfAsked()
{
    // Static, so the registered pointer stays valid after this call returns; the count below keeps
    // a second call from printing each line twice.
    static StderrDestination mirror;
    if (qEnvironmentVariableIntValue("QUIBIX_LOG_STDERR") == 1 &&
        !std::count(destinations().begin(), destinations().end(), &mirror))
        addDestination(&mirror);
}
