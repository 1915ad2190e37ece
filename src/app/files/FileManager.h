#pragma once
// Folder layout, file names, update stamps, downloads and uploads, and in-memory caches.
//
// The operations are class-level so that records and screens reach them without the instance;
// the state behind them (the root folder, the caches, the network access) lives in the one
// FileManager that the controller owns, so a test can start and stop the app in one process.
#include "app/AbstractAppManager.h"
#include "engine/assets/AssetSystem.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QQuickWindow;
class UserDataSO;
class AppDataSO;
struct HairMappingSO;
struct StickerTemplate;
class AnimationData;
class BackgroundData;
class CharacterData;
class StickerData;
namespace engine::media {
struct AudioClip;
}
// The catalogue's watermark placement (Top 0, Bottom 1); the records define its names.
enum class WatermarkAlignment : int;

/// A transfer that ended without its whole body, or with an HTTP error status.
class TransferError : public std::runtime_error {
public:
    TransferError(const QString& message, int statusCode, QString responseText);
    int statusCode() const { return m_StatusCode; }
    const QString& responseText() const { return m_ResponseText; }

private:
    int m_StatusCode;
    QString m_ResponseText;
};

/// An operation asked of something it cannot work on (a missing file, an unreadable picture).
class InvalidFileOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileManager : public AbstractAppManager {
public:
    explicit FileManager(QuibixApp& app);
    ~FileManager() override;

    // ---- names -----------------------------------------------------------------
    enum class ThumbnailType {
        Character = 0,
        Aniamtion = 1,
        Music = 2,
        Background = 3,
        Avatar = 4,
        MetaAvatar = 5,
        Sticker = 6,
        StickerOrder = 7,
        Notification = 8,
        Friend = 9,
        AvatarAppearance = 10,
        StckerGroup = 11,
    };
    static constexpr int ThumbnailTypeCount = 12;
    enum class FullbodyCommonFileType { Haircuts = 0, Outfits = 1 };
    enum class FullbodyAvatarFileType {
        Model = 0,
        Texture = 1,
        MetallnessMap = 2,
        RoughnessMap = 3,
        NormalMap = 4,
        ModelInfo = 5
    };
    enum class OutfitFileType {
        Model = 0,
        Texture = 1,
        MetallnessMap = 2,
        RoughnessMap = 3,
        NormalMap = 4,
        BodyVisibilityMask = 5
    };
    enum class HaircutFileType { Model = 0, Texture = 1 };
    enum class CardFileType { Texture = 0 };

    static const QString Folder_Thumbnail, Folder_Gif, Folder_Music, Folder_Background, Folder_User, Folder_Avatar,
        Folder_MetaAvatar, Folder_Card, Folder_WaterMark, Folder_ScreenShot, Folder_ScreenShot2, Folder_MetaScreenShot,
        Folder_CacheScreenShot, Folder_Video_Thumbnail, Folder_AICard_Thumbnail;
    static const QString File_User_Profile_Photo, File_User_Pick_Photo, File_User_Pick_Video, File_Edit_Temp,
        File_Video_Temp;
    static const QString Extension_PNG, Extension_TXT, Extension_JPG, Extension_GIF, Extension_MP3, Extension_MP4,
        Extension_VRC, Extension_ZIP, Extension_BYTE;

    static QString ThumbnailPrefix(ThumbnailType type);
    static QString commonFiles(FullbodyCommonFileType type);
    static QString avatarFiles(FullbodyAvatarFileType type);
    static QString outfitFiles(OutfitFileType type);

    static UserDataSO& userData();
    static AppDataSO& appData();

    /// The persistent data folder.
    static QString RootFolder();

    // Folder getters: each makes its folder (and missing parents) on every call.
    static QString Path_Thumbnail();
    static QString Path_Gif();
    static QString Path_Music();
    static QString Path_Background();
    static QString Path_WaterMark();
    static QString Path_AICardThumbnail();
    static QString Path_User();
    static QString Path_Avatar();
    static QString Path_MetaAvatar();
    static QString Path_Card();
    static QString Path_MetaAvatarCommonDir();
    // Member folders: {folder}/{memberId} while signed in, {folder} while signed out.
    static QString Path_ScreenShot();
    static QString Path_ScreenVideo();
    static QString Path_MetaScreenShot();
    static QString Path_CacheScreenShot();
    static QString Path_VideoThumbnail();
    static QString Path_EditTempVideo();

    static QString Path_User_Profile_Photo();
    static QString Path_User_Profile_Photo_Temp();
    static QString Path_EditTempFile();

    // Path builders. A name from outside that holds a separator or NUL, or is "." or "..", is
    // refused with std::invalid_argument before it becomes part of a path; so is an empty
    // folder name, which would silently move the file one level up.
    /// Answers `name` when it is safe as one part of a path, else throws std::invalid_argument.
    static const QString& CheckName(const QString& name, bool allowEmpty = false);
    static QString GetThumbnailPath(ThumbnailType type, const QString& identifier, const QString& suffix);
    static QString GetGifFilePath(const QString& id);
    static QString GetBackgroundFilePath(const QString& id);
    static QString GetMusicFilePath(const QString& id);
    static QString GetAICardThumbnailFilePath(const QString& id);
    static QString GetVrcFilePath(const QString& vrcId, const QString& id, const QString& relationId);
    static QString GetCardDir(const QString& memberId, const QString& productCode);
    static QString GetCardZipPath(const QString& memberId, const QString& productCode);
    static QString GetMetaAvatarDir(const QString& memberId, const QString& avatarId);
    static QString GetMetaAvatarZipPath(const QString& memberId, const QString& avatarId, const QString& metaAvatarId);
    static QString GetFitHaircutZipPath(const QString& memberId, const QString& avatarId, const QString& haircutName);
    static QString GetHaircutTexturePath(const QString& haircutName);
    static QString GetOutfitZipPath(const QString& outfitName);
    static QString GetAnimationAddressablePath(const QString& bundleId);
    static QString GetCharacterAddressablePath(const QString& bundleId);
    static QString GetStickerAddressablePath(const QString& bundleId);

    // Entry names inside the archives (no file-system effect).
    static QString GetMetaAvatarZipEntryName(const QString& memberId, const QString& avatarId,
                                             const QString& metaAvatarId);
    static QString GetGeneratedHaircutZipEntryName(const QString& memberId, const QString& avatarId,
                                                   const QString& metaAvatarId);
    static QString GetMetaAvatarZipEntryName(FullbodyAvatarFileType fileType);
    static QString GetHaircutZipEntryName(const QString& haircutName, HaircutFileType fileType);
    static QString GetOutfitEntryName(const QString& outfitName, OutfitFileType fileType);
    static QString GetCardZipEntryName(const QString& fileName, CardFileType fileType);

    // ---- saved files and update stamps --------------------------------------------
    /// The stamp of `filePath`: its extension replaced by ".txt".
    static QString StampPath(const QString& filePath);
    /// Writes beside the file and renames it into place, then stamps it. Never fails.
    static QCoro::Task<> SaveFile(QString filePath, QByteArray bytes, QString updatedTime);
    /// Writes the stamp of `filePath`; nothing for an empty time. Never fails.
    static QCoro::Task<> SaveFileUpdatedTime(QString filePath, QString updatedTime);
    /// True when the file is missing, or stale against a non-empty `updatedTime`.
    static bool IsFileNeedDownload(const QString& filePath, const QString& updatedTime);
    /// The media bytes of a stored file: a ".byte" file is Base64 text. Throws on a bad file.
    static QByteArray ReadMediaBytes(const QString& filePath);
    /// The one-line Base64 text of `media` as UTF-8 bytes, the content of a ".byte" file.
    static QByteArray ToByteFile(const QByteArray& media);
    /// A PNG or JPEG picture; a null picture for bytes that are neither.
    static QImage DecodePicture(const QByteArray& bytes);
    static QByteArray EncodePng(const QImage& image);
    static QByteArray EncodeJpg(const QImage& image);

    // ---- photos, videos and gallery media --------------------------------------------
    static QString SaveScreenShot(const QImage& texture, bool saveInApp);
    static QString SaveMetaScreenShot(const QImage& texture, const QString& avatarId, bool saveInApp);
    static QString SaveCacheScreenShot(const QImage& texture, bool saveInApp);
    static QImage LoadScreenShot(const QString& path);
    static QImage LoadMetaScreenShot(const QString& avatarId);
    static std::optional<QString> SaveScreenVideo(const QString& oriPath, const QString& fileName);
    static void SaveVideoThumbnail(const QString& fileName, const QImage& texture);
    static QStringList GetUserScreenShotFiles();
    static QStringList GetUserVideoThumbnailFiles();
    static std::optional<QString> GetScreenShotFilePath(const QString& thumbnailPath);
    static std::optional<QString> GetRecordVideoFilePath(const QString& thumbnailPath);
    static bool DeleteMedia(const QString& filePath, bool CleanUserVideo);
    static bool DeleteAllTemp();
    static QImage SaveSelectedPhoto(const QString& sourcePath);
    static QString SaveSelectedVideo(const QString& sourcePath);
    /// Remembers the catalogue background and loads its picture.
    static QCoro::Task<QImage> SaveSelectedBackground(BackgroundData data);
    static QString SelectedVideoFilePath();
    static QString SelectedPhotoFilePath();
    static QString SelectedBackgroundId();
    static QImage LoadSelectedPhoto();
    static QImage LoadSelectedBackground();
    static void SaveUserEditTemp(const QImage& texture);
    static QCoro::Task<> SaveStickerOrderThumbnail(QString identifier, QImage texture);
    /// A picture file through the gallery's loader; a null picture when it cannot be read.
    static QImage LoadGalleryImage(const QString& sourcePath);

    // ---- profile photo, watermark and scaling ------------------------------------------
    static QCoro::Task<QImage> LoadProfilePhoto();
    static QCoro::Task<> SaveProfilePhoto(QImage texture);
    static QImage LoadTempUserProfile();
    /// Cuts the centred w x h square of the window's current frame into the temporary photo.
    static QImage SaveTempProfilePhoto(float w, float h);
    /// The same over a given frame (what the window shows now).
    static QImage SaveTempProfilePhoto(const QImage& frame, float w, float h);
    static QImage LoadGalleryPhoto(const QString& sourcePath);
    static QImage ScaleTexture(const QImage& target, int width, int height);
    static QImage ProcessWatermark(const QImage& watermark, WatermarkAlignment alignment);
    static QImage ProcessWatermark(const QImage& watermark, WatermarkAlignment alignment, QSize screen);
    /// The size of the app's window in device pixels.
    static QSize ScreenSize();
    /// The app's window, when it is on screen.
    static QQuickWindow* AppWindow();

    // ---- HTTP transfers ------------------------------------------------------------
    static QCoro::Task<QByteArray> DownloadData(QString url);
    static QCoro::Task<> DownloadFile(QString url, QString outputPath, QString updatedTime);
    /// The body as a picture; a null picture for a body that is no PNG or JPEG.
    static QCoro::Task<QImage> DownloadImage(QString url);
    static QCoro::Task<> UploadImage(QString url, QImage texture);
    static QCoro::Task<bool> UploadImageLimitSize(QString url, QImage texture);
    /// A transfer that moves no byte either way for this long fails.
    static constexpr std::chrono::milliseconds DefaultTransferTimeout{30000};
    static void setTransferTimeout(std::chrono::milliseconds timeout);

    // ---- thumbnails and media loads ----------------------------------------------------
    static QCoro::Task<QImage> LoadThumbnail(ThumbnailType thumbnailType, QString identifier, QString url,
                                             QString updatedTime, QString suffix, bool useTemp);
    static QCoro::Task<QImage> LoadBuildInDataThumbnail(ThumbnailType thumbnailType, QString identifier, QString url,
                                                        QString updatedTime, QString suffix);
    static void ReleaseTexutureRes(ThumbnailType thumbnailType);
    static QImage LoadTexture2D(const QString& filePath);
    static QCoro::Task<QImage> LoadBackground(QString id, QString url, QString updatedTime);
    /// The track decoded, downloaded first when its file is missing or stale; nothing when that
    /// download or its decoding fails. A cached file that cannot be decoded fails the task.
    /// Decoding stops a little past the catalogue's `duration` (seconds), whatever the file holds.
    static QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> LoadMusic(QString id, QString url,
                                                                                  QString updatedTime, int duration);
    static QCoro::Task<QImage> LoadWatermark(QString id, QString url, QString updatedTime,
                                             WatermarkAlignment alignment);
    static QCoro::Task<std::optional<QByteArray>> LoadGif(QString id, QString fixedWidthUrl);
    /// Whether the asset under `key` still has bytes to download: what ships with the app has none.
    static QCoro::Task<bool> IsAddresssableNeedDownload(QString key);
    /// The packaged hair mapping ("setting/HairMappingSO"), or nothing.
    static QCoro::Task<std::shared_ptr<HairMappingSO>> LoadHairMappingSO();
    static QCoro::Task<QImage> LoadAICardThumbnail(QString url, QString fileName);
    /// The campaign picture under "aicard/" + `name`, packaged with the app; null when none.
    static QCoro::Task<QImage> LoadAICampaignImage(QString name);
    /// The looping preview of a greeting card, "aicard/" + `productCode`, held for the run.
    static QCoro::Task<QImage> LoadAICardPreviewController(QString productCode);

    // ---- motions, characters and sticker templates from the asset system ----------------------
    /// The motion "animation/" + its bundle id, cached by bundle id; nothing when it cannot load.
    static QCoro::Task<engine::MotionPtr> LoadAnimation(AnimationData data);
    /// The character model "character/" + its bundle id, cached by bundle id; nothing on failure.
    static QCoro::Task<engine::Model> LoadCharacter(CharacterData data);
    /// The template "sticker/" + the template bundle id, cached by that id; nothing on failure.
    static QCoro::Task<std::shared_ptr<const StickerTemplate>> LoadStickerDataSO(StickerData data);
    static void ReleaseStickerDataSO();
    static void ReleaseAnimationControllers();
    static void ReleaseCharacterObject();
    /// What ships with the app: the cast of each content folder and its sticker templates; an
    /// earlier folder wins over a later one.
    static engine::AssetCatalogue PackagedAssets(const QStringList& contentDirs);
    /// The asset system that the loads above read; replacing it empties their caches.
    static void SetAssetSystem(std::unique_ptr<engine::AssetSystem> assets);

    // The memory caches (decoded pictures are shared by every caller).
    using TextureTable = QHash<QString, QImage>;
    static TextureTable& thumbnailTextureTemps(ThumbnailType type);
    static TextureTable& backgroundTemps();
    static TextureTable& waterMarkerTemps();
    static TextureTable& aiCardThumbnailTemps();
    static const QHash<QString, engine::MotionPtr>& animationTemps();
    static const QHash<QString, engine::Model>& characterTemps();
    static const QHash<QString, std::shared_ptr<const StickerTemplate>>& stickerDataTemps();

private:
    struct State;
    static State& state();
    static QuibixApp& controller();
    static QNetworkAccessManager& network();
    static QString memberFolder(const QString& folder);
    static QImage loadPackagedTexture(const QString& key);
    static engine::AssetSystem& assets();

    std::unique_ptr<State> m_State;
};
