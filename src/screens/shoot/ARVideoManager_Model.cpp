// The model standing on the stage: which one, loading it in its turn, and the motion it plays.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/ModelImport.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/animation/Playback.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ModelInstance.h"
#include "screens/shoot/ARVideoManager.h"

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
    UIDialog::DialogData dialog = UIDialog::Failure(TextConst::Error_LoadAvatar());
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
