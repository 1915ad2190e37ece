/*
 * Fills in missing normal offsets as a difference: vertex normals of the mesh with a target's
 * position offsets added, minus those of the mesh at rest. Shapes and their in-between steps go
 * through the same lambda and share one rest result.
 */
#include "engine/import/helper/ShapeNormals.h"

#include <algorithm>

namespace engine::helper {
namespace {

std::vector<QVector3D> vertexNormals(const std::vector<QVector3D>& positions, const std::vector<std::uint32_t>& indices)
{
    std::vector<QVector3D> out(positions.size());
    // One or two leftover indices are ignored: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (std::max({a, b, c}) >= positions.size())
            continue;
        // The cross product's length is twice the area, which weights the triangle.
        const QVector3D n = QVector3D::crossProduct(positions[b] - positions[a], positions[c] - positions[a]);
        out[a] += n;
        out[b] += n;
        out[c] += n;
    }
    // A vertex that no triangle touches keeps a zero normal, since normalize() leaves a null
    // vector alone.
    for (auto& n : out)
        n.normalize();
    return out;
}

} // namespace

void fillShapeNormals(MeshData& mesh)
{
    std::vector<QVector3D> rest;
    auto fill = [&](const std::vector<QVector3D>& positionDeltas, std::vector<QVector3D>& normalDeltas) {
        const bool moves =
            std::any_of(positionDeltas.begin(), positionDeltas.end(), [](const QVector3D& d) { return !d.isNull(); });
        // Normals that came with the shape are kept. The size check protects the loop below, which
        // indexes the offsets by mesh vertex.
        if (!normalDeltas.empty() || !moves || positionDeltas.size() != mesh.positions.size())
            return;
        // Computed on first need, then reused.
        if (rest.empty())
            rest = vertexNormals(mesh.positions, mesh.indices);
        std::vector<QVector3D> moved = mesh.positions;
        for (std::size_t v = 0; v < moved.size(); ++v)
            moved[v] += positionDeltas[v];
        normalDeltas = vertexNormals(moved, mesh.indices);
        for (std::size_t v = 0; v < moved.size(); ++v)
            normalDeltas[v] -= rest[v];
    };
    for (auto& shape : mesh.blendShapes) {
        fill(shape.positionDeltas, shape.normalDeltas);
        for (auto& step : shape.inBetweens)
            fill(step.positionDeltas, step.normalDeltas);
    }
}

} // namespace engine::helper
