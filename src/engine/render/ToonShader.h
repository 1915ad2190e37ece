#pragma once
// The toon program: GPU skinning from a joint texture, two-tone lighting with a tinted shadow,
// a small highlight, brightness and contrast, posterising, alpha clipping, and an outline pass
// that pushes back faces out along their normals.
#include <QOpenGLShaderProgram>

#include <memory>

namespace engine {

std::unique_ptr<QOpenGLShaderProgram> makeToonProgram(bool es);

namespace attr {
enum : int { Position = 0, Normal = 1, Uv = 2, Joints = 3, Weights = 4 };
}

} // namespace engine
