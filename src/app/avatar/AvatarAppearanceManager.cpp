#include "app/avatar/AvatarAppearanceManager.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarParts.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "engine/animation/Retarget.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Tween.h"
#include "engine/scene/Camera.h"

namespace {
const QString HeadPath = QStringLiteral("Body/RootNode/Hips/Spine/Spine1/Spine2/Neck/Head");
const QString CrownName = QStringLiteral("HeadTop_End");
/// The head the framings' distances are made for, from the head bone up to the crown: a rig
/// whose head bone sits at the top of the neck. Ours sits at the chin of a larger head, so the
/// close-up measures its distances in heads.
constexpr float FramedHeadHeight = 0.2f;
/// How much further back than those distances the close-up stands: our heads are wide, and a
/// person's shoulders and a bob's sides reach further out beside them, so that in the editor's
/// upright view they would meet its edges.
constexpr float CloseUpRoom = 1.3f;
constexpr float FieldOfView = 35;
constexpr float TiltDegrees = 6;
constexpr double MoveSeconds = 0.3;
/// The motion whose first pose the dressed avatar stands in: relaxed, a hand on the hip and the
/// other arm loose, its weight on one leg, instead of the A-pose that bodies are modelled in.
const QString AtEaseMotion = QStringLiteral("at_ease");

QCoro::Task<std::shared_ptr<const engine::HumanoidMotion>> atEase()
{
    AnimationData motion;
    motion.bundleId = AtEaseMotion;
    try {
        co_return co_await motion.LoadAnimation();
    } catch (const std::exception& e) {
        AppLogger::LogWarning(
            QStringLiteral("the avatar keeps its modelled pose: %1").arg(QString::fromUtf8(e.what())));
        co_return std::shared_ptr<const engine::HumanoidMotion>();
    }
}

void standAtEase(engine::Node& avatar, const engine::HumanoidMotion& motion)
{
    try {
        engine::Rig::of(avatar).apply(motion.sample(0));
    } catch (const std::exception& e) {
        AppLogger::LogWarning(
            QStringLiteral("the avatar keeps its modelled pose: %1").arg(QString::fromUtf8(e.what())));
    }
}
} // namespace

AvatarAppearanceManager::AvatarAppearanceManager(QuibixApp& app) : AbstractAppManager(app)
{
    mParent = app.FindChild(QStringLiteral("ARMeta"));
    mCharacterParent = app.FindChild(QStringLiteral("ARMeta/MetaAvatarCache"));
}

AvatarAppearanceManager::~AvatarAppearanceManager()
{
    *m_Alive = false;
}

void AvatarAppearanceManager::setEnableStickerPreview(bool value)
{
    mParent->setActive(value);
    if (!value)
        return;
    if (!addedCamera) {
        engine::Node& eye = mParent->addChild(QStringLiteral("AppearanceCamera"));
        eye.setLocalPosition({0, 0, 0});
        // The engine's camera looks down -Z: it is turned to look along +Z at the avatar, which
        // faces it, and tilted down a little.
        eye.setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180) *
                             QQuaternion::fromAxisAndAngle(1, 0, 0, -TiltDegrees));
        addedCamera = &eye.add<engine::Camera>();
        addedCamera->fieldOfView = FieldOfView;
    }
    if (!mCharacterParent->children().empty()) {
        engine::Node& staged = *mCharacterParent->children().front();
        staged.setActive(true);
        if (engine::Node* head = staged.find(HeadPath)) {
            headPosition = head->worldPosition();
            const engine::Node* crown = head->find(CrownName);
            headHeight = crown ? (crown->worldPosition() - headPosition).length() : FramedHeadHeight;
        }
    }
}

QCoro::Task<> AvatarAppearanceManager::ChangeAppearanceAvatar(std::shared_ptr<MetaAvatarData> data)
{
    ClearAppearanceAvatar();
    ModelRef model = co_await data->LoadModel(true);
    if (!model.owned) {
        AppLogger::LogError(QStringLiteral("ChangeMainMenuAvatar load model is null"), false);
        co_return;
    }
    const std::shared_ptr<const engine::HumanoidMotion> pose = co_await atEase();
    // Another avatar staged meanwhile gives way to this one, the last asked for.
    ClearAppearanceAvatar();
    model.owned->setActive(false);
    engine::Node& staged = mCharacterParent->addChild(std::move(model.owned));
    staged.setLocalPosition({0, 0, 0});
    staged.setWorldRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180));
    if (pose)
        standAtEase(staged, *pose);
    staged.setActive(true);
    mMetaAvatarRoot = staged.get<MetaAvatarRoot>();
}

void AvatarAppearanceManager::ClearAppearanceAvatar()
{
    if (mMetaAvatarRoot)
        mMetaAvatarRoot->node().detach();
    mMetaAvatarRoot = nullptr;
}

void AvatarAppearanceManager::SetAvatarRotation(float f)
{
    mCharacterParent->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, f));
}

void AvatarAppearanceManager::ShowMetaAllBody()
{
    moveCamera({0, headPosition.y() - 0.29f, headPosition.z() - 3.41f});
}

void AvatarAppearanceManager::ShowMetaUpperBody()
{
    const float heads = headHeight / FramedHeadHeight;
    moveCamera({0, headPosition.y() + 0.13f * heads, headPosition.z() - 0.75f * heads * CloseUpRoom});
}

void AvatarAppearanceManager::moveCamera(QVector3D to)
{
    if (!addedCamera)
        return;
    engine::Node* eye = &addedCamera->node();
    const QVector3D from = eye->local().translation;
    // Each request moves on its own: a new one does not stop the one before.
    auto token = std::make_shared<int>(0);
    const std::shared_ptr<bool> alive = m_Alive;
    app.loop().tweens().run(token.get(), MoveSeconds, [eye, from, to, token, alive](double t) {
        if (*alive)
            eye->setLocalPosition(from + (to - from) * float(t));
    });
}
