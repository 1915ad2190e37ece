#pragma once
// Checks an imported model before anything uses it: every index in range, every number finite,
// parents before children, sizes that agree, and limits on what one avatar may hold. It also
// normalises skin weights, since files sum them loosely.
#include "engine/import/ModelCodec.h"

namespace engine {

struct ModelLimits {
    std::size_t maxVertices = 1'000'000;  ///< a mesh
    std::size_t maxTriangles = 2'000'000; ///< a mesh
    std::size_t maxNodes = 20'000;
    std::size_t maxBlendShapes = 512; ///< a mesh
    std::size_t maxKeys = 2'000'000;  ///< a clip, all tracks together

    bool operator==(const ModelLimits&) const = default;
};

/// Throws ImportError naming the first fault found.
void validateModel(ModelData& model, const ModelLimits& limits = {});

} // namespace engine
