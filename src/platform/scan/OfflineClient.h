#pragma once
// The scan platform's client: its account ids, the QR text of a scan slot, and the decoding of
// a downloaded scan file into a model and its body texture. The calls block and are safe to make
// from a worker thread.
#include <QByteArray>
#include <QString>

#include <optional>

namespace vrc {

enum class StatusCode {
    OK = 0,
    NotFound = 1,
    Ready = 2,
    Pending = 3,
    Completed = 4,
    Failed = 5,
    ParameterError = 6,
    AuthenticationError = 7,
    WebException = 8,
    BadRequest = 9,
    InternalServerError = 10,
    SystemException = 11,
};
/// The status as messages show it: its name.
QString statusName(StatusCode status);

/// What the decoder gives of a scan: kind 0 is the whole body.
enum class AvatarType { Original = 0 };

struct TextureInfo {
    QByteArray Data; ///< an encoded picture
    QString Ext;     ///< its file extension, without the dot
};

struct AvatarContents {
    QByteArray FbxData;
    std::optional<TextureInfo> BodyTexture;
};

struct Response {
    StatusCode Status = StatusCode::SystemException;
    QString Error;
    QString VrcId;
    QString RelationId;
    QString OfflineQrCode; ///< the text that the studio scans as a QR code
    std::optional<AvatarContents> DataInfo;
};

class OfflineClient {
public:
    /// Set once before the first call; calls without a key fail with AuthenticationError.
    static void SetApiKey(const QString& key);

    /// A platform account for an e-mail and password.
    static Response CreateVrcId(const QString& email, const QString& password);
    /// A new scan slot of a platform id: its relation id and QR text.
    static Response CreateQRCodeString(const QString& vrcId);
    /// Decodes a scan file; it opens only with its own platform id, password and relation id.
    static Response GetContents(const QString& vrcId, const QString& password, const QString& vrcFilePath,
                                AvatarType avatarType, const QString& relationId);
};

} // namespace vrc
