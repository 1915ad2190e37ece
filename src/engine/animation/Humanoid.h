#pragma once
// Humanoid roles and the mapping of a skeleton's bones to them by general naming rules: the
// conventions of common tools ("mixamorig:LeftUpLeg", "upper_arm.L", "Bip01 L Thigh",
// "ShoulderLeft", "thigh_l") and, where names say nothing, the shape of the tree.
#include "engine/scene/Node.h"

#include <array>

namespace engine {

enum class Bone : int {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    Count
};
constexpr int BoneCount = int(Bone::Count);

using HumanoidMap = std::array<Node*, BoneCount>;

/// Maps the bones below `root`. Hips, both legs' upper and lower bones and feet, the arms and
/// the head must be found; otherwise it throws std::runtime_error naming what is missing.
HumanoidMap mapHumanoid(const Node& root);

const char* boneName(Bone b);

} // namespace engine
