#include "engine/render/GpuContext.h"

#include <QCoreApplication>
#include <QQuickGraphicsDevice>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QThread>

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {
std::mutex& contextLifetimes()
{
    static std::mutex lock;
    return lock;
}
} // namespace

void SharedContextDeleter::operator()(QOpenGLContext* context) const
{
    const std::lock_guard guard(contextLifetimes());
    delete context;
}

SharedContext makeSharedContext()
{
    SharedContext context(new QOpenGLContext);
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (QOpenGLContext* shared = QOpenGLContext::globalShareContext())
        context->setShareContext(shared);
    const std::lock_guard guard(contextLifetimes());
    if (!context->create())
        throw std::runtime_error("cannot create an OpenGL context");
    return context;
}

void drawWithSharedContext(QQuickWindow& window)
{
    QOpenGLContext* context = makeSharedContext().release();
    window.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context));
    QObject::connect(&window, &QObject::destroyed, [context] { SharedContextDeleter()(context); });
}

GpuContext::GpuContext() : GpuContext(makeSurface()) {}

GpuContext::GpuContext(std::shared_ptr<QOffscreenSurface> surface)
    : m_surface(std::move(surface)), m_context(makeSharedContext())
{
    makeCurrent();
}

GpuContext::~GpuContext() = default;

std::shared_ptr<QOffscreenSurface> GpuContext::makeSurface()
{
    auto surface = std::make_shared<QOffscreenSurface>();
    surface->setFormat(QSurfaceFormat::defaultFormat());
    surface->create();
    return surface;
}

void GpuContext::makeCurrent()
{
    if (!m_context->makeCurrent(m_surface.get()))
        throw std::runtime_error("cannot make the OpenGL context current");
}

void GpuContext::handTo(QThread* thread)
{
    m_context->doneCurrent();
    m_context->moveToThread(thread);
}

void prepareApplicationForRendering()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // We draw on the main thread into textures that the windows show. Qt Quick's threaded
    // render loop samples them on a thread of its own while we draw into them again, with
    // nothing to order the two; under load the software GL driver crashed in that thread's
    // frame. The basic loop draws the windows on the main thread as well.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setAlphaBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

} // namespace engine
