// Where avatars and appearance items keep their files on the device, and how they fetch them.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/DefaultAvatars.h"
#include "app/store/UserDataSO.h"

#include <QFile>

namespace {
UserDataSO& user()
{
    return QuibixApp::instance()->UserData();
}

/// Downloads `url` to `path` stamped with `updatedTime`. A failure removes what the download left
/// and is logged, never passed on: the caller sees the file missing or stale.
QCoro::Task<> downloadOrForget(std::optional<QString> url, QString path, QString updatedTime)
{
    std::exception_ptr failure;
    try {
        if (!url)
            throw std::runtime_error("no download address");
        co_await FileManager::DownloadFile(*url, path, updatedTime);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        QFile::remove(path);
        AppLogger::LogException(LogLevel::CRITICAL, failure);
    }
}
} // namespace

QString VrcAvatarData::FilePath()
{
    return FileManager::GetVrcFilePath(VrcId(), id, relationId);
}

QCoro::Task<> VrcAvatarData::DownloadFile()
{
    return user().DownloadVrcFile(*this);
}

QString MetaAvatarData::FilePath()
{
    return FileManager::GetMetaAvatarZipPath(user().memberId, id, metaAvatarId);
}

QCoro::Task<> MetaAvatarData::DownloadFile()
{
    return user().DownloadMetaAvatarFile(*this);
}

QString MetaAvatarData::HairFilePath(const QString& appearanceCode)
{
    return FileManager::GetFitHaircutZipPath(memberId, id, appearanceCode);
}

QCoro::Task<> MetaAvatarData::DownloadHairFbx(QString appearanceCode)
{
    const QString path = HairFilePath(appearanceCode);
    // The address request logs its own failure and answers nothing then.
    const std::optional<QString> url = co_await user().GetHaircutDownloadUrl(*this, appearanceCode);
    co_await downloadOrForget(url, path, updatedTime);
}

QString AvatarDefaultData::FilePath()
{
    if (GetAvatarType() == AvatarType::MetaPerson)
        return FileManager::GetMetaAvatarZipPath(memberId, AvatarId(), metaAvatarId);
    // A scanned file lies under the record's own id, which for a licensed character is not the
    // id of its avatar.
    return FileManager::GetVrcFilePath(VrcId(), id, relationId);
}

QCoro::Task<> AvatarDefaultData::DownloadFile()
{
    return downloadOrForget(downloadSignUrl, FilePath(), updatedTime);
}

QString AvatarDefaultData::HairFilePath(const QString& appearanceCode)
{
    return FileManager::GetFitHaircutZipPath(memberId, AvatarId(), appearanceCode);
}

QCoro::Task<> AvatarDefaultData::DownloadHairFbx(QString appearanceCode)
{
    return downloadOrForget(haircutUrl, HairFilePath(appearanceCode), updatedTime);
}

QString AvatarAppearanceData::FilePath() const
{
    switch (type) {
    case int(APPEARANCE_TYPE::CLOTHES):
        return FileManager::GetOutfitZipPath(code);
    case int(APPEARANCE_TYPE::HAIR):
        return FileManager::GetHaircutTexturePath(code);
    default:
        AppLogger::LogError(QStringLiteral("Get appearance file path error, Unknown appearance type: %1").arg(type),
                            false);
        return {};
    }
}

QCoro::Task<bool> AvatarAppearanceData::IsFileDownloaded()
{
    if (isGenerated(code) || !FileManager::IsFileNeedDownload(FilePath(), updatedTime))
        co_return true;
    co_await user().DownloadAppearanceFile(*this);
    co_return !FileManager::IsFileNeedDownload(FilePath(), updatedTime);
}

QCoro::Task<bool> AvatarAppearanceData::IsHairModelDownloaded(std::shared_ptr<IAvatarMetaData> avatar)
{
    if (type != int(APPEARANCE_TYPE::HAIR)) {
        AppLogger::LogError(QStringLiteral("type is not hair"), false);
        co_return false;
    }
    // The fitted haircut is the avatar's own file, stamped with the avatar's update time.
    if (isGenerated(code) || !avatar->IsHairFileNeedDownload(code))
        co_return true;
    co_await avatar->DownloadHairFbx(code);
    co_return !avatar->IsHairFileNeedDownload(code);
}

QCoro::Task<QImage> AvatarAppearanceData::LoadThumbnail()
{
    const QString identifier = QString::number(id);
    QString url;
    if (FileManager::IsFileNeedDownload(
            FileManager::GetThumbnailPath(FileManager::ThumbnailType::AvatarAppearance, identifier, QString()),
            updatedTime))
        url = co_await user().DownloadAppearanceThumbnail(*this);
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::AvatarAppearance, identifier, url,
                                                  updatedTime, QString(), true);
}
