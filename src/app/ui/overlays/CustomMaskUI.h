#pragma once
// A fill drawn only outside the area of a mask item: a veil with the mask's shape cut out,
// used to cut holes into overlays.
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class CustomMaskUI : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QQuickItem* mask READ mask WRITE setMask NOTIFY changed)
    Q_PROPERTY(double maskRadius READ maskRadius WRITE setMaskRadius NOTIFY changed)
public:
    explicit CustomMaskUI(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QColor color() const { return m_Color; }
    void setColor(const QColor& c);
    QQuickItem* mask() const { return m_Mask; }
    void setMask(QQuickItem* item);
    double maskRadius() const { return m_Radius; }
    void setMaskRadius(double r);

signals:
    void changed();

private:
    QColor m_Color;
    QPointer<QQuickItem> m_Mask;
    double m_Radius = 0.0;
};
