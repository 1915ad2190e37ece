/*
 * Names the two model formats and recognises them, either by a caseless name or by the bytes a
 * file opens with.
 */
#include "engine/import/Formats.h"

namespace engine {

std::optional<ModelFormat> formatFromName(QByteArrayView name)
{
    if (name.compare("fbx", Qt::CaseInsensitive) == 0)
        return ModelFormat::Fbx;
    if (name.compare("glb", Qt::CaseInsensitive) == 0)
        return ModelFormat::Glb;
    return std::nullopt;
}

// The helper receives this name as its argument and ModelCache hashes it into each entry's key, so
// another spelling affects both.
const char* formatName(ModelFormat format)
{
    return format == ModelFormat::Fbx ? "fbx" : "glb";
}

std::optional<ModelFormat> sniffFormat(QByteArrayView bytes)
{
    if (bytes.startsWith("Kaydara FBX Binary"))
        return ModelFormat::Fbx;
    if (bytes.startsWith("; FBX"))
        return ModelFormat::Fbx;
    if (bytes.startsWith("glTF"))
        return ModelFormat::Glb;
    // ASCII FBX opens with comment lines and then its header record.
    if (bytes.first(std::min<qsizetype>(bytes.size(), 4096)).indexOf("FBXHeaderExtension") >= 0)
        return ModelFormat::Fbx;
    return std::nullopt;
}

} // namespace engine
