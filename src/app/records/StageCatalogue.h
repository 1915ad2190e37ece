#pragma once
// The shooting stage's catalogue: characters, motions, music, backgrounds and the watermark.
#include "app/records/Catalogue.h"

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
    BOOST_DESCRIBE_CLASS(MusicData, (SortableData), (song, artist, coverUrl, musicUrl, duration, promote), (), ())
};

class BackgroundData : public SortableData {
public:
    QString name;
    QString thumbnailUrl;
    QString url;
    BOOST_DESCRIBE_CLASS(BackgroundData, (SortableData), (name, thumbnailUrl, url), (), ())
};

class WatermarkData : public SortableData {
public:
    QString name;
    WatermarkAlignment alignment = WatermarkAlignment::Top;
    QString url;
    BOOST_DESCRIBE_CLASS(WatermarkData, (SortableData), (name, alignment, url), (), ())
};
