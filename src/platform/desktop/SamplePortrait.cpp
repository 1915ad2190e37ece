// The desktop camera's sample portrait, which the sandbox's furnished member also took its selfie
// from: a face drawn in the cast's style, filling the face guide, with its eyes where the beauty
// filter looks for them.
#include "platform/desktop/DesktopCamera.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace platform::desktop {

QImage DesktopCamera::samplePortrait(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xDF, 0xEE, 0xF8));
    sky.setColorAt(1, QColor(0xBF, 0xDA, 0xEE));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF guide = faceGuide();
    const QRectF f(guide.x() * size.width(), guide.y() * size.height(), guide.width() * size.width(),
                   guide.height() * size.height());
    // Points and lengths in shares of the face's width (x) and height (y).
    const auto at = [&](double x, double y) { return QPointF(f.x() + x * f.width(), f.y() + y * f.height()); };
    const auto oval = [&](double x, double y, double rx, double ry) {
        p.drawEllipse(at(x, y), rx * f.width(), ry * f.height());
    };
    const QColor hair(0x4A, 0x2C, 0x1E), ink(0x33, 0x20, 0x2E), lid(0x5A, 0x3A, 0x46), skinTone(0xF1, 0xC8, 0xA8);
    p.setBrush(hair); // behind the face
    p.drawEllipse(f.adjusted(-f.width() * 0.08, -f.height() * 0.1, f.width() * 0.08, -f.height() * 0.3));
    p.setBrush(skinTone.darker(106)); // the neck
    p.drawRect(QRectF(at(0.36, 0.8), at(0.64, 1.2)));
    p.setBrush(QColor(0x4F, 0x8B, 0xE0)); // shoulders
    p.drawRoundedRect(QRectF(size.width() * 0.08, f.bottom() + f.height() * 0.12, size.width() * 0.84, size.height()),
                      size.width() * 0.2, size.width() * 0.2);
    // The skin, lighter where the light falls.
    QRadialGradient skin(at(0.42, 0.4), f.width() * 0.7);
    skin.setColorAt(0, QColor(0xF8, 0xD6, 0xB8));
    skin.setColorAt(1, skinTone);
    p.setBrush(skin);
    p.drawEllipse(f);
    p.setBrush(hair); // the fringe
    p.drawChord(QRectF(at(0.02, -0.06), at(0.98, 0.44)), 0, 180 * 16);
    for (const double x : {0.33, 0.67}) {
        constexpr double y = 0.45;
        p.setBrush(Qt::white);
        oval(x, y, 0.11, 0.105);
        // The iris fills most of the white, from the lid down to the white's lower edge, as the
        // cast's eyes do: a ring of white around it stares.
        QPainterPath white;
        white.addEllipse(at(x, y), 0.11 * f.width(), 0.105 * f.height());
        p.setClipPath(white);
        QLinearGradient iris(at(x, y - 0.09), at(x, y + 0.11));
        iris.setColorAt(0, QColor(0x24, 0x14, 0x0C));
        iris.setColorAt(1, QColor(0x5A, 0x32, 0x18));
        p.setBrush(iris);
        oval(x, y + 0.01, 0.085, 0.1);
        p.setClipping(false);
        p.setBrush(ink);
        oval(x, y + 0.005, 0.04, 0.048);
        p.setBrush(Qt::white);
        oval(x - 0.028, y - 0.03, 0.024, 0.022);
        oval(x + 0.025, y + 0.035, 0.011, 0.011);
        // The thick upper lid, lighter than the iris so that the beauty filter's eye is the iris,
        // and the brow well above it: arched, and higher at its inner end than at its outer, so
        // that it reads friendly on an avatar whose head tilts.
        p.setPen(QPen(lid, f.width() * 0.022, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(at(x - 0.12, y - 0.115), at(x + 0.12, y + 0.115)), 25 * 16, 130 * 16);
        p.setPen(QPen(hair, f.width() * 0.02, Qt::SolidLine, Qt::RoundCap));
        const double out = x < 0.5 ? -1 : 1;
        QPainterPath brow(at(x + 0.075 * out, 0.28));
        brow.quadTo(at(x + 0.005 * out, 0.215), at(x - 0.065 * out, 0.24));
        p.drawPath(brow);
        p.setPen(Qt::NoPen);
        QRadialGradient blush(at(0.5 + out * 0.3, 0.62), f.width() * 0.1);
        blush.setColorAt(0, QColor(0xFF, 0x6F, 0x7D, 130));
        blush.setColorAt(1, QColor(0xFF, 0x6F, 0x7D, 0));
        p.setBrush(blush);
        oval(0.5 + out * 0.3, 0.62, 0.1, 0.06);
    }
    p.setPen(QPen(skinTone.darker(125), f.width() * 0.016, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.48, 0.58), at(0.52, 0.58)); // the nose, a dash
    p.setPen(Qt::NoPen);
    // An open smile: a D with teeth and a tongue, clear of the jaw.
    QPainterPath mouth;
    mouth.moveTo(at(0.39, 0.665));
    mouth.cubicTo(at(0.4, 0.84), at(0.6, 0.84), at(0.61, 0.665));
    mouth.closeSubpath();
    p.setBrush(QColor(0x8A, 0x24, 0x40));
    p.drawPath(mouth);
    p.setClipPath(mouth);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(at(0.38, 0.66), at(0.62, 0.69)));
    p.setBrush(QColor(0xFF, 0x80, 0x88));
    oval(0.5, 0.8, 0.08, 0.045);
    return image;
}

} // namespace platform::desktop
