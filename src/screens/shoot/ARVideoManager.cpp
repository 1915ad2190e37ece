/*
 * Prepares the shooting stage, with or without AR, and takes it down again. Each way in updates
 * the resources, sets the mode through EnableARMode and then opens its page. Pause and Resume hide
 * and show what the current mode displays, and Close empties the stage and remembers the mode for
 * the next OpenARVideo. m_Mode decides which branch these take, so it has to stay set until the
 * teardown is done.
 */
#include "screens/shoot/ARVideoManager.h"

#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/animation/Playback.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ModelInstance.h"
#include "screens/shoot/camera/UIARVideoPanel.h"
#include "screens/shoot/pickers/UIAnimationPanel.h"
#include "screens/shoot/pickers/UIModelPanel.h"

#include <algorithm>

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
    // The login listener captures this object, so it must be removed before the members it uses
    // are destroyed.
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
    // AR comes back only if it was the last mode used and is marked available. The support check's
    // answer is stored, so a failed check also changes what the next open finds.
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
    // The page is told the mode the stage ended in, not the one that was asked for.
    if (!co_await app.OpenPanelAsync<UIARVideoPanel>({m_Mode == ARVideoMode::AR}))
        app.EnableLoadingMask(false);
}

// Opens outside AR whatever the previous mode was. An unknown id, or a list that is not there,
// leaves the model as it is, and the model page opens all the same.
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

// The same path as OpenCharacter, for an animation: an id that is not found changes nothing on the
// stage, but the animation page still opens.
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

// Hides the stage without releasing anything, so the model and the AR session are still there for
// Resume. Inactivating the session's origin also stops its tracking updates.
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
        // Shown again only when a model is held; an instance that holds none stays hidden.
        if (m_CurrentModel)
            m_CurrentModel->setActive(heldModel() != nullptr);
        app.uiManager().mainCameraBackground()->EnableARBackground(true);
    }
}

// Takes the stage down in the mode it is still in. The model is released before its instance is
// detached, and the cache is cleared without being waited for.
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
    // None is not stored, so closing a stage that is already closed keeps the mode remembered from
    // the first close.
    if (m_Mode != ARVideoMode::None)
        app.UserData().SetPreviousMode(m_Mode);
    m_Mode = ARVideoMode::None;
    m_Paused = false;
    m_Parent->setActive(false);
}
