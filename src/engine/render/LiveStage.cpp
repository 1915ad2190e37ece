#include "engine/render/LiveStage.h"

#include "engine/loop/FrameLoop.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureUploads.h"
#include "engine/scene/Camera.h"

#include <QThread>

#include <chrono>

namespace engine {
namespace {
/// A skinned, textured triangle twice, cut out and opaque, each with its outline: the kinds of
/// drawing a figure needs. The software driver compiles a shader for each kind at its first
/// drawing, some tens of milliseconds each, which the first frame with a figure waited for.
void drawEveryKind(Renderer& renderer, RenderTarget&& target, const TexturePtr& picture, QVector4D clearColour)
{
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}};
    mesh->normals.assign(3, QVector3D(0, 0, 1));
    mesh->uvs = {{0, 0}, {1, 0}, {0.5f, 1}};
    mesh->indices = {0, 1, 2, 0, 1, 2};
    mesh->subMeshes = {{0, 3, 0}, {3, 3, 1}};
    mesh->jointNames = {QStringLiteral("root")};
    mesh->inverseBindMatrices = {QMatrix4x4()};
    mesh->joints.assign(3, {0, 0, 0, 0});
    mesh->weights.assign(3, {1, 0, 0, 0});
    std::vector<MaterialPtr> materials;
    for (const auto surface : {Material::Surface::Cutout, Material::Surface::Opaque}) {
        auto material = std::make_shared<Material>();
        material->set(prop::Texture, picture);
        material->set(prop::Surface, int(surface));
        materials.push_back(std::move(material));
    }
    Node scene;
    Node& figure = scene.addChild(QStringLiteral("root"));
    figure.add<SkinnedMeshRenderer>(mesh, std::move(materials)).bindBones(scene);
    Node& eye = scene.addChild(QStringLiteral("eye"));
    eye.setLocalPosition({0, 0, 3});
    Camera& camera = eye.add<Camera>();
    camera.clearColor = clearColour;
    renderer.render(camera, scene, target);
}
} // namespace

LiveStage::LiveStage(QObject* parent) : QObject(parent) {}

LiveStage::~LiveStage()
{
    setShown(false);
    if (m_prepared.valid()) {
        try {
            makeRenderer();
        } catch (const std::exception&) {
            // A context that could not be made leaves nothing to free.
        }
    }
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
    sendSizing();
}

void LiveStage::setShownIn(const QObject* view, bool shown)
{
    if (shown)
        m_views.insert(view);
    else
        m_views.remove(view);
    setShown(!m_views.isEmpty());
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

void LiveStage::prepare()
{
    if (m_gpu || m_prepared.valid())
        return;
    m_preparedSurface = GpuContext::makeSurface();
    // Its picture goes to the GPU from here, the GUI thread, where the uploads can begin.
    QImage white(2, 2, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    auto picture = std::make_shared<Texture>(std::move(white));
    uploadAhead(picture);
    std::promise<Sizing> sizing;
    m_prepared = std::async(std::launch::async, &LiveStage::prepareOn, m_preparedSurface, QThread::currentThread(),
                            sizing.get_future(), std::move(picture));
    m_sizing = std::move(sizing);
    sendSizing();
}

void LiveStage::adopt(LiveStage& other)
{
    if (m_gpu || m_prepared.valid())
        return;
    m_gpu = std::move(other.m_gpu);
    m_renderer = std::move(other.m_renderer);
    m_target = std::move(other.m_target);
    m_prepared = std::move(other.m_prepared);
    m_preparedSurface = std::move(other.m_preparedSurface);
    m_sizing = std::move(other.m_sizing);
    other.m_sizing.reset();
    sendSizing();
}

void LiveStage::sendSizing()
{
    if (!m_sizing || m_viewSize.isEmpty())
        return;
    m_sizing->set_value({m_viewSize, m_camera ? m_camera->clearColor : QVector4D()});
    m_sizing.reset();
}

LiveStage::Prepared LiveStage::prepareOn(std::shared_ptr<QOffscreenSurface> surface, QThread* owner,
                                         std::future<Sizing> sizing, TexturePtr picture)
{
    Prepared made;
    made.gpu = std::make_unique<GpuContext>(std::move(surface));
    made.renderer = std::make_unique<Renderer>(*made.gpu);
    // The first frame of a context costs the most: the driver compiles every kind of drawing
    // and what resolving samples needs. Each kind is drawn once, on a small target, while the
    // stage may not know its size yet.
    drawEveryKind(*made.renderer, RenderTarget(QSize(16, 16)), picture, QVector4D());
    // The first frame of a target clears and resolves the whole picture: an empty frame does
    // that in the target that the stage draws with from now on, once the stage has a size.
    const Sizing sized = sizing.get();
    if (!sized.size.isEmpty()) {
        made.target = std::make_unique<RenderTarget>(sized.size);
        Node empty;
        Camera& eye = empty.addChild(QStringLiteral("eye")).add<Camera>();
        eye.clearColor = sized.clearColour;
        made.renderer->render(eye, empty, *made.target);
        made.target->moveToThread(owner);
    }
    made.renderer->handTo(owner);
    return made;
}

void LiveStage::makeRenderer()
{
    if (!m_prepared.valid()) {
        m_gpu = std::make_unique<GpuContext>();
        m_renderer = std::make_unique<Renderer>(*m_gpu);
        return;
    }
    // A stage that never learnt its size takes its context without a target.
    if (m_sizing) {
        m_sizing->set_value({});
        m_sizing.reset();
    }
    Prepared made = m_prepared.get();
    m_preparedSurface.reset(); // the context holds it now
    m_gpu = std::move(made.gpu);
    m_renderer = std::move(made.renderer);
    m_target = std::move(made.target);
}

void LiveStage::draw()
{
    if (!m_subject || !m_camera || m_viewSize.isEmpty())
        return;
    // Until the preparation is done the stage shows nothing, as before its first frame, and
    // the loop goes on meanwhile: the screen that opens with the stage is drawn sooner.
    if (m_prepared.valid() && m_prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    emit drawing();
    if (!m_gpu)
        makeRenderer();
    m_gpu->makeCurrent();
    if (!m_target || m_target->size() != m_viewSize)
        m_target = std::make_unique<RenderTarget>(m_viewSize);
    m_renderer->render(*m_camera, *m_subject, *m_target);
    emit changed();
}

} // namespace engine
