#pragma once
// What a bone's name says about its role, its side and whether it is a joint at all. Names only
// break the ties that the shape of the skeleton leaves.
#include "engine/animation/Humanoid.h"

#include <QString>

namespace engine::humanoid {

enum class Side { None, Left, Right };

/// Lower-case words that name the side, in the conventions and languages that rigs come in.
Side sideOfName(const QString& name);

/// Whether a name holds a word for a role (a leg, an arm, the spine), in some common languages.
bool namesRole(const QString& name, Bone role);

/// Whether a name marks the end of a chain, as exporters add one ("HeadTop_End", "Bip01 HeadNub").
bool namesEnd(const QString& name);

/// Whether a name marks a control, IK or helper node, which a rig without a skin carries among
/// its joints and which only its name tells from one: a word of it ("LeftFootIK", "foot_ctrl.L").
bool namesControl(const QString& name);

} // namespace engine::humanoid
