#pragma once
// Motions written as key poses: a JSON file names, at each key time, the turn of some joints
// (Euler degrees about X, then Y, then Z, in the joint's own frame, which in the rest pose is
// the body's: X to the figure's left, Y up, Z forward) and the hips' offset in head heights.
// Joints that a key leaves out stand as in `base`. Keys are joined by smooth curves.
#include "Asset.h"

#include <QString>

namespace cast {

struct MotionInfo {
    std::string name;
    bool loop = true;
    /// Seconds in: the moment its picture shows, where the motion is most plainly itself.
    float picture = 0;
};

/// Reads a key-pose file into a clip sampled at 30 a second; throws with the reason.
Clip readMotion(const QString& path, const RigNames& rig, const Figure& figure, MotionInfo& info);

} // namespace cast
