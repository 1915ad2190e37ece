/*
 * Runs the selfie camera from the permission prompt to the hand-over of the finished photo.
 * Opening the panel subscribes a step to every frame and asks for the camera; once that is granted
 * the device starts, and the frame step draws its pictures and decides when the shutter is ready.
 * The shutter takes one frame, turns it upright, compresses it and saves it for the beauty filter,
 * whose callback fills two records and opens the confirmation. StopCamera is the shared way down
 * for closing, switching, disposing and a finished photo, with m_CameraRunning telling whether a
 * device has to be stopped.
 */
#include "screens/avatar/create/UICameraPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneAnswer.h"
#include "app/PhoneServices.h"
#include "app/PhotoManager.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/CameraImage.h"
#include "screens/avatar/create/SelfieFlow.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "screens/avatar/create/UIConfirmPhotoPanel.h"

namespace {
// The camera is asked for a portrait frame of the phone's screen.
constexpr QSize kRequestedFrame(432, 936);
} // namespace

void UICameraPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    capturePhotoButton.setText(TextConst::Camera_Shutter());
    switchCameraButton.setIcon(QStringLiteral("arrow-repeat"));
    switchCameraButton.setText(TextConst::Camera_Switch());
    closeButton.setIcon(QStringLiteral("x-lg"));
    closeButton.setText(TextConst::Camera_Close());
    infoButton.setIcon(QStringLiteral("info-circle"));
    infoButton.setText(TextConst::Camera_Info());
    m_GuideTip.setText(TextConst::Camera_FaceGuideTip());
    capturePhotoTipPanel.Init(app);
    capturePhotoButton.onClick([this] { CapturePhoto(); });
    switchCameraButton.onClick([this] { SwitchCamera(); });
    infoButton.onClick([this] { Info(); });
    // The close button stops the camera, then leaves as every close button of a panel does.
    closeButton.onClick([this] {
        CloseCamera();
        OnCloseBtnClick();
    });
}

void UICameraPanel::OnOpen(const UIParams& uiParams)
{
    // An opening without parameters keeps the record of the last one. If the first parameter is
    // not a creation record the member becomes null, and CapturePhoto then does nothing.
    if (!uiParams.empty())
        mTempCreateMetaAvatarData = uiParam<std::shared_ptr<TempCreateMetaAvatarData>>(uiParams, 0).value_or(nullptr);
    // Removing the earlier listener first keeps a single subscription even when the panel is
    // opened twice without a close between.
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    m_UpdateListener = QuibixApp::OnUpdate.add([this] { UpdatePreview(); });
    engine::forget(RequestCameraPermission());
}

void UICameraPanel::OnClose()
{
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    m_UpdateListener = 0;
    StopCamera();
    previewImage.clear();
}

void UICameraPanel::Dispose()
{
    UIPanel::Dispose();
    QuibixApp::OnUpdate.remove(m_UpdateListener);
    StopCamera();
}

QCoro::Task<> UICameraPanel::RequestCameraPermission()
{
    platform::Permissions& permissions = app()->phone().permissions();
    // The user's answer is awaited, however long the prompt stays.
    const bool granted = co_await answerOf<bool>(&app()->loop(), [&permissions](std::function<void(bool)> answer) {
        permissions.request(platform::Permission::Camera, std::move(answer));
    });
    co_await app()->loop().endOfFrame();
    if (granted) {
        logSelfieClick(QStringLiteral("允許"));
        StartCamera();
    } else {
        logSelfieClick(QStringLiteral("不允許"));
        app()->JumpToPanel<UIAvatarPreviewPanel>(true);
    }
}

// Starts the first device that faces the wanted way. When none does, m_CameraRunning stays false,
// so UpdatePreview sees an empty frame and the shutter stays unready.
void UICameraPanel::StartCamera()
{
    if (m_CameraRunning)
        return;
    platform::Camera& camera = app()->phone().camera();
    for (const platform::CameraDevice& device : camera.devices()) {
        if (device.isFrontFacing == isFrontCamera) {
            camera.start(device.name, kRequestedFrame);
            m_CameraRunning = true;
            previewImage.setVisible(true);
            return;
        }
    }
}

// May be called repeatedly, also when nothing runs: the device is stopped only if it was started,
// the rest is a plain reset. Clearing m_ShownFrame makes the first frame of the next start count
// as new.
void UICameraPanel::StopCamera()
{
    if (m_CameraRunning && app())
        app()->phone().camera().stop();
    m_CameraRunning = false;
    m_ShownFrame = 0;
    previewImage.setVisible(false);
    setReady(false);
}

// The signal goes out on a change only, because UpdatePreview calls this on every frame.
void UICameraPanel::setReady(bool ready)
{
    if (isCameraReady == ready)
        return;
    isCameraReady = ready;
    emit readyChanged();
}

void UICameraPanel::UpdatePreview()
{
    const QImage frame = m_CameraRunning ? app()->phone().camera().frame() : QImage();
    // A frame narrower than MinFrameWidth does not count as a picture yet: at 16 pixels wide the
    // shutter stays unready, at 432 it is released.
    if (frame.isNull() || frame.width() < MinFrameWidth) {
        setReady(false);
        return;
    }
    setReady(true);
    // The angle is negated to undo the sensor's turn, so 90 becomes -90. It is kept in a member
    // because CapturePhoto turns the still by the same angle.
    m_RotationZ = -app()->phone().camera().rotationAngle();
    // The same key means the same picture, so the costly transformation is skipped on frames where
    // the camera delivered nothing new.
    if (frame.cacheKey() == m_ShownFrame)
        return;
    m_ShownFrame = frame.cacheKey();
    // The preview shows the picture as the photo will be: upright, and for the front camera
    // turned back from the sensor's mirror image.
    previewImage.setTexture(
        camera::TransformTexture(frame, isFrontCamera, app()->phone().camera().verticallyMirrored(), m_RotationZ));
}

void UICameraPanel::SwitchCamera()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_SwitchCamera);
    // The side is flipped before the restart, since StartCamera chooses the device by it.
    isFrontCamera = !isFrontCamera;
    StopCamera();
    StartCamera();
}

void UICameraPanel::CapturePhoto()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_TakePicture);
    if (!isCameraReady || !mTempCreateMetaAvatarData)
        return;
    // Only a granted write permission lets the shot go on; in the other two states this tap takes
    // no photo.
    platform::Permissions& permissions = app()->phone().permissions();
    switch (permissions.status(platform::Permission::PhotoWrite)) {
    case platform::PermissionStatus::NotAsked:
        permissions.request(platform::Permission::PhotoWrite, [](bool) {}); // the user taps again
        return;
    case platform::PermissionStatus::Denied:
        return;
    case platform::PermissionStatus::Granted:
        break;
    }
    // The mask stays up while the filter works and is taken down in OnEffectPhoto, on failure as
    // well as on success.
    app()->EnableLoadingMask(true);
    const QImage frame = app()->phone().camera().frame();
    const QImage upright = camera::TransformTexture(frame, isFrontCamera, false, m_RotationZ);
    const QImage photo = camera::CompressTexture(upright, camera::PhotoSizeLimit);
    const QString cachePath = FileManager::SaveCacheScreenShot(photo, false);
    app()->phone().photoManager().GetEffectPhoto(
        cachePath, QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.0"), QStringLiteral("0.1"),
        [this, cachePath, photo](const QString& resultPath) { OnEffectPhoto(resultPath, cachePath, photo); });
}

void UICameraPanel::OnEffectPhoto(const QString& resultPath, const QString& cachePath, const QImage& photo)
{
    // A path of at most one character means that the filter gave no result. The camera is still
    // running then, so the user can simply take another photo.
    if (resultPath.size() <= 1) {
        app()->EnableLoadingMask(false);
        return;
    }
    const QImage smoothed = QImage(resultPath).convertToFormat(QImage::Format_RGBA8888);
    // The cached still was only the filter's input, so it goes once the result has been loaded.
    FileManager::DeleteMedia(cachePath, false);
    mTempCreateMetaAvatarData->photo = photo;
    // The copy is a record of its own, so the smoothed photo set on it leaves the unfiltered one
    // in the original; the other fields start out equal in both.
    auto copy = std::make_shared<TempCreateMetaAvatarData>(*mTempCreateMetaAvatarData);
    copy->photo = camera::CompressTexture(smoothed, camera::PhotoSizeLimit);
    app()->EnableLoadingMask(false);
    app()->OpenPanel<UIConfirmPhotoPanel>({mTempCreateMetaAvatarData, copy});
    StopCamera();
    previewImage.clear();
}

void UICameraPanel::CloseCamera()
{
    FirebaseManager::LogEvent(QStringLiteral("自拍照確認_click"), QStringLiteral("content"),
                              FirebaseConst::Value_MetaAddCheck_TakePictureCancel);
    StopCamera();
    previewImage.clear();
}

void UICameraPanel::Info()
{
    logSelfieClick(FirebaseConst::Value_MetaCreate_Tip);
    // Opened for information, the sheet has nothing to continue with, hence the empty action.
    engine::forget(capturePhotoTipPanel.Open(false, {std::function<void()>(), UITipType::Info}));
}

QRectF UICameraPanel::faceGuide() const
{
    return platform::faceGuide();
}
