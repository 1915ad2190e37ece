#include "platform/desktop/DesktopGallery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform::desktop {

DesktopGallery::DesktopGallery(QString albumDir, QString pickDir, Chooser chooser)
    : m_AlbumDir(std::move(albumDir)), m_PickDir(std::move(pickDir)), m_Chooser(std::move(chooser))
{}

QString DesktopGallery::defaultAlbumDir(const QString& name)
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    return QDir(pictures).filePath(name);
}

QString DesktopGallery::freePath(const QString& dir, const QString& fileName)
{
    // Only the last part of the name counts, so "../x" or "/etc/x" stays inside the album.
    QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("picture");
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = QDir(dir).filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

bool DesktopGallery::saveImage(const QImage& image, const QString& fileName)
{
    if (image.isNull() || !QDir().mkpath(m_AlbumDir))
        return false;
    QString name = QFileInfo(fileName).fileName();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".png");
    // Written beside and put in place only once whole: a save cut short by a full disk or a
    // kill leaves no broken picture in the user's album.
    QSaveFile file(freePath(m_AlbumDir, name));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, QFileInfo(name).suffix().toLower().toLatin1())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DesktopGallery::saveFile(const QString& path)
{
    if (!QFileInfo(path).isFile() || !QDir().mkpath(m_AlbumDir))
        return false;
    return QFile::copy(path, freePath(m_AlbumDir, path));
}

void DesktopGallery::pickImage(std::function<void(const QString& path)> picked)
{
    pick(MediaKind::Picture, [](const QString& chosen) { return QImageReader(chosen).canRead(); }, std::move(picked));
}

void DesktopGallery::pickVideo(std::function<void(const QString& path)> picked)
{
    // The stage's player reads the file itself; here it only has to be a video by its name.
    static const QStringList videoSuffixes{"mp4", "m4v", "mov", "webm", "mkv"};
    pick(
        MediaKind::Video,
        [](const QString& chosen) {
            const QFileInfo info(chosen);
            return info.isFile() && videoSuffixes.contains(info.suffix().toLower());
        },
        std::move(picked));
}

void DesktopGallery::pick(MediaKind kind, std::function<bool(const QString&)> accept,
                          std::function<void(const QString&)> picked)
{
    m_Chooser(kind, [this, accept = std::move(accept), picked = std::move(picked)](const QString& chosen) {
        // Only what the kind accepts is handed on; anything else is as if nothing was picked.
        QString copy;
        if (!chosen.isEmpty() && accept(chosen) && QDir().mkpath(m_PickDir)) {
            copy = freePath(m_PickDir, chosen);
            if (!QFile::copy(chosen, copy))
                copy.clear();
        }
        picked(copy);
    });
}

} // namespace platform::desktop
