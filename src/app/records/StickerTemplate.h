#pragma once
// The sticker template that a catalogue sticker names: its length, key frame, look, character
// slots with their motions, and its scene (camera, props, IK targets, caption). Templates are
// content files (JSON); the field names are those of the content format.
#include "app/records/ModelInterfaces.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QVector3D>

#include <vector>

enum class IKAvatarType { None = 0, Normal = 1, MetaPerson = 2 };

/// One animation controller: the catalogue motion that one character instance of a slot plays,
/// and where the instance stands in the scene.
struct StickerController {
    QString motion;     ///< the motion's bundle id; the file names it by its cast path, "cast/motions/ID"
    float offset = 0;   ///< seconds into the clip at the sticker's start
    QVector3D position; ///< local position in the scene
    float yaw = 0;      ///< turn about Y, degrees
};

struct StickerCharacterData {
    float normalizeHeight = 0;
    std::vector<StickerController> controllers;
};

/// Humanoid limb goals and hints, numbered as in the content format.
enum class IKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class IKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

struct TargetUnit {
    QString m_TargetObj; ///< name of a node of the sticker's scene
    bool enableIKGoal = false;
    IKGoal m_IKGoal = IKGoal::LeftFoot;
    bool enableIKHint = false;
    IKHint m_IKHint = IKHint::LeftKnee;
    bool enableIKHead = false;
};

struct IKUnit {
    int m_ControllerIndex = 0;
    IKAvatarType m_IKAvatarType = IKAvatarType::None;
    std::vector<TargetUnit> targets;
};

/// A prop of the scene: a simple shape in a colour, standing in the scene or held by a bone of
/// a slot's first character ("slot/bone", for instance "0/RightHand").
struct StickerProp {
    QString name;
    QString shape; ///< "ellipsoid", "heart", "star" or "disc"
    QColor color;
    QVector3D position;
    QVector3D scale{1, 1, 1};
    QVector3D rotation; ///< Euler degrees
    QString holder;     ///< empty: the scene's root
};

struct StickerCaption {
    QMap<QString, QString> text; ///< by language: "zh", "en", "ja"
    QColor color{0x33, 0x20, 0x2E};
    float size = 0.16f; ///< the smallest letter height over the picture's width; short words grow
    float y = 0.84f;    ///< middle of the capitals over the picture's height, raised for large ones
    QString For(const QString& language) const;
};

struct StickerCamera {
    QVector3D position{0, 1.2f, 3};
    QVector3D target{0, 1.2f, 0};
    float orthographicSize = 0.8f; ///< half the height seen, scene units
};

/// The template's scene: what its prefab holds besides the characters.
struct StickerScene {
    StickerCamera camera;
    std::vector<StickerProp> props;
    /// Empty nodes that IK units aim at, by name, with their positions.
    QMap<QString, QVector3D> targets;
    std::vector<IKUnit> m_Units; ///< the IKElement of the scene's root; empty when it has none
    StickerCaption caption;
};

struct StickerTemplate {
    QString name;
    StickerDuration duration = StickerDuration::ONE;
    float keyFrameTime = 0;
    StickerScene stickerPrefab;
    int compressLevel = 0;
    bool normalizeCharacter = true;
    std::vector<StickerCharacterData> characters;
    std::vector<StickerCharacterData> characters_meta;

    float seconds() const { return float(static_cast<int>(duration)); }
    /// Frames of the GIF: 20 a second, both ends included.
    int gifFrameCount() const { return static_cast<int>(duration) * 20 + 1; }
};

/// Reads a template file. Throws std::runtime_error naming what is wrong.
StickerTemplate parseStickerTemplate(const QByteArray& json, const QString& name);
