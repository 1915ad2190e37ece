#pragma once
// How much of each vertex of a skinned figure its head carries. Faces take a warmer shadow than
// bodies, so that a cheek turned from the light stays skin-coloured instead of going mauve.
#include "engine/scene/SkinnedMeshRenderer.h"

namespace engine {

/// One weight a vertex of `r`'s mesh: the sum of its skin weights on the humanoid head and the
/// joints below it (jaw, eyes). None where the mesh is unskinned or its figure is no humanoid.
std::vector<float> faceWeights(const SkinnedMeshRenderer& r);

} // namespace engine
