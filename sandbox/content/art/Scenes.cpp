/*
 * Paints four backgrounds with QPainter and returns each as an image. paintScene looks a name up
 * in a table of functions, makes the image and lets the chosen function fill it from back to
 * front, so that later shapes cover earlier ones. Positions are mostly fractions of the width and
 * height, while round things are mostly sized by the shorter side, which keeps them in proportion
 * in upright and wide pictures. The helpers for clouds and trees leave the painter's pen off and
 * its brush changed, so a scene sets its own brush again after calling them.
 */
#include "Scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace art {

namespace {

const QColor White(0xFF, 0xFF, 0xFF);

// The colours run from the rectangle's own top to its own bottom, so a band of the picture shows
// the full range however low it is. The painter's pen and brush stay as they were.
void gradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The cloud reaches from 1.6 r left of `c` to 1.7 r right of it, and 0.8 r above and below. Use
// those numbers to keep one inside a frame.
void cloud(QPainter& p, QPointF c, qreal r, int alpha = 235)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    QPainterPath puff;
    puff.addEllipse(c, r, r * 0.8);
    puff.addEllipse(c + QPointF(-r * 0.9, r * 0.25), r * 0.7, r * 0.55);
    puff.addEllipse(c + QPointF(r * 0.95, r * 0.2), r * 0.75, r * 0.6);
    puff.addRoundedRect(QRectF(c.x() - r * 1.6, c.y() + r * 0.1, r * 3.3, r * 0.7), r * 0.35, r * 0.35);
    // The puffs are merged into one outline before filling. Drawn one by one, a translucent cloud
    // would be denser where they overlap, and the default odd-even rule would cut holes there.
    puff.setFillRule(Qt::WindingFill);
    p.drawPath(puff.simplified());
}

// A rolling hill whose top runs through `y` over the width.
void hill(QPainter& p, qreal w, qreal h, qreal y, qreal bulge, qreal shift, const QColor& colour)
{
    QPainterPath path;
    path.moveTo(0, h);
    path.lineTo(0, y + bulge * std::sin(shift));
    for (int i = 1; i <= 24; ++i) {
        const qreal x = w * i / 24.0;
        // Each step adds 0.35 radians, 8.4 over the 24 steps, so the ridge shows about one and a
        // third waves at any width. `shift` picks where in the wave it starts, which keeps two
        // hills from running parallel.
        path.lineTo(x, y + bulge * std::sin(shift + i * 0.35));
    }
    path.lineTo(w, h);
    path.closeSubpath();
    p.fillPath(path, colour);
}

void sky(QPainter& p, qreal w, qreal h)
{
    const qreal u = std::min(w, h);
    gradient(p, QRectF(0, 0, w, h), QColor(0xBF, 0xE3, 0xFF), QColor(0xFF, 0xF3, 0xE0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x8A));
    p.drawEllipse(QPointF(w * 0.78, h * 0.16), u * 0.11, u * 0.11);
    // The halo is the sun's own colour at a lower alpha, so painting it over the disc leaves the
    // disc unchanged and tints just the sky around it.
    p.setBrush(QColor(255, 224, 138, 90));
    p.drawEllipse(QPointF(w * 0.78, h * 0.16), u * 0.17, u * 0.17);
    cloud(p, QPointF(w * 0.25, h * 0.22), u * 0.11);
    cloud(p, QPointF(w * 0.62, h * 0.38), u * 0.08, 215);
    cloud(p, QPointF(w * 0.18, h * 0.55), u * 0.13, 225);
    cloud(p, QPointF(w * 0.82, h * 0.66), u * 0.12, 235);
    hill(p, w, h, h * 0.86, u * 0.02, 0.4, QColor(0xDD, 0xF5, 0xEE));
    for (int i = 0; i < 3; ++i)
        sparkle(p, QPointF(w * (0.12 + 0.33 * i), h * (0.1 + 0.06 * (i % 2))), u * 0.025, QColor(255, 255, 255, 220));
}

// `foot` is the bottom middle of the trunk, and the crown's top is 1.06 times `size` above it. The
// crown is drawn after the trunk and hides its upper end.
void tree(QPainter& p, QPointF foot, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0x6B, 0x4F));
    p.drawRoundedRect(QRectF(foot.x() - size * 0.07, foot.y() - size * 0.5, size * 0.14, size * 0.5), size * 0.05,
                      size * 0.05);
    p.setBrush(QColor(0x5E, 0xB8, 0x7A));
    p.drawEllipse(QPointF(foot.x(), foot.y() - size * 0.72), size * 0.36, size * 0.34);
    p.setBrush(QColor(0x7F, 0xD0, 0x95));
    p.drawEllipse(QPointF(foot.x() - size * 0.08, foot.y() - size * 0.8), size * 0.22, size * 0.2);
}

void park(QPainter& p, qreal w, qreal h)
{
    const qreal u = std::min(w, h);
    // This sky can stop at 0.62 h because the first hill dips no lower than 0.54 h and is filled
    // down to the bottom edge.
    gradient(p, QRectF(0, 0, w, h * 0.62), QColor(0xBF, 0xE3, 0xFF), QColor(0xE8, 0xF6, 0xFF));
    cloud(p, QPointF(w * 0.3, h * 0.14), u * 0.08);
    cloud(p, QPointF(w * 0.76, h * 0.24), u * 0.06, 220);
    hill(p, w, h, h * 0.5, u * 0.04, 0.0, QColor(0xB5, 0xE8, 0xDA));
    hill(p, w, h, h * 0.58, u * 0.03, 2.0, QColor(0x9F, 0xDC, 0x8E));
    tree(p, QPointF(w * 0.14, h * 0.62), u * 0.34);
    tree(p, QPointF(w * 0.86, h * 0.6), u * 0.4);
    tree(p, QPointF(w * 0.62, h * 0.57), u * 0.22);
    gradient(p, QRectF(0, h * 0.66, w, h * 0.34), QColor(0x8E, 0xD0, 0x7C), QColor(0x70, 0xC0, 0x50));
    // A path that winds towards the front.
    QPainterPath path;
    // One edge runs down and the other back up. The path is 0.08 w wide at the far end and 0.44 w
    // at the front, which gives the depth.
    path.moveTo(w * 0.46, h * 0.6);
    path.cubicTo(w * 0.3, h * 0.72, w * 0.72, h * 0.82, w * 0.34, h);
    path.lineTo(w * 0.78, h);
    path.cubicTo(w * 0.98, h * 0.82, w * 0.5, h * 0.72, w * 0.54, h * 0.6);
    path.closeSubpath();
    p.fillPath(path, QColor(0xFF, 0xF3, 0xC9));
    // Flowers in the grass.
    const QColor petals[] = {QColor(0xFF, 0xE6, 0xEE), White, QColor(0xFF, 0xCF, 0x40)};
    for (int i = 0; i < 14; ++i) {
        // Fixed steps wrapped at 1 scatter the flowers without a random generator, so the picture
        // is the same each time. Flower 3 gets x = 0.07 + 1.131, wrapped to 0.201, and y = 0.7 +
        // 0.28 * 0.854, about 0.94. The range 0.7 to 0.98 keeps them all on the grass.
        const QPointF c(w * std::fmod(0.07 + i * 0.377, 1.0), h * (0.7 + 0.28 * std::fmod(i * 0.618, 1.0)));
        p.setBrush(petals[i % 3]);
        p.drawEllipse(c, u * 0.012, u * 0.012);
    }
}

void room(QPainter& p, qreal w, qreal h)
{
    const qreal u = std::min(w, h);
    const qreal floor = h * 0.68;
    gradient(p, QRectF(0, 0, w, floor), QColor(0xFF, 0xF4, 0xE0), QColor(0xFF, 0xEB, 0xD6));
    // Wallpaper stripes, faint.
    for (qreal x = 0; x < w; x += u * 0.09)
        p.fillRect(QRectF(x, 0, u * 0.03, floor), QColor(255, 255, 255, 90));
    gradient(p, QRectF(0, floor, w, h - floor), QColor(0xE8, 0xC3, 0x9E), QColor(0xD9, 0xAE, 0x86));
    // The skirting board comes after the wall and the floor because it covers the line where their
    // gradients meet.
    p.fillRect(QRectF(0, floor - u * 0.02, w, u * 0.025), White);
    // A window with the sky in it.
    const QRectF window(w * 0.56, h * 0.12, u * 0.36, u * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawRoundedRect(window.adjusted(-u * 0.02, -u * 0.02, u * 0.02, u * 0.02), u * 0.04, u * 0.04);
    QLinearGradient glass(window.topLeft(), window.bottomLeft());
    glass.setColorAt(0, QColor(0xBF, 0xE3, 0xFF));
    glass.setColorAt(1, QColor(0xDF, 0xF0, 0xFF));
    p.setBrush(glass);
    p.drawRoundedRect(window, u * 0.03, u * 0.03);
    // At this radius the cloud stays within 0.12 u of the window's middle, inside the glass, so no
    // clipping is needed. The bars come next and pass in front of it.
    cloud(p, window.center() + QPointF(-u * 0.04, u * 0.02), u * 0.05);
    p.fillRect(QRectF(window.center().x() - u * 0.01, window.top(), u * 0.02, window.height()), White);
    p.fillRect(QRectF(window.left(), window.center().y() - u * 0.01, window.width(), u * 0.02), White);
    // A plant and a shelf. The floor stays bare: the shooting stage rings the figure's feet
    // wherever it stands, and a painted ring would sit elsewhere.
    p.setBrush(QColor(0xFF, 0x8F, 0x08));
    p.drawRoundedRect(QRectF(w * 0.1, floor - u * 0.1, u * 0.11, u * 0.12), u * 0.02, u * 0.02);
    p.setBrush(QColor(0x5E, 0xB8, 0x7A));
    // The leaves centre on the pot, whose middle is 0.055 u from its left edge. The comparison
    // counts as 1 for the middle leaf, which therefore stands 0.03 u higher.
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(w * 0.1 + u * (0.055 + i * 0.04), floor - u * (0.16 + 0.03 * (i == 0))), u * 0.04,
                      u * 0.07);
    p.setBrush(White);
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.22, u * 0.3, u * 0.025), u * 0.01, u * 0.01);
    const QColor books[] = {QColor(0x62, 0x4B, 0xEE), QColor(0xFF, 0x6F, 0x61), QColor(0x22, 0xB3, 0xA2)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(books[i]);
        p.drawRoundedRect(QRectF(w * 0.1 + u * 0.045 * i, h * 0.22 - u * 0.09, u * 0.035, u * 0.09), u * 0.008,
                          u * 0.008);
    }
}

void stage(QPainter& p, qreal w, qreal h)
{
    const qreal u = std::min(w, h);
    gradient(p, QRectF(0, 0, w, h), QColor(0x7D, 0x68, 0xF4), QColor(0x3B, 0x2A, 0x8C));
    // Curtains at the sides and a pelmet above.
    for (int side : {0, 1}) {
        QPainterPath curtain;
        // x0 is the picture's edge and x1 the curtain's inner end, so the same curve serves both
        // sides, mirrored.
        const qreal x0 = side ? w : 0, x1 = side ? w * 0.8 : w * 0.2;
        curtain.moveTo(x0, 0);
        curtain.lineTo(x1, 0);
        curtain.cubicTo(x1, h * 0.3, (x0 + x1) / 2, h * 0.5, x0, h * 0.62);
        curtain.closeSubpath();
        p.fillPath(curtain, QColor(0xFF, 0x6F, 0x61));
    }
    p.fillRect(QRectF(0, 0, w, h * 0.05), QColor(0xF4, 0x4A, 0x3C));
    // Spotlights fanning down onto the boards.
    for (int i = 0; i < 3; ++i) {
        QPainterPath beam;
        // The lamps hang at 0.3, 0.5 and 0.7 of the width, and their beams land closer together,
        // centred on 0.38, 0.5 and 0.62. Where beams cross, their faint fills add up.
        const qreal top = w * (0.3 + 0.2 * i);
        beam.moveTo(top - u * 0.02, 0);
        beam.lineTo(top + u * 0.02, 0);
        beam.lineTo(w * 0.5 + (i - 1) * w * 0.12 + u * 0.2, h * 0.8);
        beam.lineTo(w * 0.5 + (i - 1) * w * 0.12 - u * 0.2, h * 0.8);
        beam.closeSubpath();
        p.fillPath(beam, QColor(255, 243, 201, 45));
    }
    // The boards are painted after the beams and start at 0.74 h, so they hide the beams' cut ends
    // at 0.8 h.
    gradient(p, QRectF(0, h * 0.74, w, h * 0.26), QColor(0xFF, 0xC5, 0x90), QColor(0xE0, 0x96, 0x5E));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 224, 150));
    p.drawEllipse(QPointF(w * 0.5, h * 0.82), w * 0.34, h * 0.045);
    for (int i = 0; i < 6; ++i)
        sparkle(p, QPointF(w * (0.25 + 0.1 * i), h * (0.12 + 0.09 * ((i * 5) % 3))), u * 0.02,
                QColor(255, 243, 201, 230));
}

} // namespace

// Each side is a curve with its control point at the centre, which pulls it inwards and leaves
// four sharp tips. The painter's pen and brush are not touched.
void sparkle(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.fillPath(star, colour);
}

QStringList sceneNames()
{
    return {QStringLiteral("sky"), QStringLiteral("park"), QStringLiteral("room"), QStringLiteral("stage")};
}

QImage paintScene(const QString& name, QSize size)
{
    // Built once, on the first call. The keys have to match sceneNames(), or a listed name would
    // throw here.
    static const std::map<QString, std::function<void(QPainter&, qreal, qreal)>> painters = {
        {QStringLiteral("sky"), sky},
        {QStringLiteral("park"), park},
        {QStringLiteral("room"), room},
        {QStringLiteral("stage"), stage}};
    const auto it = painters.find(name);
    if (it == painters.end())
        throw std::invalid_argument("no scene " + name.toStdString());
    // The new image's pixels are uninitialised, so a scene has to cover the whole rectangle
    // itself. A new scene that left a gap would show stray memory there.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p, size.width(), size.height());
    return image;
}

} // namespace art
