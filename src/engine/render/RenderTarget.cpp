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

void RenderTarget::clear(const QVector4D& colour, const QRect& area)
{
    bindForDrawing();
    const QRect whole(QPoint(0, 0), m_size);
    // Clearing and resolving every sample of a large picture costs more than drawing a small
    // figure in it, so both keep to what changed while the background stays the same.
    m_region = m_clearColour == colour ? (m_drawn | area) & whole : whole;
    m_drawn = area & whole;
    m_clearColour = colour;
    auto* gl = QOpenGLContext::currentContext()->functions();
    gl->glEnable(GL_SCISSOR_TEST);
    gl->glScissor(m_region.x(), m_region.y(), m_region.width(), m_region.height());
    gl->glClearColor(colour.x(), colour.y(), colour.z(), colour.w());
    gl->glClearDepthf(1);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::resolve()
{
    const QRect region = m_region.isNull() ? QRect(QPoint(0, 0), m_size) : m_region;
    QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), region, m_multisampled.get(), region,
                                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
    auto* gl = QOpenGLContext::currentContext()->functions();
    gl->glDisable(GL_SCISSOR_TEST);
    m_region = {};
    // The window's context reads the texture next; make sure our commands have reached it.
    gl->glFlush();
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

QRect RenderTarget::shownArea() const
{
    const bool clearBackground = m_clearColour && m_clearColour->w() == 0;
    return clearBackground ? m_drawn : QRect(QPoint(0, 0), m_size);
}

} // namespace engine
