// Where avatars and appearance items keep their files on the device, and how they fetch them.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/records/DefaultAvatars.h"
#include "app/store/UserDataSO.h"

namespace {
UserDataSO& user()
{
    return QuibixApp::instance()->UserData();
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

QCoro::Task<> MetaAvatarData::DownloadHairFbx(QString)
{
    throw engine::NotBuiltYet("MetaAvatarData::DownloadHairFbx");
}

QString AvatarDefaultData::FilePath()
{
    if (GetAvatarType() == AvatarType::MetaPerson)
        return FileManager::GetMetaAvatarZipPath(memberId, AvatarId(), metaAvatarId);
    return FileManager::GetVrcFilePath(VrcId(), AvatarId(), relationId);
}

QCoro::Task<> AvatarDefaultData::DownloadFile()
{
    throw engine::NotBuiltYet("AvatarDefaultData::DownloadFile");
}

QString AvatarDefaultData::HairFilePath(const QString& appearanceCode)
{
    return FileManager::GetFitHaircutZipPath(memberId, AvatarId(), appearanceCode);
}

QCoro::Task<> AvatarDefaultData::DownloadHairFbx(QString)
{
    throw engine::NotBuiltYet("AvatarDefaultData::DownloadHairFbx");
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
    if (!isGenerated(code) && FileManager::IsFileNeedDownload(avatar->HairFilePath(code), updatedTime))
        co_await avatar->DownloadHairFbx(code);
    co_return true;
}
