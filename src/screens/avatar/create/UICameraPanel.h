#pragma once
// The full-screen selfie camera: asks for the camera, shows the front camera's picture with the
// face guide, and on the shutter turns the still upright, limits its size, has the beauty
// filter make a smoothed copy and hands both to the photo confirmation.
#include "app/ui/UIPanelBase.h"
#include "screens/avatar/create/UICapturePhotoTipPanel.h"

#include <QRectF>

#include <memory>

class TempCreateMetaAvatarData;

class UICameraPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, capturePhotoButton)
    UI_CONTROL(ButtonState, switchCameraButton)
    UI_CONTROL(ButtonState, closeButton)
    UI_CONTROL(ButtonState, infoButton)
    UI_CONTROL(PictureState, previewImage)
    UI_CONTROL(LabelState, m_GuideTip)
    /// The face guide in fractions of the preview.
    Q_PROPERTY(QRectF faceGuide READ faceGuide CONSTANT)
    Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY readyChanged)
    Q_PROPERTY(UICapturePhotoTipPanel* capturePhotoTipPanel READ tips CONSTANT)
public:
    static constexpr int MinFrameWidth = 100;
    using UIPanel::UIPanel;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void Dispose() override;

    QCoro::Task<> RequestCameraPermission();
    void StartCamera();
    void StopCamera();
    void SwitchCamera();
    void CapturePhoto();
    void CloseCamera();
    void Info();
    /// The preview step that runs every frame while the panel is open.
    void UpdatePreview();

    QRectF faceGuide() const;
    bool cameraReady() const { return isCameraReady; }
    bool frontCamera() const { return isFrontCamera; }
    std::shared_ptr<TempCreateMetaAvatarData> record() const { return mTempCreateMetaAvatarData; }
    UICapturePhotoTipPanel* tips() { return &capturePhotoTipPanel; }

signals:
    void readyChanged();

private:
    void OnEffectPhoto(const QString& resultPath, const QString& cachePath, const QImage& photo);
    void setReady(bool ready);
    bool m_CameraRunning = false;
    bool isFrontCamera = true;
    bool isCameraReady = false;
    int m_RotationZ = 0;
    qint64 m_ShownFrame = 0;
    int m_UpdateListener = 0;
    std::shared_ptr<TempCreateMetaAvatarData> mTempCreateMetaAvatarData;
    UICapturePhotoTipPanel capturePhotoTipPanel{this};
};
