/*
 * Tests a world-space ray against every triangle of the active meshes under a node and keeps the
 * nearest hit. Each mesh is posed anew on the CPU for every call, so the cost grows with all
 * vertices and triangles.
 */
#include "engine/scene/Raycast.h"

namespace engine {
namespace {

// Möller–Trumbore; answers the distance along the ray, or a negative number for a miss.
float intersect(QVector3D o, QVector3D d, QVector3D a, QVector3D b, QVector3D c)
{
    const QVector3D e1 = b - a, e2 = c - a, p = QVector3D::crossProduct(d, e2);
    const float det = QVector3D::dotProduct(e1, p);
    // The ray runs along the triangle's plane, or the triangle has no area. Taking the absolute
    // value lets both faces be hit.
    if (std::abs(det) < 1e-12f)
        return -1;
    const QVector3D s = o - a;
    const float u = QVector3D::dotProduct(s, p) / det;
    if (u < 0 || u > 1)
        return -1;
    const QVector3D q = QVector3D::crossProduct(s, e1);
    const float v = QVector3D::dotProduct(d, q) / det;
    if (v < 0 || u + v > 1)
        return -1;
    return QVector3D::dotProduct(e2, q) / det;
}

} // namespace

std::optional<RayHit> raycast(const Node& root, QVector3D origin, QVector3D direction)
{
    std::optional<RayHit> best;
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(false)) {
        if (!r->mesh())
            continue;
        const PosedMesh posed = r->posed();
        const auto& idx = r->mesh()->indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const float t = intersect(origin, direction, posed.positions[idx[i]], posed.positions[idx[i + 1]],
                                      posed.positions[idx[i + 2]]);
            // Drops misses and hits behind the origin alike. With direction (0, 0, 2), a hit 4
            // metres ahead has t = 2.
            if (t >= 0 && (!best || t < best->distance))
                best = RayHit{r, t, origin + direction * t};
        }
    }
    return best;
}

} // namespace engine
