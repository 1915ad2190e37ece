/*
 * Fetches a friend's photo or a shared avatar's picture through the common file loader, keyed by
 * id, URL and update time under separate thumbnail types.
 */
#include "screens/home/account/FriendThumbnails.h"

#include "app/files/FileManager.h"

namespace friends {

QCoro::Task<QImage> FriendPhoto::LoadThumbnail()
{
    // Without a photo URL the result is a null image and the loader is not called.
    if (m_Person.thumbnailUrl.isEmpty())
        co_return QImage();
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Friend, m_Person.memberId,
                                                  m_Person.thumbnailUrl, m_Person.updatedTime, {}, true);
}

QCoro::Task<QImage> SharedAvatarThumbnail::LoadThumbnail()
{
    co_return co_await FileManager::LoadThumbnail(FileManager::ThumbnailType::Avatar, m_Info->id, m_Info->thumbnailUrl,
                                                  m_Info->updatedTime, {}, true);
}

} // namespace friends
