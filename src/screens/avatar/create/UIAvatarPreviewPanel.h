#pragma once
// The start of a selfie avatar: what the feature does, the terms and privacy links, and the
// button that registers a new avatar and runs the consent and gender sheets before the camera.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/TextWidgets.h"
#include "screens/avatar/create/SelfieSheets.h"

#include <memory>

class UIAvatarPreviewPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, exitBtn)
    UI_CONTROL(ButtonState, createNewAvatarBtn)
    UI_CONTROL(LabelState, m_Heading)
    UI_CONTROL(LabelState, m_Intro)
    UI_CONTROL(LinkHyperText, m_HyperText)
    Q_PROPERTY(UIAgreePanel* agreePanel READ agree CONSTANT)
    Q_PROPERTY(UISelectGender* selectGenderPanel READ gender CONSTANT)
public:
    explicit UIAvatarPreviewPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}

    void OnClickHyperText(const QString& linkId);
    void OnExitBtnClick();
    QCoro::Task<> confirmCreateAvatar();
    void showAvatarGender();
    void openCapturePhoto(AvatarGender gender);

    UIAgreePanel* agree() { return &agreePanel; }
    UISelectGender* gender() { return &selectGenderPanel; }
    std::shared_ptr<MetaAvatarData> currentAvatar() const { return mCurrentCreateMetaAvatarData; }

private:
    UIAgreePanel agreePanel{this};
    UISelectGender selectGenderPanel{this};
    std::shared_ptr<MetaAvatarData> mCurrentCreateMetaAvatarData;
};
