// Selfie-avatar archives, fitted haircuts, shared hair and outfit files and their thumbnails:
// the signed addresses the back end hands out, and the downloads into the file cache. Also the
// age clock of the appearance catalogue.
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_MetaAvatars.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"

#include <QFile>

#include <cmath>
#include <filesystem>

namespace {
/// Whole minutes after which the appearance catalogue counts as old.
constexpr int kAppearanceMaxAgeMinutes = 60;

// Gives every failed download the same exception type, whatever the cause; the cause is in the
// log. Because it never returns, a coroutine may end with this call and need no result after it.
[[noreturn]] void fileFailure(const char* what)
{
    throw std::filesystem::filesystem_error(what, std::make_error_code(std::errc::no_such_file_or_directory));
}

// The avatar's values are read before the first wait, by the members below: a task holds no
// reference to a record that may be gone when it resumes.
QCoro::Task<> downloadMetaAvatarFile(QString avatarId, QString path, QString updatedTime)
{
    std::exception_ptr failure;
    try {
        const QString url = co_await API::GetMetaFileDownloadUrl(avatarId);
        co_await FileManager::DownloadFile(url, path, updatedTime);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Removes what a broken download may have left, so a partial file can't later be taken for
        // a cached archive.
        QFile::remove(path);
        store::log(LogLevel::CRITICAL, failure);
        fileFailure("meta avatar file download failed.");
    }
}

// Asks for a single code, hence the first address in the answer is the one wanted. Failures are
// logged and become an empty optional, so the caller needs no try.
QCoro::Task<std::optional<QString>> haircutDownloadUrl(QString metaAvatarId, QString appearanceCode)
{
    try {
        const auto res = co_await API::PostMetaAvatarPersonalHaircutUrl(metaAvatarId, {appearanceCode});
        if (!res || !res->appearanceUrls || res->appearanceUrls->empty())
            throw std::runtime_error("no haircut address");
        co_return res->appearanceUrls->front().appearanceUrl;
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return std::nullopt;
}

// An empty optional means the list could not be read, which differs from an empty list, where the
// server knows of no fitted haircuts.
QCoro::Task<std::optional<QStringList>> haircutExistList(QString metaAvatarId)
{
    try {
        co_return co_await API::GetMetaAvatarPersonalHaircutCheck(metaAvatarId);
    } catch (...) {
        store::log(LogLevel::CRITICAL, std::current_exception());
    }
    co_return std::nullopt;
}
} // namespace

// This test also has an effect: when the catalogue is too old, it restarts the clock and answers
// false, so the next call within the hour answers true again if the flag is still set.
bool UserDataSO::IsApperanceDataInit()
{
    if (!isApperanceDataInit)
        return false;
    const double now = controller().loop().time();
    // Whole minutes, rounded down, must exceed 60: at 3659 seconds the age is 60 and the catalogue
    // still holds, at 3660 it is 61 and counts as old.
    const auto ageMinutes = static_cast<long long>(std::floor((now - ApperanceRefreshTime) / 60.0));
    if (ageMinutes > kAppearanceMaxAgeMinutes) {
        ApperanceRefreshTime = now;
        return false;
    }
    return true;
}

// Not a coroutine itself: it reads the values and hands back the helper's task, so avatarData
// needs to live only until this call returns. Turning it into a coroutine would keep the reference
// across waits.
QCoro::Task<> UserDataSO::DownloadMetaAvatarFile(IAvatarMetaData& avatarData)
{
    return downloadMetaAvatarFile(avatarData.AvatarId(), store::metaAvatarFilePath(avatarData),
                                  avatarData.UpdateTime());
}

QCoro::Task<std::optional<QString>> UserDataSO::GetHaircutDownloadUrl(IAvatarMetaData& avatarData,
                                                                      QString appearanceCode)
{
    return haircutDownloadUrl(avatarData.MetaAvatarId(), std::move(appearanceCode));
}

// Takes the record by value, so it stays valid through the waits. The download gets updatedTime
// along with the path, and any failure ends as a filesystem_error.
QCoro::Task<> UserDataSO::DownloadAppearanceFile(AvatarAppearanceData data)
{
    const QString path = store::appearanceFilePath(data);
    std::exception_ptr failure;
    try {
        const auto res = co_await API::PostAvatarAppearanceDownloadUrl(data.type, {data.code});
        if (!res || !res->appearanceUrls || res->appearanceUrls->empty())
            throw std::runtime_error("no appearance address");
        co_await FileManager::DownloadFile(res->appearanceUrls->front().appearanceUrl, path, data.updatedTime);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The path can be empty for a record that has no file name, and then there is nothing to
        // remove.
        if (!path.isEmpty())
            QFile::remove(path);
        store::log(LogLevel::CRITICAL, failure);
        fileFailure("appearance file download failed.");
    }
}

// Despite its name it fetches no picture: the result is the address of the thumbnail, for the
// caller to load.
QCoro::Task<QString> UserDataSO::DownloadAppearanceThumbnail(AvatarAppearanceData data)
{
    std::exception_ptr failure;
    try {
        const auto res = co_await API::PostAvatarAppearanceThumbnailUrl({data.code});
        if (!res || !res->appearanceUrls || res->appearanceUrls->empty())
            throw std::runtime_error("no appearance thumbnail address");
        co_return res->appearanceUrls->front().thumbnailUrl;
    } catch (...) {
        failure = std::current_exception();
    }
    store::log(LogLevel::CRITICAL, failure);
    fileFailure("appearance thumbnail download failed.");
}

// Reads the id at once, like DownloadMetaAvatarFile, so the reference isn't held across the wait.
QCoro::Task<std::optional<QStringList>> UserDataSO::GetHaircutExistList(IAvatarMetaData& avatarData)
{
    return haircutExistList(avatarData.MetaAvatarId());
}
