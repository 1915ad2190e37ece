#pragma once
// Small components that screens place on their texts: clickable links in a rich text, a
// marquee that runs from right to left without a gap, and a bubble that pops up and fades
// out, driven by two curve animators.
#include "app/ui/controls/ControlStates.h"

#include <QPointF>
#include <QVariantList>

#include <functional>

/// A rich text whose links report the id of the link touched.
class LinkHyperText : public LabelState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
public:
    using LabelState::LabelState;
    void Init(std::function<void(const QString&)> clickEvent) { m_Event = std::move(clickEvent); }
    /// From the layout: the link under the pointer, empty when the click hit no link.
    Q_INVOKABLE void OnPointerClick(const QString& linkId);

private:
    std::function<void(const QString&)> m_Event;
};

/// A text shown twice, side by side, moving left a step at a time so that it runs endlessly.
class UITextRepeat : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(double x1 READ x1 NOTIFY moved)
    Q_PROPERTY(double x2 READ x2 NOTIFY moved)
    Q_PROPERTY(double slotWidth READ slotWidth NOTIFY changed)
    Q_PROPERTY(bool secondShown READ secondShown NOTIFY changed)
public:
    UITextRepeat(QObject* owner, const QString& name);
    ~UITextRepeat() override;
    /// The text; with `repeatAble` it runs, else it stands at the start.
    void SetString(const QString& text, bool repeatAble);
    /// One fixed step of motion.
    void step();
    /// The width the text takes in the marquee's font.
    std::function<double(const QString&)> measure;

    double DeltaX = 1.0;
    double MinLength = 200.0;
    bool Repeat = true;

    QString text() const { return m_Text; }
    /// The anchored centres of the two copies.
    double x1() const { return m_X1; }
    double x2() const { return m_X2; }
    double slotWidth() const { return TextLengthX; }
    bool secondShown() const { return m_SecondShown; }

signals:
    void moved();

private:
    QString m_Text;
    double TextLengthX = 0.0;
    double m_X1 = 0.0, m_X2 = 0.0;
    bool m_SecondShown = false;
    bool m_Laid = false;
    int m_Step = 0;
};

/// A curve over normalised time: points (t, value), straight between them, flat outside.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<QPointF> points) : m_Points(std::move(points)) {}
    static Curve fromVariant(const QVariantList& points);
    double Evaluate(double t) const;

private:
    std::vector<QPointF> m_Points;
};

/// Scales its item uniformly along a curve, on game or real time.
class ScaleOverTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList animationCurve READ curve WRITE setCurve)
    Q_PROPERTY(double length MEMBER length)
    Q_PROPERTY(double scaleMulti MEMBER scaleMulti)
    Q_PROPERTY(double scaleOffset MEMBER scaleOffset)
    Q_PROPERTY(bool unscaledTime MEMBER unscaledTime)
    Q_PROPERTY(bool resetOnEnable MEMBER resetOnEnable)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
public:
    explicit ScaleOverTime(QObject* parent = nullptr);
    ~ScaleOverTime() override;
    double time() const;
    double normalizedTime() const { return (time() - timeOfStart) / length; }
    void setNormalizedTime(double v);
    void update() { apply(normalizedTime()); }

    QVariantList curve() const { return m_CurveSource; }
    void setCurve(const QVariantList& c);
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool on);
    double scale() const { return m_Scale; }

    double length = 1.0, scaleMulti = 1.0, scaleOffset = 0.0;
    bool unscaledTime = false, resetOnEnable = false;

signals:
    void scaleChanged();

private:
    void apply(double t);
    QVariantList m_CurveSource;
    Curve animationCurve;
    double timeOfStart = 0.0;
    double m_Scale = 1.0;
    bool m_Enabled = true;
    int m_Update = 0;
};

/// Fades its item along a curve over game time.
class CanvasGroupAlphaOverTime : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList animationCurve READ curve WRITE setCurve)
    Q_PROPERTY(double length MEMBER length)
    Q_PROPERTY(double timeScale MEMBER timeScale)
    Q_PROPERTY(double startNormalizedTime READ startNormalizedTime WRITE setStartNormalizedTime)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
public:
    explicit CanvasGroupAlphaOverTime(QObject* parent = nullptr);
    ~CanvasGroupAlphaOverTime() override;
    void update(double deltaTime);
    QVariantList curve() const { return m_CurveSource; }
    void setCurve(const QVariantList& c);
    double startNormalizedTime() const { return m_Start; }
    void setStartNormalizedTime(double v);
    double opacity() const { return m_Opacity; }

    double length = 1.0, timeScale = 1.0;
    double along = 0.0;

signals:
    void opacityChanged();

private:
    QVariantList m_CurveSource;
    Curve animationCurve;
    double m_Start = 0.0;
    double m_Opacity = 1.0;
    int m_Update = 0;
};

/// A short text in a bubble that pops up and fades out.
class HelperBubble : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(ScaleOverTime* scaleOverTime MEMBER scaleOverTime)
    Q_PROPERTY(CanvasGroupAlphaOverTime* canvasGroupAlphaOverTime MEMBER canvasGroupAlphaOverTime)
public:
    using QObject::QObject;
    /// A new text only replaces the old one while a bubble still shows.
    Q_INVOKABLE void ShowBubble(const QString& text);
    QString text() const { return m_Text; }
    /// How long after its start a bubble counts as over, in the fade's normalised time.
    static constexpr double RunLength = 2.5;

    ScaleOverTime* scaleOverTime = nullptr;
    CanvasGroupAlphaOverTime* canvasGroupAlphaOverTime = nullptr;

signals:
    void textChanged();

private:
    QString m_Text;
};
