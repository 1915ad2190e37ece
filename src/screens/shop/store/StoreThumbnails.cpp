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
    const auto kind = m_Avatar->GetAvatarType() == AvatarType::Vrc ? FileManager::ThumbnailType::Avatar
                                                                   : FileManager::ThumbnailType::MetaAvatar;
    co_return co_await FileManager::LoadThumbnail(kind, m_Avatar->id, m_Avatar->thumbnailUrl, m_Avatar->updatedTime, {},
                                                  true);
}

QCoro::Task<QImage> CharacterThumbnail::LoadThumbnail()
{
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Character, m_Ip.AvatarId(),
                                                  m_Ip.thumbnailUrl, m_Ip.UpdateTime(), {}, true);
}

} // namespace shop
