#pragma once
// The model file kinds that we import, told apart by their first bytes.
#include <QByteArrayView>

#include <optional>

namespace engine {

enum class ModelFormat { Fbx, Glb };

std::optional<ModelFormat> formatFromName(QByteArrayView name);
const char* formatName(ModelFormat format);
/// The kind that the bytes are, or nothing when they are neither binary or ASCII FBX nor glTF binary.
std::optional<ModelFormat> sniffFormat(QByteArrayView bytes);

} // namespace engine
