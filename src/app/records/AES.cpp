/*
 * Runs both text ciphers through one OpenSSL helper, which throws on a bad length, key or padding.
 * The public methods turn that into an answer: the passphrase reader logs it and gives nothing,
 * the member cipher hands back its input. The member cipher reads its key and vector from the
 * preferences and makes them from the member id when they are missing, so a text can be read back
 * only while those stored values stay the same.
 */
#include "app/records/AES.h"

#include "app/AppLogger.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// Runs one whole AES pass with PKCS7 padding; throws on any failure.
QByteArray crypt(const EVP_CIPHER* cipher, bool encrypt, const QByteArray& key, const QByteArray& iv,
                 const QByteArray& input)
{
    // OpenSSL reads as many key and vector bytes as the cipher needs, whatever we hold: a
    // short "K" or "I" in damaged preferences would be read past its end.
    if (key.size() != EVP_CIPHER_get_key_length(cipher) || iv.size() != EVP_CIPHER_get_iv_length(cipher))
        throw std::invalid_argument("the key or vector does not fit the cipher");
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw std::runtime_error("no cipher context");
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    // ECB has a vector length of 0, so an empty `iv` passes the length check and OpenSSL gets
    // null.
    const auto* v = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw std::runtime_error("cipher set-up failed");
    // Padding can make the output longer than the input, by up to one block, hence the spare room.
    // Encrypting 16 bytes gives 32.
    QByteArray out(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        throw std::runtime_error("wrong key or padding");
    // Update reports `n` bytes and the final step `tail` more; the unused rest was never
    // initialised. Encrypting 20 bytes gives 16 + 16 = 32.
    out.truncate(n + tail);
    return out;
}

const EVP_CIPHER* ecbFor(qsizetype keyLength)
{
    switch (keyLength) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    default:
        throw std::invalid_argument("a passphrase of " + std::to_string(keyLength) + " bytes is not an AES key");
    }
}

std::optional<QByteArray> fromBase64(const QString& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Empty text decodes without an error, so it is refused separately and never reaches the
    // cipher.
    if (!decoded || text.isEmpty())
        return std::nullopt;
    return *decoded;
}

QByteArray memberDigest(const QString& memberId)
{
    return QCryptographicHash::hash(memberId.toUtf8(), QCryptographicHash::Md5);
}

/// The kept text under `key`, made from the member id when none is kept. With neither, there is
/// no key: one made from an empty id would be the same for everybody, so the cipher then leaves
/// its text as it is.
QString kept(const char* key, const QString& memberId, qsizetype from, qsizetype count)
{
    PlayerPrefs& prefs = QuibixApp::instance()->prefs();
    const QString name = QLatin1String(key);
    QString value = prefs.GetString(name);
    // A kept value wins over `memberId`, which matters only while nothing is stored.
    if (value.isEmpty() && !memberId.isEmpty()) {
        // The hex text itself serves as key or vector, one byte a digit: 16 digest bytes give the
        // 32 that AES-256 needs, 8 give the 16 of its vector. Changing `from` or `count` makes
        // tokens enciphered under newly made values differ, and another `count` no longer fits the
        // cipher.
        value = QString::fromLatin1(memberDigest(memberId).mid(from, count).toHex().toUpper());
        prefs.SetString(name, value);
    }
    return value;
}

} // namespace

std::optional<QString> AES::DecryptString(const QString& cipherText, const QString& passphrase)
{
    try {
        const auto bytes = fromBase64(cipherText);
        if (!bytes)
            throw std::invalid_argument("the cipher text is not Base64");
        const QByteArray key = passphrase.toUtf8();
        return QString::fromUtf8(crypt(ecbFor(key.size()), false, key, {}, *bytes));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        return std::nullopt;
    }
}

QString AES::DecryptOnce(QString& cache, const QString& cipherText, const QString& passphrase)
{
    // An empty plain text counts as not cached, so it is deciphered again on the next call.
    if (cache.isEmpty())
        cache = DecryptString(cipherText, passphrase).value_or(QString());
    return cache;
}

QString AES::EncryptStringcbc(const QString& plainText, const QString& memberId)
{
    try {
        // Without a key, both texts are empty and the length check in `crypt` throws, which leads
        // to the unchanged text below.
        const QByteArray out = crypt(EVP_aes_256_cbc(), true, GenerateAESKey(memberId).toUtf8(),
                                     GenerateAESIv(memberId).toUtf8(), plainText.toUtf8());
        return QString::fromLatin1(out.toBase64());
    } catch (...) {
        return plainText;
    }
}

QString AES::DecryptStringcbc(const QString& cipherText, const QString& memberId)
{
    try {
        const auto bytes = fromBase64(cipherText);
        if (!bytes)
            return cipherText;
        return QString::fromUtf8(crypt(EVP_aes_256_cbc(), false, GenerateAESKey(memberId).toUtf8(),
                                       GenerateAESIv(memberId).toUtf8(), *bytes));
    } catch (...) {
        return cipherText;
    }
}

QString AES::GenerateAESKey(const QString& memberId)
{
    return kept("K", memberId, 0, 16);
}

QString AES::GenerateAESIv(const QString& memberId)
{
    return kept("I", memberId, 4, 8);
}
