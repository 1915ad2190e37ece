#pragma once
// The user's own avatars (scanned and selfie), their wire form in the avatar routes, and the
// sharing choice being edited.
#include "app/records/Appearance.h"
#include "app/records/Social.h"

#include <QImage>
#include <QStringList>

#include <memory>

class AvatarData : public IModelData, public virtual IAvatarData {
public:
    QString id;
    QString thumbnailUrl;
    QString updatedTime;
    QString createdTime;
    qint64 scannedTime = 0;
    AvatarStatus status = AvatarStatus::NotScaned;
    AvatarRestrict restrict = AvatarRestrict::None;
    bool used = false;
    AvatarAuthStatus authStatus = AvatarAuthStatus::Private;
    std::optional<QStringList> authMemberIds;

    ModelType Type() const override { return ModelType::Avatar; }
    QString Identifier() const override;
    QString FirebaseEventValue() const override { return id; }
    bool IsAnimationAllow(const QString&) const override { return true; }
    QString AvatarId() const override { return id; }
    QString UpdateTime() const override { return updatedTime; }
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::User; }

    bool IsRestrict() const { return restrict != AvatarRestrict::None; }
    virtual bool IsValid() const;
    virtual bool CanDelete() const { return !used; }
    /// `Public`: the friend list itself; otherwise the friends named in `authMemberIds`.
    std::vector<std::shared_ptr<FriendInfoData>>
    AuthFriendDataList(const std::vector<std::shared_ptr<FriendInfoData>>& friends) const;
    bool IsMetaAvatarProducting() const;
    virtual bool Equals(const AvatarData& other) const;
    /// The avatar's model: the cached one, or with `isInstantiate` a copy with its own materials.
    virtual QCoro::Task<ModelRef> LoadModel(bool isInstantiate) = 0;

    BOOST_DESCRIBE_CLASS(AvatarData, (),
                         (id, thumbnailUrl, updatedTime, createdTime, scannedTime, status, restrict, used, authStatus,
                          authMemberIds),
                         (), ())
};

class RemoteAvatarData;

class VrcAvatarData : public AvatarData, public IAvatarVrcData {
public:
    QString relationId;
    QString qrCodeString;
    QString memberId;

    AvatarType GetAvatarType() const override { return AvatarType::Vrc; }
    QString MemberId() const override { return memberId; }
    QString RelationId() const override { return relationId; }
    /// The user's own scan account, kept by the user store (not values of the avatar).
    QString VrcId() override;
    QString VrcPassword() override;
    void UpdateData(const RemoteAvatarData& data);
    QString FilePath() override;
    QCoro::Task<> DownloadFile() override;
    QCoro::Task<ModelRef> LoadModel(bool isInstantiate) override;

    BOOST_DESCRIBE_CLASS(VrcAvatarData, (AvatarData), (relationId, qrCodeString, memberId), (), ())
};

class MetaAvatarData : public AvatarData, public IAvatarMetaData {
public:
    QString memberId;
    QString metaAvatarId;
    QString avatarCode;
    int jawShape = 0;
    int faceShape = 0;
    AvatarGender gender = AvatarGender::None;
    std::optional<std::vector<AvatarAppearancesData>> appearances;

    AvatarType GetAvatarType() const override { return AvatarType::MetaPerson; }
    QString MemberId() const override { return memberId; }
    QString AvatarCode() const override { return avatarCode; }
    QString MetaAvatarId() const override { return metaAvatarId; }
    AvatarGender Gender() const override { return gender; }
    QString HairId() const override { return appearanceCodeOf(appearances, APPEARANCE_TYPE::HAIR); }
    QString ClothId() const override { return appearanceCodeOf(appearances, APPEARANCE_TYPE::CLOTHES); }
    int FaceShape() const override { return faceShape; }
    int JawShape() const override { return jawShape; }
    void UpdateRemoteData(const RemoteAvatarData& data);
    QString FilePath() override;
    QCoro::Task<> DownloadFile() override;
    QString HairFilePath(const QString& appearanceCode) override;
    QCoro::Task<> DownloadHairFbx(QString appearanceCode) override;
    /// After a frame: whether the avatar's archive is on the device.
    QCoro::Task<bool> IsModelDownloaded();
    /// The assembled avatar, or with `Instantiate` a copy with its own materials and textures;
    /// nothing while the production has delivered no model. A failed load reaches the caller.
    QCoro::Task<ModelRef> LoadAvatar_Meta(bool Instantiate);
    /// LoadAvatar_Meta, reporting to the server when it yields nothing.
    QCoro::Task<ModelRef> LoadModel(bool isInstantiate) override;

    BOOST_DESCRIBE_CLASS(MetaAvatarData, (AvatarData),
                         (memberId, metaAvatarId, avatarCode, jawShape, faceShape, gender, appearances), (), ())
};

/// The wire record of one own avatar; it owns the domain record it made and refreshes it.
class RemoteAvatarData {
public:
    QString id, memberId, relationId, thumbnailUrl, qrCodeString, updatedTime, createdTime;
    qint64 scannedTime = 0;
    AvatarStatus status = AvatarStatus::NotScaned;
    AvatarRestrict restrict = AvatarRestrict::None;
    bool used = false;
    AvatarAuthStatus authStatus = AvatarAuthStatus::Private;
    std::optional<QStringList> authMemberIds;
    QString avatarType;
    QString metaAvatarId, avatarCode;
    AvatarGender gender = AvatarGender::None;
    int jawShape = 0;
    int faceShape = 0;
    std::optional<std::vector<AvatarAppearancesData>> appearances;

    /// The same domain object on every call, refreshed in place; a fresh empty scanned avatar
    /// for an unknown `avatarType`.
    std::shared_ptr<AvatarData> GetAvatarData();
    /// Same avatar at the same update stamp.
    bool operator==(const RemoteAvatarData& o) const { return id == o.id && updatedTime == o.updatedTime; }

    BOOST_DESCRIBE_CLASS(RemoteAvatarData, (),
                         (id, memberId, relationId, thumbnailUrl, qrCodeString, updatedTime, createdTime, scannedTime,
                          status, restrict, used, authStatus, authMemberIds, avatarType, metaAvatarId, avatarCode,
                          gender, jawShape, faceShape, appearances),
                         (), ())

private:
    std::shared_ptr<VrcAvatarData> mVrcData;   ///< on the device only
    std::shared_ptr<MetaAvatarData> mMetaData; ///< on the device only
};

class TempAvatarAuthData {
public:
    QString avatarId;
    AvatarAuthStatus avatarAuthStatus = AvatarAuthStatus::Private;
    std::vector<std::shared_ptr<FriendInfoData>> authFriendListData;

    TempAvatarAuthData() = default;
    TempAvatarAuthData(const AvatarData& avatar, const std::vector<std::shared_ptr<FriendInfoData>>& friends);
    QStringList authMemberIds() const;
};

/// The selfie creation under way: photographed, uploaded, produced.
class TempCreateMetaAvatarData {
public:
    QString avatarId;
    AvatarGender gender = AvatarGender::None;
    QImage photo;
    QString productCode;
    CreateMetaFrom createMetaFrom = CreateMetaFrom::MetaAvatar;
    QString metaAvatarId;
    MetaAvatarStatus statusMeta{};
    bool reachedFailureLimit = false;

    TempCreateMetaAvatarData() = default;
    explicit TempCreateMetaAvatarData(const MetaAvatarData& avatar);
    TempCreateMetaAvatarData(const QString& productCode, AvatarGender gender);
    void SetMetaAvatarId(const QString& value) { metaAvatarId = value; }
    void SetCreateMetaFrom(CreateMetaFrom from) { createMetaFrom = from; }
    template <typename StatusResponse> void UpdateStatus(const StatusResponse& res)
    {
        statusMeta = static_cast<MetaAvatarStatus>(res.statusMeta);
        reachedFailureLimit = res.reachedFailureLimit;
    }
};

template <> struct std::hash<AvatarData> {
    std::size_t operator()(const AvatarData& a) const noexcept
    {
        return qHash(a.id) ^ (std::hash<int>()(static_cast<int>(a.status)) << 1);
    }
};
