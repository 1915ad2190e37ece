#pragma once
// Pictures that the layouts ask for by name: tinted Bootstrap icons ("image://icon/NAME?COLOR")
// and the app's own art ("image://art/NAME").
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
    /// Draws the fox mascot when no rendered picture of it is packaged.
    static QImage drawMochi(int side, bool surprised);
};
