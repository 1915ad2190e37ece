#pragma once
// The interfaces through which screens, loaders and stages handle records without knowing their
// class, and the enumerations that avatar and catalogue records, routes and screens share. The
// numbers are fixed: they are stored and sent as they stand.
#include <QCoroTask>
#include <QString>

#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>

enum class AvatarType { None = 0, Vrc = 1, MetaPerson = 2 };
enum class AvatarOwnerType { None = 0, User = 1, Friend = 2, IP = 3, Default = 4 };
enum class AvatarGender { None = 0, Nature = 1, Male = 2, Female = 3 };
enum class AvatarStatus { NotScaned = 0, Scaned = 1, ThumbnailUploaded = 2 };
enum class AvatarRestrict { None = 0, Disable = 1, Hide = 2 };
enum class AvatarAuthStatus { Private = 0, Public = 1, Authorization = 2 };
enum class MetaAvatarStatus { Unproduced = 1, Uploaded = 2, Producing = 3, Success = 4, Fail = 5 };
enum class CreateMetaFrom { MetaAvatar = 0, AiCard = 1, AiCardFree = 2 };
enum class ModelType { Character = 0, Avatar = 1 };
enum class APPEARANCE_TYPE { HAIR = 1, CLOTHES = 2 };
enum class StickerType { LINE = 0, GIF = 1 };
enum class StickerDuration { ONE = 1, TWO = 2 };
enum class WatermarkAlignment { Top = 0, Bottom = 1 };

BOOST_DESCRIBE_ENUM(AvatarType, None, Vrc, MetaPerson)
BOOST_DESCRIBE_ENUM(AvatarOwnerType, None, User, Friend, IP, Default)
BOOST_DESCRIBE_ENUM(AvatarGender, None, Nature, Male, Female)
BOOST_DESCRIBE_ENUM(AvatarStatus, NotScaned, Scaned, ThumbnailUploaded)
BOOST_DESCRIBE_ENUM(AvatarRestrict, None, Disable, Hide)
BOOST_DESCRIBE_ENUM(AvatarAuthStatus, Private, Public, Authorization)
BOOST_DESCRIBE_ENUM(MetaAvatarStatus, Unproduced, Uploaded, Producing, Success, Fail)
BOOST_DESCRIBE_ENUM(CreateMetaFrom, MetaAvatar, AiCard, AiCardFree)
BOOST_DESCRIBE_ENUM(ModelType, Character, Avatar)
BOOST_DESCRIBE_ENUM(APPEARANCE_TYPE, HAIR, CLOTHES)
BOOST_DESCRIBE_ENUM(StickerType, LINE, GIF)
BOOST_DESCRIBE_ENUM(StickerDuration, ONE, TWO)
BOOST_DESCRIBE_ENUM(WatermarkAlignment, Top, Bottom)

/// The name of an enumeration value as written in code ("LINE", "Avatar").
QString enumName(StickerType v);
QString enumName(ModelType v);

class AnimationData;
namespace engine {
class Node;
}

/// A model that a record's model load answers: the cached model itself, borrowed, or a copy
/// that the caller owns (then `owned` holds it and `node` points at it).
struct ModelRef {
    engine::Node* node = nullptr;
    std::unique_ptr<engine::Node> owned;
    explicit operator bool() const { return node != nullptr; }
};

// The parts of these interfaces that reach files, pictures and models (thumbnails, downloads,
// loading) belong to the file cache and the avatar engine, which add them; what is here is the
// part that the records answer from their own fields.

/// Anything that can stand on the shooting stage: a catalogue character or an own avatar.
class IModelData {
public:
    virtual ~IModelData() = default;
    virtual ModelType Type() const = 0;
    virtual QString Identifier() const = 0;
    virtual QString FirebaseEventValue() const = 0;
    virtual bool IsAnimationAllow(const QString& animationId) const = 0;
};

/// An avatar with a file on the device.
class IAvatarData {
public:
    virtual ~IAvatarData() = default;
    virtual AvatarType GetAvatarType() const = 0;
    virtual QString MemberId() const = 0;
    virtual QString AvatarId() const = 0;
    virtual QString UpdateTime() const = 0;
    virtual AvatarOwnerType OwnerType() const = 0;

    /// Where the avatar's file lives on the device.
    virtual QString FilePath() = 0;
    /// A file exists at FilePath().
    bool FileDownloaded();
    /// The file is missing, or its update stamp differs from UpdateTime().
    bool IsFileNeedDownload();
    /// Fetches the file to FilePath(); fails when the download fails.
    virtual QCoro::Task<> DownloadFile() = 0;
};

/// An avatar scanned at a studio of the scan platform.
class IAvatarVrcData : public virtual IAvatarData {
public:
    virtual QString VrcId() = 0;
    virtual QString VrcPassword() = 0;
    virtual QString RelationId() const = 0;
};

/// A selfie avatar built by the back end.
class IAvatarMetaData : public virtual IAvatarData {
public:
    virtual QString AvatarCode() const = 0;
    virtual QString MetaAvatarId() const = 0;
    virtual AvatarGender Gender() const = 0;
    virtual QString HairId() const = 0;
    virtual QString ClothId() const = 0;
    virtual int FaceShape() const = 0;
    virtual int JawShape() const = 0;
    /// Where the haircut `appearanceCode` fitted to this avatar lives on the device.
    virtual QString HairFilePath(const QString& appearanceCode) = 0;
    /// That haircut is missing, or its update stamp differs from UpdateTime().
    bool IsHairFileNeedDownload(const QString& appearanceCode);
    /// A file exists at HairFilePath().
    bool HairFbxDownloaded(const QString& appearanceCode);
    /// Fetches that fitted haircut.
    virtual QCoro::Task<> DownloadHairFbx(QString appearanceCode) = 0;
};
