#pragma once
// The scan file: a model and its body texture sealed with AES-256-GCM under a key drawn from
// the platform password, bound to the platform id and the slot's relation id. The back end's
// stand-in writes these files; the client opens them.
//
// Layout: "QVRC", version 1, salt (16), nonce (12), tag (16), then the sealed payload:
// the model's length (u32 LE) and bytes, the texture extension's length (u8) and text, the
// texture's length (u32 LE) and bytes.
#include "platform/scan/OfflineClient.h"

namespace vrc {

struct Sealed {
    StatusCode status = StatusCode::OK;
    QString error;
    AvatarContents contents;
};

class VrcContainer {
public:
    static QByteArray seal(const QString& vrcId, const QString& password, const QString& relationId,
                           const QByteArray& fbx, const TextureInfo& texture);
    /// AuthenticationError for a wrong id, password or relation id; Failed for a damaged file.
    static Sealed open(const QByteArray& file, const QString& vrcId, const QString& password,
                       const QString& relationId);
};

} // namespace vrc
