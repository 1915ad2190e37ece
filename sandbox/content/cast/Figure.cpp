/*
 * Builds the rest skeleton from a set of proportions and answers questions about it. The
 * constructor places the hips, chest and head frames first and hangs the joints on them, then
 * makes both sides in one loop where s is 1 for left and -1 for right. `side` turns a left joint
 * into its right twin, so `limb` and the constructor name just left joints. The numeric order of
 * `Joint` matters to both `side` and `parentOf`.
 */
#include "FigureParts.h"

namespace cast {
namespace figure {

// Takes a left joint only. Arms and legs are separate blocks in the enum, each in the same order
// on both sides: LeftHand is 10, and 10 + 11 - 7 = 14 is RightHand.
Joint side(Joint left, float s)
{
    if (s > 0)
        return left;
    if (left >= Joint::LeftUpLeg)
        return Joint(int(left) + int(Joint::RightUpLeg) - int(Joint::LeftUpLeg));
    return Joint(int(left) + int(Joint::RightShoulder) - int(Joint::LeftShoulder));
}

Limb limb(const Figure& f, float s)
{
    Limb l;
    l.shoulder = f.at(side(Joint::LeftArm, s));
    l.elbow = f.at(side(Joint::LeftForeArm, s));
    l.wrist = f.at(side(Joint::LeftHand, s));
    const V3 along = normalized(l.wrist - l.elbow);
    // The second direction is at right angles to the arm's 45-degree rest line, pointing down and
    // towards the body.
    l.hand = aim(l.wrist, along, normalized(V3{-s * 0.707f, -0.707f, 0}));
    l.hip = f.at(side(Joint::LeftUpLeg, s));
    l.knee = f.at(side(Joint::LeftLeg, s));
    l.ankle = f.at(side(Joint::LeftFoot, s));
    return l;
}

V3 torsoScaled(const Proportions& p, V3 v)
{
    // Depth follows the width factor, so a wider torso also gets deeper in proportion.
    return {v.x * p.torsoWidth, v.y * p.torsoHeight, v.z * p.torsoWidth};
}

} // namespace figure

using namespace figure;

int parentOf(Joint j)
{
    switch (j) {
    case Joint::Hips:
        return -1;
    case Joint::Spine:
        return int(Joint::Hips);
    case Joint::Spine1:
        return int(Joint::Spine);
    case Joint::Spine2:
        return int(Joint::Spine1);
    case Joint::Neck:
        return int(Joint::Spine2);
    case Joint::Head:
        return int(Joint::Neck);
    case Joint::HeadTop:
        return int(Joint::Head);
    case Joint::LeftShoulder:
    case Joint::RightShoulder:
        return int(Joint::Spine2);
    case Joint::LeftUpLeg:
    case Joint::RightUpLeg:
        return int(Joint::Hips);
    default:
        // Within an arm or a leg each joint directly follows its parent in the enum, so a joint
        // added there must keep that order.
        return int(j) - 1;
    }
}

// Values go by position, in the order the fields are declared; inserting a field shifts all that
// follow.
Proportions Proportions::toy()
{
    return {1.40f, 0.22f, 0.30f, 0.48f, 1, 1, 0.34f, 0.28f, 0.45f, 0.42f, 0.58f, 0.56f, 0.18f, 0.23f, 1, 1, 1};
}

Proportions Proportions::person()
{
    // About six heads tall: a longer trunk and limbs under the same head.
    return {2.89f, 0.50f, 0.55f, 0.80f, 1.5f,  1.65f, 0.34f * 1.5f, 0.28f * 1.65f, 0.98f,
            0.90f, 1.30f, 1.25f, 0.27f, 0.30f, 1.55f, 1.35f,        1.35f};
}

Figure::Figure(const Proportions& p) : size(p)
{
    hips = Frame{{0, p.hipY, 0}};
    chest = Frame{{0, p.hipY + p.spineUp + p.chestUp, 0}};
    // The head's frame sits 0.52 above its pivot whatever the proportions. For the toy the chest
    // is at 1.92, the pivot at 2.40 and this frame at 2.92.
    head = Frame{chest.o + V3{0, p.headPivotUp + 0.52f, 0.03f}};
    auto set = [&](Joint j, V3 v) { joints[std::size_t(j)] = v; };
    set(Joint::Hips, hips.o);
    set(Joint::Spine, hips.o + V3{0, p.spineUp, 0});
    set(Joint::Spine1, hips.o + V3{0, p.spineUp + p.chestUp * 0.5f, 0});
    set(Joint::Spine2, chest.o);
    set(Joint::Neck, chest.o + V3{0, p.shoulderY + 0.04f, 0});
    set(Joint::Head, chest.o + V3{0, p.headPivotUp, 0});
    set(Joint::HeadTop, head.o + V3{0, 0.55f, 0});
    for (float s : {1.f, -1.f}) {
        const V3 shoulder = chest(V3{s * p.shoulderX, p.shoulderY, 0});
        // Unit length, so the arm lengths hold along the slope: the toy's elbow lies 0.45 * 0.707,
        // about 0.32, out from and below the shoulder.
        const V3 down = normalized(V3{s, -1, 0});
        set(side(Joint::LeftShoulder, s), chest(V3{s * 0.08f * p.torsoWidth, p.shoulderY, 0}));
        set(side(Joint::LeftArm, s), shoulder);
        set(side(Joint::LeftForeArm, s), shoulder + down * p.upperArm);
        set(side(Joint::LeftHand, s), shoulder + down * (p.upperArm + p.foreArm));
        const V3 hip = hips(V3{s * p.hipX, -0.04f, 0});
        set(side(Joint::LeftUpLeg, s), hip);
        set(side(Joint::LeftLeg, s), hip + V3{0, -p.upperLeg, 0.012f});
        set(side(Joint::LeftFoot, s), {hip.x, p.ankleY, 0});
        set(side(Joint::LeftToe, s), {hip.x, p.ankleY * 0.35f, 0.22f * p.foot});
    }
}

V3 faceLean(const Frame& head)
{
    // The light stands up, in front and to the figure's right.
    return head.Z * 0.6f + normalized(V3{-0.5f, 0.62f, 0.72f}) * 0.35f;
}

} // namespace cast
