/*
 * Picks the nodes of a tree that count as bones and answers questions about their rest pose. The
 * constructor's steps depend on each other: joints and bind matrices first, then the bone set, the
 * grouping under parent bones, the trim at the top and last the height. Subtree queries follow the
 * bone hierarchy and so step over nodes that are no bones, while rest positions are still worked
 * out through the node tree. Rest matrices are cached on first use, so even const queries write to
 * shared state.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonNames.h"
#include "engine/scene/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine::humanoid {

Skeleton::Skeleton(const Node& root) : m_root(root)
{
    // The number is the count of nodes seen before, so the first gets 0, the next 1. order()
    // throws for a node that was not numbered here.
    const_cast<Node&>(root).visit([&](Node& n) { m_order.emplace(&n, int(m_order.size())); });
    std::unordered_set<const Node*> meshes, joints;
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(true)) {
        meshes.insert(&r->node());
        addWeightedJoints(*r, joints);
    }
    // With a skin, the bones are the joints that move some of it and whatever joins them;
    // without one (a motion on its own) every node that draws nothing, in the largest tree
    // (not the cameras and lights beside it), but for those named as controls. Mesh, control
    // and helper nodes that no skin follows, and the ends that files add to chains, are never
    // bones.
    m_skinned = !joints.empty();
    // Neither branch makes the root a bone: the tree search starts at its children and the climb
    // from a joint stops short of it. A climb also stops at a node already in the set, because the
    // climb that added it took in everything above.
    if (!m_skinned)
        addLargestTree(root, meshes);
    else
        for (const Node* j : joints)
            for (const Node* n = j; n && n != &root && !m_bones.count(n); n = n->parent())
                m_bones.insert(n);
    // Needs the complete bone set, since parentBone() looks for the nearest member of it. Bones
    // with none above go under the null key.
    for (const Node* b : m_bones)
        m_kids[parentBone(b)].push_back(const_cast<Node*>(b));
    for (auto& [parent, kids] : m_kids) // the order of the file, so that equal choices stay stable
        std::sort(kids.begin(), kids.end(), [&](Node* a, Node* b) { return order(a) < order(b); });
    // Nodes above the skin's topmost joint (armatures, groups) that only lead to it.
    if (!joints.empty())
        trimAbove(joints);
    // Measured between joints, not mesh surfaces, and after the trim, so a dropped armature at the
    // origin cannot stretch it. Joints from 0.1 to 1.7 give 1.6; without bones the infinities are
    // never subtracted.
    float lo = INFINITY, hi = -INFINITY;
    for (const Node* b : m_bones)
        lo = std::min(lo, pos(b).y()), hi = std::max(hi, pos(b).y());
    m_height = m_bones.empty() ? 0 : hi - lo;
}

void Skeleton::addWeightedJoints(const SkinnedMeshRenderer& r, std::unordered_set<const Node*>& joints)
{
    const MeshData* mesh = r.mesh().get();
    if (!mesh || !mesh->skinned())
        return;
    const QMatrix4x4 meshAt = restMatrix(&r.node());
    for (std::size_t v = 0; v < mesh->weights.size(); ++v)
        for (int k = 0; k < 4; ++k) {
            const std::size_t j = mesh->joints[v][std::size_t(k)];
            // The range test must come before the lookups in bones(). A joint seen before fails
            // the insert, so the first mesh that weights it settles its bind matrix.
            if (mesh->weights[v][k] <= 0 || j >= r.bones().size() || !r.bones()[j] ||
                !joints.insert(r.bones()[j]).second)
                continue;
            bool invertible = false;
            // The inverse bind matrix leads from mesh to joint space; inverted, it places the
            // joint in the mesh, and meshAt carries that into the model. A joint whose matrix has
            // no inverse still counts, but restMatrix() then uses its node transform.
            const QMatrix4x4 bound = meshAt * mesh->inverseBindMatrices[j].inverted(&invertible);
            if (invertible)
                m_bound.emplace(r.bones()[j], bound);
        }
}

void Skeleton::addLargestTree(const Node& root, const std::unordered_set<const Node*>& meshes)
{
    std::vector<const Node*> best;
    for (const auto& top : root.children()) {
        std::vector<const Node*> tree;
        addJoints(*top, meshes, tree);
        // Strictly greater, so of two trees of equal size the earlier child of the root wins.
        if (tree.size() > best.size())
            best = std::move(tree);
    }
    m_bones.insert(best.begin(), best.end());
}

void Skeleton::addJoints(const Node& n, const std::unordered_set<const Node*>& meshes, std::vector<const Node*>& out)
{
    // Returning here drops the whole subtree of a control, whereas a mesh node below is left out
    // alone and its children are still searched.
    if (namesControl(n.name()))
        return;
    if (!meshes.count(&n))
        out.push_back(&n);
    for (const auto& k : n.children())
        addJoints(*k, meshes, out);
}

const std::vector<Node*>& Skeleton::kids(const Node* n) const
{
    // One shared empty list, so that a leaf can return a reference that stays valid.
    static const std::vector<Node*> none;
    auto it = m_kids.find(n);
    return it == m_kids.end() ? none : it->second;
}

std::vector<Node*> Skeleton::all() const
{
    std::vector<Node*> out;
    out.reserve(m_bones.size());
    for (const Node* b : m_bones)
        out.push_back(const_cast<Node*>(b));
    std::sort(out.begin(), out.end(), [&](Node* a, Node* b) { return order(a) < order(b); });
    return out;
}

const Node* Skeleton::parentBone(const Node* n) const
{
    for (n = n->parent(); n; n = n->parent())
        if (m_bones.count(n))
            return n;
    return nullptr;
}

float Skeleton::lowest(const Node* n) const
{
    float y = pos(n).y();
    for (const Node* k : kids(n))
        y = std::min(y, lowest(k));
    return y;
}

float Skeleton::highest(const Node* n) const
{
    float y = pos(n).y();
    for (const Node* k : kids(n))
        y = std::max(y, highest(k));
    return y;
}

float Skeleton::reach(const Node* n, QVector3D from) const
{
    // A straight line from the given point to each joint, not the length along the chain.
    float r = (pos(n) - from).length();
    for (const Node* k : kids(n))
        r = std::max(r, reach(k, from));
    return r;
}

QVector3D Skeleton::farthest(const Node* n, QVector3D from) const
{
    QVector3D best = pos(n);
    for (const Node* k : kids(n)) {
        const QVector3D p = farthest(k, from);
        if ((p - from).lengthSquared() > (best - from).lengthSquared())
            best = p;
    }
    return best;
}

QMatrix4x4 Skeleton::restMatrix(const Node* n) const
{
    // The root counts as identity, so its own transform stays out of every rest position; this
    // also ends the recursion.
    if (!n || n == &m_root)
        return {};
    if (auto it = m_rest.find(n); it != m_rest.end())
        return it->second;
    auto bound = m_bound.find(n);
    // A bind matrix replaces everything above it, and unbound nodes further down build on it.
    const QMatrix4x4 m = bound != m_bound.end() ? bound->second : restMatrix(n->parent()) * n->local().matrix();
    return m_rest[n] = m;
}

void Skeleton::trimAbove(const std::unordered_set<const Node*>& joints)
{
    // With an unweighted armature and group above weighted hips, two passes remove both and the
    // third stops at the hips. A top with several children also stops it.
    for (;;) {
        const auto& tops = kids(nullptr);
        if (tops.size() != 1 || joints.count(tops.front()) || kids(tops.front()).size() != 1)
            return;
        const Node* top = tops.front();
        m_bones.erase(top);
        // Copied first, because the erase destroys the list that kids() refers to.
        std::vector<Node*> below = kids(top);
        m_kids.erase(top);
        m_kids[nullptr] = std::move(below);
    }
}

} // namespace engine::humanoid
