#pragma once
// The AR hint over the shooting stage while no surface is found: shown, it hides itself after
// two seconds of frame time; showing it again starts the two seconds afresh.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

class UIARTutorial : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shooting stage")
    UI_CONTROL(LabelState, m_Tip)
public:
    static constexpr double ShownSeconds = 2.0;

    explicit UIARTutorial(QObject* parent = nullptr);
    ~UIARTutorial() override;
    void Init(QuibixApp* app);
    void setEnabled(bool on) override;

private:
    void cancelHide();
    int m_Hide = -1; ///< the loop's timed call that hides the hint
};
