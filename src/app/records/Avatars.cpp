/*
 * Turns the wire record of an own avatar into the scanned or selfie object the app works with, and
 * holds the rules on validity, sharing and equality. `RemoteAvatarData` picks the class by
 * `avatarType`, then copies its fields over on each call. The two Temp classes take a snapshot of
 * an avatar for editing its sharing or for a selfie creation.
 */
#include "app/records/Avatars.h"

#include "app/QuibixApp.h"
#include "app/records/JsonCodec.h"
#include "app/store/UserDataSO.h"

QUIBIX_JSON_RECORD(RemoteAvatarData);
QUIBIX_JSON_RECORD(VrcAvatarData);
QUIBIX_JSON_RECORD(MetaAvatarData);

QString AvatarData::Identifier() const
{
    return enumName(Type()) + id;
}

bool AvatarData::IsValid() const
{
    // Compares by enumerator order: a status placed after `NotScaned` counts as scanned, so the
    // order of `AvatarStatus` matters here.
    return status > AvatarStatus::NotScaned&& restrict == AvatarRestrict::None;
}

std::vector<std::shared_ptr<FriendInfoData>>
AvatarData::AuthFriendDataList(const std::vector<std::shared_ptr<FriendInfoData>>& friends) const
{
    if (authStatus == AvatarAuthStatus::Public)
        return friends;
    // The result follows the order of `friends`; an id in `authMemberIds` without a matching
    // friend is dropped.
    std::vector<std::shared_ptr<FriendInfoData>> out;
    if (authMemberIds)
        for (const auto& f : friends)
            if (authMemberIds->contains(f->memberId))
                out.push_back(f);
    return out;
}

bool AvatarData::IsMetaAvatarProducting() const
{
    // The cast gives null for a scanned avatar, so the answer is then false.
    const auto* meta = dynamic_cast<const MetaAvatarData*>(this);
    return meta && !meta->metaAvatarId.isEmpty();
}

bool AvatarData::Equals(const AvatarData& other) const
{
    // A missing id list equals an empty one, but order counts: (a, b) differs from (b, a). Times
    // and thumbnail are not compared.
    const QStringList none;
    return id == other.id && status == other.status&& restrict == other.restrict && used == other.used &&
           authStatus == other.authStatus && authMemberIds.value_or(none) == other.authMemberIds.value_or(none);
}

QString VrcAvatarData::VrcId()
{
    return QuibixApp::instance()->UserData().vrcId;
}

QString VrcAvatarData::VrcPassword()
{
    return QuibixApp::instance()->UserData().vrcPassword;
}

void VrcAvatarData::UpdateData(const RemoteAvatarData& d)
{
    // Copied by hand, so a new wire field reaches the avatar only when it is added here too.
    id = d.id;
    memberId = d.memberId;
    relationId = d.relationId;
    thumbnailUrl = d.thumbnailUrl;
    qrCodeString = d.qrCodeString;
    updatedTime = d.updatedTime;
    createdTime = d.createdTime;
    scannedTime = d.scannedTime;
    status = d.status;
    restrict = d.restrict;
    used = d.used;
    authStatus = d.authStatus;
    authMemberIds = d.authMemberIds;
}

// Leaves out `relationId` and `qrCodeString`, for which a selfie avatar has no field.
void MetaAvatarData::UpdateRemoteData(const RemoteAvatarData& d)
{
    id = d.id;
    memberId = d.memberId;
    thumbnailUrl = d.thumbnailUrl;
    updatedTime = d.updatedTime;
    createdTime = d.createdTime;
    scannedTime = d.scannedTime;
    status = d.status;
    restrict = d.restrict;
    used = d.used;
    authStatus = d.authStatus;
    authMemberIds = d.authMemberIds;
    metaAvatarId = d.metaAvatarId;
    gender = d.gender;
    avatarCode = d.avatarCode;
    jawShape = d.jawShape;
    faceShape = d.faceShape;
    appearances = d.appearances;
}

std::shared_ptr<AvatarData> RemoteAvatarData::GetAvatarData()
{
    if (avatarType == QLatin1String("vrc")) {
        if (!mVrcData)
            mVrcData = std::make_shared<VrcAvatarData>();
        // The object is refreshed in place, so whoever already holds the pointer sees the new
        // values.
        mVrcData->UpdateData(*this);
        return mVrcData;
    }
    if (avatarType == QLatin1String("meta")) {
        if (!mMetaData)
            mMetaData = std::make_shared<MetaAvatarData>();
        mMetaData->UpdateRemoteData(*this);
        return mMetaData;
    }
    // Its status stays `NotScaned`, so `IsValid` is false. It is not kept: the next call makes
    // another.
    return std::make_shared<VrcAvatarData>();
}

TempAvatarAuthData::TempAvatarAuthData(const AvatarData& avatar,
                                       const std::vector<std::shared_ptr<FriendInfoData>>& friends)
    : avatarId(avatar.id), avatarAuthStatus(avatar.authStatus), authFriendListData(avatar.AuthFriendDataList(friends))
{}

// For an avatar that was `Public` when the snapshot was taken, this starts out as the ids of the
// whole friend list.
QStringList TempAvatarAuthData::authMemberIds() const
{
    QStringList ids;
    for (const auto& f : authFriendListData)
        ids.push_back(f->memberId);
    return ids;
}

TempCreateMetaAvatarData::TempCreateMetaAvatarData(const MetaAvatarData& avatar)
    : avatarId(avatar.id), gender(avatar.gender), metaAvatarId(avatar.metaAvatarId)
{}

// A new creation: `avatarId` stays empty, unlike the constructor above, which carries on from an
// existing avatar and leaves `productCode` empty.
TempCreateMetaAvatarData::TempCreateMetaAvatarData(const QString& productCode, AvatarGender gender)
    : gender(gender), productCode(productCode)
{}
