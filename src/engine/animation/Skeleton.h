#pragma once
// The joints that a model's skins follow, with their rest positions: what the humanoid mapping
// reads the skeleton's shape from.
#include "engine/scene/Node.h"

#include <QMatrix4x4>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}

namespace engine::humanoid {

class Skeleton {
public:
    explicit Skeleton(const Node& root);

    const std::vector<Node*>& kids(const Node* n) const;
    std::vector<Node*> all() const;
    float height() const { return m_height; }
    /// Whether the bones came from a skin, which leaves out the ends that files add to chains.
    bool skinned() const { return m_skinned; }
    /// The nearest bone above `n`, or null.
    const Node* parentBone(const Node* n) const;

    /// Rest position in the model's space: where the skin was bound to a joint, else where the
    /// node stands below its parent's rest.
    QVector3D pos(const Node* n) const { return restMatrix(n).column(3).toVector3D(); }

    /// The lowest height in the subtree of `n`, and the farthest that it reaches from `from`.
    float lowest(const Node* n) const;
    float highest(const Node* n) const;
    float reach(const Node* n, QVector3D from) const;
    /// The point of the subtree of `n` farthest from `from`.
    QVector3D farthest(const Node* n, QVector3D from) const;

private:
    // The joints that move some vertex, each where the skin was bound to it.
    void addWeightedJoints(const SkinnedMeshRenderer& r, std::unordered_set<const Node*>& joints);
    void addLargestTree(const Node& root, const std::unordered_set<const Node*>& meshes);
    // `n` and the nodes below it that draw nothing, but for controls and what hangs from them.
    static void addJoints(const Node& n, const std::unordered_set<const Node*>& meshes, std::vector<const Node*>& out);

    int order(const Node* n) const { return m_order.at(n); }
    QMatrix4x4 restMatrix(const Node* n) const;

    // Groups above the skeleton that lead to it alone (an armature) are no bones; the joint where
    // it branches is.
    void trimAbove(const std::unordered_set<const Node*>& joints);

    const Node& m_root;
    std::unordered_set<const Node*> m_bones;
    std::unordered_map<const Node*, std::vector<Node*>> m_kids; ///< by parent bone; null: the top
    std::unordered_map<const Node*, QMatrix4x4> m_bound;        ///< where the skin was bound to each joint
    mutable std::unordered_map<const Node*, QMatrix4x4> m_rest;
    std::unordered_map<const Node*, int> m_order; ///< place in the file
    float m_height = 0;
    bool m_skinned = false;
};

} // namespace engine::humanoid
