#include "SampleContent.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>

namespace sandbox {

namespace {

/// A stable number from a name (FNV-1a), so that a picture looks the same at every start.
std::uint32_t seedOf(const std::string& name)
{
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

/// A four-pointed sparkle of radius `r` at `c`.
void sparkle(QPainter& p, QPointF c, qreal r)
{
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.fillPath(star, QColor(255, 255, 255, 200));
}

/// A round little character of height `size` standing on `foot`: ears, face and mood follow
/// from `seed`.
void character(QPainter& p, QPointF foot, qreal size, const QColor& tint, std::uint32_t seed)
{
    const QColor fur = QColor::fromHsv(int((tint.hsvHue() + 150 + int(seed % 60)) % 360), 110, 250);
    const QColor ink(0x33, 0x20, 0x2e);
    const qreal r = size * 0.42;
    const QPointF head(foot.x(), foot.y() - r * 1.15);
    p.setPen(QPen(ink, std::max<qreal>(1.5, size * 0.025)));
    p.setBrush(fur);
    // Ears: pointed, round or long, behind the head.
    const int ears = int(seed / 7 % 3);
    for (int side : {-1, 1}) {
        const QPointF base(head.x() + side * r * 0.55, head.y() - r * 0.7);
        if (ears == 0) {
            QPolygonF ear{{base.x() - side * r * 0.35, base.y() + r * 0.15},
                          {base.x() + side * r * 0.2, base.y() - r * 0.55},
                          {base.x() + side * r * 0.35, base.y() + r * 0.25}};
            p.drawPolygon(ear);
        } else if (ears == 1) {
            p.drawEllipse(base, r * 0.3, r * 0.3);
        } else {
            p.drawEllipse(QPointF(base.x(), base.y() - r * 0.35), r * 0.18, r * 0.5);
        }
    }
    p.drawEllipse(head, r, r * 0.92);
    // Eyes, cheeks and a mouth whose mood follows from the seed.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(head.x() + side * r * 0.38, head.y() - r * 0.05), r * 0.1, r * 0.13);
    p.setBrush(QColor(255, 130, 150, 150));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(head.x() + side * r * 0.62, head.y() + r * 0.22), r * 0.16, r * 0.1);
    p.setPen(QPen(ink, std::max<qreal>(1.5, size * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mouth(head.x() - r * 0.18, head.y() + r * 0.1, r * 0.36, r * 0.26);
    if (seed / 3 % 2 == 0) {
        p.drawArc(mouth, 200 * 16, 140 * 16);
    } else {
        p.setBrush(QColor(0xd9, 0x4f, 0x5c));
        p.drawChord(mouth, 180 * 16, 180 * 16);
    }
}

/// A hairdo on a plain head, for the thumbnails of haircuts: long or short at the back, and a
/// fringe over the brow.
void hair(QPainter& p, QRectF area, const QColor& colour, std::uint32_t seed)
{
    const QPointF c(area.center().x(), area.center().y() + area.height() * 0.05);
    const qreal r = area.height() * 0.27;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal back = seed % 2 ? 1.45 : 0.85; // how far down the back hair reaches
    p.drawRoundedRect(QRectF(c.x() - r * 1.2, c.y() - r * 1.25, r * 2.4, r * (1.25 + back)), r, r);
    p.setBrush(QColor(0xf3, 0xcf, 0xb3));
    p.drawEllipse(c, r, r * 1.08);
    p.setBrush(colour);
    QPainterPath fringe;
    fringe.moveTo(c.x() - r * 1.05, c.y() + r * 0.1);
    fringe.cubicTo(c.x() - r * 1.2, c.y() - r * 1.5, c.x() + r * 1.2, c.y() - r * 1.5, c.x() + r * 1.05,
                   c.y() + r * 0.1);
    // The fringe's lower edge in three soft locks.
    for (int i = 2; i >= 0; --i) {
        const qreal x0 = c.x() - r + r * 2 * (i + 1) / 3, x1 = c.x() - r + r * 2 * i / 3;
        fringe.quadTo((x0 + x1) / 2, c.y() - r * 0.15, x1, c.y() - r * (i == 0 ? -0.1 : 0.45));
    }
    fringe.closeSubpath();
    p.drawPath(fringe);
    p.setBrush(QColor(0x33, 0x20, 0x2e));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(c.x() + side * r * 0.38, c.y() + r * 0.2), r * 0.09, r * 0.12);
}

/// A top on its hanger, for the thumbnails of outfits.
void outfit(QPainter& p, QRectF area, const QColor& colour)
{
    const QPointF c = area.center();
    const qreal w = area.width() * 0.3;
    QPolygonF top{{c.x() - w * 0.45, c.y() - w * 0.8},  {c.x() - w * 1.1, c.y() - w * 0.35},
                  {c.x() - w * 0.8, c.y() + w * 0.05},  {c.x() - w * 0.55, c.y() - w * 0.15},
                  {c.x() - w * 0.55, c.y() + w * 0.95}, {c.x() + w * 0.55, c.y() + w * 0.95},
                  {c.x() + w * 0.55, c.y() - w * 0.15}, {c.x() + w * 0.8, c.y() + w * 0.05},
                  {c.x() + w * 1.1, c.y() - w * 0.35},  {c.x() + w * 0.45, c.y() - w * 0.8}};
    p.setPen(QPen(colour.darker(140), std::max<qreal>(1.5, w * 0.05)));
    p.setBrush(colour);
    p.drawPolygon(top);
}

QImage drawn(unsigned rgb, int width, int height, Motif motif, std::uint32_t seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QColor tint = QColor::fromRgb(rgb);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, motif == Motif::Character ? tint.lighter(135) : QColor(0xfb, 0xf3, 0xea));
    ground.setColorAt(1, motif == Motif::Character ? tint : QColor(0xf1, 0xe4, 0xd6));
    p.fillRect(image.rect(), ground);
    const QRectF area(0, 0, width, height);
    if (motif == Motif::Hair)
        hair(p, area, tint, seed);
    else if (motif == Motif::Outfit)
        outfit(p, area, tint);
    else if (width > height * 3 / 2) {
        // A banner or a cover: the character on the right, sparkles to its left.
        character(p, QPointF(width * 0.78, height * 0.94), height * 0.66, tint, seed);
        for (int i = 0; i < 4; ++i)
            sparkle(p, QPointF(width * (0.12 + 0.13 * i), height * (0.3 + 0.4 * ((seed >> i) & 1))), height * 0.07);
    } else {
        character(p, QPointF(width * 0.5, height * 0.9), std::min(width, height) * 0.8, tint, seed);
        sparkle(p, QPointF(width * 0.16, height * 0.18), std::min(width, height) * 0.07);
    }
    return image;
}

} // namespace

std::string samplePicture(Sandbox& sb, const std::string& name, unsigned rgb, int width, int height, Motif motif)
{
    const std::string object = "content/" + name;
    if (!sb.blobExists(object))
        sb.writeBlob(object, pngBytes(drawn(rgb, width, height, motif, seedOf(name))));
    return object;
}

std::string pngBytes(unsigned rgb, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(rgb));
    return pngBytes(image);
}

std::string pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Json expandUrls(const Sandbox& sb, Json records)
{
    if (records.is_string()) {
        const std::string& text = records.get_ref<const std::string&>();
        if (text.compare(0, 8, "content/") == 0)
            return sb.baseUrl + "/" + text;
    } else if (records.is_structured()) {
        for (Json& child : records)
            child = expandUrls(sb, std::move(child));
    }
    return records;
}

} // namespace sandbox
