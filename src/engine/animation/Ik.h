#pragma once
// Two-bone inverse kinematics: an upper bone, a lower bone and an end (shoulder, elbow, hand or
// hip, knee, foot) turned so that the end reaches a goal, bending towards a hint (where the elbow
// or knee should point). Runs after the clip has posed the rig and changes only the two bones'
// rotations; bone lengths stay as they are, so an unreachable goal gets a straight limb aimed at it.
#include "engine/animation/Retarget.h"

#include <optional>

namespace engine {

struct IkGoal {
    QVector3D position;            ///< world space
    std::optional<QVector3D> hint; ///< world space; none keeps the current bend
    float weight = 1;              ///< 0 leaves the limb as posed, 1 reaches the goal
};

/// World-space turns that take the upper and then the lower bone to the solution.
struct TwoBoneTurn {
    QQuaternion upper, lower;
};

/// Solves the chain given by the world positions of its joints.
TwoBoneTurn solveTwoBone(QVector3D upper, QVector3D lower, QVector3D end, const IkGoal& goal);

/// Solves and turns the nodes; `end` must hang below `lower` and `lower` below `upper`.
void applyTwoBone(Node& upper, Node& lower, const Node& end, const IkGoal& goal);

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Turns the rig's arm or leg so that its hand or foot reaches the goal; nothing when the rig
/// lacks one of the limb's bones.
void applyLimbGoal(const Rig& rig, Limb limb, const IkGoal& goal);

} // namespace engine
