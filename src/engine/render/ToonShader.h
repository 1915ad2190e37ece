#pragma once
// The toon program: two-tone lighting with a tinted shadow (warmer on the face, by each vertex's
// face weight), a small highlight off the face, brightness and contrast, posterising, alpha
// clipping, and an outline pass that pushes back faces out along their normals.
#include <QOpenGLShaderProgram>

#include <memory>

namespace engine {

/// The colour pass, or the ink of the outline pass.
enum class ToonPass { Colour, Ink };
/// `clip`: fragments whose alpha falls below the clip threshold are discarded.
std::unique_ptr<QOpenGLShaderProgram> makeToonProgram(bool es, ToonPass pass, bool clip);

namespace attr {
enum : int { Position = 0, Normal = 1, Uv = 2, Face = 3 };
}

} // namespace engine
