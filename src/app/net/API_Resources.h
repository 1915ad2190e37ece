#pragma once
// The answers of the resource routes (API_Resources.cpp): the basic data, the AR resources,
// sticker tags, stickers and licensed-character tags.
#include "app/net/CommonResponse.h"
#include "app/records/Catalogue.h"
#include "app/records/StageCatalogue.h"

struct DefaultAppearance {
    QString female, male;
};
BOOST_DESCRIBE_STRUCT(DefaultAppearance, (), (female, male))

struct GetResourcesBasicResponse {
    int version = 0;
    QString assetUrl, assetVersion;
    std::optional<DefaultAppearance> defaultClothes, defaultHair;
    int appCheckMetaStatusTime = 10;
    QString app_version_i = QStringLiteral("");
    QString app_version_a = QStringLiteral("");
};
BOOST_DESCRIBE_STRUCT(GetResourcesBasicResponse, (),
                      (version, assetUrl, assetVersion, defaultClothes, defaultHair, appCheckMetaStatusTime,
                       app_version_i, app_version_a))

// A list the answer leaves out is absent, not empty: the store keeps what it held.
struct GetResourcesARVideoResponse {
    std::optional<std::vector<TagData>> animationTags;
    std::optional<std::vector<AnimationData>> animations;
    std::optional<std::vector<BackgroundData>> backgrounds;
    std::optional<std::vector<TagData>> characterTags;
    std::optional<std::vector<CharacterData>> characters;
    std::optional<std::vector<MusicData>> music;
    std::optional<std::vector<WatermarkData>> waterMarks;
};
BOOST_DESCRIBE_STRUCT(GetResourcesARVideoResponse, (),
                      (animationTags, animations, backgrounds, characterTags, characters, music, waterMarks))

struct GetResourcesStickerTagsResponse {
    std::optional<std::vector<TagData>> stickerTag;
};
BOOST_DESCRIBE_STRUCT(GetResourcesStickerTagsResponse, (), (stickerTag))

struct GetResourcesStickersResponse {
    std::vector<StickerData> stickers;
};
BOOST_DESCRIBE_STRUCT(GetResourcesStickersResponse, (), (stickers))

class GetIPTagsResponse : public CommonResponse {
public:
    List<TagData> celebrityTag;
    QUIBIX_COMMON(GetIPTagsResponse, celebrityTag)
};
