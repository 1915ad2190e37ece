#pragma once
// Turns a file that Assimp read into our model types. Runs only inside the import helper.
#include "engine/import/ModelData.h"

struct aiScene;

namespace engine::helper {

ModelData convertScene(const aiScene& scene);

} // namespace engine::helper
