#pragma once
// The selfie just taken, with and without the beauty filter: retake it, give up, or confirm it,
// which uploads the photo shown and starts the avatar's production.
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIAnimatedPanel.h"

#include <QImage>

#include <memory>

class TempCreateMetaAvatarData;

class UIConfirmPhotoPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, confirmButton)
    UI_CONTROL(ButtonState, reCaptureButton)
    UI_CONTROL(ButtonState, closeButton)
    UI_CONTROL(PictureState, photoImage)
    UI_CONTROL(ControlState, m_UIMainInstructions)
    UI_CONTROL(LabelState, m_InstructionInfo)
    UI_CONTROL(ButtonState, m_InstructionKnowBtn)
    UI_CONTROL(ButtonState, m_BeautyBtn)
    Q_PROPERTY(bool beautyOn READ beautyOn NOTIFY beautyChanged)
public:
    static inline const QString ShowedBeautyInstruction = QStringLiteral("ShowedBeautyInstruction");
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    /// [record holding the unfiltered photo, its copy holding the smoothed one]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    void OnBeautyBtnClick();
    void OnInstructionKnowBtnClick();
    QCoro::Task<> ConfirmPhoto();
    void ReCapturePhoto();
    void CloseConfirmView();

    bool beautyOn() const { return isBeautyOn; }
    const QImage& shownPhoto() const { return isBeautyOn ? beautyPhotoTexture : photoTexture; }

signals:
    void beautyChanged();

private:
    void setBeauty(bool on);
    bool isAiCard() const { return createMetaFrom != CreateMetaFrom::MetaAvatar; }
    bool isBeautyOn = true;
    QImage photoTexture;
    QImage beautyPhotoTexture;
    CreateMetaFrom createMetaFrom = CreateMetaFrom::MetaAvatar;
    std::shared_ptr<TempCreateMetaAvatarData> mTempCreateMetaAvatarData;
    std::shared_ptr<TempCreateMetaAvatarData> mBeautyTempCreateMetaAvatarData;
};
