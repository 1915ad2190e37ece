#include "engine/animation/SkeletonShape.h"

#include <QVector2D>

#include <cmath>

namespace engine::humanoid {

bool mirrored(const Skeleton& s, const Node* root, const Node* a, const Node* b, float smallest)
{
    const QVector3D o = s.pos(root);
    const float ra = s.reach(a, o), rb = s.reach(b, o);
    const float r = std::max(ra, rb);
    if (r <= 1e-6f || r < smallest * s.height() || std::abs(ra - rb) > 0.15f * r)
        return false;
    const QVector3D ea = s.farthest(a, o) - o, eb = s.farthest(b, o) - o;
    auto flat = [](QVector3D v) { return QVector2D(v.x(), v.z()); };
    return std::abs(ea.y() - eb.y()) <= 0.15f * r && std::abs(flat(ea).length() - flat(eb).length()) <= 0.15f * r &&
           (flat(ea) - flat(eb)).length() >= 0.08f * r;
}

std::vector<Node*> limb(const Skeleton& s, Node* first, bool& splits)
{
    std::vector<Node*> chain{first};
    splits = false;
    for (Node* n = first;;) {
        const auto& kids = s.kids(n);
        if (kids.empty())
            return chain;
        Node* on = kids.front();
        if (kids.size() > 1) {
            std::vector<std::pair<float, Node*>> reach;
            reach.reserve(kids.size());
            for (Node* k : kids)
                reach.emplace_back(s.reach(k, s.pos(n)), k);
            std::sort(reach.begin(), reach.end(), [](auto& x, auto& y) { return x.first > y.first; });
            if (reach[0].first < 2 * reach[1].first) {
                splits = true;
                return chain;
            }
            on = reach[0].second;
        }
        chain.push_back(on);
        n = on;
    }
}

namespace {

/// Whether the joints of `chain` from `a` to `b` lie in a row along one segment, which a rig that
/// splits a bone into two or more joints has.
bool inARow(const Skeleton& s, const std::vector<Node*>& chain, std::size_t a, std::size_t b)
{
    const QVector3D way = (s.pos(chain[b]) - s.pos(chain[a])).normalized();
    for (std::size_t i = a; i < b; ++i)
        if (QVector3D::dotProduct((s.pos(chain[i + 1]) - s.pos(chain[i])).normalized(), way) < 0.995f)
            return false;
    return true;
}

float lengthAlong(const Skeleton& s, const std::vector<Node*>& chain, std::size_t a, std::size_t b)
{
    float sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += (s.pos(chain[i + 1]) - s.pos(chain[i])).length();
    return sum;
}

/// How many joints each of the upper and lower segments ending at `end` holds: the most for
/// which both lie in a row and are of like lengths, else one each.
std::size_t jointsPerSegment(const Skeleton& s, const std::vector<Node*>& chain, std::size_t end)
{
    std::size_t best = 1;
    for (std::size_t k = 2; 2 * k <= end; ++k) {
        const std::size_t upper = end - 2 * k, lower = end - k;
        const float a = lengthAlong(s, chain, upper, lower), b = lengthAlong(s, chain, lower, end);
        if (inARow(s, chain, upper, lower) && inARow(s, chain, lower, end) && std::min(a, b) >= 0.6f * std::max(a, b))
            best = k;
    }
    return best;
}

/// The end joint of a limb: where it splits (a hand into fingers) when `endAtSplit`; else the
/// joint after the two longest segments in a row, carried on while the way on goes straight on
/// (the second joint of a shin split in two, not the toes).
std::size_t endOf(const Skeleton& s, const std::vector<Node*>& chain, bool endAtSplit, bool splits)
{
    if (endAtSplit && splits)
        return chain.size() - 1;
    std::size_t at = 0;
    float best = -1;
    for (std::size_t i = 0; i + 2 < chain.size(); ++i) {
        const float run = lengthAlong(s, chain, i, i + 2);
        if (run > best * 1.001f)
            best = run, at = i;
    }
    std::size_t end = at + 2;
    while (!endAtSplit && end + 1 < chain.size() && inARow(s, chain, end - 1, end + 1))
        ++end;
    return end;
}

} // namespace

std::optional<Limb> limbRoles(const Skeleton& s, Node* first, bool endAtSplit)
{
    bool splits = false;
    const std::vector<Node*> chain = limb(s, first, splits);
    if (chain.size() < 3)
        return std::nullopt;
    const std::size_t end = endOf(s, chain, endAtSplit, splits);
    const std::size_t k = jointsPerSegment(s, chain, end), at = end - 2 * k;
    return Limb{at > 0 ? chain[at - 1] : nullptr,
                chain[at],
                chain[at + k],
                chain[end],
                end + 1 < chain.size() ? chain[end + 1] : nullptr,
                at};
}

std::vector<Node*> spineUp(const Skeleton& s, Node* hips, const std::unordered_set<const Node*>& legs)
{
    std::vector<Node*> chain{hips};
    const float step = 0.01f * s.height();
    for (Node* n = hips;;) {
        std::vector<Node*> up;
        for (Node* k : s.kids(n))
            if (!legs.count(k) && s.highest(k) > s.pos(n).y() + step)
                up.push_back(k);
        if (up.empty())
            return chain;
        // Drop the mirrored pairs; what is left and goes highest is the way on.
        std::vector<Node*> on;
        for (Node* k : up) {
            bool paired = false;
            for (Node* other : up)
                paired = paired || (other != k && mirrored(s, n, k, other, 0));
            if (!paired)
                on.push_back(k);
        }
        if (on.empty())
            return chain;
        Node* next = on.front();
        for (Node* k : on) {
            const float dk = s.highest(k), dn = s.highest(next);
            if (dk > dn * 1.03f + step || (std::abs(dk - dn) <= dn * 0.03f + step &&
                                           namesRole(k->name(), Bone::Spine) && !namesRole(next->name(), Bone::Spine)))
                next = k;
        }
        chain.push_back(next);
        n = next;
    }
}

Node* opposite(const Skeleton& s, const Node* root, const Node* limb, const std::unordered_set<const Node*>& skip)
{
    auto across = [&](const Node* n) {
        QVector3D v = s.pos(n) - s.pos(root);
        v.setY(0);
        return v.normalized();
    };
    Node* best = nullptr;
    float most = -0.5f; // at least 120 degrees apart about the vertical
    for (Node* k : s.kids(root))
        if (k != limb && !skip.count(k))
            if (const float c = QVector3D::dotProduct(across(k), across(limb)); c < most)
                most = c, best = k;
    return best;
}

} // namespace engine::humanoid
