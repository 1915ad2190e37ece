#include "engine/render/LiveStage.h"

#include "engine/loop/FrameLoop.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SkinnedMeshRenderer.h"

namespace engine {

namespace {
// Whether a frame of `subject` would draw anything, as the renderer chooses what to draw.
bool drawsAnything(const Node& subject)
{
    for (const auto* r : subject.getInChildren<SkinnedMeshRenderer>(false))
        if (r->mesh())
            return true;
    return false;
}
} // namespace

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
    // An empty stage over a see-through background looks the same undrawn. Its first frame
    // (the context, the target and the first programs, a tenth of a second on a software
    // renderer) waits for the first figure, so that it does not hold up the screen that opens
    // with the stage, such as home while its avatar loads.
    if (!m_target && m_camera->clearColor.w() == 0 && !drawsAnything(*m_subject))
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
