#pragma once
// The pictures the store's cells show, loaded through the file cache: a set's picture, an
// avatar's thumbnail and a licensed character's own picture.
#include "app/records/Avatars.h"
#include "app/records/DefaultAvatars.h"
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

class CharacterThumbnail : public IThumbnailData {
public:
    explicit CharacterThumbnail(AvatarIpData ip) : m_Ip(std::move(ip)) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    AvatarIpData m_Ip;
};

} // namespace shop
