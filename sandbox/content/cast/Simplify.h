#pragma once
// Thins a shell's mesh where the surface is flat: a regular grid spends as many triangles on a
// forearm as on a nose. Edges collapse cheapest first by their quadric error, each onto the shell,
// and only while the triangles around stay close to the shell, face the way it does, shade as it
// does and keep their edges within the length asked for at that point.
#include "Mesher.h"

#include <functional>

namespace cast {

struct SimplifyLimits {
    float tolerance = 0;              ///< how far a triangle may stand off the shell anywhere
    float normalCosine = 1;           ///< how far the normal shading interpolates may turn from the shell's
    std::function<float(V3)> maxEdge; ///< the longest edge allowed around a point
};

Mesh simplify(const Shell& shell, const Mesh& mesh, const SimplifyLimits& limits);

} // namespace cast
