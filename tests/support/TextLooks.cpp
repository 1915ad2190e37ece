#include "support/TextLooks.h"

#include <QHash>
#include <QQuickItem>

#include <algorithm>
#include <cstdlib>

namespace looks {
namespace {

bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 48 && std::abs(qGreen(a) - b.green()) < 48 &&
           std::abs(qBlue(a) - b.blue()) < 48;
}

bool isWhite(QColor c)
{
    return c.alpha() > 128 && c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

double shownOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

QString nameOf(const QQuickItem* text)
{
    const QString name = text->objectName();
    return name.isEmpty() ? QLatin1Char('"') + text->property("text").toString().left(40) + QLatin1Char('"') : name;
}

void walk(QQuickItem* item, const QImage& shot, QColor link, QStringList& faults)
{
    if (!item->isVisible() || shownOpacity(item) < 0.05)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const double scale = shot.devicePixelRatio();
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect area =
            QRectF(scene.topLeft() * scale, scene.size() * scale).toAlignedRect().intersected(shot.rect());
        const QColor colour = item->property("color").value<QColor>();
        if (!area.isEmpty() && isWhite(colour) && isOrange(groundUnder(shot, area, colour)))
            faults << nameOf(item) + QStringLiteral(" is white on orange");
        const bool marked = item->property("textFormat").toInt() != 0; // Text.PlainText
        if (marked && item->property("text").toString().contains(QLatin1String("<a ")) &&
            item->property("linkColor").value<QColor>() != link)
            faults << nameOf(item) + QStringLiteral(" has links in ") +
                          item->property("linkColor").value<QColor>().name();
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        walk(child, shot, link, faults);
}

} // namespace

bool isOrange(QColor colour)
{
    if (!colour.isValid())
        return false;
    const QColor hsv = colour.toHsv();
    return hsv.hue() >= 15 && hsv.hue() <= 45 && hsv.saturationF() >= 0.75 && hsv.valueF() >= 0.8;
}

QColor groundUnder(const QImage& shot, const QRect& area, QColor text)
{
    QHash<QRgb, int> counts;
    int ground = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (!near(pixel, text)) {
                ++counts[pixel];
                ++ground;
            }
        }
    // Glyphs cover a small share of their box: a box mostly of the text's colour is covered by
    // something of that colour (a white card over a white label), and shows no ground to judge.
    if (counts.isEmpty() || ground * 5 < area.width() * area.height() * 2)
        return {};
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return QColor::fromRgb(most.key());
}

QStringList textFaults(QQuickItem* root, const QImage& shot, QColor link)
{
    QStringList faults;
    walk(root, shot, link, faults);
    return faults;
}

} // namespace looks
