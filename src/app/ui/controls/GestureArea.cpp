/*
 * Turns mouse and touch events into one sequence of press, move and release or cancel, and reports
 * gestures from it. press() resets the gesture's flags, and the later steps do nothing unless a
 * press is active. A check run by the frame loop adds the long press, which, like a drag or a
 * two-finger gesture, keeps the release from counting as a tap. A tap first selects the area in
 * its SelectByFinger, if it has one, and is then reported.
 */
#include "app/ui/controls/GestureArea.h"

#include "engine/loop/FrameLoop.h"

#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

void SelectByFinger::select(QObject* item)
{
    if (m_Selected == item)
        return;
    // Replacing a selection emits selectionChanged twice, the first time with nothing selected.
    deselect();
    m_Selected = item;
    emit onSelect(item);
    emit selectionChanged();
}

void SelectByFinger::deselect()
{
    if (!m_Selected)
        return;
    QObject* was = m_Selected;
    // Cleared before the signals, so a handler that reads selected() or calls deselect() again
    // finds nothing selected.
    m_Selected = nullptr;
    emit onDeselect(was);
    emit selectionChanged();
}

GestureArea::GestureArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    if (engine::FrameLoop::hasCurrent())
        m_Update = engine::FrameLoop::current().addUpdate([this] { checkLongPress(); });
}

GestureArea::~GestureArea()
{
    // The handler captures this, so it must not outlive the area.
    if (m_Update && engine::FrameLoop::hasCurrent())
        engine::FrameLoop::current().removeHandler(m_Update);
}

double GestureArea::now()
{
    return engine::FrameLoop::hasCurrent() ? engine::FrameLoop::current().time() : 0.0;
}

void GestureArea::press(QPointF at, bool twoFingers, QPointF second)
{
    m_Pressed = true;
    m_Dragging = false;
    m_LongPressed = false;
    m_TwoFingers = twoFingers && m_TwoFingerEnabled;
    m_PressAt = m_LastAt = at;
    m_StartA = at;
    m_StartB = second;
    m_PressTime = now();
    emit pressedChanged();
}

void GestureArea::move(QPointF at, QPointF second)
{
    if (!m_Pressed)
        return;
    if (m_TwoFingers) {
        const QLineF start(m_StartA, m_StartB), current(at, second);
        // Both points can coincide at the start, as when the mouse is pressed exactly at the
        // centre; the scale would then divide by zero.
        if (start.length() > 0) {
            emit pinched(current.length() / start.length());
            // angleTo gives 0 up to 360 degrees; folding the upper half makes a small turn the
            // other way small, so 350 becomes -10.
            emit twisted(start.angleTo(current) > 180 ? start.angleTo(current) - 360 : start.angleTo(current));
        }
        m_LastAt = at;
        return;
    }
    // The first delta is measured from the press, so the slop is not lost: a press at x 0 moved to
    // x 10 reports a delta of 10. Exactly 8 points is still no drag, and a long press rules one
    // out.
    if (!m_Dragging && !m_LongPressed && QLineF(m_PressAt, at).length() > SlopPoints && m_DragEnabled) {
        m_Dragging = true;
        emit dragStarted(m_PressAt);
        emit dragged(at - m_PressAt, at);
    } else if (m_Dragging) {
        emit dragged(at - m_LastAt, at);
    }
    m_LastAt = at;
}

void GestureArea::release(QPointF at)
{
    if (!m_Pressed)
        return;
    m_Pressed = false;
    emit pressedChanged();
    if (m_Dragging) {
        m_Dragging = false;
        emit dragEnded(at);
        return;
    }
    if (m_TwoFingers || m_LongPressed || QLineF(m_PressAt, at).length() > SlopPoints)
        return;
    const double t = now();
    // Gaps run from release to release: taps at 0.0, 0.25 and 0.5 seconds in one place count 1, 2,
    // 3, and one at 0.9 starts again at 1. The initial time of -1 means no tap yet.
    const bool continues =
        m_LastTapTime >= 0 && t - m_LastTapTime <= TapSeconds && QLineF(m_LastTapAt, at).length() <= 2 * SlopPoints;
    m_TapCount = continues ? m_TapCount + 1 : 1;
    m_LastTapTime = t;
    m_LastTapAt = at;
    if (m_Selection)
        m_Selection->select(this);
    emit tapped(m_TapCount);
}

void GestureArea::cancel()
{
    if (m_Pressed) {
        m_Pressed = false;
        if (m_Dragging)
            emit dragEnded(m_LastAt);
        m_Dragging = false;
        emit pressedChanged();
    }
}

void GestureArea::checkLongPress()
{
    if (m_Pressed && !m_Dragging && !m_LongPressed && !m_TwoFingers && now() - m_PressTime >= m_LongPressSeconds) {
        m_LongPressed = true;
        emit longPressed();
    }
}

void GestureArea::mousePressEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    const bool two = e->modifiers().testFlag(Qt::ControlModifier);
    // In an area 100 wide and high, a press at (30, 50) puts the second finger at (70, 50); moving
    // to (10, 50) doubles their distance from 40 to 80, so the pinch is 2.
    press(at, two, mirrored(at, boundingRect().center()));
    e->accept();
}

void GestureArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF at = e->position();
    move(at, mirrored(at, boundingRect().center()));
}

void GestureArea::mouseReleaseEvent(QMouseEvent* e)
{
    release(e->position());
}

void GestureArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A second press soon after the first: counted by the tap rule, not by the platform's.
    if (!m_Pressed)
        mousePressEvent(e);
    e->accept();
}

void GestureArea::mouseUngrabEvent()
{
    cancel();
}

void GestureArea::touchEvent(QTouchEvent* e)
{
    const auto& points = e->points();
    if (points.isEmpty())
        return;
    const QPointF a = points.at(0).position();
    const QPointF b = points.size() > 1 ? points.at(1).position() : a;
    switch (e->type()) {
    case QEvent::TouchBegin:
        press(a, points.size() > 1, b);
        break;
    case QEvent::TouchUpdate:
        // A second finger that lands later restarts the press, so scale and angle are measured
        // from here.
        if (points.size() > 1 && !m_TwoFingers && m_TwoFingerEnabled)
            press(a, true, b);
        move(a, b);
        break;
    case QEvent::TouchEnd:
        release(a);
        break;
    default:
        cancel();
        break;
    }
    e->accept();
}
