#pragma once
// The AR and background shooting stage: which mode it is in, how it is opened, paused and
// closed, and what it hands to the screens on top of it.
#include "app/AbstractAppManager.h"
#include "app/records/StageCatalogue.h"
#include "app/ui/controls/ControlStates.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Mp4Recorder.h"
#include "engine/render/LiveStage.h"
#include "screens/shoot/ARScene.h"
#include "screens/shoot/camera/UIARTutorial.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class IModelData;
struct AICardDownloadData;
struct CancellationTokenSource;
namespace engine {
class Camera;
class Node;
class MotionPlayer;
} // namespace engine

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
    /// The motion last chosen, else the catalogue's default motion (which is then remembered).
    std::optional<AnimationData> CurrentAnimationData();
    /// The holder of the model standing on the stage; null while the stage is closed.
    const engine::Node* CurrentModel() const { return m_CurrentModel; }
    /// The live picture of the stage, for the shooting screen.
    engine::LiveStage& Stage() { return m_Stage; }
    /// The camera that the stage, its photos and its videos look through: the room's in AR
    /// mode, else the stage's own.
    const engine::Camera* recordCamera() const;
    /// Lowers the stage's own camera, where need be, so that a model standing where it starts
    /// shows its feet no lower than `share` of the view's height from the top: on a short screen
    /// the shooting screen's controls take more of it.
    void KeepFeetAbove(double share);
    /// Frames the feet again for the view's present size and background: before a wide picture,
    /// shown whole between bands, the feet stand on the picture's floor, in its lower part.
    void FrameFeet();
    /// How far down a picture a figure stands before it, as a share of the picture's height: the
    /// scenes' floors fill their lower quarter.
    static constexpr double m_PictureFloor = 0.9;
    /// Where the model shows through the record camera: the shares of the view's height from its
    /// top to the model's top and to its feet. Nothing while no model stands on the stage.
    std::optional<std::pair<double, double>> ModelRows() const;
    /// The white ring on the floor round the model's feet as the record camera shows it on a
    /// view of `aspect` (width over height): its bounds in shares of the view's width and height.
    /// Nothing while no model stands on the stage or, in AR, on a surface.
    std::optional<QRectF> FloorRing(float aspect) const;
    /// The ring's radius round a model of scale 1, metres: a little wider than a figure's stance.
    static constexpr float m_FloorRingRadius = 0.34f;
    /// The least height of the ring on screen, as a share of its width.
    static constexpr double m_FloorRingDepth = 0.2;
    /// What the AR camera films, behind the model; shown only in AR mode.
    PictureState& ARCameraImage() { return m_ARCameraImage; }
    UIARTutorial& ARTutorial() { return m_ARTutorial; }
    /// The AR session while in AR mode, else null.
    const ARScene* ArSession() const { return m_ArSession.get(); }
    /// Whether the model waits, in AR mode, for a surface to stand on.
    bool WaitsForSurface() const { return m_WaitForSurface; }

    // Gestures on the stage; each does nothing while no model stands there.
    /// Moves the model by a drag of `delta` pixels on a view of `view` pixels: in AR mode onto the
    /// surface under it, highlighting that surface, else parallel to the screen.
    void DragModel(QPointF delta, QSizeF view);
    /// The fingers left the stage: no surface stays highlighted.
    void FingersLifted();
    /// Turns the model about its upright axis; positive turns it clockwise seen from above.
    void RotateModel(float degrees);
    /// Scales the model by `rate`, kept within [m_MinScale, m_MaxScale].
    void ScaleModel(float rate);
    static constexpr float m_MinScale = 0.2f;
    static constexpr float m_MaxScale = 3.0f;
    /// The model's scale, and its distance from the camera, while it waits for a surface.
    static constexpr float m_ARStartScale = 0.6f;
    static constexpr float m_ARStartDistance = 2.0f;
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
    /// Whether the clip of the track `id` is held for another preview.
    bool IsMusicCached(const QString& id) const { return m_DMusicCache.contains(id); }
    /// How long the clips outlive a closed stage, in seconds of frame time: a quick return
    /// previews them again without loading.
    static constexpr double m_MusicCacheSeconds = 10.0;

    // Capture.
    /// The finished frame as the user sees it, handed to the photo editor.
    QCoro::Task<> CaptureScreenshot();
    /// Fails with std::logic_error when a recording already runs (that one is discarded).
    QCoro::Task<> StartRecord();
    /// Hands the finished file to the video editor. Fails with std::logic_error when no
    /// recording runs; any failure discards the recording.
    QCoro::Task<> StopRecord();
    /// Discards a running recording and its file; never fails.
    QCoro::Task<> ResetRecord();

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
    /// Lets the music clips go once the closed stage has stayed closed for a while.
    QCoro::Task<> clearCache();
    QCoro::Task<> initARSession();
    void closeARSession();
    /// Each frame in AR mode: tracking moves on and the camera image follows.
    void updateAR();
    /// At a planes-changed event while waiting: stands the model on the surface under the
    /// default point, if there is one.
    void initModelInARScene();
    /// The first surface hit from `screenPoint` (bottom-left origin) on a `screen`-sized view.
    bool getARRaycastPostion(QPointF screenPoint, QSizeF screen, QVector3D& position);
    void setPointCloudActive(bool active);
    void updatePlansMaterial(std::optional<QString> currentSelect);
    /// The camera that photos, videos and gestures use: the AR camera in AR mode.
    std::shared_ptr<IModelData> startModel() const;
    /// After a background change: the stage films the background.
    void leaveAR();
    /// Back to where a model stands in background mode, facing the stage camera.
    void resetModelTransform();
    /// The model standing in the holder, or null.
    engine::Node* heldModel() const;
    /// A fresh instance of `modelData`'s model.
    QCoro::Task<std::unique_ptr<engine::Node>> loadModel(std::shared_ptr<IModelData> modelData);
    /// Takes the model off the stage and forgets loads still running.
    void releaseModel();
    /// The stage as the user sees it, without the shooting screen's controls.
    QImage stageFrame() const;
    /// Each frame while recording: the picture and the sound played since the last frame.
    void recordFrame();
    /// Ends the feeding of the recorder: the sound stops and its clip goes.
    void stopRecordInputs();

    engine::Node* m_Parent = nullptr;
    engine::Camera* m_MainCamera = nullptr;
    /// The stage camera's height in the scene: the highest that KeepFeetAbove leaves it.
    float m_MainCameraHeight = 0;
    /// How high a model's feet stand where it starts.
    static constexpr float m_FeetHeight = 0.1f;
    /// The share of the view's height above the shooting screen's controls (KeepFeetAbove).
    double m_FeetLine = 1;
    engine::Node* m_CurrentModel = nullptr;
    std::unique_ptr<engine::MotionPlayer> m_Dancer;
    std::optional<AnimationData> m_currentAnimation;
    engine::LiveStage m_Stage;
    std::unique_ptr<ARScene> m_ArSession;
    PictureState m_ARCameraImage{nullptr, QStringLiteral("m_ARCameraImage")};
    UIARTutorial m_ARTutorial;
    int m_ARUpdate = -1;
    double m_ARStart = 0; ///< the frame time at which tracking started
    bool m_WaitForSurface = false;
    /// The hits of the latest raycast, reused by every raycast.
    std::vector<platform::ARRaycastHit> m_Hits;
    /// Moves on whenever the stage lets its model go; a load that finds it moved drops its model.
    int m_LoadTicket = 0;
    int m_LoginListener = -1;
    std::unique_ptr<engine::media::Mp4Recorder> m_Recorder;
    int m_RecordListener = -1;
    /// The finished file until the editor has taken it.
    QString m_RecordedPath;
    /// Seconds into the recorded clip up to which its sound went into the file.
    double m_RecordedSoundTime = 0;
    ARVideoMode m_Mode = ARVideoMode::None;
    std::shared_ptr<IModelData> m_CurrentModelData;
    QHash<QString, std::shared_ptr<const engine::media::AudioClip>> m_DMusicCache;
    /// Cancels the pending release of the clips; every mode switch replaces it.
    std::shared_ptr<CancellationTokenSource> m_CacheCTS;
    std::optional<MusicData> m_TempMusicData;
    engine::media::AudioSource m_AudioSource;
    bool m_IsRecording = false;
    bool m_Paused = false;
};
