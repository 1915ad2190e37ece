// The scan-platform account of the user, scanned-avatar files, and the thumbnail upload that
// finishes a freshly scanned avatar.
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Avatars.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "platform/scan/OfflineClient.h"

#include <QFile>

#include <filesystem>

// Reads the scan account and, if it has no id yet, creates one, stores it on the server and adds
// the avatar that came with it. Failures are thrown to the caller.
QCoro::Task<> UserDataSO::UpdateVrcData()
{
    auto res = co_await API::GetUserVrcData();
    if (!res)
        throw store::NoAnswer("the scan account could not be read");
    vrcEmail = res->vrcEmail;
    vrcPassword = res->vrcPassword;
    // An id from the server ends the work here, so no second account is made.
    if (!res->vrcId.isEmpty()) {
        vrcId = res->vrcId;
        co_return;
    }
    const auto reply = controller().CreateVrcId(vrcEmail, vrcPassword);
    if (!reply)
        throw std::runtime_error("the scan platform made no account");
    vrcId = reply->VrcId;
    // The avatar is added only after the server has stored the id.
    if (!co_await API::PutUserVrcId(vrcId))
        throw store::NoAnswer("the new scan account id was not stored");
    co_await AddAvatar(false, reply->RelationId, reply->OfflineQrCode);
}

namespace {
// Whatever went wrong, the caller sees the same filesystem_error, and no file is left at the path.
QCoro::Task<> downloadVrcFile(QString avatarId, QString path, QString updatedTime)
{
    bool ok = true;
    try {
        const QString url = co_await API::GetVrcFileDownloadUrl(avatarId);
        co_await FileManager::DownloadFile(url, path, updatedTime);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        // A broken download may leave part of a file, which could later pass for a complete one.
        QFile::remove(path);
        throw std::filesystem::filesystem_error("vrc file download failed.",
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
}
} // namespace

QCoro::Task<> UserDataSO::DownloadVrcFile(IAvatarVrcData& avatarData)
{
    // The avatar's values are read here: the task holds no reference to the record.
    return downloadVrcFile(avatarData.AvatarId(), store::vrcFilePath(avatarData), avatarData.UpdateTime());
}

// Finishes the avatars still in the Scaned state. The list and the scan account are brought up to
// date first, and a failure there ends the work, unlike a failure with a single avatar.
QCoro::Task<> UserDataSO::UpdateAvatarThumbnails()
{
    co_await UpdateAvatars(false);
    if (!HasAvatar())
        co_return;
    if (!IsVrcDataValid())
        co_await UpdateVrcData();
    bool updated = false;
    // The index is signed so that counting down can pass zero and an empty list starts at -1.
    for (auto i = static_cast<std::ptrdiff_t>(AllAvatarDatas().size()) - 1; i >= 0; --i) {
        // Fetched anew each round, because the list may change during the waits. If it shrinks
        // from five to three, the indexes 4 and 3 fall outside and are skipped.
        const auto all = AllAvatarDatas();
        if (i >= static_cast<std::ptrdiff_t>(all.size()) || all[i]->status != AvatarStatus::Scaned)
            continue;
        // Kept per avatar, so one failure is logged and the loop goes on to the next.
        std::exception_ptr failure;
        try {
            // The static casts are unchecked and rely on GetAvatarType telling the record's real
            // class.
            if (all[i]->GetAvatarType() == AvatarType::Vrc)
                co_await controller().UpdateAvatarThumbnail(std::static_pointer_cast<VrcAvatarData>(all[i]));
            else
                co_await controller().UpdateMetaAvatarThumbnail(std::static_pointer_cast<MetaAvatarData>(all[i]));
            updated = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            store::log(LogLevel::CRITICAL, failure);
    }
    // A forced reload is worth its call only if at least one avatar was finished.
    if (updated)
        co_await UpdateAvatars(true);
}

// The images go up first, then the server's status, then the local one. A failure on the way
// leaves the local status unchanged, so an avatar still marked Scaned is picked up again by
// UpdateAvatarThumbnails.
QCoro::Task<> UserDataSO::UploadAvatarThumbnail(std::shared_ptr<VrcAvatarData> avatar, QImage headThumbnail,
                                                QImage fullThumbnail)
{
    co_await uploadThumbnails(avatar->id, std::move(headThumbnail), std::move(fullThumbnail));
    if (!co_await API::PutAvatarStatus(avatar->id))
        throw store::NoAnswer("the avatar's status was not stored");
    avatar->status = AvatarStatus::ThumbnailUploaded;
}
