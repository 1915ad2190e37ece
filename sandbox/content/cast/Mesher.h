#pragma once
// Turns a shell into triangles: surface nets over a regular grid, vertices then pulled onto the
// surface and given the field's gradient as their normal, so that curved parts stay smooth.
#include "Shape.h"

#include <cstdint>

namespace cast {

struct Mesh {
    std::vector<V3> positions, normals;
    std::vector<std::uint32_t> indices; ///< triangles, counter-clockwise seen from outside
};

Mesh meshShell(const Shell& shell, float cell);

/// The point of the shell's surface nearest to `p`, found along the field's gradient.
V3 project(const Shell& shell, V3 p);

} // namespace cast
