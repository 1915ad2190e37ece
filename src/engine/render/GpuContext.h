#pragma once
// The OpenGL context in which the engine draws off screen. It shares objects with Qt Quick's
// context (the application sets AA_ShareOpenGLContexts), so that a window shows our textures
// without a copy.
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>

class QThread;

namespace engine {

class GpuContext {
public:
    /// Throws std::runtime_error when no OpenGL context can be made.
    GpuContext();
    /// For a context made on another thread than the GUI thread, which alone may make the
    /// surface (`makeSurface`). The surface is shared so that the GUI thread can keep it, and
    /// free it there, whatever happens on the other.
    explicit GpuContext(std::shared_ptr<QOffscreenSurface> surface);
    ~GpuContext();
    static std::shared_ptr<QOffscreenSurface> makeSurface();
    void makeCurrent();
    /// Gives the context up on this thread for `thread`, where it is made current next.
    void handTo(QThread* thread);
    QOpenGLContext& context() { return *m_context; }
    bool isES() const { return m_context->isOpenGLES(); }

private:
    std::shared_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

/// Sets what the engine needs before the application object exists: shared contexts, a
/// default surface with depth, stencil and alpha, and windows drawn on the main thread.
void prepareApplicationForRendering();

} // namespace engine
