#pragma once
// The shape of a skeleton: the mirrored pairs of chains that hang from a joint (legs, arms), the
// roles along each limb and the way up the spine.
#include "engine/animation/Humanoid.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonNames.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::humanoid {

/// Two chains that hang from one joint and mirror each other about the vertical through it.
struct Pair {
    Node* root = nullptr;
    Node* a = nullptr; ///< first joint of each chain
    Node* b = nullptr;
    float score = 0;
};

/// `smallest` is the least reach, as a share of the skeleton's height, that counts as a limb.
bool mirrored(const Skeleton& s, const Node* root, const Node* a, const Node* b, float smallest = 0.05f);

/// The mirrored pairs among the chains below `root`, scored by `score`; the best first, names
/// of `role` deciding between scores within a few percent.
template <typename Score>
std::optional<Pair> bestPair(const Skeleton& s, const std::vector<Node*>& roots, Bone role, Score score)
{
    std::vector<Pair> pairs;
    for (Node* root : roots) {
        const auto& kids = s.kids(root);
        for (std::size_t i = 0; i < kids.size(); ++i)
            for (std::size_t j = i + 1; j < kids.size(); ++j)
                if (mirrored(s, root, kids[i], kids[j]))
                    pairs.push_back({root, kids[i], kids[j], score(root, kids[i], kids[j])});
    }
    if (pairs.empty())
        return std::nullopt;
    const float top =
        std::max_element(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x.score < y.score; })->score;
    std::optional<Pair> best;
    for (const Pair& p : pairs) {
        if (p.score < top * 0.97f)
            continue;
        const bool named = namesRole(p.a->name(), role) && namesRole(p.b->name(), role);
        if (!best || (named && !(namesRole(best->a->name(), role) && namesRole(best->b->name(), role))))
            best = p;
    }
    return best;
}

struct Limb {
    Node *base = nullptr, *upper = nullptr, *lower = nullptr, *end = nullptr, *after = nullptr;
    std::size_t upperAt = 0; ///< how many joints of the limb lie above its upper bone
};

/// Down a limb from its first joint: through single children and past side twigs (twist and
/// helper joints, much shorter than the way on) to where it ends or splits into like branches
/// (fingers).
std::vector<Node*> limb(const Skeleton& s, Node* first, bool& splits);

/// The end joint first, then the upper and lower bones before it, each on the first joint of its
/// segment, so that joints in a row within a segment merge into it.
std::optional<Limb> limbRoles(const Skeleton& s, Node* first, bool endAtSplit);

/// From the hips up through the joint that goes highest, past the joints where pairs branch off
/// (arms), to the head: the last joint above which only a mirrored pair (eyes, ears) or nothing
/// goes up.
std::vector<Node*> spineUp(const Skeleton& s, Node* hips, const std::unordered_set<const Node*>& legs);

/// The chain below `root` that hangs most nearly opposite `limb`, when one does.
Node* opposite(const Skeleton& s, const Node* root, const Node* limb, const std::unordered_set<const Node*>& skip);

/// The chain from one of `roots` that scores highest, above `least`, leaving out those in `skip`.
template <typename Score>
std::optional<std::pair<Node*, Node*>> bestSingle(const Skeleton& s, const std::vector<Node*>& roots,
                                                  const std::unordered_set<const Node*>& skip, float least, Score score)
{
    std::optional<std::pair<Node*, Node*>> best;
    float top = least;
    for (Node* root : roots)
        for (Node* k : s.kids(root))
            if (!skip.count(k))
                if (const float v = score(root, k); v > top)
                    top = v, best = {{root, k}};
    return best;
}

} // namespace engine::humanoid
