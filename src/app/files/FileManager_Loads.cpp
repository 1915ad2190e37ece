// Pictures and media from memory, the file cache or the network. Every load answers nothing
// rather than failing, and what is no picture is neither answered nor kept.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/avatar/HairMapping.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "app/store/AppDataSO.h"
#include "engine/loop/Task.h"
#include "engine/media/AudioClip.h"
#include "platform/Transport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
void logLoadFailure(std::exception_ptr e)
{
    AppLogger::LogException(LogLevel::ERROR, e);
}

QImage present(QImage picture, const QString& what)
{
    if (picture.isNull())
        throw InvalidFileOperation(QStringLiteral("no picture for %1").arg(what).toStdString());
    return picture;
}

/// Where the asset under `key` ships inside the app.
QString packagedFile(const QString& key)
{
    return QStringLiteral(":/packaged/") + key;
}

bool isGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}
} // namespace

FileManager::TextureTable& FileManager::thumbnailTextureTemps(ThumbnailType type)
{
    return state().thumbnails.at(static_cast<std::size_t>(type));
}

FileManager::TextureTable& FileManager::backgroundTemps()
{
    return state().backgrounds;
}

FileManager::TextureTable& FileManager::waterMarkerTemps()
{
    return state().watermarks;
}

FileManager::TextureTable& FileManager::aiCardThumbnailTemps()
{
    return state().aiCardThumbnails;
}

QImage FileManager::loadPackagedTexture(const QString& key)
{
    return present(QImage(packagedFile(key)), key);
}

QCoro::Task<bool> FileManager::IsAddresssableNeedDownload(QString key)
{
    // A key the catalogue lacks has nothing to wait for: its load reports it missing.
    try {
        co_return assets().downloadSize({key}) > 0;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::shared_ptr<HairMappingSO>> FileManager::LoadHairMappingSO()
{
    const QString key = QStringLiteral("setting/HairMappingSO");
    const bool needDownload = co_await IsAddresssableNeedDownload(key);
    AppLogger::Log(QStringLiteral("HairMappingSO is downloaded ") + (needDownload ? "True" : "False"));
    try {
        QFile file(packagedFile(key + QStringLiteral(".json")));
        if (!file.open(QIODevice::ReadOnly))
            throw InvalidFileOperation("no packaged asset " + key.toStdString());
        co_return std::make_shared<HairMappingSO>(HairMappingSO::fromJson(file.readAll()));
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return std::shared_ptr<HairMappingSO>();
}

QImage FileManager::LoadTexture2D(const QString& filePath)
{
    if (!QFileInfo::exists(filePath)) {
        AppLogger::LogError(QStringLiteral("File not exist: ") + filePath, true);
        return {};
    }
    return DecodePicture(ReadMediaBytes(filePath));
}

QCoro::Task<QImage> FileManager::LoadThumbnail(ThumbnailType thumbnailType, QString identifier, QString url,
                                               QString updatedTime, QString suffix, bool useTemp)
{
    const QString key = identifier + suffix;
    if (useTemp) {
        const QImage held = thumbnailTextureTemps(thumbnailType).value(key);
        if (!held.isNull())
            co_return held;
    }
    try {
        const QString path = GetThumbnailPath(thumbnailType, identifier, suffix);
        QImage picture;
        if (IsFileNeedDownload(path, updatedTime)) {
            picture = co_await DownloadImage(url);
            if (!picture.isNull())
                co_await SaveFile(path, ToByteFile(EncodePng(picture)), updatedTime);
        } else {
            picture = LoadTexture2D(path);
        }
        thumbnailTextureTemps(thumbnailType).insert(key, present(picture, path));
        co_return picture;
    } catch (const TransferError&) {
        // A signed address carries its signature in the query, which no log may hold.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception(),
                                {{QStringLiteral("url"), platform::loggedAddress(QUrl(url))}});
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return QImage();
}

QCoro::Task<QImage> FileManager::LoadBuildInDataThumbnail(ThumbnailType thumbnailType, QString identifier, QString url,
                                                          QString updatedTime, QString suffix)
{
    const QString key = identifier + suffix;
    if (appData().source == AppDataSource::Remote)
        co_return co_await LoadThumbnail(thumbnailType, key, url, updatedTime, {}, true);
    TextureTable& table = thumbnailTextureTemps(thumbnailType);
    if (const QImage held = table.value(key); !held.isNull())
        co_return held;
    try {
        QImage picture = present(loadPackagedTexture(url), url);
        table.insert(key, picture);
        co_return picture;
    } catch (...) {
        // The packaged catalogue has no outside failure worth a report.
    }
    co_return QImage();
}

void FileManager::ReleaseTexutureRes(ThumbnailType thumbnailType)
{
    thumbnailTextureTemps(thumbnailType).clear();
}

QCoro::Task<QImage> FileManager::LoadBackground(QString id, QString url, QString updatedTime)
{
    if (const QImage held = backgroundTemps().value(url); !held.isNull())
        co_return held;
    try {
        QImage picture;
        if (appData().source == AppDataSource::Remote) {
            const QString path = GetBackgroundFilePath(id);
            if (IsFileNeedDownload(path, updatedTime)) {
                picture = co_await DownloadImage(url);
                if (!picture.isNull())
                    co_await SaveFile(path, EncodeJpg(picture), updatedTime);
            } else {
                picture = LoadTexture2D(path);
            }
        } else {
            picture = loadPackagedTexture(url);
        }
        backgroundTemps().insert(url, present(picture, platform::loggedAddress(QUrl(url))));
        co_return picture;
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return QImage();
}

QCoro::Task<QImage> FileManager::LoadWatermark(QString id, QString url, QString updatedTime,
                                               WatermarkAlignment alignment)
{
    if (const QImage held = waterMarkerTemps().value(url); !held.isNull())
        co_return held;
    try {
        const QString path = Path_WaterMark() + QLatin1Char('/') + CheckName(id) + Extension_PNG;
        QImage picture;
        if (IsFileNeedDownload(path, updatedTime)) {
            const QImage mark = co_await DownloadImage(url);
            if (!mark.isNull()) {
                // Composed once; the file and the cache keep the finished canvas.
                picture = ProcessWatermark(mark, alignment);
                co_await SaveFile(path, EncodePng(picture), updatedTime);
            }
        } else {
            picture = LoadTexture2D(path);
        }
        waterMarkerTemps().insert(url, present(picture, platform::loggedAddress(QUrl(url))));
        co_return picture;
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return QImage();
}

QCoro::Task<std::optional<QByteArray>> FileManager::LoadGif(QString id, QString fixedWidthUrl)
{
    try {
        const QString path = GetGifFilePath(id);
        QFile file(path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
            const QByteArray bytes = file.readAll();
            if (!isGif(bytes))
                throw InvalidFileOperation(QStringLiteral("%1 holds no GIF").arg(path).toStdString());
            co_return bytes;
        }
        const QByteArray bytes = co_await DownloadData(fixedWidthUrl);
        if (!isGif(bytes))
            throw InvalidFileOperation(
                QStringLiteral("%1 answered no GIF").arg(platform::loggedAddress(QUrl(fixedWidthUrl))).toStdString());
        co_await SaveFile(path, bytes, {});
        co_return bytes;
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<QImage> FileManager::LoadAICardThumbnail(QString url, QString fileName)
{
    try {
        const QString path = GetAICardThumbnailFilePath(fileName);
        if (const QImage held = aiCardThumbnailTemps().value(fileName); !held.isNull())
            co_return held;
        QImage picture;
        if (QFileInfo::exists(path)) {
            picture = LoadTexture2D(path);
        } else {
            picture = co_await DownloadImage(url);
            if (!picture.isNull())
                co_await SaveFile(path, ToByteFile(EncodePng(picture)), {});
        }
        aiCardThumbnailTemps().insert(fileName, present(picture, path));
        co_return picture;
    } catch (...) {
        logLoadFailure(std::current_exception());
    }
    co_return QImage();
}

QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> FileManager::LoadMusic(QString id, QString url,
                                                                                    QString updatedTime, int duration)
{
    // The catalogue gives whole seconds; the margin keeps a track's last moments.
    constexpr double MarginSeconds = 2;
    const double maxSeconds = std::max(duration, 0) + MarginSeconds;
    const QString path = GetMusicFilePath(id);
    if (!IsFileNeedDownload(path, updatedTime))
        co_return co_await engine::media::DecodeAudio(path, maxSeconds);
    using Clip = std::shared_ptr<const engine::media::AudioClip>;
    if (!NetworkUtility::CheckNetwork(true))
        co_return Clip();
    std::exception_ptr failure;
    try {
        // Stamped only once it decoded: a track that cannot be played is never fresh.
        co_await DownloadFile(url, path, {});
        auto clip = co_await engine::media::DecodeAudio(path, maxSeconds);
        co_await SaveFileUpdatedTime(path, updatedTime);
        co_return clip;
    } catch (...) {
        failure = std::current_exception();
    }
    QFile::remove(path);
    controller().ShowToastErrorNetwork();
    logLoadFailure(failure);
    co_return Clip();
}
