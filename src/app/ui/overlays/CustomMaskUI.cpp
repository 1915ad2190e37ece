/*
 * Fills the item's bounds with one colour and leaves a rounded hole where the mask item lies. The
 * setters store a value, ask for a repaint and emit one shared signal, while the mask's own
 * geometry and visibility signals also ask for a repaint.
 */
#include "app/ui/overlays/CustomMaskUI.h"

#include <QPainter>
#include <QPainterPath>

CustomMaskUI::CustomMaskUI(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CustomMaskUI::paint(QPainter* painter)
{
    QPainterPath veil;
    veil.addRect(boundingRect());
    if (m_Mask && m_Mask->isVisible()) {
        // The mask may have another parent, so its rectangle is first brought into this item's
        // coordinates.
        const QRectF hole = m_Mask->mapRectToItem(this, m_Mask->boundingRect());
        QPainterPath cut;
        cut.addRoundedRect(hole, m_Radius, m_Radius);
        veil = veil.subtracted(cut);
    }
    painter->fillPath(veil, m_Color);
}

void CustomMaskUI::setColor(const QColor& c)
{
    m_Color = c;
    update();
    emit changed();
}

void CustomMaskUI::setMask(QQuickItem* item)
{
    // Without this, a replaced mask would go on triggering repaints here.
    if (m_Mask)
        disconnect(m_Mask, nullptr, this, nullptr);
    m_Mask = item;
    if (item) {
        for (auto sig : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                         &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(item, sig, this, [this] { update(); });
    }
    update();
    emit changed();
}

void CustomMaskUI::setMaskRadius(double r)
{
    m_Radius = r;
    update();
    emit changed();
}
