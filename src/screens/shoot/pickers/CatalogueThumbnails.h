#pragma once
// The pictures the shooting pickers' cells show, loaded through the file cache by kind, id and
// update time.
#include "app/files/FileManager.h"
#include "app/records/IThumbnailData.h"

class CatalogueThumbnail : public IThumbnailData {
public:
    CatalogueThumbnail(FileManager::ThumbnailType kind, QString id, QString url, QString updatedTime)
        : m_Kind(kind), m_Id(std::move(id)), m_Url(std::move(url)), m_UpdatedTime(std::move(updatedTime))
    {}
    QCoro::Task<QImage> LoadThumbnail() override
    {
        // The packaged catalogue names packaged pictures for its characters, motions and
        // backgrounds; music covers and avatars always come from their URL.
        if (m_Kind == FileManager::ThumbnailType::Character || m_Kind == FileManager::ThumbnailType::Aniamtion ||
            m_Kind == FileManager::ThumbnailType::Background)
            co_return co_await FileManager::LoadBuildInDataThumbnail(m_Kind, m_Id, m_Url, m_UpdatedTime, {});
        // A selfie avatar's picture changes with its look, so it is never taken from memory.
        co_return co_await FileManager::LoadThumbnail(m_Kind, m_Id, m_Url, m_UpdatedTime, {},
                                                      m_Kind != FileManager::ThumbnailType::MetaAvatar);
    }

private:
    FileManager::ThumbnailType m_Kind;
    QString m_Id, m_Url, m_UpdatedTime;
};
