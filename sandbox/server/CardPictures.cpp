/*
 * Paints a short looping animation as separate PNG pictures. cardPictures decodes the face and
 * derives one base colour from the theme, then calls picture for each frame number. A frame is
 * built from back to front: sky, lanterns, fireworks, the framed face and a bar. All movement
 * comes from the frame number alone, so no state passes between frames.
 */
#include "CardPictures.h"

#include "SampleContent.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace sandbox {

namespace {

void lantern(QPainter& p, QPointF top, double swing, const QColor& body)
{
    p.save();
    // With the origin at the hanging point, the rotation swings the whole lantern about its top.
    p.translate(top);
    p.rotate(swing);
    p.setPen(QPen(QColor(0xf6, 0xd3, 0x65), 3));
    p.drawLine(QPointF(0, 0), QPointF(0, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QRectF(-34, 40, 68, 80));
    p.setBrush(QColor(0xf6, 0xd3, 0x65));
    p.drawRect(QRectF(-18, 34, 36, 10));
    p.drawRect(QRectF(-18, 116, 36, 10));
    p.restore();
}

void sparkle(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.3,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius);
    }
}

QImage picture(const QImage& face, int frame, const QColor& base)
{
    QImage card(kCardSide, kCardSide, QImage::Format_RGB32);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sky(QPointF(kCardSide / 2.0, kCardSide * 0.45), kCardSide * 0.75);
    sky.setColorAt(0, base.lighter(135));
    sky.setColorAt(1, base.darker(160));
    p.fillRect(card.rect(), sky);

    // One full turn over the 16 frames, so the last leads back into the first. At frame 4 the sine
    // is 1: the lanterns lean 8 degrees and the frame is 344 wide.
    const double phase = frame * 2 * std::numbers::pi / kCardPictures;
    lantern(p, QPointF(110, 0), 8 * std::sin(phase), QColor(0xe0, 0x30, 0x2a));
    lantern(p, QPointF(kCardSide - 110, 0), -8 * std::sin(phase), QColor(0xe0, 0x30, 0x2a));
    // Fireworks bloom and fade in turn around the portrait.
    for (int burst = 0; burst < 4; ++burst) {
        // Bursts run a quarter cycle apart: at frame 4, burst 1 is at 0.5, with radius 50 and half
        // faded.
        const double grow = std::fmod(frame / double(kCardPictures) + burst / 4.0, 1.0);
        const QPointF at(150 + 420 * ((burst * 7) % 4) / 3.0, 190 + 380 * (burst % 2));
        sparkle(p, at, 20 + 60 * grow, QColor::fromHsv((burst * 70 + 40) % 360, 140, 255, int(255 * (1 - grow))));
    }

    // The face in a golden frame that breathes with the animation.
    const double side = 330 + 14 * std::sin(phase);
    const QRectF frameRect(kCardSide / 2.0 - side / 2, kCardSide * 0.47 - side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xd3, 0x65));
    p.drawEllipse(frameRect.adjusted(-14, -14, 14, 14));
    QPainterPath round;
    round.addEllipse(frameRect);
    p.setClipPath(round);
    p.drawImage(frameRect, face);
    // The bar below lies wholly outside the circle and would vanish under the clip.
    p.setClipping(false);

    p.setBrush(QColor(0xf6, 0xd3, 0x65, 230));
    p.drawRoundedRect(QRectF(150, kCardSide - 120, kCardSide - 300, 56), 28, 28);
    return card;
}

} // namespace

std::vector<std::string> cardPictures(const std::string& face, const std::string& theme)
{
    const QImage portrait = QImage::fromData(reinterpret_cast<const uchar*>(face.data()), int(face.size()));
    // Keeps the hue among the reds, 340 to 359 and 0 to 19: a remainder of 5 gives 345, 30 gives
    // 10.
    const QColor base = QColor::fromHsv((int(std::hash<std::string>{}(theme) % 40) + 340) % 360, 200, 170);
    std::vector<std::string> pictures;
    pictures.reserve(kCardPictures);
    for (int frame = 0; frame < kCardPictures; ++frame)
        pictures.push_back(pngBytes(picture(portrait, frame, base)));
    return pictures;
}

} // namespace sandbox
