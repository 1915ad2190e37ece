#include "app/records/Social.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/records/AES.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/JsonCodec.h"

#include <boost/describe/enum_to_string.hpp>

QUIBIX_JSON_RECORD(BaseFriendData);
QUIBIX_JSON_RECORD(FriendInfoData);
QUIBIX_JSON_RECORD(FriendData);
QUIBIX_JSON_RECORD(PersonalNotificationData);
QUIBIX_JSON_RECORD(NewsData);
QUIBIX_JSON_RECORD(SavedData);

std::vector<std::shared_ptr<BaseFriendAvatarInfo>> FriendInfoData::authAvatarInfos() const
{
    std::vector<std::shared_ptr<BaseFriendAvatarInfo>> out;
    for (const auto& a : avatarsInfo)
        if (a && a->status > AvatarStatus::Scaned)
            out.push_back(a);
    return out;
}

FriendData::FriendData() = default;
FriendData::~FriendData() = default;
FriendData::FriendData(const FriendData&) = default;
FriendData& FriendData::operator=(const FriendData&) = default;

std::vector<const FriendAvatarData*> FriendData::authAvatars() const
{
    std::vector<const FriendAvatarData*> out;
    for (const auto& a : avatars)
        if (a.status > AvatarStatus::Scaned)
            out.push_back(&a);
    return out;
}

QString FriendData::VrcId()
{
    return AES::DecryptOnce(vrcId, vrcIdEncrypt, QuibixApp::instance()->Key_Avatar());
}

QString FriendData::VrcPassword()
{
    return AES::DecryptOnce(vrcPassword, vrcPasswordEncrypt, QuibixApp::instance()->Key_Avatar());
}

bool FriendData::operator==(const FriendData& o) const
{
    return sameBase(o) && avatars == o.avatars;
}

QString NotificationData::Identifer() const
{
    return QLatin1String(boost::describe::enum_to_string(kind, "")) + id;
}

bool NotificationData::IsRead() const
{
    return QuibixApp::instance()->prefs().GetInt(Identifer()) == 1;
}

void NotificationData::SetIsRead(bool value) const
{
    QuibixApp::instance()->prefs().SetInt(Identifer(), value ? 1 : 0);
}
