#pragma once
// Avatars that are not the user's own but may stand in the user's stickers: licensed characters
// and default candidates (AvatarIpData), and avatars friends share (FriendAvatarData). Their
// scan credentials arrive enciphered and are deciphered on first use.
#include "app/records/Appearance.h"
#include "app/records/Social.h"

#include <QStringList>

class AvatarDefaultData : public IAvatarVrcData, public IAvatarMetaData {
public:
    QString id;
    QString memberId;
    int avatarId = 0;
    QString downloadSignUrl;
    QString thumbnailUrl;
    QString haircutUrl;
    QString vrcIdEncrypt;
    QString vrcPasswordEncrypt;
    QString relationId;
    QString avatarType;
    AvatarStatus status = AvatarStatus::NotScaned;
    AvatarGender gender = AvatarGender::None;
    int faceShape = 0;
    int jawShape = 0;
    QString metaAvatarId;
    QString avatarCode;
    std::optional<std::vector<AvatarAppearancesData>> appearances;
    QString updatedTime;

    AvatarType GetAvatarType() const override;
    QString AvatarId() const override { return id; }
    QString MemberId() const override { return memberId; }
    QString UpdateTime() const override { return updatedTime; }
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::Default; }
    QString VrcId() override;
    QString VrcPassword() override;
    QString RelationId() const override { return relationId; }
    QString AvatarCode() const override { return avatarCode; }
    QString MetaAvatarId() const override { return metaAvatarId; }
    AvatarGender Gender() const override { return gender; }
    QString HairId() const override { return appearanceCodeOf(appearances, APPEARANCE_TYPE::HAIR); }
    QString ClothId() const override { return appearanceCodeOf(appearances, APPEARANCE_TYPE::CLOTHES); }
    int FaceShape() const override { return faceShape; }
    int JawShape() const override { return jawShape; }
    virtual bool IsExpire(qint64) const { return false; }
    QString FilePath() override;
    QCoro::Task<> DownloadFile() override;
    QString HairFilePath(const QString& appearanceCode) override;
    QCoro::Task<> DownloadHairFbx(QString appearanceCode) override;

    BOOST_DESCRIBE_CLASS(AvatarDefaultData, (),
                         (id, memberId, avatarId, downloadSignUrl, thumbnailUrl, haircutUrl, vrcIdEncrypt,
                          vrcPasswordEncrypt, relationId, avatarType, status, gender, faceShape, jawShape, metaAvatarId,
                          avatarCode, appearances, updatedTime),
                         (), ())

protected:
    QString vrcId;       ///< deciphered on first use, never written
    QString vrcPassword; ///< deciphered on first use, never written
};

class AvatarIpData : public AvatarDefaultData {
public:
    struct IpBundleInfo {
        QString bundleId;
        QString positions;
        BOOST_DESCRIBE_CLASS(IpBundleInfo, (), (bundleId, positions), (), ())
    };

    QString ipName = QStringLiteral("");
    int orders = 0;
    std::optional<std::vector<IpBundleInfo>> bundles;
    qint64 startTime = 0;
    qint64 endTime = 0;
    bool archive = false;
    std::optional<QStringList> availableCreditType;
    std::optional<std::vector<int>> available;
    std::optional<QStringList> tags;

    QString AvatarId() const override { return QString::number(avatarId); }
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::IP; }
    /// `id` as a decimal number; throws std::invalid_argument when it is not one.
    int IpId() const;
    int StickerCount() const { return bundles ? static_cast<int>(bundles->size()) : 0; }
    QString GetLocalizedName(const QString& ipId) const;
    bool CheckTag(const QString& key) const { return tags && tags->contains(key); }
    /// Withdrawn (a character is live while `archive` is true), or outside its window.
    bool IsExpire(qint64 nowUtc) const override;
    bool operator==(const AvatarIpData& o) const { return id == o.id; }

    BOOST_DESCRIBE_CLASS(AvatarIpData, (AvatarDefaultData),
                         (ipName, orders, bundles, startTime, endTime, archive, availableCreditType, available, tags),
                         (), ())
};

class FriendAvatarData : public AvatarDefaultData {
public:
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::Friend; }
    QString MemberId() const override;
    QString VrcId() override;
    QString VrcPassword() override;
    void SetOwner(FriendData* value) { owner = value; }
    FriendData* Owner() const { return owner; }
    bool operator==(const FriendAvatarData& o) const { return id == o.id && updatedTime == o.updatedTime; }

    BOOST_DESCRIBE_CLASS(FriendAvatarData, (AvatarDefaultData), (), (), ())

private:
    FriendData* owner = nullptr; ///< the friend who shares it; on the device only
};
