#pragma once
// Loads, dresses, renders and caches avatars: scanned avatars from their scan files, selfie
// avatars assembled from their archives with a haircut and an outfit, their thumbnails, the
// home screen's dancing copy and the scan QR code.
#include "app/AbstractAppManager.h"
#include "app/avatar/AvatarAnimator.h"
#include "app/avatar/AvatarParts.h"
#include "app/avatar/HairMapping.h"
#include "app/avatar/ModelImport.h"
#include "app/net/ApiErrors.h"
#include "platform/scan/OfflineClient.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {
class Camera;
class GpuContext;
class Renderer;
class MotionPlayer;
class HumanoidMotion;
} // namespace engine
class AvatarData;
class VrcAvatarData;
class MetaAvatarData;

/// The wait of an import that was called off (its import failed).
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class AvatarManager : public AbstractAppManager {
public:
    /// `contentDirs` hold the motions (cast/motions/) that the home stage plays.
    AvatarManager(QuibixApp& app, QStringList contentDirs);
    ~AvatarManager() override;

    static const QString GENERATED_HAIR_NAME; ///< "generated": the haircut made from the selfie
    static constexpr int mQrCodeSize = 700;

    // ---- scanned avatars -------------------------------------------------------------
    /// The cached root of the avatar, loading it (one load at a time) when it is not cached.
    QCoro::Task<AvatarRoot*> LoadAvatar(std::shared_ptr<IAvatarVrcData> data);
    bool IsLoadingAvatar() const { return m_IsLoadingAvatar; }
    bool IsAvatarLoaded(const QString& avatarId) const { return DAvatarCache.contains(avatarId); }

    // ---- model import -----------------------------------------------------------------
    AssetLoaderOptions initAssetLoaderOptions(QByteArray textureBytes, QString textureExtension,
                                              AlphaMaterialMode alphaMaterialMode) const;
    AssetLoaderOptions initAssetLoaderOptions(std::shared_ptr<const TextureMapper> textures,
                                              AlphaMaterialMode alphaMaterialMode) const;
    /// The imported model's root (inactive, A-posed), or nullptr after a failure.
    QCoro::Task<std::unique_ptr<engine::Node>> loadFBX_byte(QByteArray fbxData, QByteArray textureBytes,
                                                            QString textureExtension,
                                                            AlphaMaterialMode alphaMaterialMode);
    /// The same with the caller's texture mapper, whose picture the caller reads afterwards.
    QCoro::Task<std::unique_ptr<engine::Node>> loadFBX_byte(QByteArray fbxData,
                                                            std::shared_ptr<const TextureMapper> textures,
                                                            AlphaMaterialMode alphaMaterialMode);
    QCoro::Task<std::unique_ptr<engine::Node>> loadFBX_byte_noAsset(QByteArray fbxData);

    // ---- thumbnails ------------------------------------------------------------------
    QCoro::Task<> UpdateAvatarThumbnail(std::shared_ptr<VrcAvatarData> data);
    QCoro::Task<> UpdateMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> data);
    QCoro::Task<QImage> CaptureAvatarThumbnail(AvatarRoot* avatarRoot, bool fullBody);
    QCoro::Task<QImage> CaptureAvatarThumbnail(MetaAvatarRoot* avatarRoot, bool fullBody);

    // ---- home screen, scan QR code, platform id -----------------------------------------
    void setEnableMainPanelAvatar(bool value);
    QCoro::Task<> ChangeMainMenuAvatar(std::shared_ptr<AvatarData> data);
    void ClearMainMenuAvatar();
    engine::Node* MainMenuAvatarGO() const { return m_MainMenuAvatarGO; }
    QCoro::Task<QImage> GenerateScanQRCode();
    std::optional<vrc::Response> CreateVrcId(const QString& email, const QString& password);
    /// Forgets every cached scanned avatar but the one with that id.
    void ClearAvatar(const QString& actAvatarID);

    // ---- selfie avatars ------------------------------------------------------------
    QCoro::Task<MetaAvatarRoot*> LoadAvatar(std::shared_ptr<IAvatarMetaData> data);
    bool IsLoadingMetaAvatar() const { return m_IsLoadingMetaAvatar; }
    QCoro::Task<::Body*> LoadBody(std::shared_ptr<IAvatarMetaData> avatarData);
    QCoro::Task<::Hair*> LoadHair(std::shared_ptr<IAvatarMetaData> avatarData, QString hairName);
    QCoro::Task<::Outfit*> LoadOutfit(QString outfitName);
    void SetHairMaterial(::Hair& hair, const std::optional<QByteArray>& hairTextureBytes);
    engine::SkinnedMeshRenderer* CombineMeshToSkeleton(engine::Node& skeleton, engine::SkinnedMeshRenderer* mergeMesh,
                                                       const QString& partName);
    static engine::TexturePtr MergeBodyTextureWithVisibilityMask(const engine::Texture& bodyTexture,
                                                                 const engine::Texture& bodyVisibilityMask);
    /// The body's picture masked under an outfit's mask, made beside the loop and on the GPU
    /// when it ends: a full-size picture takes several frames to decode and mask, and as long
    /// again to send.
    static QCoro::Task<engine::TexturePtr> MaskBodyTexture(QByteArray bodyTexture,
                                                           std::shared_ptr<const engine::Texture> bodyVisibilityMask);
    void ReplaceBodyTexture(engine::SkinnedMeshRenderer& bodyMeshRenderer, engine::TexturePtr maskedBodyTexture);
    void AdjustFaceShape(::Body* body, FaceParam faceParam, float value);

    // ---- hair and outfit changes --------------------------------------------------------
    QCoro::Task<> ChangeHair(MetaAvatarRoot* avatarRoot, QString hairName);
    QCoro::Task<> ChangeOutfit(MetaAvatarRoot* avatarRoot, QString outfitName);
    void ClearHairCache(const QString& avatarId);
    void DeleteCacheMetaAvatar(const QString& avatarId);

    // ---- what the caches hold (read by tests and the stores) ---------------------------------
    const QHash<QString, AvatarRoot*>& avatarCache() const { return DAvatarCache; }
    const QHash<QString, MetaAvatarRoot*>& metaAvatarCache() const { return DMetaAvatarCache; }
    const QHash<QString, QHash<QString, ::Hair*>>& hairCache() const { return DHairCache; }
    const QHash<QString, ::Hair*>& generatedHair() const { return DGeneratedHair; }
    const QHash<QString, ::Outfit*>& outfitCache() const { return DOutfitCache; }
    const AnimationControllerPtr& aposeController() const { return mAposeAnimationController; }
    engine::Camera* thumbnailCamera() const { return m_ThumbnailCamera; }

private:
    QCoro::Task<AvatarRoot*> loadAvatar(std::shared_ptr<IAvatarVrcData> avatarData);
    QCoro::Task<MetaAvatarRoot*> loadAvatar(std::shared_ptr<IAvatarMetaData> avatarData);
    QCoro::Task<MetaAvatarRoot*> assemble(std::shared_ptr<IAvatarMetaData> avatarData, QString outfitName,
                                          QString hairName);
    /// Waits until no other load of the kind runs, then takes the turn, for a load begun while
    /// `memberId` was signed in (see requireMember).
    QCoro::Task<> waitForTurn(bool AvatarManager::* busy, QString memberId);
    /// Cancels a load once `memberId` is no longer the member signed in. Signed out, its files
    /// and lists are gone; another member's sign-in may not be asked for the parts of its avatar,
    /// and holds other scan credentials.
    void requireMember(const QString& memberId) const;
    QString outfitNameOf(const IAvatarMetaData& data) const;
    QString hairNameOf(const IAvatarMetaData& data) const;
    QCoro::Task<::Hair*> importHair(std::shared_ptr<IAvatarMetaData> avatarData, QString hairName);
    QCoro::Task<::Outfit*> importOutfit(QString outfitName);
    QCoro::Task<> showPart(MetaAvatarRoot* avatarRoot, QString outfitName);
    /// SetHairMaterial with the picture already decoded.
    void dressHair(::Hair& hair, engine::TexturePtr texture);

    // The import: started with its options, then awaited until its materials are done.
    std::shared_ptr<AssetLoaderContext> startImport(QByteArray bytes, QString fileName, AssetLoaderOptions options,
                                                    std::shared_ptr<CancellationTokenSource> cancellation);
    QCoro::Task<> runImport(std::shared_ptr<AssetLoaderContext> context);
    QCoro::Task<std::unique_ptr<engine::Node>> awaitImport(std::shared_ptr<AssetLoaderContext> context);
    QCoro::Task<std::unique_ptr<engine::Node>> loadFbx(QByteArray fbxData, std::optional<AssetLoaderOptions> options);
    void OnAvatarLoad(AssetLoaderContext& context);
    void OnAvatarMaterialLoad(AssetLoaderContext& context);
    void OnLoadAvatarError(AssetLoaderContext& context, std::exception_ptr error);

    /// Renders what is below `subject` from the thumbnail camera into a picture.
    QImage render(const engine::Node& subject, QVector3D cameraPosition, int width, int height, float orthographicSize);
    engine::Node* holder(const QString& path);

    engine::Node* m_AvatarCacheParent = nullptr;
    engine::Node* m_MetaAvatarCacheParent = nullptr;
    engine::Node* m_HairCacheParent = nullptr;
    engine::Node* m_OutfitCacheParent = nullptr;
    engine::Node* m_MainPanelAvatarParent = nullptr;
    engine::Camera* m_ThumbnailCamera = nullptr;
    engine::Node* m_MainMenuAvatarGO = nullptr;
    bool m_IsLoadingAvatar = false;
    AnimationControllerPtr mAposeAnimationController;
    AnimationControllerPtr mBBoyAnimationController;
    std::shared_ptr<CancellationTokenSource> mLoadAvatarCancellationTokenSource;
    QHash<QString, AvatarRoot*> DAvatarCache;
    QHash<QString, std::pair<vrc::StatusCode, QString>> DAvatarErrorCache;
    std::vector<std::shared_ptr<const MaterialMapper>> m_MaterialMappers;
    QHash<QString, MetaAvatarRoot*> DMetaAvatarCache;
    QHash<QString, QHash<QString, ::Hair*>> DHairCache;
    QHash<QString, ::Hair*> DGeneratedHair;
    QHash<QString, ::Outfit*> DOutfitCache;
    bool m_IsLoadingMetaAvatar = false;

    std::unique_ptr<engine::GpuContext> m_Gpu;
    std::unique_ptr<engine::Renderer> m_Renderer;

    /// The home stage's dance, read from the content folders at its first use.
    std::shared_ptr<const engine::HumanoidMotion> homeDance();
    void startDancing(engine::Node& avatar);
    QStringList m_ContentDirs;
    std::shared_ptr<const engine::HumanoidMotion> m_HomeDance;
    std::unique_ptr<engine::MotionPlayer> m_MainMenuDancer;
    /// Cleared at destruction, so that an import finishing late touches nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
