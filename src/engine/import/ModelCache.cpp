#include "engine/import/ModelCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <sys/stat.h>

namespace engine::modelcache {
namespace {

constexpr qint64 FolderBytes = qint64(256) << 20;

struct State {
    QMutex mutex;
    QString folder;
};

State& state()
{
    static State s;
    return s;
}

// The running build: a new program may import differently, so its answers are its own.
QByteArray buildStamp()
{
    static const QByteArray stamp = [] {
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        return QByteArray::number(self.size()) + '.' + QByteArray::number(self.lastModified().toMSecsSinceEpoch());
    }();
    return stamp;
}

// An entry's name and its key, both drawn from the file and the build. The key enciphers the
// entry, so that it tells nothing to whoever lacks the file: a model that came out of an
// enciphered archive is not kept in the clear.
struct Entry {
    QString path;
    QByteArray key;
};

// SHA-256 of the parts one after the other. OpenSSL's, since a model file is megabytes and Qt's
// own digest took several times as long over it.
QByteArray sha256(std::initializer_list<QByteArrayView> parts)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray digest(32, Qt::Uninitialized);
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1;
    for (const QByteArrayView part : parts)
        ok = ok && EVP_DigestUpdate(ctx.get(), part.data(), std::size_t(part.size())) == 1;
    unsigned int size = 0;
    ok = ok && EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(digest.data()), &size) == 1;
    if (!ok)
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

Entry entryOf(const QString& folder, const QByteArray& file, ModelFormat format)
{
    const QByteArray seed = sha256({buildStamp(), QByteArrayView(formatName(format)), file});
    const auto derive = [&seed](QByteArrayView use) { return sha256({seed, use}); };
    return {folder + QLatin1Char('/') + QString::fromLatin1(derive("name").toHex().left(40)), derive("key")};
}

// AES-256 in counter mode, the same both ways. Each key enciphers one content only: the
// importer's answer for one file and build. Empty when the library fails.
QByteArray crypt(const QByteArray& key, const QByteArray& in)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    const unsigned char iv[16] = {};
    auto* const bytesIn = reinterpret_cast<const unsigned char*>(in.constData());
    auto* const bytesOut = reinterpret_cast<unsigned char*>(out.data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0, last = 0;
    const bool ok = ctx &&
                    EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr,
                                       reinterpret_cast<const unsigned char*>(key.constData()), iv) == 1 &&
                    EVP_EncryptUpdate(ctx, bytesOut, &written, bytesIn, int(in.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx, bytesOut + written, &last) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out : QByteArray();
}

void trim(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& e : entries) {
        total += e.size();
        if (total > FolderBytes)
            QFile::remove(e.filePath());
    }
}

} // namespace

void setFolder(const QString& folder)
{
    QMutexLocker lock(&state().mutex);
    state().folder = folder;
}

QString folder()
{
    QMutexLocker lock(&state().mutex);
    return state().folder;
}

QByteArray find(const QByteArray& file, ModelFormat format)
{
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    const Entry e = entryOf(dir, file, format);
    QFile entry(e.path);
    if (!entry.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return {};
    // The time of use decides what is dropped first when the folder is full. The file system's
    // own now, as the files written beside it carry.
    ::futimens(entry.handle(), nullptr);
    return crypt(e.key, entry.readAll());
}

void keep(const QByteArray& file, ModelFormat format, const QByteArray& answer)
{
    const QString dir = folder();
    if (dir.isEmpty() || answer.size() > FolderBytes || !QDir().mkpath(dir))
        return;
    const Entry e = entryOf(dir, file, format);
    const QByteArray enciphered = crypt(e.key, answer);
    QSaveFile entry(e.path);
    if (enciphered.isEmpty() || !entry.open(QIODevice::WriteOnly) || entry.write(enciphered) != enciphered.size() ||
        !entry.commit())
        return;
    trim(dir);
}

void drop(const QByteArray& file, ModelFormat format)
{
    if (const QString dir = folder(); !dir.isEmpty())
        QFile::remove(entryOf(dir, file, format).path);
}

} // namespace engine::modelcache
