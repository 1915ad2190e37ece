#include "engine/import/Importer.h"

#include "engine/import/ModelCache.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <optional>

namespace engine {
namespace {

struct Decoded {
    Model model;
    QString error;
};

QString helperPath(const ImportOptions& options)
{
    if (!options.helperPath.isEmpty())
        return options.helperPath;
    // Without an application object (tools, tests) the running program's own path says where we are.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return dir + QStringLiteral("/quibix-import");
}

// Starts the helper with its limits and hands it the file; the pipe is fed by the event loop or
// by the blocking waits.
std::unique_ptr<QProcess> startHelper(const QByteArray& bytes, ModelFormat format, const ImportOptions& options)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUIBIX_IMPORT_MEMORY"), QString::number(options.memoryBytes));
    env.insert(QStringLiteral("QUIBIX_IMPORT_CPU_SECONDS"), QString::number(options.cpuSeconds));
    process->setProcessEnvironment(env);
    process->start(helperPath(options), {QString::fromLatin1(formatName(format))});
    if (!process->waitForStarted(2000))
        throw ImportError("cannot start the import helper: " + process->errorString().toStdString());
    process->write(bytes);
    process->closeWriteChannel();
    return process;
}

// Collects the helper's answer, killing it when it sends more than a model may be.
void capOutput(QProcess& process, QByteArray& out, qsizetype cap)
{
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&process, &out, cap] {
        out += process.readAllStandardOutput();
        if (out.size() > cap)
            process.kill();
    });
}

Decoded decode(const QByteArray& stream, const ModelLimits& limits)
{
    try {
        auto model = std::make_shared<ModelData>(decodeModel(stream));
        validateModel(*model, limits);
        return {std::move(model), {}};
    } catch (const ImportError& e) {
        return {nullptr, QString::fromUtf8(e.what())};
    }
}

// Why the helper gave no model, or nothing when it finished well.
QString helperFailure(QProcess& process, bool timedOut, qsizetype outSize, qsizetype cap)
{
    if (timedOut)
        return QStringLiteral("the import took too long");
    if (outSize > cap)
        return QStringLiteral("the import produced too much data");
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the importer failed on this file");
    if (process.exitCode() != 0) {
        const QString why = QString::fromUtf8(process.readAllStandardError()).trimmed();
        return why.isEmpty() ? QStringLiteral("the importer failed on this file") : why;
    }
    return {};
}

// The answer kept from an earlier import, decoded; no model when none is kept or it is damaged,
// which is then dropped.
Decoded decodeKept(const QByteArray& file, ModelFormat format, const ModelLimits& limits)
{
    const QByteArray kept = modelcache::find(file, format);
    if (kept.isEmpty())
        return {};
    Decoded d = decode(kept, limits);
    if (!d.model)
        modelcache::drop(file, format);
    return d;
}

// The helper's answer, decoded, and kept for the next import of the same file when it is sound.
Decoded decodeFresh(const QByteArray& file, ModelFormat format, const QByteArray& stream, const ModelLimits& limits)
{
    Decoded d = decode(stream, limits);
    if (d.model)
        modelcache::keep(file, format, stream);
    return d;
}

// Look-ups of kept answers started ahead of their imports. An entry holds its bytes, so no other
// array takes their address while it is held: an array sharing them is the same bytes.
struct Ahead {
    QByteArray bytes;
    ModelFormat format;
    ModelLimits limits;
    QFuture<Decoded> kept;
};

constexpr std::size_t HeldAhead = 4;

struct AheadTable {
    QMutex mutex;
    std::deque<Ahead> entries;
};

AheadTable& aheadTable()
{
    static AheadTable table;
    return table;
}

// The look-up started ahead for these bytes, taken out of the table; none when nobody started one.
std::optional<QFuture<Decoded>> takeAhead(const QByteArray& bytes, ModelFormat format, const ModelLimits& limits)
{
    AheadTable& table = aheadTable();
    QMutexLocker lock(&table.mutex);
    const auto it = std::find_if(table.entries.begin(), table.entries.end(), [&](const Ahead& a) {
        return a.bytes.isSharedWith(bytes) && a.format == format && a.limits == limits;
    });
    if (it == table.entries.end())
        return std::nullopt;
    QFuture<Decoded> kept = it->kept;
    table.entries.erase(it);
    return kept;
}

Model unwrap(Decoded d)
{
    if (!d.model)
        throw ImportError(d.error.toStdString());
    return d.model;
}

} // namespace

void importAhead(const QByteArray& bytes, ModelFormat format, const ModelLimits& limits)
{
    if (bytes.isEmpty() || modelcache::folder().isEmpty())
        return;
    QFuture<Decoded> kept = QtConcurrent::run(decodeKept, bytes, format, limits);
    AheadTable& table = aheadTable();
    QMutexLocker lock(&table.mutex);
    table.entries.push_back({bytes, format, limits, std::move(kept)});
    while (table.entries.size() > HeldAhead)
        table.entries.pop_front();
}

QCoro::Task<Model> importModel(QByteArray bytes, ModelFormat format, ImportOptions options)
{
    std::optional<QFuture<Decoded>> kept = takeAhead(bytes, format, options.limits);
    if (!kept)
        kept = QtConcurrent::run(decodeKept, bytes, format, options.limits);
    if (Decoded found = co_await *kept; found.model)
        co_return found.model;
    auto process = startHelper(bytes, format, options);
    QByteArray out;
    capOutput(*process, out, options.maxStreamBytes);
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, process.get(), [&] {
        timedOut = true;
        process->kill();
    });
    deadline.start(options.timeoutMs);
    if (process->state() != QProcess::NotRunning)
        co_await qCoro(process.get(), &QProcess::finished);
    out += process->readAllStandardOutput();
    if (QString why = helperFailure(*process, timedOut, out.size(), options.maxStreamBytes); !why.isEmpty())
        throw ImportError(why.toStdString());
    co_return unwrap(co_await QtConcurrent::run(decodeFresh, bytes, format, out, options.limits));
}

Model importModelBlocking(const QByteArray& bytes, ModelFormat format, const ImportOptions& options)
{
    if (Decoded kept = decodeKept(bytes, format, options.limits); kept.model)
        return kept.model;
    auto process = startHelper(bytes, format, options);
    QByteArray out;
    capOutput(*process, out, options.maxStreamBytes);
    const bool timedOut = !process->waitForFinished(options.timeoutMs);
    if (timedOut) {
        process->kill();
        process->waitForFinished(-1);
    }
    out += process->readAllStandardOutput();
    if (QString why = helperFailure(*process, timedOut, out.size(), options.maxStreamBytes); !why.isEmpty())
        throw ImportError(why.toStdString());
    return unwrap(decodeFresh(bytes, format, out, options.limits));
}

Model importModelFile(const QString& path, const ImportOptions& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot open %1").arg(path).toStdString());
    const auto format = formatFromName(QFileInfo(path).suffix().toLatin1());
    if (!format)
        throw ImportError(QStringLiteral("%1 is neither .fbx nor .glb").arg(path).toStdString());
    return importModelBlocking(file.readAll(), *format, options);
}

} // namespace engine
