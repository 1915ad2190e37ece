#include "app/records/DefaultAvatars.h"

#include "app/QuibixApp.h"
#include "app/records/AES.h"
#include "app/records/JsonCodec.h"
#include "app/ui/LocaleUtility.h"

#include <stdexcept>

QUIBIX_JSON_RECORD(AvatarIpData);
QUIBIX_JSON_RECORD(FriendAvatarData);

AvatarType AvatarDefaultData::GetAvatarType() const
{
    if (avatarType == QLatin1String("vrc"))
        return AvatarType::Vrc;
    if (avatarType == QLatin1String("meta"))
        return AvatarType::MetaPerson;
    return AvatarType::None;
}

QString AvatarDefaultData::VrcId()
{
    return AES::DecryptOnce(vrcId, vrcIdEncrypt, QuibixApp::instance()->Key_Avatar());
}

QString AvatarDefaultData::VrcPassword()
{
    return AES::DecryptOnce(vrcPassword, vrcPasswordEncrypt, QuibixApp::instance()->Key_Avatar());
}

int AvatarIpData::IpId() const
{
    bool ok = false;
    const int n = id.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("licensed character id is not a decimal number: " + id.toStdString());
    return n;
}

QString AvatarIpData::GetLocalizedName(const QString& ipId) const
{
    const QString text = LocaleUtility::GetResourceText(ipId, LocalizedResType::ip);
    return text.isEmpty() ? ipName : text;
}

// The back end's lists mark a live character with `archive` true, so a false flag withdraws it.
bool AvatarIpData::IsExpire(qint64 nowUtc) const
{
    return !archive || nowUtc > endTime || startTime > nowUtc;
}

QString FriendAvatarData::MemberId() const
{
    return owner ? owner->memberId : QString();
}

QString FriendAvatarData::VrcId()
{
    return owner ? owner->VrcId() : QString();
}

QString FriendAvatarData::VrcPassword()
{
    return owner ? owner->VrcPassword() : QString();
}
