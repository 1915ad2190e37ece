#pragma once
// The app's toon shaders and material presets, by the names that the avatar code asks for. A
// shader here is a set of base properties for the engine's one toon program (surface, sides);
// a material made "with" it starts from them.
#include "engine/scene/Material.h"

#include <QString>

#include <optional>

namespace toon {

inline const QString DefaultShader = QStringLiteral("Shader Graphs/ToonShader 1");

/// A new material of the named shader, or nothing when the app has no shader of that name.
std::optional<engine::MaterialPtr> materialWithShader(const QString& shaderName);

// Presets of the model import, loaded by name each time they are asked for.
inline const QString DefaultToonMat = QStringLiteral("Avatars/DefaultToonMat");
inline const QString DefaultCutoutToonMat = QStringLiteral("Avatars/DefaultCutoutToonMat");
inline const QString DefaultTransparentToonMat = QStringLiteral("Avatars/DefaultTransparentToonMat");
inline const QString DefaultTransparentCutoutToonMat = QStringLiteral("Avatars/DefaultTransparentCutoutToonMat");
/// A fresh copy of the preset; throws std::invalid_argument for an unknown name.
engine::MaterialPtr loadPreset(const QString& presetName);

} // namespace toon
