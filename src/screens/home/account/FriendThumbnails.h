#pragma once
// The pictures of the friend screens, loaded through the file cache: a friend's own photo and
// the thumbnail of an avatar a friend shares.
#include "app/records/IThumbnailData.h"
#include "app/records/Social.h"

namespace friends {

class FriendPhoto : public IThumbnailData {
public:
    explicit FriendPhoto(const BaseFriendData& person) : m_Person(person) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    BaseFriendData m_Person;
};

class SharedAvatarThumbnail : public IThumbnailData {
public:
    explicit SharedAvatarThumbnail(std::shared_ptr<BaseFriendAvatarInfo> info) : m_Info(std::move(info)) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    std::shared_ptr<BaseFriendAvatarInfo> m_Info;
};

} // namespace friends
