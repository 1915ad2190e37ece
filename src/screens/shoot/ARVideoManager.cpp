#include "screens/shoot/ARVideoManager.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/Task.h"
#include "screens/shoot/camera/UIARVideoPanel.h"

#include <algorithm>

namespace {
void showTitleDialog(QuibixApp& app, const QString& title)
{
    UIDialog::DialogData dialog;
    dialog.title = title;
    app.OpenDialog(dialog);
}
} // namespace

ARVideoManager::ARVideoManager(QuibixApp& app) : AbstractAppManager(app) {}

ARVideoManager::~ARVideoManager() = default;

QCoro::Task<> ARVideoManager::OpenARVideo()
{
    co_await app.AppData().UpdateARVideoResource(false);
    bool enableAR = false;
    if (app.UserData().ARAvaiable() && app.UserData().PreviousMode() == ARVideoMode::AR) {
        enableAR = co_await checkARSupported();
        app.UserData().SetARAvaiable(enableAR);
    }
    app.EnableLoadingMask(true);
    co_await EnableARMode(enableAR);
    app.OpenPanel<UIARVideoPanel>({m_Mode == ARVideoMode::AR});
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
    throw engine::NotBuiltYet("ARVideoManager::OpenCharacter: the character picker");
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
    throw engine::NotBuiltYet("ARVideoManager::OpenAnimation: the motion picker");
}

QCoro::Task<bool> ARVideoManager::checkARSupported()
{
    try {
        throw engine::NotBuiltYet("ARVideoManager::checkARSupported: the phone's AR tracking");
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
        if (wanted == m_Mode)
            co_return;
        auto* background = app.uiManager().mainCameraBackground();
        background->EnableARBackground(wanted == ARVideoMode::Background);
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
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

QCoro::Task<> ARVideoManager::initARSession()
{
    throw engine::NotBuiltYet("ARVideoManager::initARSession");
    co_return;
}

void ARVideoManager::closeARSession() {}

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
    if (!m_HasHolder) {
        m_HasHolder = true;
        co_await ChangeModel(startModel());
    }
}

QCoro::Task<bool> ARVideoManager::ChangeModel(std::shared_ptr<IModelData> modelData)
{
    if (!modelData || modelData == m_CurrentModelData ||
        (m_CurrentModelData && m_CurrentModelData->Identifier() == modelData->Identifier()))
        co_return false;
    try {
        throw engine::NotBuiltYet("ARVideoManager::ChangeModel: loading a model onto the stage");
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_Error_Title();
    dialog.description = TextConst::Error_LoadAvatar();
    app.OpenDialog(dialog);
    co_return false;
}

QCoro::Task<> ARVideoManager::ChangeAnimation(AnimationData)
{
    throw engine::NotBuiltYet("ARVideoManager::ChangeAnimation");
    co_return;
}

void ARVideoManager::leaveAR()
{
    if (m_Mode != ARVideoMode::Background)
        engine::forget(EnableARMode(false));
}

QCoro::Task<> ARVideoManager::ChangeBackgroundPicture(BackgroundData data)
{
    try {
        const QImage texture = co_await FileManager::SaveSelectedBackground(data.id, data.url, data.updatedTime);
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
            const QString path = co_await FileManager::LoadMusic(data.id, data.musicUrl, data.updatedTime);
            clip = co_await engine::media::DecodeAudio(path);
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
    if (m_Mode != ARVideoMode::AR)
        app.uiManager().mainCameraBackground()->EnableARBackground(false);
}

void ARVideoManager::Resume()
{
    m_Paused = false;
    if (m_Mode == ARVideoMode::AR)
        engine::forget(initModel());
    else
        app.uiManager().mainCameraBackground()->EnableARBackground(true);
}

void ARVideoManager::Close()
{
    m_HasHolder = false;
    m_CurrentModelData.reset();
    if (m_Mode == ARVideoMode::AR)
        closeARSession();
    else
        app.uiManager().mainCameraBackground()->EnableARBackground(false);
    app.UserData().SetSelectedMusicData({});
    m_AudioSource.stop();
    m_AudioSource.setClip({});
    if (m_Mode != ARVideoMode::None)
        app.UserData().SetPreviousMode(m_Mode);
    m_Mode = ARVideoMode::None;
    m_Paused = false;
}

QCoro::Task<> ARVideoManager::CaptureScreenshot()
{
    throw engine::NotBuiltYet("ARVideoManager::CaptureScreenshot: the photo editor");
    co_return;
}

QCoro::Task<> ARVideoManager::StartRecord()
{
    throw engine::NotBuiltYet("ARVideoManager::StartRecord");
    co_return;
}

QCoro::Task<> ARVideoManager::StopRecord()
{
    throw engine::NotBuiltYet("ARVideoManager::StopRecord");
    co_return;
}
