#pragma once
// Imports FBX and glTF binary files from memory. Assimp runs in the helper program quibix-import,
// a child process with a time and a memory limit, so a damaged file ends in an ImportError and
// never takes the app down. The answer is validated before it is handed out.
#include "engine/import/Formats.h"
#include "engine/import/ModelCodec.h"
#include "engine/import/Validate.h"

#include <QCoroTask>
#include <QString>

namespace engine {

struct ImportOptions {
    /// Wall time for the helper: generous, since a busy machine stretches it; runaway work is
    /// bounded by cpuSeconds, and this catches a helper that hangs without working.
    int timeoutMs = 30000;
    std::uint64_t memoryBytes = std::uint64_t(1536) << 20; ///< address space of the helper
    double cpuSeconds = 6;                           ///< processor time of the helper; past it the import took too long
    qsizetype maxStreamBytes = qsizetype(768) << 20; ///< what the helper may send back
    QString helperPath;                              ///< empty: quibix-import beside the running program
    ModelLimits limits;
};

/// Awaitable import: the helper runs beside the loop, decoding and validation on a worker thread.
/// Throws ImportError with the reason.
QCoro::Task<Model> importModel(QByteArray bytes, ModelFormat format, ImportOptions options = {});

/// Starts, beside the caller and from any thread, what an import of these very bytes does first:
/// finding and decoding the answer kept for them. The import asked for next (`importModel` with
/// the same array, or a copy sharing its bytes, and the same limits) then finds it done or under
/// way. For bytes that come out of an archive beside the loop: their import is asked for from
/// the loop, which may be busy for a while first. Only the last few looked ahead are held.
void importAhead(const QByteArray& bytes, ModelFormat format, const ModelLimits& limits = {});

/// The same, waiting in place; for tools and tests that have no loop to keep turning.
Model importModelBlocking(const QByteArray& bytes, ModelFormat format, const ImportOptions& options = {});

/// Reads a file and imports it by its extension (.fbx, .glb).
Model importModelFile(const QString& path, const ImportOptions& options = {});

} // namespace engine
