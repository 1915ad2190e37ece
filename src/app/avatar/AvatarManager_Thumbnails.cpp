// Head and full-body pictures of loaded avatars, rendered with the orthographic thumbnail camera.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"

#include <stdexcept>

namespace {
// Path from the body node down to the head joint, used for MetaAvatarRoot avatars; the other kind
// asks its Animator for the head bone.
const QString HeadPath = QStringLiteral("RootNode/Hips/Spine/Spine1/Spine2/Neck/Head");
constexpr QSize HeadSize(256, 256);
constexpr QSize FullBodySize(670, 1024);
// A head picture shows a person's whole head, hair and all, over the shoulders, for a scan and
// a selfie alike: 0.64 m high, centred a tenth of a metre above the head joint (about the chin).
constexpr float HeadOrthographicSize = 0.32f;
constexpr float HeadAboveJoint = 0.1f;

// Deriving from std::logic_error lets logCaptureFailure catch it as std::exception and write its
// text to the log.
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Must be given a non-null exception. One not derived from std::exception is not logged and leaves
// through the rethrow here, so it still reaches whoever awaits the capture.
void logCaptureFailure(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        AppLogger::LogError(QStringLiteral("Capture Avatar Thumbnail Failed: ") + QString::fromUtf8(x.what()), true);
    }
}
} // namespace

// The two pictures are taken one after the other, as they share one camera and one avatar. A
// capture that fails throws, so nothing is uploaded; of the finished pictures only the head is
// tested for null.
QCoro::Task<> AvatarManager::UpdateAvatarThumbnail(std::shared_ptr<VrcAvatarData> data)
{
    AvatarRoot* root = co_await LoadAvatar(data);
    const QImage head = co_await CaptureAvatarThumbnail(root, false);
    const QImage full = co_await CaptureAvatarThumbnail(root, true);
    if (!head.isNull())
        co_await app.UserData().UploadAvatarThumbnail(data, head, full);
}

QCoro::Task<> AvatarManager::UpdateMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> data)
{
    // The cast selects the LoadAvatar overload that yields a MetaAvatarRoot; the upload below
    // still gets the data under its own type.
    MetaAvatarRoot* root = co_await LoadAvatar(std::static_pointer_cast<IAvatarMetaData>(data));
    const QImage head = co_await CaptureAvatarThumbnail(root, false);
    const QImage full = co_await CaptureAvatarThumbnail(root, true);
    if (!head.isNull())
        co_await app.UserData().UploadMetaAvatarThumbnail(data, head, full);
}

QCoro::Task<QImage> AvatarManager::CaptureAvatarThumbnail(AvatarRoot* avatarRoot, bool fullBody)
{
    std::exception_ptr failure;
    try {
        if (!avatarRoot || !avatarRoot->avatar || !avatarRoot->avatarData)
            throw InvalidOperation("Invalid avatarRoot");
        // The parent, the root and the avatar are switched on together, then a frame passes before
        // anything is posed or measured. They stay on after the capture.
        m_AvatarCacheParent->setActive(true);
        avatarRoot->node().setActive(true);
        avatarRoot->avatar->setActive(true);
        co_await app.loop().nextFrame();
        const engine::Node& subject = avatarRoot->node();
        if (!fullBody) {
            // Without an Animator no pose is set and no head bone can be found, so the head
            // picture ends in the exception below.
            Animator* animator = avatarRoot->avatar->get<Animator>();
            if (animator)
                animator->setController(mAposeAnimationController);
            co_await app.loop().endOfFrame();
            engine::Node* head = animator ? animator->headBone() : nullptr;
            if (!head)
                throw InvalidOperation("Can't find avatar head");
            // Read only after endOfFrame, so the position comes after the controller was set. With
            // the joint at y = 1.50 the camera stands at 1.60 and sees from 1.28 to 1.92.
            const QVector3D at = head->worldPosition();
            co_return render(subject, {at.x(), at.y() + HeadAboveJoint, -1}, HeadSize.width(), HeadSize.height(),
                             HeadOrthographicSize);
        }
        const auto renderers = avatarRoot->avatar->getInChildren<engine::SkinnedMeshRenderer>(true);
        if (renderers.empty())
            throw InvalidOperation("Can't find avatar renderer");
        co_await app.loop().endOfFrame();
        // The first renderer alone sets the framing. Its vertical extent is half its height, as is
        // the orthographic size, so a centre at 0.9 with extent 0.9 shows exactly 0 to 1.8, with
        // no margin.
        const engine::Bounds b = renderers.front()->bounds();
        co_return render(subject, {b.center().x(), b.center().y(), -1}, FullBodySize.width(), FullBodySize.height(),
                         b.extents().y());
    } catch (...) {
        failure = std::current_exception();
    }
    logCaptureFailure(failure);
    std::rethrow_exception(failure);
}

// Differs from the AvatarRoot overload in turning the avatar, finding the head by path and framing
// the full body by the hair. A missing hair mesh fails only the full-body picture.
QCoro::Task<QImage> AvatarManager::CaptureAvatarThumbnail(MetaAvatarRoot* avatarRoot, bool fullBody)
{
    AppLogger::Log(QStringLiteral("CaptureAvatarThumbnail Meta"));
    std::exception_ptr failure;
    try {
        if (!avatarRoot || !avatarRoot->Body)
            throw InvalidOperation("Invalid avatarRoot");
        m_MetaAvatarCacheParent->setActive(true);
        engine::Node& root = avatarRoot->node();
        root.setActive(true);
        // Sets an absolute rotation rather than adding a half turn, so the head and full-body
        // captures in a row face the same way. It is not turned back afterwards.
        root.setWorldRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, -180));
        co_await app.loop().nextFrame();
        engine::Node& body = avatarRoot->Body->node();
        if (!fullBody) {
            Animator* animator = body.get<Animator>();
            if (animator)
                animator->setController(mAposeAnimationController);
            co_await app.loop().endOfFrame();
            engine::Node* head = body.find(HeadPath);
            if (!head)
                throw InvalidOperation("Can't find avatar head");
            const QVector3D at = head->worldPosition();
            co_return render(root, {at.x(), at.y() + HeadAboveJoint, -1}, HeadSize.width(), HeadSize.height(),
                             HeadOrthographicSize);
        }
        // This branch sets no controller itself; UpdateMetaAvatarThumbnail takes the head picture
        // first, and that capture sets it.
        engine::SkinnedMeshRenderer* bodyRenderer = avatarRoot->Body->SkinnedMeshRenderer();
        engine::SkinnedMeshRenderer* hairRenderer = avatarRoot->CurrentHairMesh;
        if (!bodyRenderer || !hairRenderer)
            throw InvalidOperation("Can't find avatar bodyRenderer or hairRenderer");
        co_await app.loop().endOfFrame();
        const engine::Bounds hair = hairRenderer->bounds();
        const float top = hair.center().y() + hair.extents().y();
        // The view reaches from 0.08 below y = 0 to 0.12 above the hair, which takes the feet to
        // be near y = 0. With the hair top at 1.80 the camera is at 0.92 with size 1.0, showing
        // -0.08 to 1.92. Only the horizontal centre comes from the body.
        co_return render(root, {bodyRenderer->bounds().center().x(), top * 0.5f + 0.02f, -1}, FullBodySize.width(),
                         FullBodySize.height(), (top + 0.2f) * 0.5f);
    } catch (...) {
        failure = std::current_exception();
    }
    logCaptureFailure(failure);
    std::rethrow_exception(failure);
}

// Runs without suspending, so two captures in progress cannot mix their settings on the shared
// camera.
QImage AvatarManager::render(const engine::Node& subject, QVector3D cameraPosition, int width, int height,
                             float orthographicSize)
{
    // Created at the first picture and kept for later ones. The context comes first because the
    // renderer is built on it.
    if (!m_Renderer) {
        m_Gpu = std::make_unique<engine::GpuContext>();
        m_Renderer = std::make_unique<engine::Renderer>(*m_Gpu);
    }
    // Made current before the render target is created and drawn to, on each call and not just the
    // first.
    m_Gpu->makeCurrent();
    engine::RenderTarget target(QSize(width, height));
    engine::Node& eye = m_ThumbnailCamera->node();
    eye.setActive(true);
    eye.setWorldPosition(cameraPosition);
    m_ThumbnailCamera->orthographicSize = orthographicSize;
    m_ThumbnailCamera->target = &target;
    // Only the avatar being photographed is drawn: earlier ones may stand on the same spot.
    m_Renderer->render(*m_ThumbnailCamera, subject, target);
    QImage picture = target.readBack().convertToFormat(QImage::Format_ARGB32);
    // The target is a local that ends with this call, so the camera must not keep its address. The
    // pixels have already been read back into picture.
    m_ThumbnailCamera->target = nullptr;
    eye.setActive(false);
    return picture;
}
