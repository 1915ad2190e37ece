#pragma once
// One short message for a few seconds. A new one replaces the one shown at once: its text
// shows 0.1 s later and stays its full time. Timed on the loop's unscaled clock.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

class UIToast : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(LabelState, m_ContentText)
public:
    static constexpr double m_Delay = 0.1;
    static constexpr double m_DisplayTime = 3.0;

    using UIBase::UIBase;
    void Init(QuibixApp* app) { InitBase(app); }
    void Show(const QString& content, double displayTime);

private:
    void stopSequence();
    int m_TextTimer = 0;
    int m_HideTimer = 0;
};
