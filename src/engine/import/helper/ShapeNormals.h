#pragma once
// Normal offsets for blend shapes that came without them, so that lighting follows a face that a
// shape bends.
#include "engine/import/ModelData.h"

namespace engine::helper {

/// Gives every shape of `mesh` that moves vertices but has no normal offsets the change of the
/// vertex normals that each of its targets makes: the area-weighted normals of the triangles around
/// each vertex, moved, minus the same unmoved.
void fillShapeNormals(MeshData& mesh);

} // namespace engine::helper
