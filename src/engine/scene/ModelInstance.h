#pragma once
// Makes scene nodes from an imported model: one node a model node, a SkinnedMeshRenderer on each
// node with a mesh, its bones bound by name within the new tree, one toon material a material.
#include "engine/scene/SkinnedMeshRenderer.h"

namespace engine {

/// The material that an imported material becomes: colour, surface and sides carried over, with
/// `texture`, its decoded picture, when it has one.
MaterialPtr toonMaterialFor(const MaterialData& m, TexturePtr texture);

std::unique_ptr<Node> instantiate(const Model& model);

} // namespace engine
