#include "SelfieFace.h"

#include "platform/desktop/DesktopCamera.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace sandbox {

namespace {
// In fractions of the photo's width and height; the app's camera guide is the same rectangle.
const QRectF kFaceArea(0.2, 0.14, 0.6, 0.42);
// Below this spread of brightness the area is one even colour: a wall, a covered lens.
constexpr double kMinContrast = 12.0;
/// The share of the face picture's shorter side that the face spans: the picture is the area
/// that the camera outlines for the face.
constexpr double kFaceShare = 0.85;
/// The face map's half face width, in its own units (a head width).
constexpr double kMapFaceHalfWidth = 0.4;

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

/// The skin's colour in the photo inside the ellipse at `centre` with radii `rx`, `ry`: the mean
/// of its pixels between the 40th and the 90th of a hundred by brightness, so that eyes, brows,
/// the mouth and shadows (darker) and shine (brighter) do not grey it.
QColor skinColour(const QImage& photo, QPointF centre, double rx, double ry)
{
    std::vector<QRgb> inside;
    for (int y = std::max(0, int(centre.y() - ry)); y < std::min(photo.height(), int(centre.y() + ry) + 1); ++y)
        for (int x = std::max(0, int(centre.x() - rx)); x < std::min(photo.width(), int(centre.x() + rx) + 1); ++x) {
            const double dx = (x - centre.x()) / rx, dy = (y - centre.y()) / ry;
            if (dx * dx + dy * dy <= 1)
                inside.push_back(photo.pixel(x, y));
        }
    if (inside.empty())
        return {};
    std::sort(inside.begin(), inside.end(), [](QRgb a, QRgb b) { return qGray(a) < qGray(b); });
    double r = 0, g = 0, b = 0;
    const std::size_t from = inside.size() * 4 / 10, to = std::max(from + 1, inside.size() * 9 / 10);
    for (std::size_t i = from; i < to; ++i)
        r += qRed(inside[i]), g += qGreen(inside[i]), b += qBlue(inside[i]);
    const double n = double(to - from);
    return QColor::fromRgb(int(r / n), int(g / n), int(b / n));
}

bool nearColour(QRgb c, QColor reference)
{
    return std::abs(qRed(c) - reference.red()) + std::abs(qGreen(c) - reference.green()) +
               std::abs(qBlue(c) - reference.blue()) <
           48;
}

int channel(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

QImage readImage(const std::filesystem::path& path)
{
    const QImage image(QString::fromStdString(path.string()));
    if (image.isNull())
        throw std::runtime_error("cannot read the picture " + path.string());
    return image;
}

/// Whether the face map places a texel inside the face: less than half a head width from its
/// middle. The rest of the body lies at the map's edge or beyond it.
bool inFace(QRgb where)
{
    return std::hypot(qRed(where) / 127.5 - 1, qGreen(where) / 127.5 - 1) < 0.98;
}

QImage paintFace(QImage body, const QImage& faceMap, QColor skin, const QImage& face)
{
    body = body.convertToFormat(QImage::Format_RGB32);
    const QImage map = faceMap.scaled(body.size()).convertToFormat(QImage::Format_RGB32);
    const QImage photo = face.convertToFormat(QImage::Format_RGB32);
    const double unit = kFaceShare * std::min(photo.width(), photo.height()) / (2 * kMapFaceHalfWidth);
    const QPointF middle(photo.width() / 2.0, photo.height() / 2.0);
    // The tone of the cheeks and forehead, away from hair and background.
    const QColor tone = skinColour(photo, middle, 0.5 * kMapFaceHalfWidth * unit, 0.6 * kMapFaceHalfWidth * unit);
    const double tint[3] = {tone.red() / double(std::max(skin.red(), 1)),
                            tone.green() / double(std::max(skin.green(), 1)),
                            tone.blue() / double(std::max(skin.blue(), 1))};
    for (int y = 0; y < body.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(body.scanLine(y));
        const auto* where = reinterpret_cast<const QRgb*>(map.constScanLine(y));
        for (int x = 0; x < body.width(); ++x) {
            const double weight = qBlue(where[x]) / 255.0;
            // The photo is the face: the body's painted eyes, brows, mouth and blush give way to
            // bare skin wherever the map places the texel in the face, past the photo's faded rim
            // too, so that no painted eye or second blush shows beside the photo's own.
            QRgb c = weight > 0 || inFace(where[x]) ? skin.rgb() : row[x];
            if (nearColour(c, skin))
                c = qRgb(channel(qRed(c) * tint[0]), channel(qGreen(c) * tint[1]), channel(qBlue(c) * tint[2]));
            if (weight > 0) {
                const int px = int(middle.x() + (qRed(where[x]) / 255.0 - 0.5) * unit);
                const int py = int(middle.y() - (qGreen(where[x]) / 255.0 - 0.5) * unit);
                const QRgb f = photo.pixel(std::clamp(px, 0, photo.width() - 1), std::clamp(py, 0, photo.height() - 1));
                c = qRgb(channel(qRed(c) + (qRed(f) - qRed(c)) * weight),
                         channel(qGreen(c) + (qGreen(f) - qGreen(c)) * weight),
                         channel(qBlue(c) + (qBlue(f) - qBlue(c)) * weight));
            }
            row[x] = c;
        }
    }
    return body;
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

QImage selfieTexture(const std::filesystem::path& bodyDir, const QImage& face)
{
    QFile notes(QString::fromStdString((bodyDir / "avatar.json").string()));
    if (!notes.open(QIODevice::ReadOnly))
        throw std::runtime_error("the selfie body lacks its notes in " + bodyDir.string());
    const QJsonObject info = QJsonDocument::fromJson(notes.readAll()).object();
    const QImage body = readImage(bodyDir / info.value("texture").toString().toStdString());
    if (face.isNull())
        return body;
    return paintFace(body, readImage(bodyDir / info.value("faceMap").toString().toStdString()),
                     QColor(info.value("skin").toString()), face);
}

std::string sampleSelfie()
{
    const QImage photo = platform::desktop::DesktopCamera::samplePortrait(QSize(720, 960));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

} // namespace sandbox
