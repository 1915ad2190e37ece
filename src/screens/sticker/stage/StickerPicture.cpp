#include "screens/sticker/stage/StickerPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The share of the picture's width that a short caption grows to span, and the largest letters
/// (over the width) it may take on the way.
constexpr float CaptionSpan = 0.62f;
constexpr float CaptionLargest = 0.28f;
/// The lowest that a caption's descenders reach, over the picture's height.
constexpr float CaptionFoot = 0.93f;

// Distance to the nearest drawn pixel, by a two-pass chamfer (3-4) transform in thirds of a
// pixel: close enough to round for an edge of a few pixels, and one pass over the picture each way.
std::vector<int> chamferDistance(const QImage& img)
{
    const int w = img.width(), h = img.height();
    constexpr int far = 1 << 28;
    std::vector<int> d(std::size_t(w) * h, far);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) >= 128)
                d[std::size_t(y) * w + x] = 0;
    }
    const auto at = [&](int x, int y) -> int& { return d[std::size_t(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = at(x, y);
            if (x > 0)
                v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) {
                v = std::min(v, at(x, y - 1) + 3);
                if (x > 0)
                    v = std::min(v, at(x - 1, y - 1) + 4);
                if (x + 1 < w)
                    v = std::min(v, at(x + 1, y - 1) + 4);
            }
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (x + 1 < w)
                v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < h) {
                v = std::min(v, at(x, y + 1) + 3);
                if (x + 1 < w)
                    v = std::min(v, at(x + 1, y + 1) + 4);
                if (x > 0)
                    v = std::min(v, at(x - 1, y + 1) + 4);
            }
        }
    return d;
}

QRect drawnArea(const QImage& img, int margin)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x])) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0)
        return {};
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-margin, -margin, margin, margin) & img.rect();
}

// The frame with every row from `row` down cleared.
QImage cutBelow(const QImage& frame, int row)
{
    if (row >= frame.height())
        return frame;
    QImage out = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = std::max(0, row); y < out.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(out.scanLine(y)), out.width(), QRgb(0));
    return out;
}

QImage withDieCut(const QImage& frame)
{
    const QImage src = frame.convertToFormat(QImage::Format_ARGB32);
    const float edge = StickerEdgeShare * float(src.width());
    QImage out(src.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRect area = drawnArea(src, int(edge) + 2);
    if (area.isEmpty())
        return out;
    const QImage part = src.copy(area);
    const std::vector<int> dist = chamferDistance(part);
    for (int y = 0; y < part.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y + area.y())) + area.x();
        for (int x = 0; x < part.width(); ++x) {
            const float d = float(dist[std::size_t(y) * part.width() + x]) / 3.f;
            // The white edge, with half a pixel of soft border outside.
            const float white = std::clamp(edge + 0.5f - d, 0.f, 1.f);
            const QRgb p = in[x];
            // Most pixels are the character's inside or the clear outside: those stay as they are.
            if (qAlpha(p) == 255 || (qAlpha(p) == 0 && white <= 0)) {
                o[x] = qAlpha(p) ? p : 0;
                continue;
            }
            const float a = float(qAlpha(p)) / 255.f;
            // The character over white: its colour where it is drawn, white through its soft rim.
            const float outA = a + white * (1 - a);
            if (outA <= 0) {
                o[x] = 0;
                continue;
            }
            const auto mix = [&](int c) { return int(std::lround((float(c) * a + 255.f * white * (1 - a)) / outA)); };
            o[x] = qRgba(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)), int(std::lround(outA * 255.f)));
        }
    }
    return out;
}

void drawCaption(QImage& img, const StickerCaption& caption, const QString& language)
{
    const QString text = caption.For(language);
    if (text.isEmpty())
        return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Many kanji take other shapes in Japanese than in Chinese: each caption is set in its
    // language's cut of the family, as the screens around it are.
    QFont font(language == QLatin1String("ja") ? QStringLiteral("Noto Sans CJK JP")
                                               : QStringLiteral("Noto Sans CJK TC"));
    font.setWeight(QFont::Black);
    // A short word grows until it spans most of the picture, up to the largest letters; a long
    // one shrinks to fit within the margins.
    const float side = float(img.width());
    font.setPixelSize(100);
    const float advance = float(QFontMetricsF(font).horizontalAdvance(text)) / 100;
    if (advance <= 0)
        return;
    const float grown = std::max(caption.size, std::min(CaptionSpan / advance, CaptionLargest));
    font.setPixelSize(std::max(8, int(side * std::min(grown, 0.9f / advance))));
    const QFontMetricsF metrics(font);
    QPainterPath path;
    const float width = float(metrics.horizontalAdvance(text));
    // The capitals' middle lies on the caption's line, whatever room the font keeps above them.
    path.addText(QPointF(-width / 2, metrics.capHeight() / 2), font, text);
    // Large letters rise from the line so that their descenders stay clear of the foot: their
    // lower part still covers the cut, which lies just under the line (`StickerStage::frameStill`).
    const float foot =
        CaptionFoot * float(img.height()) - float(metrics.capHeight()) / 2 - 0.2f * float(font.pixelSize());
    p.translate(img.width() / 2.0, std::min(caption.y * float(img.height()), foot));
    p.rotate(-4);
    const float stroke = float(font.pixelSize()) * 0.28f;
    p.strokePath(path, QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, caption.color);
}

} // namespace

StickerFinisher::StickerFinisher(QSize size, const StickerCaption& caption, const QString& language, float cut)
    : m_caption(size, QImage::Format_ARGB32_Premultiplied), m_cutRow(int(std::lround(cut * float(size.height()))))
{
    m_caption.fill(Qt::transparent);
    drawCaption(m_caption, caption, language);
}

QImage StickerFinisher::operator()(const QImage& frame) const
{
    QImage out = withDieCut(cutBelow(frame, m_cutRow));
    QPainter p(&out);
    p.drawImage(0, 0, m_caption);
    return out;
}

QImage composeWithLogo(const QImage& frame, const QImage& logo)
{
    QImage out(frame.width(), frame.height() + logo.height(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, frame);
    p.drawImage(0, frame.height(), logo);
    return out;
}
