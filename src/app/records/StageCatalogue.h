#pragma once
// The shooting stage's catalogue: characters, motions, music, backgrounds and the watermark.
#include "app/records/Catalogue.h"

#include <QCoroTask>
#include <QImage>

#include <memory>

namespace engine {
struct ModelData;
class HumanoidMotion;
namespace media {
struct AudioClip;
}
} // namespace engine

class CharacterData : public SortableData, public IModelData {
public:
    std::optional<QStringList> tags;
    QString bundleId;
    QString name;
    QString thumbnailUrl;
    QString modelUrl;
    QString defaultAnimation;
    std::optional<QStringList> limitAnimations;
    std::optional<QStringList> allowAnimations;
    QString waterMark;
    bool promote = false;
    qint64 startTime = 0;
    qint64 endTime = 0;
    bool archive = false;

    ModelType Type() const override { return ModelType::Character; }
    QString Identifier() const override;
    /// The localised name; the analytics value of the model.
    QString FirebaseEventValue() const override { return GetLocalizedName(); }
    QString GetLocalizedName() const;
    /// The first motion of `animations` (sorted), or the one named by `defaultAnimation`.
    const AnimationData* DefaultAnimationIn(const std::vector<AnimationData>& animations) const;
    bool IsAnimationAllow(const QString& animationId) const override;
    /// Among the user's saved characters; setting it adds or removes the mark.
    bool IsSaved() const;
    void SetIsSaved(bool value) const;
    /// True unless the asset "character/" + `bundleId` still has bytes to download.
    QCoro::Task<bool> IsModelDownloaded() const;
    /// The character's model as the file cache keeps it; nothing when it cannot load. A stage
    /// places an instance of it (engine::instantiate), never the shared model itself.
    QCoro::Task<std::shared_ptr<const engine::ModelData>> LoadModel() const;

    BOOST_DESCRIBE_CLASS(CharacterData, (SortableData),
                         (tags, bundleId, name, thumbnailUrl, modelUrl, defaultAnimation, limitAnimations,
                          allowAnimations, waterMark, promote, startTime, endTime, archive),
                         (), ())
};

class AnimationData : public SortableData {
public:
    QString bundleId;
    QString name;
    std::optional<QStringList> tags;
    QString thumbnailUrl;
    bool promote = false;
    QString GetLocalizedName() const;
    bool IsSaved() const;
    void SetIsSaved(bool value) const;
    /// True unless the asset "animation/" + `bundleId` still has bytes to download.
    QCoro::Task<bool> IsAnimationDownloaded() const;
    /// The motion, cached by the file cache; nothing when it cannot load.
    QCoro::Task<std::shared_ptr<const engine::HumanoidMotion>> LoadAnimation() const;
    BOOST_DESCRIBE_CLASS(AnimationData, (SortableData), (bundleId, name, tags, thumbnailUrl, promote), (), ())
};

class MusicData : public SortableData {
public:
    QString song;
    QString artist;
    QString coverUrl;
    QString musicUrl;
    int duration = 0;
    bool promote = false;
    /// "mm:ss", each at least two digits.
    QString DurationString() const;
    /// The track's file is there and carries `updatedTime`.
    bool IsDownloaded() const;
    /// The track, downloaded first when missing or stale; nothing when that fails.
    QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> LoadAudioClip() const;
    BOOST_DESCRIBE_CLASS(MusicData, (SortableData), (song, artist, coverUrl, musicUrl, duration, promote), (), ())
};

class BackgroundData : public SortableData {
public:
    QString name;
    QString thumbnailUrl;
    QString url;
    /// The picture's file is there and carries `updatedTime`.
    bool IsDownloaded() const;
    /// The picture, downloaded first when missing or stale; a null picture when that fails.
    QCoro::Task<QImage> GetBackgroundTexture() const;
    BOOST_DESCRIBE_CLASS(BackgroundData, (SortableData), (name, thumbnailUrl, url), (), ())
};

class WatermarkData : public SortableData {
public:
    QString name;
    WatermarkAlignment alignment = WatermarkAlignment::Top;
    QString url;
    BOOST_DESCRIBE_CLASS(WatermarkData, (SortableData), (name, alignment, url), (), ())
};
