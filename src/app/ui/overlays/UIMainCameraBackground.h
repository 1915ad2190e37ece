#pragma once
// Two layers behind the 3D scene. The main background shows the home screen's picture, or on
// the shooting stage the AR background: a stored phone video, a stored phone photo, a chosen
// catalogue background or the built-in default. The preview shows a photo just taken or a
// video just recorded over the whole screen.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QColor>
#include <QImage>

/// A picture fitted to its parent: wider than high is shown whole, else it covers the screen.
/// Shown whole, it leaves bands above and below that the layout fills with the colours of the
/// picture's own top and bottom edges, so that its sky and floor run on to the screen's edges.
class FittedPicture : public PictureState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(bool envelope READ envelope NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
    Q_PROPERTY(QColor topColour READ topColour NOTIFY changed)
    Q_PROPERTY(QColor bottomColour READ bottomColour NOTIFY changed)
public:
    using PictureState::PictureState;
    void fit(const QImage& texture);
    void fitArt(const QString& art, QSize size);
    double aspectRatio() const { return m_Aspect; }
    bool envelope() const { return m_Envelope; }
    double rotation() const { return m_Rotation; }
    void setRotation(double degrees);
    /// The mean colours of the picture's top and bottom edges.
    QColor topColour() const { return m_TopColour; }
    QColor bottomColour() const { return m_BottomColour; }

private:
    void setAspect(QSize size);
    double m_Aspect = 1.0;
    QColor m_TopColour;
    QColor m_BottomColour;
    bool m_Envelope = true;
    double m_Rotation = 0.0;
};

class UIMainCameraBackground : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(PictureState, m_MainMenuBackground)
    UI_CONTROL(ControlState, m_ARBackground)
    UI_CONTROL(FittedPicture, m_Picture)
    UI_CONTROL(VideoState, m_Video)
    /// How far the AR background moves up, as a share of the screen's height: a sheet over the
    /// shooting stage moves the scene up with the model.
    Q_PROPERTY(double shift READ shift NOTIFY shiftChanged)
public:
    explicit UIMainCameraBackground(QObject* parent = nullptr);
    double shift() const { return m_Shift; }
    void SetShift(double share);
    void Init(QuibixApp* app);
    void EnableMainMenuBackground(bool value);
    void EnableARBackground(bool value);
    void ChangeARBackgroundPicture(const QImage& texture);
    void ChangeARBackgroundVideo(const QString& path);
    void SwitchARBackgroundToVideo(bool video);

    /// The home screen's picture and the AR background used when nothing was chosen (art names).
    QString MainMenuBackground = QStringLiteral("home-stage");
    QString DefaultARBackground = QStringLiteral("ar-default");

signals:
    void shiftChanged();

private:
    void setFromStorage();
    double m_Shift = 0.0;
    double mVideoRotation = 0.0;
    bool isARBackgroungInitialized = false;
};

class UIPreviewBackground : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
    UI_CONTROL(FittedPicture, m_Picture)
    UI_CONTROL(VideoState, m_Video)
public:
    explicit UIPreviewBackground(QObject* parent = nullptr);
    void Init(QuibixApp* app);
    /// Shows `texture`; the preview keeps it until ClearPreviewData.
    void ShowScreenShot(const QImage& texture);
    void ShowVideo(const QString& path);
    void ClearPreviewData();
    void SwitchToVideoMode(bool video);
    VideoState& Video() { return m_Video; }
    QImage Picture() const { return m_Shown; }

private:
    double mVideoRotation = 0.0;
    QImage m_Shown;
};
