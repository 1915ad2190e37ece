// The store's layout: folders, file names, archive paths and entry names.
#include "app/files/FileManager.h"

#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/files/FileManagerState.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "platform/NetworkAccess.h"

#include <QDir>
#include <QNetworkAccessManager>

namespace {
// Builds the paths, folder names and archive entry names of the app's local store, and gives the
// class-level operations their shared state. This pointer leads to the running instance; the
// static methods reach the root folder, the network access and the app's data objects through it,
// so a FileManager must exist before they are called. A folder getter joins its name to the root
// and creates the folder, and the path builders add name parts that have passed CheckName.
// Entry-name functions only compose strings and need no instance.
FileManager* g_Current = nullptr;

// For a part that stands alone between separators, where an empty string would drop a whole level
// from the path.
const QString& folderPart(const QString& name)
{
    return FileManager::CheckName(name);
}
// For a part joined to a prefix or an extension, where an empty string still leaves a file name:
// an empty id in GetGifFilePath gives ".gif".
const QString& namePart(const QString& name)
{
    return FileManager::CheckName(name, true);
}

// mkpath creates missing parents and also succeeds when the folder already exists, so repeated
// calls are harmless. A failure throws, so no caller goes on with a path whose folder is missing.
QString made(const QString& path)
{
    if (!QDir().mkpath(path))
        throw std::runtime_error(QStringLiteral("cannot create folder %1").arg(path).toStdString());
    return path;
}

// The argument may hold several levels, as when memberFolder passes "ScreenShot/42", so names from
// outside must be checked before they get here.
QString under(const QString& folder)
{
    return made(FileManager::RootFolder() + QLatin1Char('/') + folder);
}
} // namespace

// Returns the very reference it was given, so the check can sit inside a path expression without a
// copy. Keep the result no longer than the argument lives.
const QString& FileManager::CheckName(const QString& name, bool allowEmpty)
{
    // The dot names are compared whole, so "a..b" passes while ".." is refused. The backslash
    // counts on every platform, because Windows treats it as a separator too.
    const bool bad = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                     name.contains(QChar(u'\0')) || name == QLatin1String(".") || name == QLatin1String("..") ||
                     (!allowEmpty && name.isEmpty());
    if (bad)
        throw std::invalid_argument(QStringLiteral("refused name \"%1\"").arg(name).toStdString());
    return name;
}

// The message goes to what() as UTF-8, while the status and the response body stay apart so that a
// handler can read them without parsing text.
TransferError::TransferError(const QString& message, int statusCode, QString responseText)
    : std::runtime_error(message.toStdString()), m_StatusCode(statusCode), m_ResponseText(std::move(responseText))
{}

FileManager::FileManager(QuibixApp& app) : AbstractAppManager(app), m_State(std::make_unique<State>())
{
    // Made absolute once, so a later change of the working directory cannot move the store.
    m_State->root = QDir(app.dataDir()).absolutePath();
    // The instance built last becomes the one that the static methods use.
    g_Current = this;
}

FileManager::~FileManager()
{
    // If a newer instance has already taken over, destroying the older one must leave the pointer
    // alone.
    if (g_Current == this)
        g_Current = nullptr;
}

FileManager::State& FileManager::state()
{
    // Called only for its exception: once it returns, g_Current is known to be non-null and the
    // next line may dereference it.
    controller();
    return *g_Current->m_State;
}

QNetworkAccessManager& FileManager::network()
{
    State& s = state();
    // Created on first use and then kept in the state, so all callers share one object that ends
    // with the manager. Qt ties a network access manager to the thread that creates it, so the
    // first call settles which thread that is.
    if (!s.network)
        s.network = std::make_unique<platform::NetworkAccess>();
    return *s.network;
}

QuibixApp& FileManager::controller()
{
    // A logic_error marks a wrong order of calls, before construction or after destruction, as
    // opposed to the runtime_error that a failed folder creation gives.
    if (!g_Current)
        throw std::logic_error("FileManager used without a running app");
    return g_Current->app;
}

UserDataSO& FileManager::userData()
{
    return controller().UserData();
}

AppDataSO& FileManager::appData()
{
    return controller().AppData();
}

// ---- constants ------------------------------------------------------------------

const QString FileManager::Folder_Thumbnail = QStringLiteral("Thumbnail");
// These strings are names on disk: changing one makes the getters look in a new place, and files
// stored under the old name are no longer found.
const QString FileManager::Folder_Gif = QStringLiteral("Gif");
const QString FileManager::Folder_Music = QStringLiteral("Music");
const QString FileManager::Folder_Background = QStringLiteral("Background");
const QString FileManager::Folder_User = QStringLiteral("User");
const QString FileManager::Folder_Avatar = QStringLiteral("Avatar");
const QString FileManager::Folder_MetaAvatar = QStringLiteral("MetaAvatar");
const QString FileManager::Folder_Card = QStringLiteral("Card");
const QString FileManager::Folder_WaterMark = QStringLiteral("WaterMark");
const QString FileManager::Folder_ScreenShot = QStringLiteral("ScreenShot");
// The folder of recorded videos, reached through Path_ScreenVideo.
const QString FileManager::Folder_ScreenShot2 = QStringLiteral("ScreenShot2");
const QString FileManager::Folder_MetaScreenShot = QStringLiteral("MetaScreenShot");
const QString FileManager::Folder_CacheScreenShot = QStringLiteral("CacheScreenShot");
const QString FileManager::Folder_Video_Thumbnail = QStringLiteral("VideoThumbnail");
const QString FileManager::Folder_AICard_Thumbnail = QStringLiteral("AICardThumbnail");
const QString FileManager::File_User_Profile_Photo = QStringLiteral("ProfilePhoto");
const QString FileManager::File_User_Pick_Photo = QStringLiteral("PickPhoto");
const QString FileManager::File_User_Pick_Video = QStringLiteral("PickVideo");
const QString FileManager::File_Edit_Temp = QStringLiteral("TempText");
// Used as a folder name by Path_EditTempVideo, despite its prefix.
const QString FileManager::File_Video_Temp = QStringLiteral("TempSource");
const QString FileManager::Extension_PNG = QStringLiteral(".png");
const QString FileManager::Extension_TXT = QStringLiteral(".txt");
const QString FileManager::Extension_JPG = QStringLiteral(".jpg");
const QString FileManager::Extension_GIF = QStringLiteral(".gif");
const QString FileManager::Extension_MP3 = QStringLiteral(".mp3");
const QString FileManager::Extension_MP4 = QStringLiteral(".mp4");
const QString FileManager::Extension_VRC = QStringLiteral(".vrc");
const QString FileManager::Extension_ZIP = QStringLiteral(".zip");
const QString FileManager::Extension_BYTE = QStringLiteral(".byte");

QString FileManager::ThumbnailPrefix(ThumbnailType type)
{
    // Indexed by the enum's value, so the order must follow ThumbnailType: Music is 2 and gives
    // "ThumbnailMusic". When a type is added, raise ThumbnailTypeCount and add its prefix here; a
    // forgotten entry would be an empty string, not a compile error. A value outside the range
    // makes at() throw std::out_of_range.
    static const std::array<QString, ThumbnailTypeCount> prefixes = {
        QStringLiteral("ThumbnailModel"),
        QStringLiteral("ThumbnailAction"),
        QStringLiteral("ThumbnailMusic"),
        QStringLiteral("ThumbnailBackground"),
        QStringLiteral("ThumbnailAvatar"),
        QStringLiteral("ThumbnailMetaAvatar"),
        QStringLiteral("ThumbnailSticker"),
        QStringLiteral("ThumbnailAvatarStickerOrder"),
        QStringLiteral("ThumbnailNotification"),
        QStringLiteral("ThumbnailFriend"),
        QStringLiteral("ThumbnailAvatarAppearance"),
        QStringLiteral("StckerGroup"),
    };
    return prefixes.at(static_cast<std::size_t>(type));
}

QString FileManager::commonFiles(FullbodyCommonFileType type)
{
    // Any value other than Haircuts falls to "outfits", so a third kind would need its own branch.
    return type == FullbodyCommonFileType::Haircuts ? QStringLiteral("haircuts") : QStringLiteral("outfits");
}

QString FileManager::avatarFiles(FullbodyAvatarFileType type)
{
    // The position is the value of FullbodyAvatarFileType, so NormalMap, 4, gives
    // "normal_map.png". Reordering either side alone would pair kinds with the wrong files.
    static const std::array<QString, 6> names = {
        QStringLiteral("model.fbx"),         QStringLiteral("model.jpg"),      QStringLiteral("metallic_map.png"),
        QStringLiteral("roughness_map.png"), QStringLiteral("normal_map.png"), QStringLiteral("model.json"),
    };
    return names.at(static_cast<std::size_t>(type));
}

QString FileManager::outfitFiles(OutfitFileType type)
{
    // The order follows OutfitFileType. "{0}" is plain text here, not a QString::arg marker, and
    // comes back unfilled; GetOutfitEntryName puts the outfit's name in its place.
    static const std::array<QString, 6> names = {
        QStringLiteral("model.fbx"),
        QStringLiteral("{0}.png"),
        QStringLiteral("{0}_metallic_map.png"),
        QStringLiteral("{0}_roughness_map.png"),
        QStringLiteral("{0}_normal_map.png"),
        QStringLiteral("{0}_body_visibility_mask.png"),
    };
    return names.at(static_cast<std::size_t>(type));
}

// ---- folders ---------------------------------------------------------------------

QString FileManager::RootFolder()
{
    return state().root;
}

QString FileManager::Path_Thumbnail()
{
    return under(Folder_Thumbnail);
}
QString FileManager::Path_Gif()
{
    return under(Folder_Gif);
}
QString FileManager::Path_Music()
{
    return under(Folder_Music);
}
QString FileManager::Path_Background()
{
    return under(Folder_Background);
}
QString FileManager::Path_WaterMark()
{
    return under(Folder_WaterMark);
}
QString FileManager::Path_AICardThumbnail()
{
    return under(Folder_AICard_Thumbnail);
}
QString FileManager::Path_User()
{
    return under(Folder_User);
}
QString FileManager::Path_Avatar()
{
    return under(Folder_Avatar);
}
QString FileManager::Path_MetaAvatar()
{
    return under(Folder_MetaAvatar);
}
QString FileManager::Path_Card()
{
    return under(Folder_Card);
}
QString FileManager::Path_MetaAvatarCommonDir()
{
    // Lies beside the per-member folders that GetMetaAvatarDir makes, and holds the haircuts and
    // outfits that belong to no one member.
    return made(Path_MetaAvatar() + QStringLiteral("/common_files"));
}

QString FileManager::memberFolder(const QString& folder)
{
    // Tested on every call: what was saved signed out stays in the shared folder.
    const UserDataSO& user = userData();
    if (!user.IsLogin())
        return under(folder);
    // Member "42" gets "ScreenShot/42" under the root. folderPart refuses an empty id, so a
    // signed-in user without one causes an exception and does not fall back to the shared folder.
    return under(folder + QLatin1Char('/') + folderPart(user.memberId));
}

QString FileManager::Path_ScreenShot()
{
    return memberFolder(Folder_ScreenShot);
}
QString FileManager::Path_ScreenVideo()
{
    return memberFolder(Folder_ScreenShot2);
}
QString FileManager::Path_MetaScreenShot()
{
    return memberFolder(Folder_MetaScreenShot);
}
QString FileManager::Path_CacheScreenShot()
{
    return memberFolder(Folder_CacheScreenShot);
}
QString FileManager::Path_VideoThumbnail()
{
    return memberFolder(Folder_Video_Thumbnail);
}
QString FileManager::Path_EditTempVideo()
{
    return memberFolder(File_Video_Temp);
}

QString FileManager::Path_User_Profile_Photo()
{
    // Does not look at the sign-in state: member "42" gives "ProfilePhoto42.byte", and an empty id
    // gives "ProfilePhoto.byte".
    return Path_User() + QLatin1Char('/') + File_User_Profile_Photo + namePart(userData().memberId) + Extension_BYTE;
}

QString FileManager::Path_User_Profile_Photo_Temp()
{
    // The suffix keeps the temporary photo beside the saved one without overwriting it, as in
    // "ProfilePhoto42_Temp.byte".
    return Path_User() + QLatin1Char('/') + File_User_Profile_Photo + namePart(userData().memberId) +
           QStringLiteral("_Temp") + Extension_BYTE;
}

QString FileManager::Path_EditTempFile()
{
    // Carries no member id, so there is a single edit picture for all accounts and each save
    // targets the same file.
    return Path_User() + QLatin1Char('/') + File_Edit_Temp + Extension_PNG;
}

// ---- path builders -------------------------------------------------------------------

QString FileManager::GetThumbnailPath(ThumbnailType type, const QString& identifier, const QString& suffix)
{
    // The parts are joined without separators: Music, "7" and "_s" give "ThumbnailMusic7_s.byte".
    // Identifier and suffix may both be empty because the prefix still names the file.
    return Path_Thumbnail() + QLatin1Char('/') + ThumbnailPrefix(type) + namePart(identifier) + namePart(suffix) +
           Extension_BYTE;
}

QString FileManager::GetGifFilePath(const QString& id)
{
    return Path_Gif() + QLatin1Char('/') + namePart(id) + Extension_GIF;
}

QString FileManager::GetBackgroundFilePath(const QString& id)
{
    return Path_Background() + QLatin1Char('/') + namePart(id) + Extension_JPG;
}

QString FileManager::GetMusicFilePath(const QString& id)
{
    return Path_Music() + QLatin1Char('/') + namePart(id) + Extension_MP3;
}

QString FileManager::GetAICardThumbnailFilePath(const QString& id)
{
    return Path_AICardThumbnail() + QLatin1Char('/') + namePart(id) + Extension_BYTE;
}

QString FileManager::GetVrcFilePath(const QString& vrcId, const QString& id, const QString& relationId)
{
    // Both ids are checked before made() runs, so a refused one creates no folder for itself.
    // relationId is checked afterwards and may be empty, which gives ".vrc".
    const QString dir = made(Path_Avatar() + QLatin1Char('/') + folderPart(vrcId) + QLatin1Char('/') + folderPart(id));
    return dir + QLatin1Char('/') + namePart(relationId) + Extension_VRC;
}

QString FileManager::GetCardDir(const QString& memberId, const QString& productCode)
{
    return made(Path_Card() + QLatin1Char('/') + folderPart(memberId) + QLatin1Char('/') + folderPart(productCode));
}

QString FileManager::GetCardZipPath(const QString& memberId, const QString& productCode)
{
    // productCode can be used again unchecked because GetCardDir throws on a bad one. Member "42"
    // with product "A1" gives "Card/42/A1/A1.zip".
    return GetCardDir(memberId, productCode) + QLatin1Char('/') + productCode + Extension_ZIP;
}

QString FileManager::GetMetaAvatarDir(const QString& memberId, const QString& avatarId)
{
    return made(Path_MetaAvatar() + QLatin1Char('/') + folderPart(memberId) + QLatin1Char('/') + folderPart(avatarId));
}

QString FileManager::GetMetaAvatarZipPath(const QString& memberId, const QString& avatarId, const QString& metaAvatarId)
{
    // The directory call already vets memberId and avatarId, so only metaAvatarId needs a check
    // here. The three-argument arg() fills all markers in one pass, so an id that itself contains
    // "%1" is not expanded again. Ids 42, 7 and 9 give "metaAvatar_42_7_9.zip".
    return GetMetaAvatarDir(memberId, avatarId) +
           QStringLiteral("/metaAvatar_%1_%2_%3").arg(memberId, avatarId, namePart(metaAvatarId)) + Extension_ZIP;
}

QString FileManager::GetFitHaircutZipPath(const QString& memberId, const QString& avatarId, const QString& haircutName)
{
    // The stricter check is used for a file name here, so an empty haircut name is refused and
    // does not become ".zip".
    return GetMetaAvatarDir(memberId, avatarId) + QLatin1Char('/') + folderPart(haircutName) + Extension_ZIP;
}

// For "bob" the path ends in "common_files/haircuts/bob.png"; only "common_files" is sure to exist
// when this returns.
QString FileManager::GetHaircutTexturePath(const QString& haircutName)
{
    // The download makes "haircuts" itself.
    return Path_MetaAvatarCommonDir() + QLatin1Char('/') + commonFiles(FullbodyCommonFileType::Haircuts) +
           QLatin1Char('/') + folderPart(haircutName) + Extension_PNG;
}

QString FileManager::GetOutfitZipPath(const QString& outfitName)
{
    // As with haircut textures, the "outfits" level is named but not created by this call.
    return Path_MetaAvatarCommonDir() + QLatin1Char('/') + commonFiles(FullbodyCommonFileType::Outfits) +
           QLatin1Char('/') + folderPart(outfitName) + Extension_ZIP;
}

QString FileManager::GetAnimationAddressablePath(const QString& bundleId)
{
    // A key for the asset system and not a disk path, so the id is not checked and no folder is
    // made.
    return QStringLiteral("animation/") + bundleId;
}

QString FileManager::GetCharacterAddressablePath(const QString& bundleId)
{
    return QStringLiteral("character/") + bundleId;
}

QString FileManager::GetStickerAddressablePath(const QString& bundleId)
{
    return QStringLiteral("sticker/") + bundleId;
}

// ---- entry names ------------------------------------------------------------------------

QString FileManager::GetMetaAvatarZipEntryName(const QString& memberId, const QString& avatarId,
                                               const QString& metaAvatarId)
{
    // The leading folder repeats the base name that GetMetaAvatarZipPath gives the archive, so the
    // two patterns must change together. The ids go in unchecked because the result is a name
    // inside an archive.
    return QStringLiteral("metaAvatar_%1_%2_%3/avatar.zip").arg(memberId, avatarId, metaAvatarId);
}

QString FileManager::GetGeneratedHaircutZipEntryName(const QString& memberId, const QString& avatarId,
                                                     const QString& metaAvatarId)
{
    return QStringLiteral("metaAvatar_%1_%2_%3/generated.zip").arg(memberId, avatarId, metaAvatarId);
}

QString FileManager::GetMetaAvatarZipEntryName(FullbodyAvatarFileType fileType)
{
    return QStringLiteral("avatar/") + avatarFiles(fileType);
}

QString FileManager::GetHaircutZipEntryName(const QString& haircutName, HaircutFileType fileType)
{
    // Without a default case, compilers can warn when a new enumerator is left unhandled. A value
    // cast from outside the enum passes through to the log line below.
    switch (fileType) {
    case HaircutFileType::Model:
        return haircutName + QStringLiteral("/model.fbx");
    case HaircutFileType::Texture:
        // The name serves as both folder and file: "bob" gives "bob/bob.png".
        return haircutName + QLatin1Char('/') + haircutName + Extension_PNG;
    }
    AppLogger::LogError(QStringLiteral("Unknown HaircutFileType: %1").arg(int(fileType)), false);
    return {};
}

QString FileManager::GetOutfitEntryName(const QString& outfitName, OutfitFileType fileType)
{
    switch (fileType) {
    case OutfitFileType::Model:
        return outfitName + QStringLiteral("/model.fbx");
    case OutfitFileType::Texture:
    case OutfitFileType::BodyVisibilityMask:
        // For "coat" the mask becomes "coat/coat_body_visibility_mask.png".
        return outfitName + QLatin1Char('/') +
               QString(outfitFiles(fileType)).replace(QStringLiteral("{0}"), outfitName);
    // MetallnessMap, RoughnessMap and NormalMap also end here, although outfitFiles has names for
    // them.
    default:
        // The archives hold no other kind that is read; no entry has an empty name.
        AppLogger::LogError(QStringLiteral("Unknown outfitFileType: %1").arg(int(fileType)), false);
        return {};
    }
}

QString FileManager::GetCardZipEntryName(const QString& fileName, CardFileType fileType)
{
    // The picture lies at the top level of the card archive, with no folder before it, unlike
    // haircut and outfit entries. Another kind is logged and answered with an empty string.
    if (fileType == CardFileType::Texture)
        return fileName + Extension_PNG;
    AppLogger::LogError(QStringLiteral("Unknown cardFileType: %1").arg(int(fileType)), false);
    return {};
}
