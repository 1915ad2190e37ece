#pragma once
// The off-screen sticker stage: one animated sticker at a time, built from its template with the
// order's avatars in the template's character slots and filmed by the template's camera. It
// serves the live preview of the sticker screens, the cached thumbnails and the GIF stickers
// saved to the album. Screens reach it through the controller's forwarders.
#include "app/AbstractAppManager.h"
#include "app/records/Catalogue.h"
#include "app/records/ModelInterfaces.h"
#include "screens/sticker/stage/StickerStage.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace engine {
class GpuContext;
class Renderer;
class RenderTarget;
} // namespace engine
class StickerContent;
struct CancellationTokenSource;

class StickerManager : public AbstractAppManager {
public:
    /// `contentDirs`: where the templates are looked for (IsStickerDownloaded).
    StickerManager(QuibixApp& app, QStringList contentDirs);
    ~StickerManager() override;

    // ---- showing, previewing, building -------------------------------------------------------
    /// Shows or hides the stage; hiding also empties it.
    void setEnableStickerPreview(bool value);
    bool stickerPreviewEnabled() const;
    /// Empties the stage (its root stays).
    void ClearStickerCache(bool unloadAsset);
    /// Builds the sticker into the preview picture and plays it; supersedes the last request.
    /// Does nothing more than that while the stage is hidden. Never fails.
    QCoro::Task<> ChangeStickerPreview(StickerData stickerData, QString avatarIds, bool defaultAvatar,
                                       StickerType stickerType);
    /// Builds the sticker on the stage, filmed into `target`. Nothing when the template cannot be
    /// loaded; fails on other errors and, while `token` is cancelled, with OperationCanceledException.
    QCoro::Task<std::optional<StickerTemplate>> ChangeSticker(StickerData stickerData, QString avatarIds,
                                                              engine::RenderTarget* target, bool defaultAvatar,
                                                              StickerType stickerType, bool compress,
                                                              std::shared_ptr<CancellationTokenSource> token);
    QCoro::Task<> DestroySticker();
    /// The character slots of the sticker's template (through the file cache's template cache);
    /// none when the template cannot be loaded.
    static QCoro::Task<std::optional<int>> SlotCount(StickerData stickerData);
    /// Who stands in each of `slotCount` slots: an avatar id, or empty for the default character.
    static QStringList SlotAvatarIds(const StickerData& stickerData, int slotCount, const QString& avatarIds,
                                     bool defaultAvatar);
    /// The avatar record of `avatarId` (the user's, a default or licensed one, a friend's).
    /// Fails when the id is unknown.
    QCoro::Task<std::shared_ptr<IAvatarData>> GetAvatarDatas(QString avatarId, StickerType type);
    /// A fresh instance of the avatar's model; the catalogue's default preview character for
    /// none. Nothing when the model does not load.
    QCoro::Task<std::unique_ptr<engine::Node>> SpawnCharacter(std::shared_ptr<IAvatarData> avatar);
    /// Whether the sticker's template is on the device.
    bool IsStickerDownloaded(const StickerData& stickerData) const;
    /// Starts playing the sticker on the stage from its beginning.
    void PlaySticker();
    /// Draws the stage as it stands now into the preview picture (the screens' frame handler).
    void RenderPreview(double now);

    // ---- stills and GIF files ----------------------------------------------------------------
    /// The sticker at its key frame, 256 x 256, cached by sticker, type and combination.
    QCoro::Task<QImage> CaptureThumbnail(StickerData stickerData, QString avatarIds, StickerType stickerType);
    /// The whole sticker over `logo` as a GIF saved to the album. True once the file is there;
    /// false when the template is missing, the permission is refused or the save fails.
    QCoro::Task<bool> CaptureGifSticker(StickerData stickerData, QString avatarIds, StickerType stickerType,
                                        QImage logo);
    void DestroyThumbnailCatch();

    /// Empties the avatar and thumbnail caches (at sign-out: they belong to the user).
    void ClearUserCaches();

    engine::RenderTarget& previewTarget();
    const StickerStage& stage() const { return m_Stage; }
    StickerStage& stage() { return m_Stage; }
    int thumbnailCacheSize() const { return int(m_CaptureThumbnailCache.size()); }
    /// The last GIF file written, kept only until it is in the album.
    const QString& lastGifPath() const { return m_LastGifPath; }

    bool IsReferralBtnClicked = false;

private:
    QCoro::Task<> InitCharacter(std::shared_ptr<const StickerTemplate> t, StickerData stickerData, QString avatarIds,
                                bool defaultAvatar, StickerType stickerType, bool compress,
                                std::shared_ptr<CancellationTokenSource> token);
    QCoro::Task<std::shared_ptr<IAvatarData>> findAvatar(QString avatarId, StickerType type);
    QCoro::Task<std::unique_ptr<engine::Node>> spawnDefaultCharacter();
    QCoro::Task<std::optional<StickerTemplate>> build(StickerData stickerData, QString avatarIds,
                                                      engine::RenderTarget* target, bool defaultAvatar,
                                                      StickerType stickerType, bool compress,
                                                      std::shared_ptr<CancellationTokenSource> token);
    QCoro::Task<bool> saveToAlbum(QString path);
    /// The scene with every motion at `share` of its length (StickerStage::poseThrough).
    QImage draw(engine::RenderTarget& target, float share);
    QString captionLanguage() const;
    void ensureGpu();

    engine::Node* mParent = nullptr;
    StickerStage m_Stage;
    std::unique_ptr<StickerContent> m_Content;
    std::unique_ptr<engine::GpuContext> m_Gpu;
    std::unique_ptr<engine::Renderer> m_Renderer;
    std::unique_ptr<engine::RenderTarget> m_PreviewTarget, m_ThumbnailTarget, m_GifTarget;
    engine::RenderTarget* m_StageTarget = nullptr; ///< what the stage's camera films into
    QHash<QString, std::shared_ptr<IAvatarData>> mAvatarDataCache;
    std::map<std::pair<QString, QString>, QImage> m_CaptureThumbnailCache;
    std::shared_ptr<CancellationTokenSource> mStickerCTS;
    int m_SceneSerial = 0; ///< counts scenes placed, so that a build knows its own
    double m_PlayStart = -1;
    bool m_Capturing = false;
    QString m_LastGifPath;
    int m_LoginListener = 0;
    int m_UpdateListener = 0;
};
