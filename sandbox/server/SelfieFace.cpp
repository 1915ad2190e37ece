#include "SelfieFace.h"

#include <QBuffer>
#include <QImage>
#include <QRectF>

#include <cmath>

namespace sandbox {

namespace {
// In fractions of the photo's width and height; the app's camera guide is the same rectangle.
const QRectF kFaceArea(0.2, 0.14, 0.6, 0.42);
// Below this spread of brightness the area is one even colour: a wall, a covered lens.
constexpr double kMinContrast = 12.0;

double brightnessSpread(const QImage& image)
{
    double sum = 0, sumSquares = 0;
    const int n = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double v = qGray(image.pixel(x, y));
            sum += v;
            sumSquares += v * v;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
}
} // namespace

std::optional<std::string> faceOf(const std::string& selfieBytes)
{
    const QImage selfie = QImage::fromData(QByteArray::fromStdString(selfieBytes));
    if (selfie.isNull())
        return std::nullopt;
    const QRect area(int(kFaceArea.x() * selfie.width()), int(kFaceArea.y() * selfie.height()),
                     int(kFaceArea.width() * selfie.width()), int(kFaceArea.height() * selfie.height()));
    const QImage face = selfie.copy(area);
    if (face.isNull() || brightnessSpread(face.scaled(64, 64)) < kMinContrast)
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    face.scaled(256, 256, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation).save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace sandbox
