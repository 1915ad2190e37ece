#pragma once
// Picks what a ray meets first among the active meshes below a node, posed as they are drawn.
#include "engine/scene/SkinnedMeshRenderer.h"

namespace engine {

struct RayHit {
    SkinnedMeshRenderer* renderer = nullptr;
    float distance = 0; ///< along the ray, in units of its direction's length
    QVector3D point;
};

std::optional<RayHit> raycast(const Node& root, QVector3D origin, QVector3D direction);

} // namespace engine
