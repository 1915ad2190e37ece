/*
 * Turns, mirrors and shrinks pictures without keeping any state between calls. TransformTexture
 * computes a target place for each source pixel, and CompressTexture tries falling JPEG qualities,
 * then halved sizes, until the encoded picture fits.
 */
#include "screens/avatar/create/CameraImage.h"

#include <QBuffer>

namespace camera {

QImage TransformTexture(const QImage& source, bool mirrorLeftRight, bool mirrorTopBottom, int angle)
{
    const int quarter = (angle == 90 || angle == -270)    ? 1
                        : (angle == 180 || angle == -180) ? 2
                        : (angle == 270 || angle == -90)  ? 3
                                                          : 0;
    const int w = source.width(), h = source.height();
    // An odd number of quarter turns swaps the sides: 640x480 becomes 480x640.
    const bool swapped = quarter % 2 == 1;
    const int w2 = swapped ? h : w, h2 = swapped ? w : h;
    const QImage src = source.convertToFormat(QImage::Format_RGBA8888);
    QImage out(w2, h2, QImage::Format_RGBA8888);
    // Worked in texture rows, row 0 at the bottom: a QImage row r is texture row h-1-r.
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - y));
        for (int x = 0; x < w; ++x) {
            int col = x, row = y;
            switch (quarter) {
            case 1:
                // For a 3x2 picture w2 is 2 and h2 is 3: the bottom right pixel (x 2, y 0) lands
                // at column 1, row 2, the top right, which is a counter-clockwise turn.
                col = w2 - 1 - y;
                row = x;
                break;
            case 2:
                col = w - 1 - x;
                row = h - 1 - y;
                break;
            case 3:
                col = y;
                row = h2 - 1 - x;
                break;
            default:
                break;
            }
            // The mirrors act on the turned picture, hence w2 and h2 rather than w and h.
            if (mirrorLeftRight)
                col = w2 - 1 - col;
            if (mirrorTopBottom)
                row = h2 - 1 - row;
            reinterpret_cast<QRgb*>(out.scanLine(h2 - 1 - row))[col] = line[x];
        }
    }
    return out;
}

namespace {
std::int64_t rawBytes(const QImage& image)
{
    // Widened before multiplying, so large sides do not overflow int. 1280x1024 gives 5,242,880
    // bytes, which just fits PhotoSizeLimit.
    return std::int64_t(image.width()) * image.height() * 4;
}

QImage fittingJpeg(const QImage& texture, std::int64_t limit, int startQuality)
{
    for (int quality = startQuality; quality >= 0; quality -= 10) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        texture.save(&buffer, "JPEG", quality);
        // The limit is held against the encoded bytes; the decoded picture returned may take more
        // than that in memory.
        if (bytes.size() <= limit)
            return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGBA8888);
    }
    return {};
}
} // namespace

QImage CompressTexture(const QImage& texture, std::int64_t limit, int startQuality)
{
    // A null picture counts as 0 bytes and comes back unchanged.
    if (rawBytes(texture) <= limit)
        return texture;
    // A photo that no quality fits is made smaller rather than handed on blank.
    for (QImage current = texture; current.width() > 1 && current.height() > 1;
         current = current.scaled(current.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)) {
        // Each size starts again at startQuality, so a 4000x3000 photo goes through every quality
        // before 2000x1500 is tried.
        QImage fitted = fittingJpeg(current, limit, startQuality);
        if (!fitted.isNull())
            return fitted;
    }
    return {};
}

} // namespace camera
