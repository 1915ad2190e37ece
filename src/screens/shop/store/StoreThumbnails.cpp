#include "screens/shop/store/StoreThumbnails.h"

#include "app/files/FileManager.h"

namespace shop {

QCoro::Task<QImage> StickerGroupThumbnail::LoadThumbnail()
{
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::StckerGroup, m_Set.sGroupId,
                                                  m_Set.gThumbnailUrl, m_Set.updatedTime, {}, true);
}

QCoro::Task<QImage> AvatarThumbnail::LoadThumbnail()
{
    const bool scanned = m_Avatar->GetAvatarType() == AvatarType::Vrc;
    const auto kind = scanned ? FileManager::ThumbnailType::Avatar : FileManager::ThumbnailType::MetaAvatar;
    // A selfie avatar's picture is made again each time its look is confirmed, under a new
    // update time: it is never taken from memory, so that its stamp decides.
    co_return co_await FileManager::LoadThumbnail(kind, m_Avatar->id, m_Avatar->thumbnailUrl, m_Avatar->updatedTime, {},
                                                  scanned);
}

QCoro::Task<QImage> CharacterThumbnail::LoadThumbnail()
{
    // A licensed character is an avatar: its picture is kept with the avatars', by its avatar id,
    // apart from the shooting catalogue's characters, whose ids may be the same numbers.
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Avatar, m_Ip.AvatarId(),
                                                  m_Ip.thumbnailUrl, {}, {}, true);
}

} // namespace shop
