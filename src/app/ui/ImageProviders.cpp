#include "app/ui/ImageProviders.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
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
    QImage image = picture(id, asked > 0 ? asked : 256);
    if (size)
        *size = image.size();
    return image;
}

QImage ArtProvider::picture(const QString& name, int side)
{
    // Decoded once: the same few pictures show on many screens, asked for from loading threads.
    static QMutex lock;
    static QHash<QString, QImage> decoded;
    QImage packaged;
    {
        QMutexLocker held(&lock);
        auto it = decoded.find(name);
        if (it == decoded.end())
            it = decoded.insert(name, QImage(QStringLiteral(":/art/%1.png").arg(name)));
        packaged = *it;
    }
    if (packaged.isNull()) {
        qWarning().noquote() << "no packaged art named" << name;
        QImage clear(side, side, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }
    return packaged.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
