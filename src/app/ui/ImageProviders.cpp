#include "app/ui/ImageProviders.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString IconProvider::iconFolder()
{
    const QByteArray env = qgetenv("QUIBIX_ICON_DIR");
    return env.isEmpty() ? QStringLiteral("/usr/share/bootstrap-icons/svg") : QString::fromLocal8Bit(env);
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString name = id.section(QLatin1Char('?'), 0, 0);
    const QString color = id.section(QLatin1Char('?'), 1);
    const QSize out = requestedSize.isValid() ? requestedSize : QSize(40, 40);
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Icon names come from our own layouts; still, keep them to a plain file name.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        return image;
    QFile f(iconFolder() + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray svg = f.readAll();
        svg.replace("currentColor", (color.isEmpty() ? QStringLiteral("#33202E") : color).toUtf8());
        QSvgRenderer renderer(svg);
        QPainter p(&image);
        renderer.render(&p);
    }
    if (size)
        *size = out;
    return image;
}

ArtProvider::ArtProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // An image not laid out yet asks for 0 x 0: it gets the full size rather than no picture.
    const int asked = std::max(requestedSize.width(), requestedSize.height());
    const int side = asked > 0 ? asked : 256;
    QImage packaged(QStringLiteral(":/art/%1.png").arg(id));
    QImage image = packaged.isNull() ? drawMochi(side, id.contains(QLatin1String("surprised")))
                                     : packaged.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

QImage ArtProvider::drawMochi(int side, bool surprised)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 100.0, side / 100.0);
    const QColor fur("#F9A23F"), cream("#FFF6E6"), ink("#33202E"), scarf("#624BEE");
    p.setPen(QPen(ink, 1.6));
    // ears
    for (int s : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(50 + s * 14, 30);
        ear.lineTo(50 + s * 30, 6);
        ear.lineTo(50 + s * 34, 36);
        ear.closeSubpath();
        p.setBrush(fur);
        p.drawPath(ear);
    }
    // body and scarf
    p.setBrush(fur);
    p.drawEllipse(QRectF(27, 58, 46, 40));
    p.setBrush(scarf);
    p.drawRoundedRect(QRectF(30, 60, 40, 9), 4, 4);
    // head with cheek tufts
    p.setBrush(fur);
    p.drawEllipse(QRectF(18, 18, 64, 50));
    p.setBrush(cream);
    p.drawEllipse(QRectF(31, 42, 38, 24));
    // eyes
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    if (surprised) {
        p.drawEllipse(QRectF(34, 36, 8, 10));
        p.drawEllipse(QRectF(58, 36, 8, 10));
        p.drawEllipse(QRectF(46, 54, 8, 8));
    } else {
        p.drawEllipse(QRectF(35, 37, 7, 9));
        p.drawEllipse(QRectF(58, 37, 7, 9));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(36.5, 38, 2.6, 2.6));
        p.drawEllipse(QRectF(59.5, 38, 2.6, 2.6));
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(44, 50, 12, 8), 200 * 16, 140 * 16);
    }
    // nose and blush
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(47.5, 47, 5, 3.5));
    p.setBrush(QColor(255, 111, 125, 140));
    p.drawEllipse(QRectF(26, 47, 9, 5));
    p.drawEllipse(QRectF(65, 47, 9, 5));
    return img;
}

namespace {
struct Textures {
    QMutex mutex;
    QHash<QString, QImage> images;
    quint64 next = 0;
};
Textures& textures()
{
    static Textures t;
    return t;
}
const QString texturePrefix = QStringLiteral("image://texture/");
} // namespace

TextureProvider::TextureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TextureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Textures& t = textures();
    QImage image;
    {
        QMutexLocker lock(&t.mutex);
        image = t.images.value(id);
    }
    if (image.isNull()) {
        // Pictures load on their own thread: by the time one asks, its owner may have put
        // another picture in its place or gone, and released this one. A clear pixel stands in
        // for the moment instead of a failed load.
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (requestedSize.isValid()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size)
        *size = image.size();
    return image;
}

QString TextureProvider::add(const QImage& image)
{
    Textures& t = textures();
    QMutexLocker lock(&t.mutex);
    const QString id = QString::number(++t.next);
    t.images.insert(id, image);
    return texturePrefix + id;
}

void TextureProvider::release(const QString& address)
{
    if (!address.startsWith(texturePrefix))
        return;
    Textures& t = textures();
    QMutexLocker lock(&t.mutex);
    t.images.remove(address.mid(texturePrefix.size()));
}

std::size_t TextureProvider::count()
{
    Textures& t = textures();
    QMutexLocker lock(&t.mutex);
    return static_cast<std::size_t>(t.images.size());
}
