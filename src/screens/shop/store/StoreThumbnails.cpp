#include "screens/shop/store/StoreThumbnails.h"

#include "app/files/FileManager.h"

namespace shop {

QCoro::Task<QImage> StickerGroupThumbnail::LoadThumbnail()
{
    // A set without a picture asks for none: no failed download is logged for it.
    if (m_Set.gThumbnailUrl.isEmpty())
        co_return QImage();
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::StckerGroup, m_Set.sGroupId,
                                                  m_Set.gThumbnailUrl, m_Set.updatedTime, {}, true);
}

QCoro::Task<QImage> AvatarThumbnail::LoadThumbnail()
{
    const auto kind = m_Avatar->GetAvatarType() == AvatarType::Vrc ? FileManager::ThumbnailType::Avatar
                                                                   : FileManager::ThumbnailType::MetaAvatar;
    // A selfie avatar's picture changes with its look, so it is never taken from memory.
    co_return co_await FileManager::LoadThumbnail(kind, m_Avatar->id, m_Avatar->thumbnailUrl, m_Avatar->updatedTime, {},
                                                  kind != FileManager::ThumbnailType::MetaAvatar);
}

QCoro::Task<QImage> CharacterThumbnail::LoadThumbnail()
{
    // Kept with the avatars' pictures under the id of the character's avatar; a kept picture
    // serves whatever address later answers name.
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Avatar, m_Ip.AvatarId(),
                                                  m_Ip.thumbnailUrl, QString(), {}, true);
}

} // namespace shop
