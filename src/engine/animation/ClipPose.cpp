/*
 * Poses a node tree by matching clip tracks to nodes by name and writing the sampled values, first
 * transforms, then blend shape weights. Tracks whose node or skinned mesh is not found are
 * skipped, so a clip may name more than the tree holds.
 */
#include "engine/animation/ClipPose.h"

#include "engine/animation/Sample.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace engine {
namespace {
Node* named(Node& root, const QString& name)
{
    return root.name() == name ? &root : root.findDeep(name);
}
} // namespace

void applyClip(const ClipData& clip, float time, Node& root)
{
    for (const auto& track : clip.nodes) {
        Node* n = named(root, track.node);
        if (!n)
            continue;
        // Starting from the present transform keeps the channels for which the track has no keys.
        Transform t = n->local();
        if (!track.positions.empty())
            t.translation = sampleTrack(track.positions, time);
        // Blending keys can leave a quaternion off unit length, which would distort the rotation,
        // hence the normalising.
        if (!track.rotations.empty())
            t.rotation = sampleTrack(track.rotations, time).normalized();
        if (!track.scales.empty())
            t.scale = sampleTrack(track.scales, time);
        n->setLocal(t);
    }
    for (const auto& track : clip.weights) {
        Node* n = named(root, track.mesh);
        auto* r = n ? n->get<SkinnedMeshRenderer>() : nullptr;
        if (r && !track.weights.empty())
            r->setBlendShapeWeight(track.shape, sampleTrack(track.weights, time));
    }
}

} // namespace engine
