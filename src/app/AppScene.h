#pragma once
// The controller's scene: the holders and cameras that the managers look up by path.
#include "engine/scene/Node.h"

#include <memory>

/// The scene object of the controller with its standing places and cameras.
std::unique_ptr<engine::Node> buildAppScene();
