/*
 * Turns taps, holds and gestures on the shooting screen into calls on the stage's manager, and
 * mirrors the outcome in properties the view binds to. Init wires the buttons; OnOpen resets the
 * state and adds a per-frame listener, which advances the recording ring, frames the model's feet
 * and moves the floor ring until OnClose or Dispose removes it. Photos and recordings run as
 * detached coroutines that change the screen's state before they await the manager, and call
 * Resume if it throws.
 */
#include "screens/shoot/camera/UIARVideoPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"

#include <QQuickWindow>

#include <algorithm>

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AR_Click, FirebaseConst::Paremeter_Content, value);
}

void showTitleDialog(QuibixApp& app, const QString& title)
{
    UIDialog::DialogData dialog;
    dialog.title = title;
    app.OpenDialog(dialog);
}
} // namespace

UIARVideoPanel::UIARVideoPanel(QObject* parent) : UIPanel(parent) {}

void UIARVideoPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    // Still 1, the whole height, if the layout has not reported its line yet.
    app->arVideoManager().KeepFeetAbove(m_FeetLine);
    m_ARBtn.setText(TextConst::ARVideo_AR());
    m_BGBtn.setText(TextConst::ARVideo_Background());
    m_ModelBtn.setText(TextConst::ARVideo_Cast());
    m_AnimationBtn.setText(TextConst::ARVideo_Motion());
    m_SceneLabel.setText(TextConst::ARVideo_Scene());
    m_PhotoHint.setText(TextConst::ARVideo_Photo());
    m_VideoHint.setText(TextConst::ARVideo_Video());
    // stage(), arCamera() and arTutorial() gave null until the app was set, so their bindings have
    // to read them again now.
    emit stageChanged();
    m_BGBtn.onClick([this] { OnBGBtnClick(); });
    m_MusicBtn.onClick([this] { OnMusicBtnClick(); });
    m_ModelBtn.onClick([this] { OnModelBtnClick(); });
    m_AnimationBtn.onClick([this] { OnAnimationBtnClick(); });
    m_ARBtn.onClick([this] { engine::forget(OnARBtnClick()); });
    m_ButtonCamera.onClick([this] {
        // OnTakeScreenShot sets this flag before it awaits anything, so a second tap during a
        // capture starts no other; OnOpen clears it.
        if (!mTapCapture)
            engine::forget(OnTakeScreenShot());
    });
    m_ButtonCamera.onLongPress([this] {
        if (!mPressStart)
            engine::forget(OnStartRecord());
    });
}

void UIARVideoPanel::OnOpen(const UIParams& uiParams)
{
    // Light icons over the camera image or the background.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Light);
    auto& stage = app()->arVideoManager();
    // Removing the earlier listener first keeps a single one per panel, even when OnOpen runs
    // twice with no OnClose between.
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    m_UpdateListener = QuibixApp::OnUpdate.add([this] {
        OnCameraUpdate();
        // The view changes size when a sheet shows the stage above it, and the background
        // changes under the sheets: the feet keep to the floor.
        app()->arVideoManager().FrameFeet();
        followFloorRing();
    });
    m_GroupsVisible = true;
    m_Recording = false;
    m_Shown = true;
    // No sheet covers the screen as it opens: the featured pictures' jump took the source
    // sheet off the stack without its close step, which would have said so.
    SetSheetShare(0);
    setProgress(0);
    // The first parameter, when given, says whether AR is wanted, and the AR button shows only if
    // it is not. Without it, the stage's current mode decides.
    if (const auto enableAR = uiParam<bool>(uiParams, 0))
        m_ARBtn.setVisible(!*enableAR);
    else
        m_ARBtn.setVisible(stage.Mode() != ARVideoMode::AR);
    const auto music = app()->UserData().SelectedMusicData();
    m_MusicPlaying.setText(music && !music->song.isEmpty() ? music->song : TextConst::Music());
    mTapCapture = false;
    mPressStart = false;
    emit stateChanged();
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_ARVideoPanel);
}

void UIARVideoPanel::OnClose()
{
    // The listener goes before the stage closes, so no later frame from it touches a closed stage.
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    m_UpdateListener = -1;
    app()->arVideoManager().Close();
}

void UIARVideoPanel::Dispose()
{
    // Covers a panel disposed of while still open: the listener captures this and must not run
    // after it.
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    m_UpdateListener = -1;
    UIPanel::Dispose();
}

void UIARVideoPanel::OnBGBtnClick()
{
    app()->openPanel(UIPanelType::UIBackgroundTypePanel, false, {});
    app()->AppData().TryUpdateAppData();
}

void UIARVideoPanel::OnMusicBtnClick()
{
    app()->openPanel(UIPanelType::UIMusicPanel, false, {});
    app()->AppData().TryUpdateAppData();
    logClick(FirebaseConst::Value_ARVideoPanel_Music);
}

void UIARVideoPanel::OnModelBtnClick()
{
    app()->openPanel(UIPanelType::UIModelPanel, false, {});
    app()->AppData().TryUpdateAppData();
    logClick(FirebaseConst::Value_ARVideoPanel_Model);
}

void UIARVideoPanel::OnAnimationBtnClick()
{
    app()->openPanel(UIPanelType::UIAnimationPanel, false, {});
    app()->AppData().TryUpdateAppData();
    logClick(FirebaseConst::Value_ARVideoPanel_Animation);
}

QCoro::Task<> UIARVideoPanel::OnARBtnClick()
{
    if (!app()->UserData().ARAvaiable()) {
        showTitleDialog(*app(), TextConst::Error_NoARSupport());
        co_return;
    }
    logClick(FirebaseConst::Value_ARVideoPanel_OpenAR);
    // Hidden for the length of the switch, so it can't be tapped again while the task below is
    // awaited.
    m_ARBtn.setVisible(false);
    ARVideoManager& stage = app()->arVideoManager();
    co_await stage.EnableARMode(true);
    // A start that failed left the stage filming the background: AR may be tried again.
    m_ARBtn.setVisible(stage.Mode() != ARVideoMode::AR);
}

void UIARVideoPanel::releaseCamera()
{
    // Does nothing for the release that ends a plain tap, or for one that comes after the time
    // limit has already stopped the recording.
    if (mPressStart)
        engine::forget(OnStopRecord());
}

QObject* UIARVideoPanel::stage() const
{
    return app() ? &app()->arVideoManager().Stage() : nullptr;
}

PictureState* UIARVideoPanel::arCamera() const
{
    return app() ? &app()->arVideoManager().ARCameraImage() : nullptr;
}

UIARTutorial* UIARVideoPanel::arTutorial() const
{
    return app() ? &app()->arVideoManager().ARTutorial() : nullptr;
}

QImage UIARVideoPanel::GrabStage(QQuickWindow& window)
{
    // The controls' opacity follows `shown` at once, so the grab renders the window without them.
    const bool shown = m_Shown;
    setShown(false);
    QImage frame = window.grabWindow();
    // The earlier value is restored, not simply true: a photo being taken may have hidden the
    // controls already.
    setShown(shown);
    return frame;
}

void UIARVideoPanel::dragModel(double dx, double dy, double viewWidth, double viewHeight)
{
    app()->arVideoManager().DragModel({dx, dy}, {viewWidth, viewHeight});
}

void UIARVideoPanel::rotateModel(double degrees)
{
    app()->arVideoManager().RotateModel(float(degrees));
}

void UIARVideoPanel::scaleModel(double rate)
{
    app()->arVideoManager().ScaleModel(float(rate));
}

void UIARVideoPanel::keepFeetAbove(double share)
{
    // The layout is laid out before the panel is given the app: Init passes the line on then.
    m_FeetLine = share;
    if (app())
        app()->arVideoManager().KeepFeetAbove(share);
}

void UIARVideoPanel::fingersLifted()
{
    app()->arVideoManager().FingersLifted();
}

void UIARVideoPanel::SetSheetShare(double share)
{
    m_SheetShare = share;
    // Stays 0 when no sheet is open or the manager gives no rows for the model.
    m_StageShift = 0;
    if (share > 0)
        if (const auto rows = app()->arVideoManager().ModelRows()) {
            // The model's middle in the middle of what the sheet leaves, the room's picture kept
            // over the whole of that space; a model taller than that space keeps its head in it.
            const double visible = 1 - share, headroom = 0.04;
            // Rows are shares of the height from the top. With share 0.5, a model from 0.4 to 0.8
            // gives centred 0.35 and a head limit of 0.36; it moves up 0.35, to 0.05-0.45, the
            // middle of the free half. A taller one, from 0.2 to 0.9, gives 0.3 against 0.16; the
            // smaller wins, so its head stays at 0.04 and its feet go behind the sheet.
            const double centred = (rows->first + rows->second - visible) / 2;
            // The lower bound keeps the stage from moving down; the upper one keeps its bottom
            // edge from rising above the sheet's top.
            m_StageShift = std::clamp(std::min(centred, rows->first - headroom), 0.0, share);
        }
    if (UIMainCameraBackground* scene = app()->uiManager().mainCameraBackground())
        scene->SetShift(m_StageShift);
    emit stateChanged();
}

void UIARVideoPanel::OnCameraUpdate()
{
    // Both are needed: mPressStart is set before the manager has started, and the ring waits until
    // it reports a recording.
    if (!mPressStart || !app()->arVideoManager().IsRecording())
        return;
    // Measured in the loop's frame time, the same clock that OnStartRecord read; 15 seconds fill
    // the ring to 0.25.
    const double elapsed = app()->loop().frameTime() - mRecordStartTime;
    if (elapsed >= Max_Record_Second)
        engine::forget(OnStopRecord());
    else
        setProgress(elapsed / Max_Record_Second);
}

void UIARVideoPanel::followFloorRing()
{
    ARVideoManager& stage = app()->arVideoManager();
    const QSize view = stage.Stage().viewSize();
    std::optional<QRectF> ring;
    // An empty view has no aspect ratio, and a height of 0 would be a division by zero; the ring
    // is then left empty.
    if (!view.isEmpty())
        ring = stage.FloorRing(float(view.width()) / float(view.height()));
    // This runs each frame, so the signal goes out only on a change. No ring and an empty
    // rectangle count as the same.
    if (ring.value_or(QRectF()) == m_FloorRing)
        return;
    m_FloorRing = ring.value_or(QRectF());
    emit floorRingChanged();
}

void UIARVideoPanel::setProgress(double progress)
{
    if (m_CoolDown == progress)
        return;
    m_CoolDown = progress;
    emit progressChanged();
}

void UIARVideoPanel::setShown(bool shown)
{
    m_Shown = shown;
    emit stateChanged();
}

QCoro::Task<> UIARVideoPanel::OnTakeScreenShot()
{
    mTapCapture = true;
    setShown(false);
    // A catch block can't contain co_await, so the failure is carried out in a flag and Resume is
    // awaited after it. Both recording methods do the same.
    bool failed = false;
    try {
        co_await app()->arVideoManager().CaptureScreenshot();
    } catch (...) {
        // No message for the user, but the lost photo is not kept quiet.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        failed = true;
    }
    if (failed)
        co_await Resume({});
    // Reached after a failed capture too, so the event counts attempts.
    logClick(FirebaseConst::Value_ARVideoPanel_TakePhoto);
}

QCoro::Task<> UIARVideoPanel::OnStartRecord()
{
    // Set before the first await, so a finger lifted while the recording is still starting already
    // leads to OnStopRecord.
    mPressStart = true;
    mRecordStartTime = app()->loop().frameTime();
    setProgress(0);
    // Only the button groups go: m_Shown is left alone, so the shutter's ring can be seen filling.
    m_GroupsVisible = false;
    m_Recording = true;
    emit stateChanged();
    bool failed = false;
    try {
        co_await app()->arVideoManager().StartRecord();
    } catch (...) {
        failed = true;
    }
    if (failed) {
        co_await Resume({});
        showTitleDialog(*app(), TextConst::Error_RecordFail());
    }
    logClick(FirebaseConst::Value_ARVideoPanel_RecordVideo);
}

QCoro::Task<> UIARVideoPanel::OnStopRecord()
{
    // Cleared before anything is awaited: the finger's release and the time limit can both ask for
    // a stop, and whichever comes second finds it false and does nothing.
    mPressStart = false;
    setShown(false);
    bool failed = false;
    try {
        co_await app()->arVideoManager().StopRecord();
    } catch (...) {
        failed = true;
    }
    if (failed) {
        co_await Resume({});
        showTitleDialog(*app(), TextConst::Error_RecordFail());
    }
}
