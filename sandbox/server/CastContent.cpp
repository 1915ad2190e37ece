#include "CastContent.h"

#include "platform/desktop/VrcContainer.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <vector>
#include <zip.h>

namespace sandbox {

namespace {

/// The share of the face picture's shorter side that the face spans: the picture is the area
/// that the camera outlines for the face.
constexpr double kFaceShare = 0.85;
/// The face map's half face width, in its own units (a head width).
constexpr double kMapFaceHalfWidth = 0.4;

std::string readCast(const std::string& relative)
{
    QFile f(QString::fromStdString((castDir() / relative).string()));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the sample cast lacks " + relative + ": " + f.errorString().toStdString());
    return f.readAll().toStdString();
}

QImage castImage(const std::string& relative)
{
    const std::string bytes = readCast(relative);
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
}

std::string encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return bytes.toStdString();
}

[[noreturn]] void zipFailure(const std::string& what)
{
    throw std::runtime_error("cannot write an archive: " + what);
}

QJsonObject castInfo(const std::string& relative)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(readCast(relative))).object();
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

} // namespace

std::string zipOf(const std::vector<ZipEntry>& entries, const std::string& password)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out)
        zipFailure(zip_error_strerror(&error));
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!z) {
        zip_source_free(out);
        zipFailure(zip_error_strerror(&error));
    }
    for (const ZipEntry& e : entries) {
        zip_source_t* src = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t index = src ? zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0 ||
            (!password.empty() && zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_AES_256, password.c_str())))
            zipFailure(zip_strerror(z));
    }
    if (zip_close(z) != 0) {
        const std::string why = zip_strerror(z);
        zip_discard(z);
        zip_source_free(out);
        zipFailure(why);
    }
    std::string bytes;
    if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        bytes.resize(std::size_t(std::max<zip_int64_t>(zip_source_tell(out), 0)));
        zip_source_seek(out, 0, SEEK_SET);
        zip_source_read(out, bytes.data(), bytes.size());
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

std::filesystem::path castDir()
{
    // An installed sandbox serves the cast installed beside it; one in the build tree, the
    // cast that the build wrote.
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const auto installed =
            std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / QUIBIX_INSTALLED_CAST;
        return !ec && std::filesystem::is_directory(installed, ec) ? installed.lexically_normal()
                                                                   : std::filesystem::path(QUIBIX_CAST_DIR);
    }();
    return dir;
}

std::string castFile(const std::string& relative)
{
    return readCast(relative);
}

std::vector<std::string> castNames(const std::string& kind)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(castDir() / kind, ec))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string castScanFile(const std::string& name, const std::string& vrcId, const std::string& password,
                         const std::string& relationId, const std::string& kind)
{
    const std::string dir = kind + "/" + name + "/";
    const QByteArray model = QByteArray::fromStdString(readCast(dir + "model.fbx"));
    const QByteArray texture = QByteArray::fromStdString(readCast(dir + name + ".png"));
    return vrc::VrcContainer::seal(QString::fromStdString(vrcId), QString::fromStdString(password),
                                   QString::fromStdString(relationId), model, {texture, QStringLiteral("png")})
        .toStdString();
}

std::string castSelfieArchive(const SelfieOrder& order)
{
    const std::string dir = std::string("selfie/") + (order.gender == 3 ? "female" : "male") + "/avatar/";
    const QJsonObject info = castInfo(dir + "avatar.json");
    const QImage photo = QImage::fromData(reinterpret_cast<const uchar*>(order.face.data()), int(order.face.size()));
    QImage texture = castImage(dir + info.value("texture").toString().toStdString());
    if (!photo.isNull())
        texture = paintFace(std::move(texture), castImage(dir + info.value("faceMap").toString().toStdString()),
                            QColor(info.value("skin").toString()), photo);
    const std::string body =
        zipOf({{"avatar/model.fbx", readCast(dir + "model.fbx")}, {"avatar/model.jpg", encoded(texture, "JPG")}});
    const std::string hair = zipOf({{"generated/model.fbx", readCast("hair/generated/model.fbx")},
                                    {"generated/generated.png", castHaircutTexture("generated")}});
    return zipOf({{order.prefix + "/avatar.zip", body}, {order.prefix + "/generated.zip", hair}}, order.password);
}

std::string castFittedHaircut(const std::string& code)
{
    return zipOf({{code + "/model.fbx", readCast("hair/" + code + "/model.fbx")}});
}

std::string castHaircutTexture(const std::string& code)
{
    return readCast("hair/" + code + "/" + code + ".png");
}

std::string castOutfitArchive(const std::string& code)
{
    const std::string dir = "outfits/" + code + "/";
    return zipOf(
        {{code + "/model.fbx", readCast(dir + "model.fbx")},
         {code + "/" + code + ".png", readCast(dir + code + ".png")},
         {code + "/" + code + "_body_visibility_mask.png", readCast(dir + code + "_body_visibility_mask.png")}});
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
            // The photo is the face: the body's painted eyes, brows and mouth give way to bare
            // skin under it, so that its rim fades into skin and no painted eye shows beside the
            // photo's own.
            QRgb c = weight > 0 ? skin.rgb() : row[x];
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

} // namespace sandbox
