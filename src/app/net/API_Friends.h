#pragma once
// The request bodies and answers of the friend and saved-item routes (API_Friends.cpp).
#include "app/net/CommonResponse.h"
#include "app/records/DefaultAvatars.h"
#include "app/records/Social.h"

struct RequestFriendData {
    QString memberId;
    std::optional<QStringList> avatarId;
};
BOOST_DESCRIBE_STRUCT(RequestFriendData, (), (memberId, avatarId))

struct PostFreindDetailBody {
    std::vector<RequestFriendData> memberList;
};
BOOST_DESCRIBE_STRUCT(PostFreindDetailBody, (), (memberList))

struct GetFriendInfoResponse {
    List<FriendInfoData> friend_; ///< key "friend"
};
BOOST_DESCRIBE_STRUCT(GetFriendInfoResponse, (), (friend_))

struct GetFriendDetailsResponse {
    List<FriendData> friends;
};
BOOST_DESCRIBE_STRUCT(GetFriendDetailsResponse, (), (friends))

struct GetInviteFriendResponse {
    List<BaseFriendData> friends;
};
BOOST_DESCRIBE_STRUCT(GetInviteFriendResponse, (), (friends))

struct GetFriendInvitesResponse {
    bool isInvite = false;
};
BOOST_DESCRIBE_STRUCT(GetFriendInvitesResponse, (), (isInvite))

struct GetSavedResponse {
    List<SavedData> saved;
};
BOOST_DESCRIBE_STRUCT(GetSavedResponse, (), (saved))
