#include "support/TextLooks.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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

/// Every item shown under `item`, in the order they are painted: an item's children by their
/// z, those below zero before the item itself.
void paintOrder(QQuickItem* item, std::vector<QQuickItem*>& order)
{
    if (!item->isVisible() || shownOpacity(item) < 0.05)
        return;
    // By z, and in their own order where z is equal.
    const QList<QQuickItem*> own = item->childItems();
    std::vector<std::pair<double, int>> keys;
    keys.reserve(own.size());
    for (int i = 0; i < own.size(); ++i)
        keys.emplace_back(own[i]->z(), i);
    std::ranges::sort(keys);
    std::vector<QQuickItem*> children;
    children.reserve(keys.size());
    for (const auto& key : keys)
        children.push_back(own[key.second]);
    auto above = std::ranges::find_if(children, [](const QQuickItem* c) { return c->z() >= 0; });
    for (auto c = children.begin(); c != above; ++c)
        paintOrder(*c, order);
    order.push_back(item);
    for (auto c = above; c != children.end(); ++c)
        paintOrder(*c, order);
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// Whether something painted after `text` hides its middle: a fill or a picture laid over it
/// (a sheet, the scrim under it), which the picture then shows in the text's place.
bool covered(const std::vector<QQuickItem*>& order, std::size_t at)
{
    const QQuickItem* text = order[at];
    const QPointF middle = sceneRect(text).center();
    for (std::size_t i = at + 1; i < order.size(); ++i) {
        const QQuickItem* over = order[i];
        if (text->isAncestorOf(over) || !sceneRect(over).contains(middle))
            continue;
        const bool fill = over->inherits("QQuickRectangle") &&
                          over->property("color").value<QColor>().alphaF() * shownOpacity(over) >= 0.3;
        if (fill || over->inherits("QQuickImage"))
            return true;
    }
    return false;
}

/// Whether `item` is a tab: a chip or a place on a track, as the layouts tell assistive
/// technology.
bool isTab(const QQuickItem* item)
{
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("role").toInt() == QAccessible::PageTab;
    return false;
}

} // namespace

bool isOrange(QColor colour)
{
    if (!colour.isValid())
        return false;
    const QColor hsv = colour.toHsv();
    return hsv.hue() >= 15 && hsv.hue() <= 45 && hsv.saturationF() >= 0.75 && hsv.valueF() >= 0.8;
}

double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The list form returns copies: the two-argument one would hand back references to the
    // temporaries, gone by the next line.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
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

double shownContrast(const QQuickItem* item, const QImage& shot)
{
    std::vector<const QQuickItem*> todo{item};
    while (!todo.empty()) {
        const QQuickItem* at = todo.back();
        todo.pop_back();
        if (at->inherits("QQuickText")) {
            const QColor text = at->property("color").value<QColor>();
            const QRectF scene = sceneRect(at);
            const double scale = shot.devicePixelRatio();
            const QColor ground =
                groundUnder(shot, QRectF(scene.topLeft() * scale, scene.size() * scale).toAlignedRect(), text);
            return ground.isValid() ? contrast(text, ground) : 0;
        }
        const QList<QQuickItem*> inside = at->childItems();
        todo.insert(todo.end(), inside.rbegin(), inside.rend());
    }
    return 0;
}

QStringList textFaults(QQuickItem* root, const QImage& shot, QColor link)
{
    std::vector<QQuickItem*> order;
    paintOrder(root, order);
    QStringList faults;
    const double scale = shot.devicePixelRatio();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QQuickItem* item = order[i];
        if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty())
            continue;
        const QRectF scene = sceneRect(item);
        const QRect area =
            QRectF(scene.topLeft() * scale, scene.size() * scale).toAlignedRect().intersected(shot.rect());
        const QColor colour = item->property("color").value<QColor>();
        const bool judged = !area.isEmpty() && !covered(order, i);
        const QColor ground = judged ? groundUnder(shot, area, colour) : QColor();
        if (isWhite(colour) && isOrange(ground))
            faults << nameOf(item) + QStringLiteral(" is white on orange");
        // A tab's label reads whether the tab is on or off.
        if (ground.isValid() && item->parentItem() && isTab(item->parentItem()) && contrast(colour, ground) < 4.5)
            faults << nameOf(item) + QStringLiteral(" is a tab label in %1 on %2, %3:1")
                                         .arg(colour.name(), ground.name())
                                         .arg(contrast(colour, ground), 0, 'f', 1);
        const bool marked = item->property("textFormat").toInt() != 0; // Text.PlainText
        if (marked && item->property("text").toString().contains(QLatin1String("<a ")) &&
            item->property("linkColor").value<QColor>() != link)
            faults << nameOf(item) + QStringLiteral(" has links in ") +
                          item->property("linkColor").value<QColor>().name();
    }
    return faults;
}

} // namespace looks
