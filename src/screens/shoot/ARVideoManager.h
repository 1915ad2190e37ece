#pragma once
// The AR and background shooting stage: which mode it is in, how it is opened, paused and
// closed, and what it hands to the screens on top of it.
#include "app/AbstractAppManager.h"

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <memory>

class IModelData;
class AnimationData;
class MusicData;
class BackgroundData;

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

    // Capture.
    /// The finished frame as the user sees it, handed to the photo editor.
    QCoro::Task<> CaptureScreenshot();
    QCoro::Task<> StartRecord();
    QCoro::Task<> StopRecord();

private:
    QCoro::Task<bool> checkARSupported();
    void askPermission();
    QCoro::Task<> initModel();
    QCoro::Task<> initARSession();
    void closeARSession();
    std::shared_ptr<IModelData> startModel() const;

    ARVideoMode m_Mode = ARVideoMode::None;
    std::shared_ptr<IModelData> m_CurrentModelData;
    bool m_HasHolder = false;
    bool m_IsRecording = false;
    bool m_Paused = false;
};
