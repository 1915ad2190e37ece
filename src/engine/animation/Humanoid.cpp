#include "engine/animation/Humanoid.h"

#include "engine/animation/SkeletonShape.h"

#include <stdexcept>

namespace engine {
namespace {

using namespace humanoid;

Node*& at(HumanoidMap& m, Bone b)
{
    return m[std::size_t(b)];
}

[[noreturn]] void missing(Bone b)
{
    throw std::runtime_error(std::string("no humanoid bone found for ") + boneName(b));
}

/// The roles along one limb of one side; Bone::Count where the limb has no such role.
struct LimbBones {
    Bone base, upper, lower, end, after;
};
constexpr LimbBones LeftLeg{Bone::Count, Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot, Bone::LeftToes};
constexpr LimbBones RightLeg{Bone::Count, Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot, Bone::RightToes};
constexpr LimbBones LeftArm{Bone::LeftShoulder, Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand, Bone::Count};
constexpr LimbBones RightArm{Bone::RightShoulder, Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand,
                             Bone::Count};

/// Which way the figure faces, from the limbs that hang from `root`: the way their toes point
/// from their ankles; else their names' sides settle it; else forward is +Z, as models are made.
QVector3D facing(const Skeleton& s, const Node* root, std::initializer_list<const Limb*> limbs)
{
    QVector3D toes;
    for (const Limb* l : limbs)
        if (l->after)
            toes += s.pos(l->after) - s.pos(l->end);
    toes.setY(0);
    if (toes.length() > 0.02f * s.height())
        return toes.normalized();
    // Each named limb tells where the figure's left lies; they must all be named and agree.
    QVector3D left;
    for (const Limb* l : limbs) {
        QVector3D across = s.pos(l->upper) - s.pos(root);
        across.setY(0);
        const Side side = sideOfName(l->upper->name());
        const QVector3D way = side == Side::Left ? across : -across;
        if (side == Side::None || across.length() <= 0 || QVector3D::dotProduct(way, left) < 0)
            return {0, 0, 1};
        left += way.normalized();
    }
    if (left.length() <= 0)
        return {0, 0, 1};
    // X to the figure's left means forward is left turned a quarter about Y.
    left.normalize();
    return QVector3D(-left.z(), 0, left.x()).normalized();
}

QVector3D leftOf(QVector3D forward)
{
    return QVector3D::crossProduct(QVector3D(0, 1, 0), forward);
}

bool onTheLeft(const Skeleton& s, const Node* root, const Node* n, QVector3D left)
{
    return QVector3D::dotProduct(s.pos(n) - s.pos(root), left) >= 0;
}

void assignLimb(HumanoidMap& m, const Limb& l, const LimbBones& roles)
{
    if (roles.base != Bone::Count)
        at(m, roles.base) = l.base;
    at(m, roles.upper) = l.upper;
    at(m, roles.lower) = l.lower;
    at(m, roles.end) = l.end;
    if (roles.after != Bone::Count)
        at(m, roles.after) = l.after;
}

/// The role that a limb lacks when only its first `have` joints are there, `whole` being its
/// mirror; without one, the joints are taken to start at the upper bone.
Bone firstLacking(const LimbBones& roles, std::size_t have, const Limb* whole)
{
    const std::size_t upperAt = whole ? whole->upperAt : 0;
    if (have <= upperAt)
        return roles.upper;
    return have == upperAt + 1 ? roles.lower : roles.end;
}

std::size_t jointsOf(const Skeleton& s, Node* first)
{
    bool splits = false;
    return first ? limb(s, first, splits).size() : 0;
}

/// What a pair of limbs hanging from `root` lacks when only `whole` of them is whole and `other`
/// (or nothing) hangs opposite it: the first role, in the roles' order, that has no joint.
[[noreturn]] void lacking(const Skeleton& s, const Node* root, const Limb& whole, Node* other, QVector3D left,
                          const LimbBones& leftRoles, const LimbBones& rightRoles)
{
    const bool wholeLeft = onTheLeft(s, root, whole.end, left);
    missing(firstLacking(wholeLeft ? rightRoles : leftRoles, jointsOf(s, other), &whole));
}

/// The same for a mirrored pair, `a` and `b` the limbs of its chains where they are whole.
[[noreturn]] void lackingOfPair(const Skeleton& s, const Pair& pair, const std::optional<Limb>& a,
                                const std::optional<Limb>& b, std::optional<QVector3D> left, const LimbBones& leftRoles,
                                const LimbBones& rightRoles)
{
    if (a || b) {
        const Limb& whole = a ? *a : *b;
        lacking(s, pair.root, whole, a ? pair.b : pair.a, left ? *left : leftOf(facing(s, pair.root, {&whole})),
                leftRoles, rightRoles);
    }
    // Neither is whole: the one on the left names its role.
    const QVector3D way = left ? *left : leftOf(facing(s, pair.root, {}));
    missing(firstLacking(leftRoles, jointsOf(s, onTheLeft(s, pair.root, pair.a, way) ? pair.a : pair.b), nullptr));
}

/// Spine, chest and upper chest between the hips and the neck (or the head).
void mapSpine(HumanoidMap& m, const std::vector<Node*>& chain, const Node* armsRoot)
{
    // The joint below the head is the neck when it lies above where the arms hang.
    std::size_t top = chain.size() - 1;
    at(m, Bone::Head) = chain[top];
    const std::size_t arms = std::size_t(std::find(chain.begin(), chain.end(), armsRoot) - chain.begin());
    const std::size_t neck = top - 1;
    if (neck > arms) {
        at(m, Bone::Neck) = chain[neck];
        top = neck;
    }
    std::vector<Node*> between(chain.begin() + 1, chain.begin() + std::ptrdiff_t(top));
    if (between.empty())
        return;
    at(m, Bone::Spine) = between.front();
    if (between.size() >= 2)
        at(m, Bone::Chest) = between.size() >= 3 ? between[between.size() - 2] : between.back();
    if (between.size() >= 3)
        at(m, Bone::UpperChest) = between.back();
}

} // namespace

const char* boneName(Bone b)
{
    static const char* names[] = {"Hips",          "Spine",         "Chest",         "UpperChest",    "Neck",
                                  "Head",          "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",
                                  "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
                                  "LeftLowerLeg",  "LeftFoot",      "LeftToes",      "RightUpperLeg", "RightLowerLeg",
                                  "RightFoot",     "RightToes"};
    return names[int(b)];
}

HumanoidMap mapHumanoid(const Node& root)
{
    const Skeleton s(root);
    const std::vector<Node*> bones = s.all();

    // The legs: the two mirrored chains that reach farthest down from where they hang.
    auto down = [&](Node* r, Node* k) { return s.pos(r).y() - s.lowest(k); };
    const auto legs = bestPair(s, bones, Bone::LeftUpperLeg,
                               [&](Node* r, Node* a, Node* b) { return std::min(down(r, a), down(r, b)); });
    // A leg that reaches much farther down than any mirrored pair has lost its mirror (a pair of
    // arms then hangs lowest); the other side's leg is what is missing.
    const auto one = bestSingle(s, bones, {}, 0.1f * s.height(),
                                [&](Node* r, Node* k) { return s.highest(k) > s.pos(r).y() ? 0.f : down(r, k); });
    const bool lone = one && (!legs || (one->second != legs->a && one->second != legs->b &&
                                        down(one->first, one->second) > 1.5f * legs->score));
    if (lone) {
        const auto whole = limbRoles(s, one->second, false);
        if (!whole)
            missing(Bone::Hips);
        lacking(s, one->first, *whole, opposite(s, one->first, one->second, {}),
                leftOf(facing(s, one->first, {&*whole})), LeftLeg, RightLeg);
    }
    if (!legs || legs->score <= 0.1f * s.height())
        missing(Bone::Hips);
    const std::unordered_set<const Node*> legWay{legs->a, legs->b, legs->root};
    // The hips join the legs and the spine: where the legs hang, or the first joint above it
    // from which something goes up.
    Node* hips = legs->root;
    std::vector<Node*> spine = spineUp(s, hips, legWay);
    while (spine.size() < 2 && s.parentBone(hips)) {
        hips = const_cast<Node*>(s.parentBone(hips));
        spine = spineUp(s, hips, legWay);
    }
    // Without a skin, the marker that some files put at the end of a chain is a node too: a leaf
    // above the head, which only its name tells from a head without one.
    if (!s.skinned() && spine.size() > 2 && s.kids(spine.back()).empty() && namesEnd(spine.back()->name()))
        spine.pop_back();
    if (spine.size() < 2)
        missing(Bone::Head);

    const auto legA = limbRoles(s, legs->a, false);
    const auto legB = limbRoles(s, legs->b, false);
    if (!legA || !legB)
        lackingOfPair(s, *legs, legA, legB, std::nullopt, LeftLeg, RightLeg);
    // Sides from where the limbs lie across the way the figure faces.
    const QVector3D left = leftOf(facing(s, legs->root, {&*legA, &*legB}));

    // The arms: the mirrored pair that reaches farthest from a joint of the spine above the hips.
    const std::vector<Node*> torso(spine.begin() + 1, spine.end() - 1);
    auto reach = [&](Node* r, Node* k) { return s.reach(k, s.pos(r)); };
    const auto arms = bestPair(s, torso, Bone::LeftUpperArm,
                               [&](Node* r, Node* a, Node* b) { return std::min(reach(r, a), reach(r, b)); });
    if (!arms) {
        // One arm without its mirror, off the spine.
        const std::unordered_set<const Node*> spineWay(spine.begin(), spine.end());
        const auto one = bestSingle(s, torso, spineWay, 0.05f * s.height(), reach);
        const auto whole = one ? limbRoles(s, one->second, true) : std::nullopt;
        if (!whole)
            missing(Bone::LeftUpperArm);
        lacking(s, one->first, *whole, opposite(s, one->first, one->second, spineWay), left, LeftArm, RightArm);
    }
    const auto armA = limbRoles(s, arms->a, true);
    const auto armB = limbRoles(s, arms->b, true);
    if (!armA || !armB)
        lackingOfPair(s, *arms, armA, armB, left, LeftArm, RightArm);

    auto leftFirst = [&](const Limb& a, const Limb& b) {
        return QVector3D::dotProduct(s.pos(a.end) - s.pos(b.end), left) >= 0;
    };
    const bool legsLeft = leftFirst(*legA, *legB), armsLeft = leftFirst(*armA, *armB);

    HumanoidMap m{};
    at(m, Bone::Hips) = hips;
    mapSpine(m, spine, arms->root);
    assignLimb(m, legsLeft ? *legA : *legB, LeftLeg);
    assignLimb(m, legsLeft ? *legB : *legA, RightLeg);
    assignLimb(m, armsLeft ? *armA : *armB, LeftArm);
    assignLimb(m, armsLeft ? *armB : *armA, RightArm);
    return m;
}

} // namespace engine
