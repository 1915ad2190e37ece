#pragma once
// Humanoid roles and the mapping of a skeleton's bones to them by the skeleton's shape, whatever
// its bones are called: the hips are where the two mirrored chains that reach farthest down (the
// legs) hang, the spine runs up from them to the head, the arms are the mirrored pair that
// branches off it, and along each limb the two longest segments in a row are its upper and lower
// bones, with the hand or foot at their end. Sides come from where the limbs lie across the way the
// figure faces. Names, in whatever language, only settle what the shape leaves even.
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

/// Maps the bones below `root`: the joints that its skins move, where the skins were bound to them
/// (never a mesh, control or helper node), or, in a file without a skin, every node that draws
/// nothing and is not named as a control ("LeftFootIK", "foot_ctrl.L"), where it stands now, which
/// must be its rest. Hips, both legs' upper and lower bones and feet, the arms and the head must be
/// found; otherwise it throws std::runtime_error naming the first role that has no joint, of the
/// side that lacks it ("no humanoid bone found for RightFoot").
HumanoidMap mapHumanoid(const Node& root);

const char* boneName(Bone b);

} // namespace engine
