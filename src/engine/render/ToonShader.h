#pragma once
// The toon program: two-tone lighting with a tinted shadow, a small highlight, brightness and
// contrast, posterising, alpha clipping, and an outline pass that pushes back faces out along
// their normals. The skinning program poses vertices on the GPU from a joint texture and writes
// them, in world space, to a buffer the toon program draws.
#include <QOpenGLShaderProgram>

#include <memory>

namespace engine {

/// The colour pass, or the ink of the outline pass.
enum class ToonPass { Colour, Ink };
/// `clip`: fragments whose alpha falls below the clip threshold are discarded.
std::unique_ptr<QOpenGLShaderProgram> makeToonProgram(bool es, ToonPass pass, bool clip);
/// Needs a current context. Writes position and normal, three floats each, a vertex.
std::unique_ptr<QOpenGLShaderProgram> makeSkinningProgram(bool es);

namespace attr {
enum : int { Position = 0, Normal = 1, Uv = 2, Joints = 3, Weights = 4 };
}

} // namespace engine
