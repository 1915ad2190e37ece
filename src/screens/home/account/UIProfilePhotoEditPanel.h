#pragma once
// The photo edit page: the picked picture under a round mask, moved by a finger and zoomed by a
// pinch; saving captures the masked square of the screen as a 256 x 256 profile photo.
#include "app/ui/UIPanelBase.h"

#include <QPointF>

/// The picture under the mask and its framing.
class UIPreviewProfilePhoto : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    UI_CONTROL(PictureState, m_Picture)
    UI_CONTROL(ControlState, m_Mask)
    Q_PROPERTY(double scale READ scale NOTIFY framingChanged)
    Q_PROPERTY(QPointF offset READ offset NOTIFY framingChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY framingChanged)
    Q_PROPERTY(double maskSide READ maskSide CONSTANT)
public:
    static constexpr double Min_Scale = 1.0;
    static constexpr double Max_Scale = 5.0;
    /// The mask's side in points; the layout draws it centred on the screen.
    static constexpr double MaskSide = 320.0;

    using UIBase::UIBase;
    void Init(QuibixApp* app) { InitBase(app); }
    void ShowPhoto(const QImage& texture);
    void ClearPhoto();
    void EnableMask(bool on) { m_Mask.setVisible(on); }
    /// Hides the mask for one frame and captures the masked square of the screen.
    QCoro::Task<QImage> Capture();

    /// A pinch: the spread now over the spread before.
    Q_INVOKABLE void Pinch(double pinchScale);
    /// One finger moved by (dx, dy) points since the last report.
    Q_INVOKABLE void Move(double dx, double dy);

    double scale() const { return m_Scale; }
    QPointF offset() const { return m_Offset; }
    double aspect() const { return m_Aspect; }
    double maskSide() const { return MaskSide; }

signals:
    void framingChanged();

private:
    double m_Scale = Min_Scale;
    QPointF m_Offset;
    double m_Aspect = 1.0;
};

class UIProfilePhotoEditPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_SaveBtn)
    UI_CONTROL(LabelState, m_Hint)
    Q_PROPERTY(UIPreviewProfilePhoto* mPreviewProfilePhoto READ preview CONSTANT)
public:
    using UIPanel::UIPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [path of the picked picture]
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void Dispose() override;

    UIPreviewProfilePhoto* preview() { return &m_Preview; }

private:
    QCoro::Task<> Save();
    UIPreviewProfilePhoto m_Preview;
};
