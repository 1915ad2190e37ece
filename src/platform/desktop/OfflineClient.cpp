// The desktop stand-in of the scan platform: accounts and slots are made locally, and scan files
// are the sealed containers that the back end's stand-in writes.
#include "platform/scan/OfflineClient.h"

#include "platform/desktop/VrcContainer.h"

#include <QCryptographicHash>
#include <QFile>

#include <mutex>
#include <openssl/rand.h>

namespace vrc {
namespace {
// Guards g_ApiKey, which is shared by the whole process: a key set through one client holds for
// all of them. Read or write the key only with this lock held.
std::mutex g_KeyMutex;
QString g_ApiKey;

bool hasApiKey()
{
    std::lock_guard lock(g_KeyMutex);
    return !g_ApiKey.isEmpty();
}

// Fills only the status and the error text; the other fields keep their defaults, so callers must
// check Status before using them.
Response failure(StatusCode status, const QString& error)
{
    Response r;
    r.Status = status;
    r.Error = error;
    return r;
}

Response ok()
{
    Response r;
    r.Status = StatusCode::OK;
    return r;
}
} // namespace

QString statusName(StatusCode status)
{
    // Indexed by the numeric value of StatusCode, so the order here has to follow the enum's; a
    // status inserted in one place must be inserted in the other.
    static const char* const names[] = {"OK",
                                        "NotFound",
                                        "Ready",
                                        "Pending",
                                        "Completed",
                                        "Failed",
                                        "ParameterError",
                                        "AuthenticationError",
                                        "WebException",
                                        "BadRequest",
                                        "InternalServerError",
                                        "SystemException"};
    // A value outside the table is shown as its number: with 12 names, 11 gives "SystemException"
    // and 12 gives "12".
    const int i = int(status);
    return i >= 0 && i < int(std::size(names)) ? QString::fromLatin1(names[i]) : QString::number(i);
}

// Has to come before the other calls, which answer AuthenticationError while the key is empty.
// Setting an empty key returns to that state.
void OfflineClient::SetApiKey(const QString& key)
{
    std::lock_guard lock(g_KeyMutex);
    g_ApiKey = key;
}

// Derives the id from the address alone, with nothing stored: the same address gives the same id
// in every run. The password must not be empty but has no part in the id.
Response OfflineClient::CreateVrcId(const QString& email, const QString& password)
{
    if (!hasApiKey())
        return failure(StatusCode::AuthenticationError, QStringLiteral("no API key"));
    if (!email.contains(QLatin1Char('@')) || password.isEmpty())
        return failure(StatusCode::ParameterError, QStringLiteral("an e-mail and a password are needed"));
    // One account per e-mail address, as the platform keeps them.
    Response r = ok();
    const QByteArray digest = QCryptographicHash::hash(email.trimmed().toLower().toUtf8(), QCryptographicHash::Sha256);
    r.VrcId = QStringLiteral("vrc") + QString::fromLatin1(digest.toHex().left(24));
    return r;
}

Response OfflineClient::CreateQRCodeString(const QString& vrcId)
{
    if (!hasApiKey())
        return failure(StatusCode::AuthenticationError, QStringLiteral("no API key"));
    if (vrcId.isEmpty())
        return failure(StatusCode::ParameterError, QStringLiteral("a platform id is needed"));
    unsigned char random[8];
    // RAND_bytes returns 1 only on success; on any other result the buffer must not be used as an
    // id.
    if (RAND_bytes(random, sizeof random) != 1)
        return failure(StatusCode::SystemException, QStringLiteral("no random bytes"));
    Response r = ok();
    r.VrcId = vrcId;
    // Eight random bytes become 16 hex digits, new at each call, so one platform id can have many
    // relation ids. GetContents() needs this value again to open the scan.
    r.RelationId = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
    // Both values go in through one arg() call, which replaces the markers in a single pass; a
    // "%2" inside vrcId would stay as it is.
    r.OfflineQrCode = QStringLiteral("quibix-scan:%1:%2").arg(vrcId, r.RelationId);
    return r;
}

Response OfflineClient::GetContents(const QString& vrcId, const QString& password, const QString& vrcFilePath,
                                    AvatarType avatarType, const QString& relationId)
{
    if (!hasApiKey())
        return failure(StatusCode::AuthenticationError, QStringLiteral("no API key"));
    // Checked before the file is touched, so a bad argument is reported as ParameterError even
    // when the file is missing too.
    if (vrcId.isEmpty() || password.isEmpty() || relationId.isEmpty() || avatarType != AvatarType::Original)
        return failure(StatusCode::ParameterError,
                       QStringLiteral("platform id, password, relation id and kind 0 are needed"));
    QFile file(vrcFilePath);
    // Any failure to open the file, not just a missing one, is reported as NotFound, with the
    // system's reason in the error text.
    if (!file.open(QIODevice::ReadOnly))
        return failure(StatusCode::NotFound, file.errorString());
    // The container is opened with the id, password and relation id together. If that fails, its
    // own status and error are passed on unchanged.
    Sealed sealed = VrcContainer::open(file.readAll(), vrcId, password, relationId);
    if (sealed.status != StatusCode::OK)
        return failure(sealed.status, sealed.error);
    Response r = ok();
    r.VrcId = vrcId;
    r.RelationId = relationId;
    r.DataInfo = std::move(sealed.contents);
    return r;
}

} // namespace vrc
