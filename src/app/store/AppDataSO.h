#pragma once
// The app's resource catalogues: the basic data of the back end, the AR resources, sticker
// tags and stickers, licensed-character tags, the county table, the hair mapping and the
// current AI-card campaign. Made with its defaults at every start; nothing of it is stored.
// Split by topic: AppDataSO.cpp (start-up and refresh), AppDataSO_Catalogues.cpp,
// AppDataSO_Tables.cpp (county table, hair mapping, GIF search, campaign).
#include "app/avatar/HairMapping.h"
#include "app/net/API_Resources.h"
#include "app/records/Catalogue.h"
#include "app/records/Commerce.h"
#include "app/records/Giphy.h"
#include "app/records/Social.h"
#include "app/records/StageCatalogue.h"

#include <QCoroTask>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class QuibixApp;

/// Where the basic data came from: the packaged catalogue or the server.
enum class AppDataSource { Local = 0, Remote = 1 };

class AppDataSO {
public:
    explicit AppDataSO(QuibixApp& app);
    ~AppDataSO();

    // ---- start-up and refresh -----------------------------------------------------------
    QCoro::Task<bool> InitData(QuibixApp* app);
    void TryUpdateAppData();
    QCoro::Task<> tryUpdateAppData();
    QCoro::Task<> updateAppData(GetResourcesBasicResponse res, AppDataSource source);
    QCoro::Task<> loadLocalAppData();
    /// Where the remote asset catalogue of `url` and `version` lives.
    static QString ContentCatalogLocation(const QString& url, const QString& version);

    AppDataSource Source() const { return source; }
    /// The app's own version, not the data's.
    static QString Version();
    int CheckMetaStatusTime() const { return checkMetaStatusTime; }
    int CheckProductionProgressTime() const { return checkProductionProgressTime; }
    bool CouponMechanism() const { return a_couponMechanism; }
    const std::optional<DefaultAppearance>& DefaultHair() const { return defaultHair; }
    const QString& AICardCampCode() const { return aiCardCampCode; }
    CampaignStatus AICardCampStatus() const { return aiCardCampStatus; }

    // ---- resource catalogues --------------------------------------------------------------
    QCoro::Task<> UpdateARVideoResource(bool force, std::optional<GetResourcesARVideoResponse> resource = {});
    QCoro::Task<> UpdateStickerTags(bool force);
    QCoro::Task<> UpdateLineSticker(bool force);
    QCoro::Task<> UpdateGifSticker(bool force);
    QCoro::Task<> UpdateStickerBlackUnits();
    QCoro::Task<> UpdateIPTags();
    bool CheckStickerTagsExist(const std::optional<QStringList>& slist) const;
    std::vector<WatermarkData>& Watermarks();

    // ---- county table, hair mapping, GIF search, campaign ----------------------------------
    QCoro::Task<> InitCountyDistrictsData();
    ::CountyDistrictsData& CountyDistrictsData();
    QCoro::Task<> InitHairMaterialMapping();
    QCoro::Task<std::optional<std::vector<GiphyData>>> GetGiphyData(QString search);
    QCoro::Task<> UpdateCampaignDuration();

    // ---- fields -------------------------------------------------------------------------------
    QuibixApp* app = nullptr;
    int version = 0;
    QString assetUrl;
    QString assetVersion;
    int checkMetaStatusTime = 10;         ///< seconds
    int checkProductionProgressTime = 10; ///< seconds
    std::optional<DefaultAppearance> defaultClothes;
    std::optional<DefaultAppearance> defaultHair;
    /// The outfit codes that selfie avatars wear by default: the basic data's, each code that it
    /// leaves absent being the built-in one.
    DefaultAppearance DefaultClothes = builtInClothes();
    bool a_couponMechanism = false;
    QDateTime lastUpdateTime; ///< local clock; invalid until the first answer
    AppDataSource source = AppDataSource::Local;
    int updateDuration = 30; ///< minutes
    bool isInitialized = false;
    CampaignStatus aiCardCampStatus = CampaignStatus::Ended;
    QString aiCardCampCode;

    std::optional<std::vector<TagData>> animationTags;
    std::optional<std::vector<AnimationData>> animations;
    std::optional<std::vector<TagData>> characterTags;
    std::optional<std::vector<CharacterData>> characters;
    std::optional<std::vector<MusicData>> music;
    std::optional<std::vector<BackgroundData>> backgrounds;
    std::optional<std::vector<WatermarkData>> watermarks;
    std::optional<AnimationData> DefaultAnimation, AvatarDefaultAnimation;
    std::optional<CharacterData> defaultPreviewCaracter;
    std::optional<std::vector<TagData>> stickerTags;
    std::optional<QSet<QString>> stickerTagsHash;
    std::vector<StickerData> stickers, gifStickers;
    std::optional<std::vector<StickerBlocks>> stickerBlocks;
    std::optional<std::vector<TagData>> ipTags;
    std::optional<::CountyDistrictsData> countyDistrictsData;
    std::shared_ptr<HairMappingSO> hairMappingSO;
    QHash<QString, QList<MaterialType>> HairShaderMappingData; ///< hair name to its material kinds

private:
    static DefaultAppearance builtInClothes();
    QuibixApp& controller() const { return *app; }
};
