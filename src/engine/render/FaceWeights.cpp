#include "engine/render/FaceWeights.h"

#include "engine/animation/Humanoid.h"

#include <stdexcept>

namespace engine {
namespace {

bool within(const Node* n, const Node* top)
{
    for (; n; n = n->parent())
        if (n == top)
            return true;
    return false;
}

// The figure that `r` draws: the lowest node that holds both the renderer and its bones, which
// a hair or outfit bound to a body's skeleton shares with that body.
const Node& figureOf(const SkinnedMeshRenderer& r)
{
    const Node* top = &r.node();
    for (const Node* bone : r.bones())
        while (bone && !within(bone, top) && top->parent())
            top = top->parent();
    return *top;
}

} // namespace

std::vector<float> faceWeights(const SkinnedMeshRenderer& r)
{
    const MeshData& mesh = *r.mesh();
    std::vector<float> out(mesh.positions.size(), 0.f);
    if (!mesh.skinned() || mesh.joints.size() != out.size() || mesh.weights.size() != out.size())
        return out;
    const Node* head = nullptr;
    try {
        head = mapHumanoid(figureOf(r))[std::size_t(Bone::Head)];
    } catch (const std::runtime_error&) {
        return out;
    }
    std::vector<bool> onHead(r.bones().size());
    for (std::size_t j = 0; j < onHead.size(); ++j)
        onHead[j] = r.bones()[j] && within(r.bones()[j], head);
    for (std::size_t v = 0; v < out.size(); ++v)
        for (int k = 0; k < 4; ++k)
            if (const std::size_t j = mesh.joints[v][std::size_t(k)]; j < onHead.size() && onHead[j])
                out[v] += mesh.weights[v][k];
    return out;
}

} // namespace engine
