#pragma once
// What a designer refuses in the texts of any screen, read off a picture of the window: white
// text on the orange fills, which it cannot be read against, a tab label that does not read on
// its ground at WCAG AA (4.5:1), and a link in another colour than the theme's.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

class QQuickItem;

namespace looks {

/// One of the orange fills of main buttons, chosen chips and badges.
bool isOrange(QColor colour);
/// The contrast ratio of two colours as WCAG measures it: 1 to 21; normal text needs 4.5.
double contrast(QColor a, QColor b);
/// The contrast of the first text inside `item` (or `item` itself) with the ground that `shot`
/// shows under it; 0 without a text or a ground to judge.
double shownContrast(const QQuickItem* item, const QImage& shot);
/// The colour that most of `area` of `shot` shows, leaving out what is close to `text`: the
/// ground that a text there stands on. Invalid when less than 40% of the area is another colour
/// than the text's: the text is then covered by something of its own colour.
QColor groundUnder(const QImage& shot, const QRect& area, QColor text);
/// One line for each text shown under `root` that `shot` (the window, grabbed) shows white on
/// orange, for each tab label below 4.5:1 on its ground, and for each link whose colour is not
/// `link`.
QStringList textFaults(QQuickItem* root, const QImage& shot, QColor link);

} // namespace looks
