#pragma once
// Covers the screen while the app works: the branded overlay, the normal one, or one with a
// main and a sub text. One switch, not a counter. Also the screen mask shown while paused.
#include "app/ui/UIBase.h"

class UILoadingMask : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    Q_PROPERTY(int look READ look NOTIFY stateChanged)
    Q_PROPERTY(QString mainText READ mainText NOTIFY stateChanged)
    Q_PROPERTY(QString subText READ subText NOTIFY stateChanged)
    Q_PROPERTY(bool screenMask READ screenMask NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
public:
    enum Look { Branded = 0, Normal = 1, Text = 2 };
    using UIBase::UIBase;

    void Init(QuibixApp* app) { InitBase(app); }
    void EnableLogo(bool on);
    void EnableNormal(bool on);
    void EnableTextRoot(bool on, const QString& main, const QString& sub);
    /// A long job's progress, 0 to 1; below 0 hides the bar.
    void SetProgress(double p);
    void EnableScreenMask(bool on);

    int look() const { return m_Look; }
    QString mainText() const { return m_Main; }
    QString subText() const { return m_Sub; }
    bool screenMask() const { return m_ScreenMask; }
    double progress() const { return m_Progress; }

private:
    void show(Look look, bool on);
    int m_Look = Normal;
    QString m_Main, m_Sub;
    bool m_ScreenMask = false;
    double m_Progress = -1.0;
};
