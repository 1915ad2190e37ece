// The app's own media: kept photos and videos, their thumbnails, the gallery's lists, the
// chosen shooting background and the editor's temporary files.
#include "app/AppLogger.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "app/records/StageCatalogue.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {
const QString Key_BackgroundVideo = QStringLiteral("BackgroundVideo");
const QString Key_BackgroundPhoto = QStringLiteral("BackgroundPhoto");
const QString Key_BackgroundPicture = QStringLiteral("BackgroundPicture");

/// Replaces `path` whole; a failure reaches the caller.
void writeNow(const QString& path, const QByteArray& bytes)
{
    if (const QString error = writeWhole(path, bytes); !error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

/// Local date and time in 100 ns steps since 1 January of the year 1.
qint64 localTicks()
{
    const QDateTime now = engine::calendar().now();
    constexpr qint64 JulianDayOfYearOne = 1721426;
    const qint64 days = now.date().toJulianDay() - JulianDayOfYearOne;
    const qint64 ms = days * 86'400'000 + now.time().msecsSinceStartOfDay();
    return ms * 10'000;
}

/// The file name of `path` without its last extension.
QString baseName(const QString& path)
{
    return FileManager::CheckName(QFileInfo(path).completeBaseName());
}

QString savePhoto(const QImage& texture, const QString& base, bool saveInApp)
{
    const QByteArray jpg = FileManager::EncodeJpg(texture);
    const QString path = base + (saveInApp ? FileManager::Extension_BYTE : FileManager::Extension_JPG);
    writeNow(path, saveInApp ? FileManager::ToByteFile(jpg) : jpg);
    return path;
}

/// The photo and video files of a gallery folder, newest first by the number in their names.
/// A file whose name gives no number is left out rather than emptying the list.
QStringList listByNumber(const QString& folder, bool digitsOnly)
{
    struct Item {
        qint64 key;
        std::size_t order; // equal keys keep the listing order
        QString path;
    };
    std::vector<Item> items;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString name = info.fileName();
        if (!name.endsWith(FileManager::Extension_JPG) && !name.endsWith(FileManager::Extension_BYTE))
            continue;
        QString stem = info.completeBaseName();
        if (digitsOnly)
            stem.removeIf([](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
        bool ok = false;
        const qint64 key = stem.toLongLong(&ok);
        if (ok)
            items.push_back({key, items.size(), info.filePath()});
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.key != b.key ? a.key > b.key : a.order < b.order; });
    QStringList paths;
    for (const Item& item : items)
        paths << item.path;
    return paths;
}
} // namespace

QString FileManager::SaveScreenShot(const QImage& texture, bool saveInApp)
{
    return savePhoto(texture, Path_ScreenShot() + QLatin1Char('/') + QString::number(localTicks()), saveInApp);
}

QString FileManager::SaveMetaScreenShot(const QImage& texture, const QString& avatarId, bool saveInApp)
{
    return savePhoto(texture, Path_MetaScreenShot() + QLatin1Char('/') + FileManager::CheckName(avatarId), saveInApp);
}

QString FileManager::SaveCacheScreenShot(const QImage& texture, bool saveInApp)
{
    // The snapshot stands beside the member folder, named after it.
    return savePhoto(texture, Path_CacheScreenShot(), saveInApp);
}

QImage FileManager::LoadScreenShot(const QString& path)
{
    return LoadTexture2D(path);
}

QImage FileManager::LoadMetaScreenShot(const QString& avatarId)
{
    return LoadTexture2D(Path_MetaScreenShot() + QLatin1Char('/') + FileManager::CheckName(avatarId) + Extension_BYTE);
}

std::optional<QString> FileManager::SaveScreenVideo(const QString& oriPath, const QString& fileName)
{
    if (!QFileInfo::exists(oriPath)) {
        AppLogger::LogError(QStringLiteral("File not exist: ") + oriPath, true);
        return std::nullopt;
    }
    const QString target = Path_ScreenVideo() + QLatin1Char('/') +
                           QString(FileManager::CheckName(fileName)).replace(Extension_MP4, Extension_BYTE);
    writeNow(target, ToByteFile(readAll(oriPath)));
    return target;
}

void FileManager::SaveVideoThumbnail(const QString& fileName, const QImage& texture)
{
    const QString path = Path_VideoThumbnail() + QLatin1Char('/') + FileManager::CheckName(fileName) + Extension_BYTE;
    writeNow(path, ToByteFile(EncodeJpg(texture)));
}

QStringList FileManager::GetUserScreenShotFiles()
{
    try {
        return listByNumber(Path_ScreenShot(), false);
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Get User Screen Shot Failed: ") + QString::fromUtf8(e.what()), true);
        return {};
    }
}

QStringList FileManager::GetUserVideoThumbnailFiles()
{
    try {
        return listByNumber(Path_VideoThumbnail(), true);
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("Get User Video Thumbnail Failed: ") + QString::fromUtf8(e.what()), true);
        return {};
    }
}

std::optional<QString> FileManager::GetScreenShotFilePath(const QString& thumbnailPath)
{
    const QString base = Path_ScreenShot() + QLatin1Char('/') + baseName(thumbnailPath);
    for (const QString& ext : {Extension_BYTE, Extension_JPG}) {
        if (QFileInfo::exists(base + ext))
            return base + ext;
    }
    return std::nullopt;
}

std::optional<QString> FileManager::GetRecordVideoFilePath(const QString& thumbnailPath)
{
    const QString name = baseName(thumbnailPath);
    const QString kept = Path_ScreenVideo() + QLatin1Char('/') + name + Extension_BYTE;
    if (QFileInfo::exists(kept)) {
        const QString decoded = Path_EditTempVideo() + QLatin1Char('/') + name + Extension_MP4;
        writeNow(decoded, ReadMediaBytes(kept));
        return decoded;
    }
    const QString inRoot = RootFolder() + QLatin1Char('/') + name + Extension_MP4;
    if (QFileInfo::exists(inRoot))
        return inRoot;
    return std::nullopt;
}

bool FileManager::DeleteMedia(const QString& filePath, bool CleanUserVideo)
{
    try {
        if (CleanUserVideo && QFileInfo(filePath).fileName().endsWith(Extension_MP4)) {
            const QString name = baseName(filePath);
            QFile::remove(Path_ScreenVideo() + QLatin1Char('/') + name + Extension_BYTE);
            QFile::remove(Path_VideoThumbnail() + QLatin1Char('/') + name + Extension_BYTE);
        }
        QFile file(filePath);
        if (file.exists() && !file.remove())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(filePath, file.errorString()).toStdString());
        return !QFileInfo::exists(filePath);
    } catch (const std::exception& e) {
        AppLogger::LogWarning(QStringLiteral("Delete Media Failed: ") + QString::fromUtf8(e.what()), true);
        return false;
    }
}

bool FileManager::DeleteAllTemp()
{
    try {
        const QFileInfoList files = QDir(Path_EditTempVideo()).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo& info : files) {
            QFile file(info.filePath());
            if (!file.remove())
                throw std::runtime_error(
                    QStringLiteral("%1: %2").arg(info.filePath(), file.errorString()).toStdString());
        }
        return true;
    } catch (const std::exception& e) {
        AppLogger::LogWarning(QStringLiteral("Delete All Temp File Failed: ") + QString::fromUtf8(e.what()), true);
        return false;
    }
}

// ---- the shooting background ------------------------------------------------------------

QImage FileManager::LoadGalleryImage(const QString& sourcePath)
{
    QImageReader reader(sourcePath);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage FileManager::SaveSelectedPhoto(const QString& sourcePath)
{
    QImage picture = LoadGalleryImage(sourcePath);
    if (picture.isNull())
        throw InvalidFileOperation(QStringLiteral("cannot read the picture %1").arg(sourcePath).toStdString());
    const QString copy = Path_User() + QLatin1Char('/') + File_User_Pick_Photo + Extension_JPG;
    writeNow(copy, EncodeJpg(picture));
    PlayerPrefs& prefs = controller().prefs();
    prefs.SetString(Key_BackgroundVideo, {});
    prefs.SetString(Key_BackgroundPhoto, copy);
    prefs.SetString(Key_BackgroundPicture, {});
    return picture;
}

QString FileManager::SaveSelectedVideo(const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    if (!source.isFile())
        throw InvalidFileOperation(QStringLiteral("no video at %1").arg(sourcePath).toStdString());
    const QString extension = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    const QString copy = Path_User() + QLatin1Char('/') + File_User_Pick_Video + extension;
    writeNow(copy, readAll(sourcePath));
    PlayerPrefs& prefs = controller().prefs();
    prefs.SetString(Key_BackgroundVideo, copy);
    prefs.SetString(Key_BackgroundPhoto, {});
    prefs.SetString(Key_BackgroundPicture, {});
    return copy;
}

QCoro::Task<QImage> FileManager::SaveSelectedBackground(BackgroundData data)
{
    PlayerPrefs& prefs = controller().prefs();
    prefs.SetString(Key_BackgroundVideo, {});
    prefs.SetString(Key_BackgroundPhoto, {});
    prefs.SetString(Key_BackgroundPicture, data.id);
    co_return co_await data.GetBackgroundTexture();
}

QString FileManager::SelectedVideoFilePath()
{
    const QString path = controller().prefs().GetString(Key_BackgroundVideo);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QString FileManager::SelectedPhotoFilePath()
{
    return controller().prefs().GetString(Key_BackgroundPhoto);
}

QString FileManager::SelectedBackgroundId()
{
    return controller().prefs().GetString(Key_BackgroundPicture);
}

QImage FileManager::LoadSelectedPhoto()
{
    const QString path = SelectedPhotoFilePath();
    return !path.isEmpty() && QFileInfo::exists(path) ? LoadTexture2D(path) : QImage();
}

QImage FileManager::LoadSelectedBackground()
{
    const QString id = SelectedBackgroundId();
    if (id.isEmpty())
        return {};
    const QString path = GetBackgroundFilePath(id);
    return QFileInfo::exists(path) ? LoadTexture2D(path) : QImage();
}

void FileManager::SaveUserEditTemp(const QImage& texture)
{
    writeNow(Path_EditTempFile(), EncodePng(texture));
}

QCoro::Task<> FileManager::SaveStickerOrderThumbnail(QString identifier, QImage texture)
{
    const QString path = Path_Thumbnail() + QLatin1Char('/') + ThumbnailPrefix(ThumbnailType::StickerOrder) +
                         FileManager::CheckName(identifier) + Extension_PNG;
    co_await SaveFile(path, EncodePng(texture), {});
}
