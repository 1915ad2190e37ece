#pragma once
// The OpenGL context in which the engine draws off screen. It shares objects with Qt Quick's
// context (the application sets AA_ShareOpenGLContexts), so that a window shows our textures
// without a copy.
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>

namespace engine {

class GpuContext {
public:
    /// Throws std::runtime_error when no OpenGL context can be made.
    GpuContext();
    ~GpuContext();
    void makeCurrent();
    QOpenGLContext& context() { return *m_context; }
    bool isES() const { return m_context->isOpenGLES(); }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

/// Sets what the engine needs before the application object exists: shared contexts, a
/// default surface with depth, stencil and alpha, and windows drawn on the main thread.
void prepareApplicationForRendering();

} // namespace engine
