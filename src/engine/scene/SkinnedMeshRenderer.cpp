/*
 * Holds a mesh with its materials, blend shape weights and bones, and poses it on the CPU. Posing
 * first adds the weighted blend shape offsets (morphed), then moves the result into world space,
 * by the renderer's own node for a rigid mesh or by a blend of joint matrices for a skinned one.
 * Bones are matched to joints by index, so bindBones has to run again after setMesh brings a mesh
 * with other joints.
 */
#include "engine/scene/SkinnedMeshRenderer.h"

#include <cmath>

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : m_materials(std::move(materials))
{
    setMesh(std::move(mesh));
}

void SkinnedMeshRenderer::setMesh(MeshPtr mesh)
{
    // Weights carry over by shape name. They are gathered before m_mesh changes, since
    // blendShapeWeight looks names up in the old mesh; a shape that it lacked answers -1, which
    // becomes 0.
    std::vector<float> weights(mesh ? mesh->blendShapes.size() : 0, 0.f);
    if (m_mesh && mesh)
        for (std::size_t i = 0; i < mesh->blendShapes.size(); ++i)
            weights[i] = std::max(0.f, blendShapeWeight(mesh->blendShapes[i].name));
    m_mesh = std::move(mesh);
    m_weights = std::move(weights);
}

Material& SkinnedMeshRenderer::ownMaterial(std::size_t slot)
{
    // The new slots all share one default material. With one material and slot 3 asked for, slots
    // 1 to 3 share it, and the test below then gives slot 3 a copy of its own.
    if (slot >= m_materials.size())
        m_materials.resize(slot + 1, std::make_shared<Material>());
    // Another holder, be it a slot, a renderer or the caller, would see the edit too, so a shared
    // material is copied first.
    if (m_materials[slot].use_count() > 1)
        m_materials[slot] = copyMaterial(m_materials[slot]);
    return *m_materials[slot];
}

int SkinnedMeshRenderer::bindBones(const Node& skeleton)
{
    m_bones.assign(m_mesh ? m_mesh->jointNames.size() : 0, nullptr);
    int missing = 0;
    for (std::size_t j = 0; j < m_bones.size(); ++j) {
        // findDeep looks only below a node, so the skeleton's root is compared separately.
        m_bones[j] = skeleton.name() == m_mesh->jointNames[j] ? const_cast<Node*>(&skeleton)
                                                              : skeleton.findDeep(m_mesh->jointNames[j]);
        missing += m_bones[j] == nullptr;
    }
    return missing;
}

int SkinnedMeshRenderer::blendShapeIndex(const QString& name) const
{
    if (!m_mesh)
        return -1;
    for (std::size_t i = 0; i < m_mesh->blendShapes.size(); ++i)
        if (m_mesh->blendShapes[i].name == name)
            return int(i);
    return -1;
}

void SkinnedMeshRenderer::setBlendShapeWeight(const QString& name, float weight)
{
    // An unknown name becomes index -1, which the other overload ignores.
    setBlendShapeWeight(blendShapeIndex(name), weight);
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight)
{
    // A NaN or infinite weight would spread to every vertex the shape moves, so the old weight is
    // kept.
    if (index >= 0 && std::size_t(index) < m_weights.size() && std::isfinite(weight))
        m_weights[std::size_t(index)] = weight;
}

float SkinnedMeshRenderer::blendShapeWeight(const QString& name) const
{
    const int i = blendShapeIndex(name);
    return i < 0 ? -1.f : m_weights[std::size_t(i)];
}

std::vector<QMatrix4x4> SkinnedMeshRenderer::jointMatrices() const
{
    std::vector<QMatrix4x4> out(m_mesh ? m_mesh->jointNames.size() : 0);
    const QMatrix4x4 own = node().worldMatrix();
    for (std::size_t j = 0; j < out.size(); ++j) {
        // The bone list can be shorter than the joint list, or empty, when bindBones has not run
        // for this mesh.
        const Node* bone = j < m_bones.size() ? m_bones[j] : nullptr;
        // An unbound joint keeps its part of the mesh at the bind pose, relative to the renderer.
        out[j] = bone ? bone->worldMatrix() * m_mesh->inverseBindMatrices[j] : own;
    }
    return out;
}

// Needs a mesh. The normals come out unnormalised, which posed() puts right after transforming
// them.
PosedMesh SkinnedMeshRenderer::morphed() const
{
    PosedMesh out{m_mesh->positions, m_mesh->normals};
    // Adds `deltas` times `w` to `values`; a target without such offsets adds nothing.
    auto add = [](std::vector<QVector3D>& values, const std::vector<QVector3D>* deltas, float w) {
        if (!deltas || deltas->empty() || w == 0)
            return;
        for (std::size_t v = 0; v < values.size(); ++v)
            values[v] += (*deltas)[v] * w;
    };
    for (std::size_t s = 0; s < m_weights.size(); ++s) {
        if (m_weights[s] == 0)
            continue;
        // The weight falls between two sets of offsets: at t = 0.25 the first counts for 0.75 and
        // the second for 0.25.
        const ShapeSpan span = blendShapeAt(m_mesh->blendShapes[s], m_weights[s]);
        add(out.positions, span.firstPositions, 1 - span.t);
        add(out.positions, span.secondPositions, span.t);
        add(out.normals, span.firstNormals, 1 - span.t);
        add(out.normals, span.secondNormals, span.t);
    }
    return out;
}

// Needs a mesh, so callers check for one first. Positions and normals come out in world space.
PosedMesh SkinnedMeshRenderer::posed() const
{
    PosedMesh out = morphed();
    if (!m_mesh->skinned()) {
        const QMatrix4x4 m = node().worldMatrix();
        // The inverse transpose keeps normals square to the surface under uneven scale.
        const QMatrix3x3 n = m.normalMatrix();
        for (auto& p : out.positions)
            p = m.map(p);
        for (auto& v : out.normals)
            v = QVector3D(n(0, 0) * v.x() + n(0, 1) * v.y() + n(0, 2) * v.z(),
                          n(1, 0) * v.x() + n(1, 1) * v.y() + n(1, 2) * v.z(),
                          n(2, 0) * v.x() + n(2, 1) * v.y() + n(2, 2) * v.z())
                    .normalized();
        return out;
    }
    // Renderers pose every vertex of a figure with this each frame, so the blend keeps to plain
    // floats: the top three rows of each joint's matrix, column by column.
    const auto joints = jointMatrices();
    for (std::size_t v = 0; v < out.positions.size(); ++v) {
        // Three floats a column, with the translation in 9 to 11. The joint matrices have four a
        // column, so the y translation goes from j[13] to m[10].
        float m[12] = {};
        for (int k = 0; k < 4; ++k) {
            const float w = m_mesh->weights[v][k];
            if (w <= 0)
                continue;
            const float* j = joints[m_mesh->joints[v][std::size_t(k)]].constData();
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 3; ++r)
                    m[c * 3 + r] += j[c * 4 + r] * w;
        }
        const QVector3D p = out.positions[v], n = out.normals[v];
        out.positions[v] = QVector3D(m[0] * p.x() + m[3] * p.y() + m[6] * p.z() + m[9],
                                     m[1] * p.x() + m[4] * p.y() + m[7] * p.z() + m[10],
                                     m[2] * p.x() + m[5] * p.y() + m[8] * p.z() + m[11]);
        // No translation here, since a normal is a direction; the blend can change its length,
        // hence the normalising.
        out.normals[v] =
            QVector3D(m[0] * n.x() + m[3] * n.y() + m[6] * n.z(), m[1] * n.x() + m[4] * n.y() + m[7] * n.z(),
                      m[2] * n.x() + m[5] * n.y() + m[8] * n.z())
                .normalized();
    }
    return out;
}

Bounds SkinnedMeshRenderer::bounds() const
{
    // Starts inside out so that the first vertex sets both corners. Without a mesh or vertices it
    // is returned like this, with min above max.
    Bounds b{QVector3D(INFINITY, INFINITY, INFINITY), QVector3D(-INFINITY, -INFINITY, -INFINITY)};
    if (!m_mesh)
        return b;
    for (const auto& p : posed().positions) {
        b.min = QVector3D(std::min(b.min.x(), p.x()), std::min(b.min.y(), p.y()), std::min(b.min.z(), p.z()));
        b.max = QVector3D(std::max(b.max.x(), p.x()), std::max(b.max.y(), p.y()), std::max(b.max.z(), p.z()));
    }
    return b;
}

std::unique_ptr<Component> SkinnedMeshRenderer::cloneFor(Node&) const
{
    // The copy shares mesh and materials with the original, and its bones point into the old tree
    // until remap runs.
    return std::make_unique<SkinnedMeshRenderer>(*this);
}

void SkinnedMeshRenderer::remap(const NodeMap& map)
{
    // Bones outside the copied tree are not in the map and stay as they are, as do unbound ones.
    for (auto& b : m_bones)
        if (auto it = map.find(b); it != map.end())
            b = it->second;
}

} // namespace engine
