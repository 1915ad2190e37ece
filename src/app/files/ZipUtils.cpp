#include "app/files/ZipUtils.h"

#include "app/AppLogger.h"

#include <algorithm>
#include <array>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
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

ZipError entryError(const QString& entryName, const char* detail)
{
    return ZipError(QStringLiteral("%1: %2").arg(entryName, QString::fromUtf8(detail)).toStdString());
}

/// Reads the first `size` bytes of an opened entry.
QByteArray readBytes(zip_file_t* file, zip_uint64_t size, const QString& entryName)
{
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_uint64_t total = 0;
    while (total < size) {
        const zip_int64_t n = zip_fread(file, bytes.data() + total, size - total);
        if (n < 0)
            throw entryError(entryName, zip_file_strerror(file));
        if (n == 0)
            throw entryError(entryName, "entry ends before its stated size");
        total += zip_uint64_t(n);
    }
    return bytes;
}

/// Reads an entry of `size` bytes and makes sure that nothing follows: reading on to the end
/// makes the library check the CRC, where a wrong ZipCrypto password that passed the opening
/// test shows.
QByteArray readWhole(zip_file_t* file, zip_uint64_t size, const QString& entryName)
{
    QByteArray bytes = readBytes(file, size, entryName);
    char extra = 0;
    const zip_int64_t more = zip_fread(file, &extra, 1);
    if (more < 0)
        throw entryError(entryName, zip_file_strerror(file));
    if (more > 0)
        throw entryError(entryName, "entry holds more than its stated size");
    return bytes;
}

// WinZip AES. The library deciphers it one block per call, which made the few megabytes of an
// avatar's archive the longest step of loading it; here the key stream is made in bulk. The
// layout: salt, a two-byte password check, the enciphered data, a ten-byte HMAC-SHA1 of it.
namespace winzip {
constexpr int Iterations = 1000;
constexpr qsizetype CheckSize = 2;
constexpr qsizetype MacSize = 10;
constexpr qsizetype ChunkBytes = qsizetype(64) * 1024;

const EVP_CIPHER* cipherOf(zip_uint16_t method)
{
    switch (method) {
    case ZIP_EM_AES_128:
        return EVP_aes_128_ecb();
    case ZIP_EM_AES_192:
        return EVP_aes_192_ecb();
    case ZIP_EM_AES_256:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

/// The counter mode of the format: the block number from 1, little-endian, in the first eight
/// bytes of the counter block.
void decipherInPlace(const EVP_CIPHER* cipher, const unsigned char* key, unsigned char* data, qsizetype size)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw ZipError("the cipher cannot start");
    std::vector<unsigned char> stream(static_cast<std::size_t>(ChunkBytes));
    std::uint64_t counter = 1;
    for (qsizetype offset = 0; offset < size; offset += ChunkBytes) {
        const qsizetype length = std::min(ChunkBytes, size - offset);
        const int blocks = int((length + 15) / 16);
        for (int b = 0; b < blocks; ++b, ++counter) {
            unsigned char* block = stream.data() + 16 * b;
            for (int i = 0; i < 8; ++i)
                block[i] = static_cast<unsigned char>(counter >> (8 * i));
            std::fill(block + 8, block + 16, 0);
        }
        int written = 0;
        if (EVP_EncryptUpdate(ctx.get(), stream.data(), &written, stream.data(), 16 * blocks) != 1)
            throw ZipError("the cipher failed");
        for (qsizetype i = 0; i < length; ++i)
            data[offset + i] ^= stream[std::size_t(i)];
    }
}

/// The plain bytes of an entry whose raw bytes are `raw`, or an error for a wrong password or
/// damaged data.
QByteArray decipher(QByteArray raw, zip_uint16_t method, const QByteArray& password, const QString& entryName)
{
    const EVP_CIPHER* cipher = cipherOf(method);
    const int keySize = EVP_CIPHER_key_length(cipher);
    const qsizetype saltSize = keySize / 2;
    if (raw.size() < saltSize + CheckSize + MacSize)
        throw entryError(entryName, "entry too short for its cipher");
    const auto* salt = reinterpret_cast<const unsigned char*>(raw.constData());
    std::array<unsigned char, 2 * 32 + CheckSize> keys{};
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), salt, int(saltSize), Iterations,
                               2 * keySize + int(CheckSize), keys.data()) != 1)
        throw entryError(entryName, "the key cannot be made");
    if (CRYPTO_memcmp(keys.data() + 2 * keySize, raw.constData() + saltSize, CheckSize) != 0)
        throw entryError(entryName, "Wrong password provided");
    auto* data = reinterpret_cast<unsigned char*>(raw.data()) + saltSize + CheckSize;
    const qsizetype size = raw.size() - saltSize - CheckSize - MacSize;
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int macSize = 0;
    if (!HMAC(EVP_sha1(), keys.data() + keySize, keySize, data, std::size_t(size), mac.data(), &macSize) ||
        CRYPTO_memcmp(mac.data(), data + size, MacSize) != 0)
        throw entryError(entryName, "entry damaged: its check does not match");
    decipherInPlace(cipher, keys.data(), data, size);
    OPENSSL_cleanse(keys.data(), keys.size());
    raw.chop(MacSize);
    raw.remove(0, saltSize + CheckSize);
    return raw;
}

/// Whether the entry is one that `decipher` reads whole: WinZip AES over stored data.
bool handles(const zip_stat_t& st)
{
    return (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && cipherOf(st.encryption_method) &&
           (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE && (st.valid & ZIP_STAT_COMP_SIZE);
}
} // namespace winzip

QByteArray readWinZipAes(zip_t* z, zip_uint64_t index, const zip_stat_t& st, const QString& entryName,
                         const QByteArray& password)
{
    if (st.comp_size > zip_uint64_t(ZipUtils::MaxEntrySize) + 64)
        throw entryError(entryName, "entry too large");
    // The raw bytes as stored: salt, check, data and MAC. Not read on to the end, where the
    // library would check the plain data's CRC against them; the MAC checks them instead.
    Entry file(zip_fopen_index(z, index, ZIP_FL_ENCRYPTED));
    if (!file)
        throw entryError(entryName, zip_strerror(z));
    QByteArray plain =
        winzip::decipher(readBytes(file.get(), st.comp_size, entryName), st.encryption_method, password, entryName);
    if (zip_uint64_t(plain.size()) != st.size)
        throw entryError(entryName, "entry does not hold its stated size");
    return plain;
}

QByteArray readEntry(zip_t* z, zip_uint64_t index, const QString& entryName, const QString& password)
{
    const auto error = [&](const char* detail) { return entryError(entryName, detail); };
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw error(zip_strerror(z));
    if (st.size > zip_uint64_t(ZipUtils::MaxEntrySize))
        throw error("entry too large");
    const QByteArray pw = password.toUtf8();
    if (!password.isEmpty() && winzip::handles(st))
        return readWinZipAes(z, index, st, entryName, pw);
    Entry file(zip_fopen_index_encrypted(z, index, 0, password.isEmpty() ? nullptr : pw.constData()));
    if (!file)
        throw error(zip_strerror(z));
    return readWhole(file.get(), st.size, entryName);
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
                                                 const QString& password, std::exception_ptr* unlogged)
{
    Archive archive = openFile(zipFilePath);
    try {
        return readFrom(archive.get(), entryName, password);
    } catch (...) {
        if (unlogged) {
            *unlogged = std::current_exception();
            return std::nullopt;
        }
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
