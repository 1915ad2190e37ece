#pragma once
// The simple shapes that sticker props are made of, as meshes of unit size.
#include "engine/scene/SkinnedMeshRenderer.h"

#include <QString>

/// "ellipsoid", "heart", "star" or "disc"; throws std::runtime_error for another name.
engine::MeshPtr propMesh(const QString& shape);
