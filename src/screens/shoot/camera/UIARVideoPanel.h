#pragma once
// The shooting screen: the buttons over the shooting stage. A tap on the shutter takes a photo,
// holding it records a video of at most a minute.
#include "app/ui/UIPanelBase.h"

#include <QCoroTask>
#include <QImage>
#include <QRectF>

class QQuickWindow;
class PictureState;
class UIARTutorial;

class UIARVideoPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_BGBtn)
    UI_CONTROL(ButtonState, m_ARBtn)
    UI_CONTROL(ButtonState, m_MusicBtn)
    UI_CONTROL(LabelState, m_MusicPlaying)
    UI_CONTROL(ButtonState, m_ModelBtn)
    UI_CONTROL(ButtonState, m_AnimationBtn)
    UI_CONTROL(ButtonState, m_ButtonCamera)
    UI_CONTROL(LabelState, m_SceneLabel)
    UI_CONTROL(LabelState, m_PhotoHint)
    UI_CONTROL(LabelState, m_VideoHint)
    Q_PROPERTY(bool groupsVisible READ groupsVisible NOTIFY stateChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY stateChanged)
    /// The buttons show; they hide (the stage stays) while a photo is taken.
    Q_PROPERTY(bool controlsShown READ shown NOTIFY stateChanged)
    /// The shooting stage: the model in front of the background.
    Q_PROPERTY(QObject* stage READ stage NOTIFY stageChanged)
    /// In AR mode, what the phone's camera films, behind the model.
    Q_PROPERTY(PictureState* arCamera READ arCamera NOTIFY stageChanged)
    /// The hint while AR looks for a surface.
    Q_PROPERTY(UIARTutorial* arTutorial READ arTutorial NOTIFY stageChanged)
    Q_MOC_INCLUDE("app/ui/controls/ControlStates.h")
    Q_MOC_INCLUDE("screens/shoot/camera/UIARTutorial.h")
    /// The share of the screen's height that a picker sheet covers from below (0 for none): the
    /// controls hide and the stage fits above the sheet.
    Q_PROPERTY(double sheetShare READ sheetShare NOTIFY stateChanged)
    /// While a sheet is open, the stage keeps the whole screen's size and moves up by this share
    /// of the screen's height, with the room or the background behind it, so that the model
    /// shows above the sheet as large as without it and on the same floor.
    Q_PROPERTY(double stageShift READ stageShift NOTIFY stateChanged)
    /// The white ring round the model's feet, in shares of the stage view's width and height;
    /// empty while no model stands.
    Q_PROPERTY(QRectF floorRing READ floorRing NOTIFY floorRingChanged)
    /// How much of the longest recording has been filmed, from 0 to 1: the ring round the shutter.
    Q_PROPERTY(double recordProgress READ recordProgress NOTIFY progressChanged)
public:
    static constexpr float Max_Record_Second = 60.0f;

    explicit UIARVideoPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void Dispose() override;

    bool groupsVisible() const { return m_GroupsVisible; }
    bool recording() const { return m_Recording; }
    bool shown() const { return m_Shown; }
    double sheetShare() const { return m_SheetShare; }
    double stageShift() const { return m_StageShift; }
    double recordProgress() const { return m_CoolDown; }
    QRectF floorRing() const { return m_FloorRing; }
    void SetSheetShare(double share);
    QObject* stage() const;
    PictureState* arCamera() const;
    UIARTutorial* arTutorial() const;
    /// The window's picture with this screen's controls left out: the stage and its background.
    QImage GrabStage(QQuickWindow& window);
    /// The finger left the shutter: a running recording stops.
    Q_INVOKABLE void releaseCamera();
    // The stage's gestures: a mouse drag moves the model, the wheel scales it, a drag with the
    // right button (or a two-finger twist) turns it.
    Q_INVOKABLE void dragModel(double dx, double dy, double viewWidth, double viewHeight);
    Q_INVOKABLE void rotateModel(double degrees);
    Q_INVOKABLE void scaleModel(double rate);
    /// Every finger left the stage.
    Q_INVOKABLE void fingersLifted();
    /// The controls at the foot of the screen start `share` of its height from the top: the
    /// stage frames the model's feet above them.
    Q_INVOKABLE void keepFeetAbove(double share);

signals:
    void stateChanged();
    void progressChanged();
    void floorRingChanged();
    /// The stage is known once the panel has its app.
    void stageChanged();

private:
    void OnBGBtnClick();
    void OnMusicBtnClick();
    void OnModelBtnClick();
    void OnAnimationBtnClick();
    QCoro::Task<> OnARBtnClick();
    QCoro::Task<> OnTakeScreenShot();
    QCoro::Task<> OnStartRecord();
    QCoro::Task<> OnStopRecord();
    /// Each frame of a recording: the ring fills, and at the limit the recording stops.
    void OnCameraUpdate();
    void setProgress(double progress);
    /// Each frame: the floor ring follows the model as it moves, turns small or large.
    void followFloorRing();
    void setShown(bool shown);

    bool mTapCapture = false;
    bool mPressStart = false;
    bool m_GroupsVisible = true;
    bool m_Recording = false;
    bool m_Shown = true;
    double m_SheetShare = 0;
    double m_StageShift = 0;
    double m_FeetLine = 1; ///< the share of the height above the controls at the foot
    /// Frame time at which the running recording started.
    double mRecordStartTime = 0;
    double m_CoolDown = 0;
    QRectF m_FloorRing;
    int m_UpdateListener = -1;
};
