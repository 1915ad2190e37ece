/*
 * Bends a two-bone limb with the law of cosines and writes the result into scene nodes.
 * applyLimbGoal picks the three joints of a limb from the rig, applyTwoBone reads their world
 * positions and turns the nodes, and solveTwoBone between them works on plain positions and
 * touches no node.
 */
#include "engine/animation/Ik.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

QVector3D perpendicular(QVector3D v, QVector3D axis)
{
    // Holds only for an axis of unit length; a v along the axis gives zero.
    return v - axis * QVector3D::dotProduct(v, axis);
}

// Some direction at right angles to `axis`, for a chain that gives no bend of its own.
QVector3D anyPerpendicular(QVector3D axis)
{
    const QVector3D p = perpendicular(QVector3D(0, 0, 1), axis);
    return p.lengthSquared() > 1e-6f ? p.normalized() : perpendicular(QVector3D(1, 0, 0), axis).normalized();
}

} // namespace

TwoBoneTurn solveTwoBone(QVector3D a, QVector3D b, QVector3D c, const IkGoal& goal)
{
    const float upperLength = (b - a).length();
    const float lowerLength = (c - b).length();
    const QVector3D target = c + (goal.position - c) * std::clamp(goal.weight, 0.f, 1.f);
    QVector3D toTarget = target - a;
    // Without a usable direction or bone length, both turns stay identity and the pose is kept.
    if (upperLength < 1e-6f || lowerLength < 1e-6f || toTarget.lengthSquared() < 1e-12f)
        return {};
    const QVector3D axis = toTarget.normalized();
    // Keeps the triangle solvable: bones of 3 and 2 reach from just over 1 to just under 5.
    const float reach =
        std::clamp(toTarget.length(), std::abs(upperLength - lowerLength) + 1e-5f, upperLength + lowerLength - 1e-5f);

    // The bend lies in the plane of the axis and the hint (or the middle joint as it stands).
    QVector3D bend = perpendicular((goal.hint ? *goal.hint : b) - a, axis);
    bend = bend.lengthSquared() > 1e-10f ? bend.normalized() : anyPerpendicular(axis);

    // Angle at the upper joint: lengths 3 and 4 with reach 5 give cosA 0.6 and sinA 0.8, so the
    // middle lies 1.8 along the axis and 2.4 along the bend.
    const float cosA = std::clamp(
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach), -1.f, 1.f);
    const float sinA = std::sqrt(1 - cosA * cosA);
    const QVector3D middle = a + (axis * cosA + bend * sinA) * upperLength;
    const QVector3D end = a + axis * reach;

    TwoBoneTurn turn;
    turn.upper = QQuaternion::rotationTo((b - a).normalized(), (middle - a).normalized());
    // The lower turn starts from where the upper turn has already carried the lower bone.
    const QVector3D lowerNow = turn.upper.rotatedVector(c - b);
    turn.lower = QQuaternion::rotationTo(lowerNow.normalized(), (end - middle).normalized());
    return turn;
}

void applyTwoBone(Node& upper, Node& lower, const Node& end, const IkGoal& goal)
{
    const TwoBoneTurn turn = solveTwoBone(upper.worldPosition(), lower.worldPosition(), end.worldPosition(), goal);
    // Upper first: the lower world rotation read next must already include this turn.
    upper.setWorldRotation((turn.upper * upper.worldRotation()).normalized());
    lower.setWorldRotation((turn.lower * lower.worldRotation()).normalized());
}

void applyLimbGoal(const Rig& rig, Limb limb, const IkGoal& goal)
{
    static constexpr Bone chains[][3] = {{Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand},
                                         {Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand},
                                         {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot},
                                         {Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot}};
    const auto& chain = chains[int(limb)];
    // A rig without the whole limb (a prop-like character) keeps its pose.
    if (!rig.bone(chain[0]) || !rig.bone(chain[1]) || !rig.bone(chain[2]))
        return;
    applyTwoBone(*rig.bone(chain[0]), *rig.bone(chain[1]), *rig.bone(chain[2]), goal);
}

} // namespace engine
