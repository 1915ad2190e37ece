#pragma once
// Draws a mesh with one material a slot. A skinned mesh follows its bones (nodes, bound by name);
// an unskinned one follows its own node. Blend shape weights are set by shape name, in the same
// units as the shapes (1 adds a shape once). The mesh itself is shared and never changed.
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

struct Bounds {
    QVector3D min, max;
    QVector3D center() const { return (min + max) * 0.5f; }
    QVector3D extents() const { return (max - min) * 0.5f; }
    bool empty() const { return min.x() > max.x(); }
};

struct PosedMesh {
    std::vector<QVector3D> positions; ///< world space
    std::vector<QVector3D> normals;
};

using MeshPtr = std::shared_ptr<const MeshData>;

class SkinnedMeshRenderer : public Component {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& mesh() const { return m_mesh; }
    /// Sets the shared mesh; weights of shapes of the same name carry over.
    void setMesh(MeshPtr mesh);
    const std::vector<MaterialPtr>& materials() const { return m_materials; }
    void setMaterials(std::vector<MaterialPtr> m) { m_materials = std::move(m); }
    /// The slot's material made the renderer's own copy, so that edits stay here.
    Material& ownMaterial(std::size_t slot = 0);

    const std::vector<Node*>& bones() const { return m_bones; }
    void setBones(std::vector<Node*> bones) { m_bones = std::move(bones); }
    /// Binds every joint of the mesh to the descendant of `skeleton` with the same name; answers
    /// how many joints found no node (those follow the renderer's node).
    int bindBones(const Node& skeleton);

    int blendShapeIndex(const QString& name) const;
    void setBlendShapeWeight(const QString& name, float weight);
    void setBlendShapeWeight(int index, float weight);
    float blendShapeWeight(const QString& name) const;
    const std::vector<float>& blendShapeWeights() const { return m_weights; }

    /// Joint matrices: mesh space to world space, one a joint.
    std::vector<QMatrix4x4> jointMatrices() const;
    /// Blend shapes applied, in mesh space.
    PosedMesh morphed() const;
    /// The mesh as drawn now, in world space (skinning done on the CPU).
    PosedMesh posed() const;
    /// World bounds of the posed mesh.
    Bounds bounds() const;

    std::unique_ptr<Component> cloneFor(Node& owner) const override;
    void remap(const NodeMap& map) override;

private:
    MeshPtr m_mesh;
    std::vector<MaterialPtr> m_materials;
    std::vector<Node*> m_bones;
    std::vector<float> m_weights;
};

} // namespace engine
