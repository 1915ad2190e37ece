#pragma once
// The waiting page while the server makes a selfie avatar: the uploaded selfie with a scan line
// sweeping over it, and the ways back to the home screen.
#include "app/ui/UIAnimatedPanel.h"

#include <memory>

class TempCreateMetaAvatarData;

class UIAvatarCreationPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(PictureState, photoImage)
    UI_CONTROL(ButtonState, returnHomepageButton)
    UI_CONTROL(LabelState, m_Heading)
    UI_CONTROL(LabelState, m_Tip)
    /// The scan line sweeps from the top of the photo down and back, 2 s each way, while set.
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
public:
    static constexpr double ScanSeconds = 2.0;
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the creation record]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    void ReturnHomePage();
    void StopScanAnimation() { setScanning(false); }
    bool scanning() const { return m_Scanning; }

signals:
    void scanningChanged();

private:
    void setScanning(bool on);
    bool m_Scanning = false;
    std::shared_ptr<TempCreateMetaAvatarData> mTempCreateMetaAvatarData;
};
