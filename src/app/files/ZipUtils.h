#pragma once
// One entry of a zip archive straight into memory, from a file or from the bytes of an inner
// archive, with an optional password. Nothing is unpacked to disk.
#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

/// An archive that cannot be opened, or an entry that cannot be read whole.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipUtils {
public:
    /// Entries larger than this are refused rather than read: an archive from outside may
    /// claim any size, and the reader holds the whole entry in memory.
    static constexpr qint64 MaxEntrySize = qint64(512) * 1024 * 1024;

    /// The entry's bytes; nothing for a missing or folder entry, and nothing (logged at
    /// CRITICAL) for an entry that cannot be read. An archive that cannot be opened throws.
    /// Given `unlogged`, the failure to read goes there instead of the log: for readers beside
    /// the loop, which log it there.
    static std::optional<QByteArray> GetFileInZip(const QString& zipFilePath, const QString& entryName,
                                                  const QString& password = {}, std::exception_ptr* unlogged = nullptr);
    /// The same over an archive held in memory; every failure but a missing entry throws.
    static std::optional<QByteArray> GetFileInZip(const QByteArray& bytes, const QString& entryName,
                                                  const QString& password = {});
};
