#pragma once
// The signed-in user's state and every user-side operation against the back end.
#include "engine/loop/Task.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QuibixApp;
struct LoginResponse;
class AvatarAppearanceData;
class BaseApiCallback;
class IAvatarVrcData;
class IAvatarMetaData;
class VrcAvatarData;
class MetaAvatarData;

class UserDataSO {
public:
    explicit UserDataSO(QuibixApp& app) : app(app) {}

    /// The signed-in member; empty when signed out.
    QString memberId;
    /// The tokens, enciphered with the member cipher; empty when signed out.
    QString accessToken;
    QString refreshToken;
    /// The user's scan platform account, in plain text.
    QString vrcId;
    QString vrcPassword;
    QString vrcEmail;
    /// The member's profile photo, as the file cache reads it.
    QString profileThumbnailUrl;
    QString profileThumbnailUpdatedTime;

    /// The appearance catalogue by appearance code.
    QHash<QString, std::shared_ptr<AvatarAppearanceData>> AppearanceHairs;
    QHash<QString, std::shared_ptr<AvatarAppearanceData>> AppearanceClothes;

    bool IsLogin() const { return !accessToken.isEmpty(); }
    /// Platform id, password and e-mail all known.
    bool IsVrcDataValid() const { return !vrcId.isEmpty() && !vrcPassword.isEmpty() && !vrcEmail.isEmpty(); }

    // Avatar lists, files and thumbnail uploads.
    QCoro::Task<> UpdateVrcData() { throw engine::NotBuiltYet("UserDataSO::UpdateVrcData"); }
    QCoro::Task<bool> UpdateAvatars(bool, std::shared_ptr<BaseApiCallback>)
    {
        throw engine::NotBuiltYet("UserDataSO::UpdateAvatars");
    }
    QCoro::Task<std::shared_ptr<VrcAvatarData>> AddAvatar(bool, QString, QString)
    {
        throw engine::NotBuiltYet("UserDataSO::AddAvatar");
    }
    std::vector<std::shared_ptr<VrcAvatarData>> VrcAvatars() const
    {
        throw engine::NotBuiltYet("UserDataSO::VrcAvatars");
    }
    QCoro::Task<> DownloadVrcFile(IAvatarVrcData&) { throw engine::NotBuiltYet("UserDataSO::DownloadVrcFile"); }
    QCoro::Task<> DownloadMetaAvatarFile(IAvatarMetaData&)
    {
        throw engine::NotBuiltYet("UserDataSO::DownloadMetaAvatarFile");
    }
    QCoro::Task<std::optional<QString>> GetHaircutDownloadUrl(IAvatarMetaData&, QString)
    {
        throw engine::NotBuiltYet("UserDataSO::GetHaircutDownloadUrl");
    }
    QCoro::Task<> DownloadAppearanceFile(AvatarAppearanceData&)
    {
        throw engine::NotBuiltYet("UserDataSO::DownloadAppearanceFile");
    }
    QCoro::Task<> UploadAvatarThumbnail(std::shared_ptr<VrcAvatarData>, QImage, QImage)
    {
        throw engine::NotBuiltYet("UserDataSO::UploadAvatarThumbnail");
    }
    QCoro::Task<> UploadMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData>, QImage, QImage)
    {
        throw engine::NotBuiltYet("UserDataSO::UploadMetaAvatarThumbnail");
    }
    /// Coupons are switched on for this user.
    bool couponMechanism = false;
    /// Keeps the member id and both tokens enciphered, also in the player preferences.
    void SetUserToken(const LoginResponse* response);
    /// Signs the store out: every user field, list and stored preference goes.
    QCoro::Task<> ClearUserData();

private:
    QuibixApp& app;
};
