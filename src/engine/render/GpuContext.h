#pragma once
// The OpenGL context in which the engine draws off screen. It shares objects with Qt Quick's
// context (the application sets AA_ShareOpenGLContexts), so that a window shows our textures
// without a copy.
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>

class QQuickWindow;
class QThread;

namespace engine {

/// Destroys a context under the lock that `makeSharedContext` makes it under.
struct SharedContextDeleter {
    void operator()(QOpenGLContext* context) const;
};
using SharedContext = std::unique_ptr<QOpenGLContext, SharedContextDeleter>;

/// A context that shares objects with every other context of the application, made in the
/// default surface format. The software driver counts some of what all the contexts share
/// without a lock, as each context comes and goes: two contexts made or destroyed at once on
/// two threads left that count short, and the last context then freed it twice as the
/// application ended. So every context is made and destroyed under one lock, on any thread.
/// Throws std::runtime_error when no context can be made.
SharedContext makeSharedContext();

/// Has `window` draw with a context of `makeSharedContext` rather than one that Qt Quick would
/// make and destroy unseen. The scene graph uses it until the window's base class is gone, so
/// the context goes only with the window's QObject.
void drawWithSharedContext(QQuickWindow& window);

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
    SharedContext m_context;
};

/// Sets what the engine needs before the application object exists: shared contexts, a
/// default surface with depth, stencil and alpha, and windows drawn on the main thread.
void prepareApplicationForRendering();

} // namespace engine
