#include "engine/render/RenderTarget.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace engine {

RenderTarget::RenderTarget(QSize size, int samples, QObject* parent) : QObject(parent), m_size(size), m_samples(samples)
{
    QOpenGLFramebufferObjectFormat ms;
    ms.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    ms.setSamples(samples);
    ms.setInternalTextureFormat(0x8058 /* GL_RGBA8 */);
    m_multisampled = std::make_unique<QOpenGLFramebufferObject>(size, ms);
    QOpenGLFramebufferObjectFormat plain;
    plain.setInternalTextureFormat(0x8058);
    m_resolved = std::make_unique<QOpenGLFramebufferObject>(size, plain);
}

RenderTarget::~RenderTarget() = default;

void RenderTarget::bindForDrawing()
{
    m_multisampled->bind();
    QOpenGLContext::currentContext()->functions()->glViewport(0, 0, m_size.width(), m_size.height());
}

void RenderTarget::resolve()
{
    QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), m_multisampled.get(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window's context reads the texture next; make sure our commands have reached it.
    QOpenGLContext::currentContext()->functions()->glFlush();
    emit changed();
}

QImage RenderTarget::readBack()
{
    QImage image(m_size, QImage::Format_RGBA8888_Premultiplied);
    m_resolved->bind();
    auto* gl = QOpenGLContext::currentContext()->functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, m_size.width(), m_size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    m_resolved->release();
    // Rows arrive top first because the projection flips Y; only the alpha needs undoing.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace engine
