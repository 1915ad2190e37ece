#pragma once
// The pictures the store's cells show, loaded through the file cache: a set's picture and an
// avatar's thumbnail.
#include "app/records/Avatars.h"
#include "app/records/IThumbnailData.h"
#include "app/records/StickerOrders.h"

#include <memory>

namespace shop {

class StickerGroupThumbnail : public IThumbnailData {
public:
    explicit StickerGroupThumbnail(StickerGroupBase set) : m_Set(std::move(set)) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    StickerGroupBase m_Set;
};

class AvatarThumbnail : public IThumbnailData {
public:
    explicit AvatarThumbnail(std::shared_ptr<AvatarData> avatar) : m_Avatar(std::move(avatar)) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    std::shared_ptr<AvatarData> m_Avatar;
};

} // namespace shop
