#pragma once
// Covers the screen while the app works, in one of three looks: the branded overlay, the
// normal one, or one with a main and a sub text; when the app cannot go on, the error page.
// One switch, not a counter: hiding the mask ends every "on" before it. Also carries the
// screen mask that hides the app while paused.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

class UILoadingMask : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(ControlState, m_QuibixRoot)
    UI_CONTROL(ControlState, m_NormalRoot)
    UI_CONTROL(ControlState, m_TextRoot)
    UI_CONTROL(ControlState, m_FailedRoot)
    UI_CONTROL(LabelState, m_TextMain)
    UI_CONTROL(LabelState, m_TextSub)
    UI_CONTROL(ControlState, m_TextSpinner)
    UI_CONTROL(LabelState, m_TextWarning)
    UI_CONTROL(ControlState, m_ScreenMask)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
public:
    enum class LoadingType { Quibix = 0, Normal = 1, Text = 2 };

    explicit UILoadingMask(QObject* parent = nullptr);
    /// Puts the AR safety warning of the language current now; a later switch keeps it.
    void Init(QuibixApp* app);
    void EnableQuibix(bool value);
    void EnableNormal(bool value);
    void EnableTextRoot(bool value, const QString& main, const QString& sub);
    /// The whole screen says that the app cannot go on, with the cause; nothing answers taps.
    void EnableFailed(const QString& title, const QString& cause);
    bool IsScreenMaskAvtive() const { return m_ScreenMask.visible(); }
    void EnableScreenMask(bool value) { m_ScreenMask.setVisible(value); }

    void setEnabled(bool on) override;
    /// How many times the mask has been taken down. A flow that lends out another's mask puts it
    /// back only while this is unchanged: the owner that finished meanwhile took it down for good.
    int Lowerings() const { return m_Lowerings; }

    /// A long job's progress, 0 to 1; below 0 hides the bar.
    void SetProgress(double p);
    double progress() const { return m_Progress; }

private:
    void showRoot(ControlState* root, bool value);
    double m_Progress = -1.0;
    int m_Lowerings = 0;
};
