#pragma once
// The background-source sheet of the shooting screen: a featured picture of the catalogue, a
// photo or a video from the phone.
#include "app/ui/UIAnimatedPanel.h"

class UIBackgroundTypePanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_BackgroundBtn)
    UI_CONTROL(ButtonState, m_PhotoBtn)
    UI_CONTROL(ButtonState, m_VideoBtn)
public:
    explicit UIBackgroundTypePanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}

private:
    void OnBackgroundClick();
    void OnPhotoClick();
    void OnVideoClick();
};
