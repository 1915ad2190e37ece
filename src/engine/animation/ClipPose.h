#pragma once
// Plays a clip on the nodes that it names, as the file made it: no humanoid mapping. For clips
// that belong to the model they came with (blend shape weights, props, a file's own motion).
#include "engine/scene/Node.h"

namespace engine {

/// Sets the named nodes below `root` (and `root` itself) and blend shape weights to the clip at `time`.
void applyClip(const ClipData& clip, float time, Node& root);

} // namespace engine
