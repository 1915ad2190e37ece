/*
 * Moves and fades small text components on the handlers of the current frame loop. The marquee
 * advances on fixed steps, while the scale and opacity animators evaluate a Curve at each update
 * and signal only when the result differs. Scale derives its position from a start time, whereas
 * opacity adds up frame times in `along`. HelperBubble holds no timer: it reads `along` to tell
 * whether the last bubble is over and then restarts both animators.
 */
#include "app/ui/widgets/TextWidgets.h"

#include "engine/loop/FrameLoop.h"

#include <algorithm>

namespace {
// Null when no loop is current; components made then get no handler and do not move by themselves.
engine::FrameLoop* loop()
{
    return engine::FrameLoop::hasCurrent() ? &engine::FrameLoop::current() : nullptr;
}
// An id of 0 means that no handler was added. The loop is looked up again because it may have gone
// before the component.
void removeHandler(int id)
{
    if (id && loop())
        loop()->removeHandler(id);
}
} // namespace

// ---- LinkHyperText ----------------------------------------------------------------------

void LinkHyperText::OnPointerClick(const QString& linkId)
{
    if (!linkId.isEmpty() && m_Event)
        m_Event(linkId);
}

// ---- UITextRepeat -----------------------------------------------------------------------

UITextRepeat::UITextRepeat(QObject* owner, const QString& name) : ControlState(owner, name)
{
    if (loop())
        m_Step = loop()->addFixedStep([this] { step(); });
}

UITextRepeat::~UITextRepeat()
{
    removeHandler(m_Step);
}

void UITextRepeat::SetString(const QString& text, bool repeatAble)
{
    Repeat = repeatAble;
    m_Text = text;
    const double w = measure ? measure(text) : 0.0;
    TextLengthX = w;
    if (repeatAble) {
        // A text 300 wide gets a slot of 350, with centres at 175 and 525; one 120 wide gets 200,
        // with centres at 100 and 300. The centres lie one slot apart, so the copies never
        // overlap.
        TextLengthX = w < MinLength ? MinLength : w + 50.0;
        m_SecondShown = true;
        m_X1 = TextLengthX * 0.5;
        m_X2 = TextLengthX * 1.5;
    } else {
        m_SecondShown = false;
        m_X1 = 0.0;
        m_X2 = 0.0;
    }
    m_Laid = true;
    notify();
    emit moved();
}

void UITextRepeat::step()
{
    if (!Repeat || !m_Laid)
        return;
    m_X1 -= DeltaX;
    m_X2 -= DeltaX;
    // A copy wraps once its whole slot is left of zero. Both have already moved, so placing it one
    // slot after the other keeps the spacing exact: with a slot of 350, -176 and 174 become 524
    // and 174.
    if (m_X1 < -TextLengthX * 0.5)
        m_X1 = m_X2 + TextLengthX;
    if (m_X2 < -TextLengthX * 0.5)
        m_X2 = m_X1 + TextLengthX;
    emit moved();
}

// ---- Curve ------------------------------------------------------------------------------

Curve Curve::fromVariant(const QVariantList& points)
{
    std::vector<QPointF> out;
    for (const QVariant& p : points)
        out.push_back(p.toPointF());
    // Evaluate takes the first segment that ends at or after t, which needs the points in order of
    // t.
    std::sort(out.begin(), out.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return Curve(std::move(out));
}

double Curve::Evaluate(double t) const
{
    // With no curve set, the value is 1, which is full opacity or an unchanged scale.
    if (m_Points.empty())
        return 1.0;
    if (t <= m_Points.front().x())
        return m_Points.front().y();
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        const QPointF a = m_Points[i - 1], b = m_Points[i];
        if (t <= b.x())
            return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (t - a.x()) / (b.x() - a.x());
    }
    return m_Points.back().y();
}

// ---- ScaleOverTime ----------------------------------------------------------------------

ScaleOverTime::ScaleOverTime(QObject* parent) : QObject(parent)
{
    timeOfStart = time();
    apply(0.0);
    if (loop())
        m_Update = loop()->addUpdate([this] {
            if (m_Enabled)
                update();
        });
}

ScaleOverTime::~ScaleOverTime()
{
    removeHandler(m_Update);
}

double ScaleOverTime::time() const
{
    // The loop has no time scale: game time and real time are the loop's clock, the one at
    // the frame's start and the one now.
    if (!loop())
        return 0.0;
    return unscaledTime ? loop()->time() : loop()->frameTime();
}

void ScaleOverTime::setNormalizedTime(double v)
{
    // Shifts the start so that the present moment falls at v: at time 10 with length 2, v = 0.5
    // gives a start of 9.
    timeOfStart = time() - length * v;
    apply(v);
}

void ScaleOverTime::setCurve(const QVariantList& c)
{
    m_CurveSource = c;
    animationCurve = Curve::fromVariant(c);
    apply(normalizedTime());
}

void ScaleOverTime::setEnabled(bool on)
{
    // Without resetOnEnable the start time stays, so the time spent disabled counts and the scale
    // resumes further along the curve.
    if (on && !m_Enabled && resetOnEnable) {
        timeOfStart = time();
        apply(0.0);
    }
    m_Enabled = on;
}

void ScaleOverTime::apply(double t)
{
    const double s = animationCurve.Evaluate(t) * scaleMulti + scaleOffset;
    if (s != m_Scale) {
        m_Scale = s;
        emit scaleChanged();
    }
}

// ---- CanvasGroupAlphaOverTime -----------------------------------------------------------

CanvasGroupAlphaOverTime::CanvasGroupAlphaOverTime(QObject* parent) : QObject(parent)
{
    if (loop())
        m_Update = loop()->addUpdate([this] { update(loop()->deltaTime()); });
}

CanvasGroupAlphaOverTime::~CanvasGroupAlphaOverTime()
{
    removeHandler(m_Update);
}

void CanvasGroupAlphaOverTime::setCurve(const QVariantList& c)
{
    m_CurveSource = c;
    animationCurve = Curve::fromVariant(c);
}

void CanvasGroupAlphaOverTime::setStartNormalizedTime(double v)
{
    m_Start = v;
    along = v;
}

void CanvasGroupAlphaOverTime::update(double deltaTime)
{
    // Adding up steps lets timeScale change during a fade without a jump. The sum runs on past 1,
    // where the curve is flat; HelperBubble needs that to see RunLength passed.
    along += deltaTime / length * timeScale;
    const double o = animationCurve.Evaluate(along);
    if (o != m_Opacity) {
        m_Opacity = o;
        emit opacityChanged();
    }
}

// ---- HelperBubble -----------------------------------------------------------------------

void HelperBubble::ShowBubble(const QString& text)
{
    m_Text = text;
    emit textChanged();
    // Until `along` exceeds 2.5 the running bubble keeps its timing and only its text changes.
    // Without a fade nothing restarts.
    if (canvasGroupAlphaOverTime && canvasGroupAlphaOverTime->along > RunLength) {
        if (scaleOverTime)
            scaleOverTime->setNormalizedTime(0.0);
        canvasGroupAlphaOverTime->along = 0.0;
    }
}
