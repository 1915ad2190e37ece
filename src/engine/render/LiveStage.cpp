#include "engine/render/LiveStage.h"

#include "engine/loop/FrameLoop.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"

namespace engine {

LiveStage::LiveStage(QObject* parent) : QObject(parent) {}

LiveStage::~LiveStage()
{
    setShown(false);
    // GL objects go while their context is current.
    if (m_gpu) {
        m_gpu->makeCurrent();
        m_target.reset();
        m_renderer.reset();
    }
}

void LiveStage::setSubject(const Node* subject, const Camera* camera)
{
    m_subject = subject;
    m_camera = camera;
}

void LiveStage::setViewSize(QSize pixels)
{
    m_viewSize = pixels;
}

void LiveStage::setShown(bool shown)
{
    if (shown == m_shown || !FrameLoop::hasCurrent())
        return;
    m_shown = shown;
    if (shown) {
        m_update = FrameLoop::current().addUpdate([this] { draw(); });
    } else {
        FrameLoop::current().removeHandler(m_update);
        m_update = -1;
    }
}

QImage LiveStage::picture()
{
    if (!m_target)
        return {};
    m_gpu->makeCurrent();
    return m_target->readBack();
}

void LiveStage::draw()
{
    if (!m_subject || !m_camera || m_viewSize.isEmpty())
        return;
    if (!m_gpu) {
        m_gpu = std::make_unique<GpuContext>();
        m_renderer = std::make_unique<Renderer>(*m_gpu);
    }
    m_gpu->makeCurrent();
    if (!m_target || m_target->size() != m_viewSize)
        m_target = std::make_unique<RenderTarget>(m_viewSize);
    m_renderer->render(*m_camera, *m_subject, *m_target);
    emit changed();
}

} // namespace engine
