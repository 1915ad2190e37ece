/*
 * Seals a model and its texture into one encrypted byte array and opens it again. Sealing packs
 * the parts into a length-prefixed payload, derives a key from the password and a new salt, and
 * encrypts with the two ids as authenticated data. Opening repeats the derivation with the stored
 * salt and parses the payload only once the tag has been verified. Both directions share the key
 * derivation and the bound data, so a change to either affects both. A file that does not open is
 * reported in the result, while a failed key derivation throws.
 */
#include "platform/desktop/VrcContainer.h"

#include <QtEndian>

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace vrc {
namespace {
constexpr char Magic[] = {'Q', 'V', 'R', 'C'};
constexpr char Version = 1;
constexpr int SaltSize = 16, NonceSize = 12, TagSize = 16, KeySize = 32;
// This comes to 49 bytes: the authenticated head fills 0 to 32, the tag 33 to 48, and the
// ciphertext starts at 49.
constexpr int HeaderSize = 4 + 1 + SaltSize + NonceSize + TagSize;
// The count is not stored in the file, so changing it derives another key and existing files then
// fail with AuthenticationError.
constexpr int KeyIterations = 20000;

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

// Throws on failure, because the key buffer starts uninitialized and must not be used unless the
// derivation filled it.
QByteArray deriveKey(const QString& password, const QByteArray& salt)
{
    const QByteArray pw = password.toUtf8();
    QByteArray key(KeySize, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), KeyIterations, EVP_sha256(), KeySize,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error("key derivation failed");
    return key;
}

/// The authenticated data: the header before the tag, and the two ids the file belongs to.
QByteArray boundData(const QByteArray& head, const QString& vrcId, const QString& relationId)
{
    // The zero byte keeps the ids apart: without it, "ab" with "c" would bind the same bytes as
    // "a" with "bc".
    return head + vrcId.toUtf8() + '\0' + relationId.toUtf8();
}

void appendU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

const unsigned char* u(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

/// Reads the payload; nothing when it is malformed.
std::optional<AvatarContents> parsePayload(const QByteArray& p)
{
    qsizetype at = 0;
    // The lengths come from the file, so each read is checked against the bytes that are left;
    // `at` moves only when the read succeeds.
    const auto take = [&](qsizetype n) -> std::optional<QByteArray> {
        if (n < 0 || p.size() - at < n)
            return std::nullopt;
        QByteArray part = p.mid(at, n);
        at += n;
        return part;
    };
    const auto takeU32 = [&]() -> std::optional<quint32> {
        auto b = take(4);
        return b ? std::optional(qFromLittleEndian<quint32>(b->constData())) : std::nullopt;
    };
    AvatarContents c;
    auto fbxSize = takeU32();
    auto fbx = fbxSize ? take(qsizetype(*fbxSize)) : std::nullopt;
    auto extSize = take(1);
    // The cast matters where char is signed: a stored length of 200 would read as -56 and be
    // refused.
    auto ext = extSize ? take(quint8(extSize->at(0))) : std::nullopt;
    auto textureSize = takeU32();
    auto texture = textureSize ? take(qsizetype(*textureSize)) : std::nullopt;
    // A failed length leaves its part empty too, so testing the three parts covers the lengths;
    // leftover bytes also count as malformed.
    if (!fbx || !ext || !texture || at != p.size())
        return std::nullopt;
    c.FbxData = *fbx;
    c.BodyTexture = TextureInfo{*texture, QString::fromUtf8(*ext)};
    return c;
}
} // namespace

QByteArray VrcContainer::seal(const QString& vrcId, const QString& password, const QString& relationId,
                              const QByteArray& fbx, const TextureInfo& texture)
{
    QByteArray payload;
    appendU32(payload, quint32(fbx.size()));
    payload += fbx;
    // The length is stored in one byte, so the extension is cut to 255 bytes.
    const QByteArray ext = texture.Ext.toUtf8().left(255);
    payload += char(ext.size());
    payload += ext;
    appendU32(payload, quint32(texture.Data.size()));
    payload += texture.Data;

    QByteArray salt(SaltSize, Qt::Uninitialized), nonce(NonceSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SaltSize) != 1 ||
        RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), NonceSize) != 1)
        throw std::runtime_error("no random bytes");
    // The salt and nonce are new for each call, so sealing the same input twice gives different
    // files.
    const QByteArray head = QByteArray(Magic, 4) + Version + salt + nonce;
    const QByteArray key = deriveKey(password, salt);
    const QByteArray aad = boundData(head, vrcId, relationId);

    Cipher ctx(EVP_CIPHER_CTX_new());
    QByteArray sealed(payload.size(), Qt::Uninitialized);
    QByteArray tag(TagSize, Qt::Uninitialized);
    int len = 0, extra = 0;
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The update without an output buffer feeds in the authenticated data. GCM adds no padding, so
    // the ciphertext is as long as the payload, and the tag can be read only after the final call.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(key), u(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, u(aad), int(aad.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &len, u(payload), int(payload.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + len, &extra) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        throw std::runtime_error("sealing failed");
    return head + tag + sealed;
}

Sealed VrcContainer::open(const QByteArray& file, const QString& vrcId, const QString& password,
                          const QString& relationId)
{
    Sealed result;
    // The size is tested first, which keeps the version byte and the slices below in range.
    if (file.size() < HeaderSize || !file.startsWith(QByteArray(Magic, 4)) || file.at(4) != Version) {
        result.status = StatusCode::Failed;
        result.error = QStringLiteral("not a scan file");
        return result;
    }
    const QByteArray head = file.left(5 + SaltSize + NonceSize);
    const QByteArray salt = file.mid(5, SaltSize);
    const QByteArray nonce = file.mid(5 + SaltSize, NonceSize);
    QByteArray tag = file.mid(5 + SaltSize + NonceSize, TagSize);
    const QByteArray sealed = file.mid(HeaderSize);
    const QByteArray key = deriveKey(password, salt);
    const QByteArray aad = boundData(head, vrcId, relationId);

    Cipher ctx(EVP_CIPHER_CTX_new());
    QByteArray payload(sealed.size(), Qt::Uninitialized);
    int len = 0, extra = 0;
    auto* out = reinterpret_cast<unsigned char*>(payload.data());
    // The tag has to be set before the final call, which compares it; until that succeeds the
    // decrypted bytes are unverified.
    const bool opened = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(key), u(nonce)) == 1 &&
                        EVP_DecryptUpdate(ctx.get(), nullptr, &len, u(aad), int(aad.size())) == 1 &&
                        EVP_DecryptUpdate(ctx.get(), out, &len, u(sealed), int(sealed.size())) == 1 &&
                        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
                        EVP_DecryptFinal_ex(ctx.get(), out + len, &extra) == 1;
    if (!opened) {
        // A damaged file and wrong credentials look the same to the cipher.
        result.status = StatusCode::AuthenticationError;
        result.error = QStringLiteral("the scan file does not open with this id, password and relation id");
        return result;
    }
    auto contents = parsePayload(payload);
    if (!contents) {
        result.status = StatusCode::Failed;
        result.error = QStringLiteral("the scan file's contents are malformed");
        return result;
    }
    result.contents = *std::move(contents);
    return result;
}

} // namespace vrc
