#pragma once
// The AR and background shooting stage: which mode it is in, how it is opened, paused and
// closed, and what it hands to the screens on top of it.
#include "app/AbstractAppManager.h"
#include "app/records/Responses.h"
#include "app/records/StageCatalogue.h"
#include "engine/media/AudioClip.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class IModelData;

/// The stored values are those of the user's last mode; do not renumber.
enum class ARVideoMode { None = -1, Background = 0, AR = 1 };

class ARVideoManager : public AbstractAppManager {
public:
    explicit ARVideoManager(QuibixApp& app);
    ~ARVideoManager() override;

    QCoro::Task<> OpenARVideo();
    QCoro::Task<> OpenCharacter(QString characterId);
    QCoro::Task<> OpenAnimation(QString animationId);
    /// Never fails: a failure is logged and, when AR did not start, the stage stays in background.
    QCoro::Task<> EnableARMode(bool value);
    void Pause();
    void Resume();
    void Close();

    ARVideoMode Mode() const { return m_Mode; }
    std::shared_ptr<IModelData> CurrentModelData() const { return m_CurrentModelData; }
    bool IsRecording() const { return m_IsRecording; }
    bool IsPaused() const { return m_Paused; }

    // Stage content.
    QCoro::Task<bool> ChangeModel(std::shared_ptr<IModelData> modelData);
    QCoro::Task<> ChangeAnimation(AnimationData data);
    /// A catalogue picture behind the model; leaves AR mode. A picture that cannot be read is
    /// reported with a dialog.
    QCoro::Task<> ChangeBackgroundPicture(BackgroundData data);
    /// A photo or a video from the phone's gallery behind the model; without the gallery's read
    /// permission only asks for it.
    void ChangeBackgroundPhoto();
    void ChangeBackgroundVideo();

    // Music.
    /// Stops any sound, makes `data` the pending track and plays it from its start; the clip, or
    /// none when the track cannot be loaded.
    QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> PlayMusic(MusicData data);
    void StopMusic();
    /// The pending track becomes the chosen music.
    void ChangeMusic();
    const engine::media::AudioSource& AudioSource() const { return m_AudioSource; }

    // Capture.
    /// The finished frame as the user sees it, handed to the photo editor.
    QCoro::Task<> CaptureScreenshot();
    QCoro::Task<> StartRecord();
    QCoro::Task<> StopRecord();

    // Greeting cards (ARVideoManager_Card.cpp).
    /// The stored archive of a downloaded card, opened with the member id followed by the card's
    /// task id, made into a square video saved into the album. Fails with "LoadCardImage : …".
    QCoro::Task<> LoadCardImage(QString memberId, AICardDownloadData cardDownloadData);
    /// The pictures as frames of a video (the last one held for a second), saved into the album.
    QCoro::Task<> StartImagesToMp4(std::vector<QImage> textures);

private:
    QCoro::Task<bool> checkARSupported();
    void askPermission();
    QCoro::Task<> initModel();
    QCoro::Task<> initARSession();
    void closeARSession();
    std::shared_ptr<IModelData> startModel() const;
    /// After a background change: the stage films the background.
    void leaveAR();

    ARVideoMode m_Mode = ARVideoMode::None;
    std::shared_ptr<IModelData> m_CurrentModelData;
    QHash<QString, std::shared_ptr<const engine::media::AudioClip>> m_DMusicCache;
    std::optional<MusicData> m_TempMusicData;
    engine::media::AudioSource m_AudioSource;
    bool m_HasHolder = false;
    bool m_IsRecording = false;
    bool m_Paused = false;
};
