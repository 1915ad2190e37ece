#pragma once
// Blend shapes and their animated weights, read from an FBX file by our own reader: Assimp
// drops shapes without normals and loses their animation.
#include "engine/import/ModelData.h"
#include "engine/import/helper/FbxTree.h"

namespace engine::helper {

/// One target of a shape: offsets of some control points, reached at `weight`.
struct FbxShapeTarget {
    float weight = 1;                     ///< 0 to 1; the full target's is 1
    std::vector<std::int64_t> indices;    ///< control points that move
    std::vector<QVector3D> offsets;       ///< one per index
    std::vector<QVector3D> normalOffsets; ///< one per index, or empty
};

/// One shape of a mesh: its in-between targets by ascending weight, then the full one.
struct FbxShape {
    QString name;
    std::vector<FbxShapeTarget> targets;
};

/// A weight curve of one shape in one animation stack; weights from 0 to 1.
struct FbxShapeCurve {
    QString stack;
    QString shape;
    std::vector<Key<float>> keys;
};

/// The shapes of one mesh, named by the model node that carries it.
struct FbxShapedMesh {
    QString node;
    std::vector<QVector3D> controlPoints;
    std::vector<FbxShape> shapes;
    std::vector<FbxShapeCurve> curves;
};

std::vector<FbxShapedMesh> readFbxShapes(const FbxRecord& file);

/// Replaces the shapes and weight tracks that Assimp gave the meshes of `meshes` with ours. The
/// converted vertices are matched to control points by position, which the import leaves alone.
void applyFbxShapes(ModelData& model, const std::vector<FbxShapedMesh>& meshes);

} // namespace engine::helper
