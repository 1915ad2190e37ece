#include "app/files/ZipUtils.h"

#include "app/AppLogger.h"

#include <memory>
#include <zip.h>

namespace {
struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

[[noreturn]] void fail(const QString& what, zip_error_t* error)
{
    const QString detail = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    throw ZipError((what + QStringLiteral(": ") + detail).toStdString());
}

Archive openFile(const QString& path)
{
    int code = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &code);
    if (!z) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        fail(QStringLiteral("cannot open archive %1").arg(path), &error);
    }
    return Archive(z);
}

Archive openBytes(const QByteArray& bytes)
{
    // The library takes no bytes for an empty archive; here they mean the outer read gave none.
    if (bytes.isEmpty())
        throw ZipError("no archive bytes");
    zip_error_t error;
    zip_error_init(&error);
    // The source reads `bytes` in place; the caller keeps them alive while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source)
        fail(QStringLiteral("cannot read archive bytes"), &error);
    zip_t* z = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!z) {
        zip_source_free(source);
        fail(QStringLiteral("cannot open archive bytes"), &error);
    }
    zip_error_fini(&error);
    return Archive(z);
}

/// The entry's index, or nothing when it is missing or a folder.
std::optional<zip_uint64_t> locate(zip_t* z, const QString& entryName)
{
    const zip_int64_t index = zip_name_locate(z, entryName.toUtf8().constData(), 0);
    if (index < 0 || entryName.endsWith(QLatin1Char('/')))
        return std::nullopt;
    return zip_uint64_t(index);
}

QByteArray readEntry(zip_t* z, zip_uint64_t index, const QString& entryName, const QString& password)
{
    const auto error = [&](const char* detail) {
        return ZipError(QStringLiteral("%1: %2").arg(entryName, QString::fromUtf8(detail)).toStdString());
    };
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw error(zip_strerror(z));
    if (st.size > zip_uint64_t(ZipUtils::MaxEntrySize))
        throw error("entry too large");
    const QByteArray pw = password.toUtf8();
    Entry file(zip_fopen_index_encrypted(z, index, 0, password.isEmpty() ? nullptr : pw.constData()));
    if (!file)
        throw error(zip_strerror(z));
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    zip_uint64_t total = 0;
    while (total < st.size) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + total, st.size - total);
        if (n < 0)
            throw error(zip_file_strerror(file.get()));
        if (n == 0)
            throw error("entry ends before its stated size");
        total += zip_uint64_t(n);
    }
    // Reading on to the end makes the library check the CRC: a wrong ZipCrypto password can
    // pass the opening test and only show here.
    char extra = 0;
    const zip_int64_t more = zip_fread(file.get(), &extra, 1);
    if (more < 0)
        throw error(zip_file_strerror(file.get()));
    if (more > 0)
        throw error("entry holds more than its stated size");
    return bytes;
}

std::optional<QByteArray> readFrom(zip_t* z, const QString& entryName, const QString& password)
{
    const auto index = locate(z, entryName);
    if (!index)
        return std::nullopt;
    return readEntry(z, *index, entryName, password);
}
} // namespace

std::optional<QByteArray> ZipUtils::GetFileInZip(const QString& zipFilePath, const QString& entryName,
                                                 const QString& password)
{
    Archive archive = openFile(zipFilePath);
    try {
        return readFrom(archive.get(), entryName, password);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        return std::nullopt;
    }
}

std::optional<QByteArray> ZipUtils::GetFileInZip(const QByteArray& bytes, const QString& entryName,
                                                 const QString& password)
{
    Archive archive = openBytes(bytes);
    return readFrom(archive.get(), entryName, password);
}
