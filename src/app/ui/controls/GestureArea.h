#pragma once
// The touch gestures the screens use, from touch and from the mouse: taps with their count,
// long press, drag, twist and pinch, and selection by finger. Timed on the frame loop's clock,
// so that a stepped clock gives the same gestures every run. The mouse is one finger; with
// Ctrl held it is two, mirrored around the area's centre.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Selection by finger: at most one selected item; tapping a selectable area selects it.
class SelectByFinger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* selected READ selected NOTIFY selectionChanged)
public:
    using QObject::QObject;
    QObject* selected() const { return m_Selected; }
    Q_INVOKABLE void select(QObject* item);
    Q_INVOKABLE void deselect();

signals:
    void selectionChanged();
    void onSelect(QObject* item);
    void onDeselect(QObject* item);

private:
    QPointer<QObject> m_Selected;
};

class GestureArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool dragEnabled MEMBER m_DragEnabled NOTIFY settingsChanged)
    Q_PROPERTY(bool twoFingerEnabled MEMBER m_TwoFingerEnabled NOTIFY settingsChanged)
    /// How long a still finger is held before it is a long press rather than a tap.
    Q_PROPERTY(double longPressSeconds MEMBER m_LongPressSeconds NOTIFY settingsChanged)
    Q_PROPERTY(SelectByFinger* selection MEMBER m_Selection NOTIFY settingsChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
public:
    static constexpr double TapSeconds = 0.3;       ///< longest gap between taps that count together
    static constexpr double LongPressSeconds = 0.7; ///< the usual `longPressSeconds`
    static constexpr double SlopPoints = 8.0;       ///< movement that turns a press into a drag

    explicit GestureArea(QQuickItem* parent = nullptr);
    ~GestureArea() override;
    bool pressed() const { return m_Pressed; }
    bool selected() const { return m_Selection && m_Selection->selected() == this; }

signals:
    void tapped(int count);
    void longPressed();
    void dragStarted(QPointF at);
    /// The finger moved by `delta` since the last report; `at` is where it is now.
    void dragged(QPointF delta, QPointF at);
    void dragEnded(QPointF at);
    /// Relative to the start of the two-finger gesture: scale factor and degrees.
    void pinched(double scale);
    void twisted(double degrees);
    void pressedChanged();
    void settingsChanged();
    void selectedChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* e) override;

private:
    void press(QPointF at, bool twoFingers, QPointF second);
    void move(QPointF at, QPointF second);
    void release(QPointF at);
    void cancel();
    void checkLongPress();
    static double now();
    static QPointF mirrored(QPointF p, QPointF centre) { return 2 * centre - p; }

    bool m_DragEnabled = true;
    bool m_TwoFingerEnabled = false;
    double m_LongPressSeconds = LongPressSeconds;
    QPointer<SelectByFinger> m_Selection;
    bool m_Pressed = false;
    bool m_Dragging = false;
    bool m_LongPressed = false;
    bool m_TwoFingers = false;
    QPointF m_PressAt, m_LastAt;
    QPointF m_StartA, m_StartB;
    double m_PressTime = 0.0;
    double m_LastTapTime = -1.0;
    QPointF m_LastTapAt;
    int m_TapCount = 0;
    int m_Update = 0;
};
