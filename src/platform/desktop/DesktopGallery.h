#pragma once
// The album is a folder under the user's Pictures named after the product; picking is a file
// dialog, and the picked file is copied so that the app owns what it works on.
#include "platform/Gallery.h"

namespace platform::desktop {

class DesktopGallery final : public Gallery {
public:
    /// Shows the file dialog; reports the chosen file, or an empty text.
    using Chooser = std::function<void(MediaKind kind, std::function<void(const QString& path)> chosen)>;

    /// `albumDir` receives saved media; `pickDir` the copies of picked pictures.
    DesktopGallery(QString albumDir, QString pickDir, Chooser chooser);
    /// The user's Pictures folder with the album `name` in it.
    static QString defaultAlbumDir(const QString& name);

    bool saveImage(const QImage& image, const QString& fileName) override;
    bool saveFile(const QString& path) override;
    void pickImage(std::function<void(const QString& path)> picked) override;
    void pickVideo(std::function<void(const QString& path)> picked) override;

private:
    /// A free path in `dir` for `fileName`: never outside it, never over an existing file.
    static QString freePath(const QString& dir, const QString& fileName);
    /// Asks the chooser and hands on a copy of what `accept` takes, or an empty text.
    void pick(MediaKind kind, std::function<bool(const QString&)> accept, std::function<void(const QString&)> picked);
    QString m_AlbumDir, m_PickDir;
    Chooser m_Chooser;
};

} // namespace platform::desktop
