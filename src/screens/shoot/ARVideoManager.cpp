#include "screens/shoot/ARVideoManager.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/avatar/ModelImport.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/animation/Playback.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/pickers/UIAnimationPanel.h"
#include "screens/shoot/pickers/UIModelPanel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
void showTitleDialog(QuibixApp& app, const QString& title)
{
    UIDialog::DialogData dialog;
    dialog.title = title;
    app.OpenDialog(dialog);
}
} // namespace

ARVideoManager::ARVideoManager(QuibixApp& app)
    : AbstractAppManager(app), m_Parent(app.FindChild(QStringLiteral("ARVideo")))
{
    if (engine::Node* camera = app.FindChild(QStringLiteral("ARVideo/StageCamera"))) {
        m_MainCamera = camera->get<engine::Camera>();
        m_MainCameraHeight = camera->local().translation.y();
    }
    m_Stage.setSubject(m_Parent, m_MainCamera);
    m_ARTutorial.Init(&app);
    m_ARCameraImage.setVisible(false);
    // A member's avatars leave the stage with the member.
    m_LoginListener = app.userLoginStateUpdateEvent.add([this](bool signedIn) {
        if (signedIn)
            return;
        ++m_LoadTicket; // an avatar still loading is dropped when it arrives
        if (m_CurrentModelData && m_CurrentModelData->Type() == ModelType::Avatar)
            releaseModel();
    });
}

ARVideoManager::~ARVideoManager()
{
    app.loop().removeHandler(m_ARUpdate);
    app.userLoginStateUpdateEvent.remove(m_LoginListener);
    m_Stage.setSubject(nullptr, nullptr);
}

QCoro::Task<> ARVideoManager::OpenARVideo()
{
    // The sticker screens' pictures make room for the stage.
    FileManager::ReleaseTexutureRes(FileManager::ThumbnailType::Sticker);
    FileManager::ReleaseTexutureRes(FileManager::ThumbnailType::StickerOrder);
    co_await app.AppData().UpdateARVideoResource(false);
    bool enableAR = false;
    if (app.UserData().ARAvaiable() && app.UserData().PreviousMode() == ARVideoMode::AR) {
        enableAR = co_await checkARSupported();
        app.UserData().SetARAvaiable(enableAR);
    }
    app.EnableLoadingMask(true);
    co_await EnableARMode(enableAR);
    // A tap while the stage readied may have begun a panel operation, which refuses another
    // open: the page waits for it, and the mask comes down if the page still never opens.
    const UIManager& ui = app.uiManager();
    co_await app.loop().until([&ui] { return !ui.IsLoadingPage(); });
    if (!co_await app.OpenPanelAsync<UIARVideoPanel>({m_Mode == ARVideoMode::AR}))
        app.EnableLoadingMask(false);
}

QCoro::Task<> ARVideoManager::OpenCharacter(QString characterId)
{
    co_await app.AppData().UpdateARVideoResource(false);
    app.EnableLoadingMask(true);
    co_await EnableARMode(false);
    if (const auto& list = app.AppData().characters) {
        const auto it = std::ranges::find(*list, characterId, &CharacterData::id);
        if (it != list->end())
            co_await ChangeModel(std::make_shared<CharacterData>(*it));
    }
    app.JumpToPanel<UIModelPanel>(true);
}

QCoro::Task<> ARVideoManager::OpenAnimation(QString animationId)
{
    co_await app.AppData().UpdateARVideoResource(false);
    app.EnableLoadingMask(true);
    co_await EnableARMode(false);
    if (const auto& list = app.AppData().animations) {
        const auto it = std::ranges::find(*list, animationId, &AnimationData::id);
        if (it != list->end())
            co_await ChangeAnimation(*it);
    }
    app.JumpToPanel<UIAnimationPanel>(true);
}

QCoro::Task<bool> ARVideoManager::checkARSupported()
{
    try {
        platform::ARTracking& tracking = app.phone().ar();
        platform::ARAvailability state = tracking.availability();
        if (state == platform::ARAvailability::Unknown)
            state = tracking.checkAvailability();
        if (state == platform::ARAvailability::InstallNeeded)
            state = tracking.install();
        if (state == platform::ARAvailability::Unsupported) {
            AppLogger::Log(QStringLiteral("AR Unsupported."), true);
            co_return false;
        }
        co_return true;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}

void ARVideoManager::askPermission()
{
    auto& permissions = app.phone().permissions();
    if (permissions.status(platform::Permission::Camera) == platform::PermissionStatus::Granted &&
        permissions.status(platform::Permission::Microphone) == platform::PermissionStatus::Granted)
        return;
    // Both in one go; the mode switch does not wait for the answer.
    permissions.request(platform::Permission::Camera,
                        [&permissions](bool) { permissions.request(platform::Permission::Microphone, {}); });
}

QCoro::Task<> ARVideoManager::EnableARMode(bool value)
{
    const ARVideoMode wanted = value ? ARVideoMode::AR : ARVideoMode::Background;
    try {
        askPermission();
        m_Parent->setActive(true);
        // The stage is in use again: its music clips stay.
        if (m_CacheCTS)
            m_CacheCTS->Cancel();
        m_CacheCTS = std::make_shared<CancellationTokenSource>();
        if (wanted == m_Mode)
            co_return;
        auto* background = app.uiManager().mainCameraBackground();
        background->EnableARBackground(wanted == ARVideoMode::Background);
        m_ARTutorial.setEnabled(false);
        if (wanted == ARVideoMode::AR) {
            m_Mode = ARVideoMode::AR;
            try {
                co_await initARSession();
            } catch (...) {
                // The stage is never left without a camera: a failed AR start films the background.
                AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
                m_Mode = ARVideoMode::Background;
                closeARSession();
                background->EnableARBackground(true);
            }
        } else {
            m_Mode = ARVideoMode::Background;
            closeARSession();
        }
        co_await initModel();
        m_ARTutorial.setEnabled(m_Mode == ARVideoMode::AR);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

QCoro::Task<> ARVideoManager::initARSession()
{
    m_ArSession = std::make_unique<ARScene>(app.phone().ar(), *m_Parent);
    m_ArSession->setPlanesChangedHandler([this] {
        if (m_WaitForSurface)
            initModelInARScene();
    });
    m_ARStart = app.loop().frameTime();
    m_Stage.setSubject(m_Parent, &m_ArSession->camera());
    m_ARUpdate = app.loop().addUpdate([this] { updateAR(); });
    m_ARCameraImage.setVisible(true);
    co_return;
}

void ARVideoManager::closeARSession()
{
    app.loop().removeHandler(m_ARUpdate);
    m_ARUpdate = -1;
    m_WaitForSurface = false;
    m_Hits.clear();
    if (m_ArSession) {
        m_ArSession->end();
        m_ArSession.reset();
    }
    m_ARCameraImage.setVisible(false);
    m_ARCameraImage.clear();
    m_Stage.setSubject(m_Parent, m_MainCamera);
}

const engine::Camera* ARVideoManager::recordCamera() const
{
    return m_ArSession ? &m_ArSession->camera() : m_MainCamera;
}

void ARVideoManager::KeepFeetAbove(double share)
{
    m_FeetLine = share;
    FrameFeet();
}

void ARVideoManager::FrameFeet()
{
    if (!m_MainCamera)
        return;
    double share = m_FeetLine;
    const QSize view = m_Stage.viewSize();
    const FittedPicture& picture = app.uiManager().mainCameraBackground()->m_Picture;
    if (picture.visible() && !picture.envelope() && !view.isEmpty() && picture.aspectRatio() > 0) {
        // The picture spans `shown` of the view's height about its middle.
        const double shown = view.width() / picture.aspectRatio() / view.height();
        share = std::min(share, 0.5 + (m_PictureFloor - 0.5) * shown);
    }
    // Looking level from `distance`, the camera sees `seen` metres of height at the model, and
    // shows a point `below` metres under itself at 0.5 + below / seen of the view's height.
    engine::Node& node = m_MainCamera->node();
    QVector3D at = node.local().translation;
    const double distance = std::abs(at.z());
    const double seen = 2 * distance * std::tan(qDegreesToRadians(m_MainCamera->fieldOfView / 2));
    const float height = float(std::min<double>(m_MainCameraHeight, m_FeetHeight + seen * (share - 0.5)));
    if (height != at.y()) {
        at.setY(height);
        node.setLocalPosition(at);
    }
}

void ARVideoManager::updateAR()
{
    if (!m_ArSession || !m_ArSession->origin().activeSelf())
        return;
    m_ArSession->update(app.loop().frameTime() - m_ARStart);
    if (m_ArSession && !m_Stage.viewSize().isEmpty())
        m_ARCameraImage.setTexture(m_ArSession->picture(m_Stage.viewSize(), m_CurrentModel));
}

void ARVideoManager::initModelInARScene()
{
    if (!m_ArSession || !m_CurrentModel || !m_ArSession->tracksPlanes())
        return;
    // A third of the way up the screen, where a surface in front of the user shows.
    const QSizeF screen = FileManager::ScreenSize();
    QVector3D position;
    if (!getARRaycastPostion({screen.width() / 2, screen.height() / 3}, screen, position))
        return;
    m_CurrentModel->setWorldPosition(position);
    m_CurrentModel->setActive(heldModel() != nullptr);
    m_ARTutorial.setEnabled(false);
    setPointCloudActive(false);
    m_WaitForSurface = false;
}

bool ARVideoManager::getARRaycastPostion(QPointF screenPoint, QSizeF screen, QVector3D& position)
{
    m_Hits = m_ArSession ? m_ArSession->raycast(screenPoint, screen) : std::vector<platform::ARRaycastHit>();
    position = m_Hits.empty() ? QVector3D() : m_Hits.front().position;
    return !m_Hits.empty();
}

void ARVideoManager::setPointCloudActive(bool active)
{
    if (m_ArSession)
        m_ArSession->setPointCloudActive(active);
}

void ARVideoManager::updatePlansMaterial(std::optional<QString> currentSelect)
{
    if (m_ArSession)
        m_ArSession->setHighlightedPlane(std::move(currentSelect));
}

void ARVideoManager::FingersLifted()
{
    if (m_Mode == ARVideoMode::AR)
        updatePlansMaterial(std::nullopt);
}

std::shared_ptr<IModelData> ARVideoManager::startModel() const
{
    if (auto avatar = app.UserData().MainMenuAvatar())
        return avatar;
    const auto& list = app.AppData().characters;
    if (!list || list->empty())
        return {};
    return std::make_shared<CharacterData>(list->front());
}

QCoro::Task<> ARVideoManager::initModel()
{
    if (!m_CurrentModel) {
        m_CurrentModel = &m_Parent->addChild(QStringLiteral("ARModel"));
        co_await ChangeModel(startModel());
    }
    if (!m_CurrentModel)
        co_return; // the stage closed meanwhile
    resetModelTransform();
    if (m_Mode == ARVideoMode::AR && m_ArSession) {
        // Smaller, floating in front of the camera while tracking looks for a surface.
        m_CurrentModel->setLocalScale(QVector3D(1, 1, 1) * m_ARStartScale);
        // The room's camera looks down -Z, the stage's down +Z: unturned, the model faces the user.
        m_CurrentModel->setLocalRotation({});
        m_CurrentModel->setActive(false);
        setPointCloudActive(true);
        m_ARTutorial.setEnabled(true);
        const engine::Node& camera = m_ArSession->camera().node();
        const QVector3D forward = camera.worldRotation().rotatedVector({0, 0, -1});
        m_CurrentModel->setWorldPosition(camera.worldPosition() + forward * m_ARStartDistance);
        m_WaitForSurface = true;
    }
    m_CurrentModel->setActive(heldModel() != nullptr);
}

void ARVideoManager::resetModelTransform()
{
    m_CurrentModel->setLocalPosition({0, m_FeetHeight, 0});
    m_CurrentModel->setLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    m_CurrentModel->setLocalScale({1, 1, 1});
}

engine::Node* ARVideoManager::heldModel() const
{
    return m_CurrentModel && !m_CurrentModel->children().empty() ? m_CurrentModel->children().front().get() : nullptr;
}

void ARVideoManager::releaseModel()
{
    ++m_LoadTicket;
    m_Dancer.reset();
    if (engine::Node* model = heldModel())
        model->detach();
    m_CurrentModelData.reset();
    if (m_CurrentModel)
        m_CurrentModel->setActive(false);
}

QCoro::Task<std::unique_ptr<engine::Node>> ARVideoManager::loadModel(std::shared_ptr<IModelData> modelData)
{
    if (auto avatar = std::dynamic_pointer_cast<AvatarData>(modelData)) {
        ModelRef model = co_await avatar->LoadModel(true);
        if (!model.owned)
            throw std::runtime_error("the avatar's model did not load");
        co_return std::move(model.owned);
    }
    if (auto character = std::dynamic_pointer_cast<CharacterData>(modelData)) {
        const engine::Model model = co_await character->LoadModel();
        if (!model)
            throw std::runtime_error("the character " + character->bundleId.toStdString() + " did not load");
        co_return engine::instantiate(model);
    }
    throw std::invalid_argument("no model of this kind stands on the stage");
}

QCoro::Task<bool> ARVideoManager::ChangeModel(std::shared_ptr<IModelData> modelData)
{
    if (!modelData || !m_CurrentModel || modelData == m_CurrentModelData)
        co_return false;
    const int ticket = m_LoadTicket;
    const QString memberId = app.UserData().memberId;
    // The stage shows no model while one loads.
    m_CurrentModel->setActive(false);
    try {
        std::unique_ptr<engine::Node> model = co_await loadModel(modelData);
        co_await app.loop().nextFrame();
        if (ticket != m_LoadTicket || !m_CurrentModel)
            co_return false; // the stage let go of its model meanwhile: this one goes too
        model->setName(modelData->Identifier());
        m_Dancer.reset();
        if (engine::Node* previous = heldModel())
            previous->detach();
        engine::Node& placed = m_CurrentModel->addChild(std::move(model));
        placed.setLocalPosition({0, 0, 0});
        placed.setLocalRotation({});
        placed.setLocalScale({1, 1, 1});
        placed.setActive(true);
        m_CurrentModelData = modelData;
        const std::optional<AnimationData> current = CurrentAnimationData();
        if (current && modelData->IsAnimationAllow(current->id)) {
            co_await ChangeAnimation(*current);
        } else if (const auto* character = dynamic_cast<const CharacterData*>(modelData.get())) {
            const auto& motions = app.AppData().animations;
            if (const AnimationData* fallback = motions ? character->DefaultAnimationIn(*motions) : nullptr)
                co_await ChangeAnimation(*fallback);
        }
        m_CurrentModel->setActive(true);
        co_return true;
    } catch (const engine::TaskCancelled&) {
        // The member signed out while the avatar waited its turn: nothing to tell.
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    // A failed load leaves the earlier model standing.
    if (m_CurrentModel)
        m_CurrentModel->setActive(heldModel() != nullptr);
    if (ticket != m_LoadTicket || app.UserData().memberId != memberId)
        co_return false; // the stage let go of its model meanwhile: no failure to report
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_Error_Title();
    dialog.description = TextConst::Error_LoadAvatar();
    app.OpenDialog(dialog);
    co_return false;
}

std::optional<AnimationData> ARVideoManager::CurrentAnimationData()
{
    if (!m_currentAnimation)
        m_currentAnimation = app.AppData().DefaultAnimation;
    return m_currentAnimation;
}

QCoro::Task<> ARVideoManager::ChangeAnimation(AnimationData data)
{
    if (!m_CurrentModel)
        co_return;
    m_currentAnimation = data;
    std::shared_ptr<const engine::HumanoidMotion> motion = co_await data.LoadAnimation();
    // The model is looked up after the load: another one may stand on the stage by then.
    engine::Node* model = heldModel();
    if (!model || !motion)
        co_return;
    m_Dancer = std::make_unique<engine::MotionPlayer>(engine::Rig::of(*model));
    m_Dancer->play(std::move(motion));
    m_Dancer->drive(app.loop());
}

std::optional<std::pair<double, double>> ARVideoManager::ModelRows() const
{
    const engine::Camera* camera = recordCamera();
    const engine::Node* model = heldModel();
    if (!camera || !model || !m_CurrentModel->activeInHierarchy())
        return std::nullopt;
    // Heights on the view do not depend on its width: the camera's field of view is vertical.
    const QMatrix4x4 toScreen = camera->projectionMatrix(1) * camera->view();
    float top = -INFINITY, feet = INFINITY;
    for (const auto* r : model->getInChildren<engine::SkinnedMeshRenderer>(false)) {
        const engine::Bounds b = r->bounds();
        if (b.empty())
            continue;
        top = std::max(top, toScreen.map(QVector3D(b.center().x(), b.max.y(), b.center().z())).y());
        feet = std::min(feet, toScreen.map(QVector3D(b.center().x(), b.min.y(), b.center().z())).y());
    }
    if (!std::isfinite(top) || !std::isfinite(feet))
        return std::nullopt;
    return std::pair((1 - top) / 2, (1 - feet) / 2);
}

std::optional<QRectF> ARVideoManager::FloorRing(float aspect) const
{
    const engine::Camera* camera = recordCamera();
    if (!camera || !heldModel() || !m_CurrentModel->activeInHierarchy() || m_WaitForSurface || aspect <= 0)
        return std::nullopt;
    const engine::Node& eye = camera->node();
    const QVector3D feet = m_CurrentModel->worldPosition();
    if (QVector3D::dotProduct(feet - eye.worldPosition(), eye.worldRotation().rotatedVector({0, 0, -1})) < 0.1f)
        return std::nullopt; // behind the camera
    // The ring is a circle on the floor: its outline through the camera, point by point.
    const QMatrix4x4 toScreen = camera->projectionMatrix(aspect) * camera->view();
    const float radius = m_FloorRingRadius * m_CurrentModel->local().scale.x();
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < 32; ++i) {
        const float turn = float(i) * float(M_PI) / 16;
        const QVector3D p = toScreen.map(feet + QVector3D(std::cos(turn), 0, std::sin(turn)) * radius);
        left = std::min(left, (p.x() + 1) / 2.0), right = std::max(right, (p.x() + 1) / 2.0);
        top = std::min(top, (1 - p.y()) / 2.0), bottom = std::max(bottom, (1 - p.y()) / 2.0);
    }
    // Seen almost level the ring would shrink to a line: it keeps some depth, about its middle.
    const double depth = std::max(bottom - top, m_FloorRingDepth * (right - left) * aspect);
    const double middle = (top + bottom) / 2;
    return QRectF(QPointF(left, middle - depth / 2), QPointF(right, middle + depth / 2));
}

void ARVideoManager::DragModel(QPointF delta, QSizeF view)
{
    const engine::Camera* camera = recordCamera();
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy() || !camera || view.isEmpty())
        return;
    // Through the camera to the screen and along the drag.
    const float aspect = float(view.width() / view.height());
    const QMatrix4x4 toScreen = camera->projectionMatrix(aspect) * camera->view();
    QVector3D p = toScreen.map(m_CurrentModel->worldPosition());
    p += QVector3D(float(2 * delta.x() / view.width()), float(-2 * delta.y() / view.height()), 0);
    // In AR onto the surface under that point; elsewhere, or off every surface, at the same depth.
    QVector3D onSurface;
    if (m_Mode == ARVideoMode::AR &&
        getARRaycastPostion({(p.x() + 1) / 2 * view.width(), (p.y() + 1) / 2 * view.height()}, view, onSurface)) {
        m_CurrentModel->setWorldPosition(onSurface);
        updatePlansMaterial(m_Hits.front().trackableId);
        return;
    }
    m_CurrentModel->setWorldPosition(toScreen.inverted().map(p));
}

void ARVideoManager::RotateModel(float degrees)
{
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy())
        return;
    // About the model's own upright axis, pointing down so that positive turns clockwise.
    m_CurrentModel->setLocalRotation(m_CurrentModel->local().rotation *
                                     QQuaternion::fromAxisAndAngle(0, -1, 0, degrees));
}

void ARVideoManager::ScaleModel(float rate)
{
    if (!m_CurrentModel || !m_CurrentModel->activeInHierarchy())
        return;
    const float scale = std::clamp(m_CurrentModel->local().scale.x() * rate, m_MinScale, m_MaxScale);
    m_CurrentModel->setLocalScale({scale, scale, scale});
}

void ARVideoManager::leaveAR()
{
    if (m_Mode != ARVideoMode::Background)
        engine::forget(EnableARMode(false));
}

QCoro::Task<> ARVideoManager::ChangeBackgroundPicture(BackgroundData data)
{
    try {
        const QImage texture = co_await FileManager::SaveSelectedBackground(data);
        if (texture.isNull())
            throw std::runtime_error("the background picture cannot be read");
        app.uiManager().mainCameraBackground()->ChangeARBackgroundPicture(texture);
        leaveAR();
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        showTitleDialog(app, TextConst::Error_CannotReadPhoto());
    }
}

void ARVideoManager::ChangeBackgroundPhoto()
{
    ExternalToolWrapper::OpenNativeGallery(
        [this](const QString& path) {
            if (path.isEmpty())
                return; // the user picked nothing
            app.uiManager().mainCameraBackground()->ChangeARBackgroundPicture(FileManager::SaveSelectedPhoto(path));
            leaveAR();
        },
        [this] { showTitleDialog(app, TextConst::Error_CannotReadPhoto()); });
}

void ARVideoManager::ChangeBackgroundVideo()
{
    ExternalToolWrapper::OpenNativeVideoGallery(
        [this](const QString& path) {
            if (path.isEmpty())
                return;
            app.uiManager().mainCameraBackground()->ChangeARBackgroundVideo(FileManager::SaveSelectedVideo(path));
            leaveAR();
        },
        [this] { showTitleDialog(app, TextConst::Error_CannotReadVideo()); });
}

QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> ARVideoManager::PlayMusic(MusicData data)
{
    m_AudioSource.stop();
    m_TempMusicData = data;
    std::shared_ptr<const engine::media::AudioClip> clip = m_DMusicCache.value(data.id);
    try {
        if (!clip) {
            clip = co_await data.LoadAudioClip();
            if (!clip)
                co_return clip;
            m_DMusicCache.insert(data.id, clip);
        }
        m_AudioSource.setClip(clip);
        m_AudioSource.play(app.loop().frameTime());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        clip.reset();
    }
    co_return clip;
}

void ARVideoManager::StopMusic()
{
    m_AudioSource.stop();
}

void ARVideoManager::ChangeMusic()
{
    if (m_TempMusicData) {
        app.UserData().SetSelectedMusicData(std::make_shared<MusicData>(*m_TempMusicData));
        m_TempMusicData.reset();
    }
}

void ARVideoManager::Pause()
{
    m_Paused = true;
    if (m_CurrentModel)
        m_CurrentModel->setActive(false);
    if (m_Mode == ARVideoMode::AR && m_ArSession) {
        m_ArSession->origin().setActive(false);
        m_ARCameraImage.setVisible(false);
        m_ARTutorial.setEnabled(false);
    } else if (m_Mode != ARVideoMode::AR) {
        app.uiManager().mainCameraBackground()->EnableARBackground(false);
    }
}

void ARVideoManager::Resume()
{
    m_Paused = false;
    if (m_Mode == ARVideoMode::AR) {
        // Gestures made before the pause are lost: the model looks for a surface afresh.
        if (m_ArSession) {
            m_ArSession->origin().setActive(true);
            m_ARCameraImage.setVisible(true);
        }
        engine::forget(initModel());
    } else {
        if (m_CurrentModel)
            m_CurrentModel->setActive(heldModel() != nullptr);
        app.uiManager().mainCameraBackground()->EnableARBackground(true);
    }
}

void ARVideoManager::Close()
{
    releaseModel();
    if (m_CurrentModel)
        m_CurrentModel->detach();
    m_CurrentModel = nullptr;
    engine::forget(clearCache());
    if (m_Mode == ARVideoMode::AR) {
        closeARSession();
        m_ARTutorial.setEnabled(false);
    } else {
        app.uiManager().mainCameraBackground()->EnableARBackground(false);
    }
    app.UserData().SetSelectedMusicData({});
    m_AudioSource.stop();
    m_AudioSource.setClip({});
    if (m_Mode != ARVideoMode::None)
        app.UserData().SetPreviousMode(m_Mode);
    m_Mode = ARVideoMode::None;
    m_Paused = false;
    m_Parent->setActive(false);
}

QCoro::Task<> ARVideoManager::clearCache()
{
    if (!m_CacheCTS)
        m_CacheCTS = std::make_shared<CancellationTokenSource>();
    const std::shared_ptr<CancellationTokenSource> token = m_CacheCTS;
    engine::FrameLoop& loop = app.loop();
    const double deadline = loop.frameTime() + m_MusicCacheSeconds;
    try {
        co_await loop.until([token, &loop, deadline] { return token->cancelled || loop.frameTime() >= deadline; });
        if (!token->cancelled) {
            m_DMusicCache.clear();
            co_return;
        }
    } catch (const engine::TaskCancelled&) {
        // The app is closing.
    } catch (...) {
        AppLogger::LogError(QStringLiteral("Clear AR Cache Failed: ") + AppLogger::describe(std::current_exception()));
        co_return;
    }
    AppLogger::Log(QStringLiteral("Clear AR Video Cache Canceled"));
}
