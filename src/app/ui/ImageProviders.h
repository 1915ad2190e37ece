#pragma once
// Pictures that the layouts ask for by name: tinted Bootstrap icons ("image://icon/NAME?COLOR")
// the app's own art ("image://art/NAME", rendered from the sample cast at build time) and pictures
// made in memory ("image://texture/ID").
#include <QQuickImageProvider>

class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// Where the icon files are; a setting-free default that the set-up script installs.
    static QString iconFolder();
};

class ArtProvider : public QQuickImageProvider {
public:
    ArtProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// The packaged picture `name` ("mochi-wave", "mochi-surprised", "mochi-point", "mochi-yay",
    /// "card-banner", "ar-default") fitted into `side` pixels square; a clear picture for a name
    /// not packaged.
    static QImage picture(const QString& name, int side);
};

/// Pictures made in memory (thumbnails, downloads, captures), each shown under an id until it
/// is released. Layouts may ask for them from the image-loading thread.
class TextureProvider : public QQuickImageProvider {
public:
    TextureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
    /// Keeps `image` and gives the address that shows it.
    static QString add(const QImage& image);
    static void release(const QString& address);
    static std::size_t count();
};
