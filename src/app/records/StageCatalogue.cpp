#include "app/records/StageCatalogue.h"

#include "app/records/JsonCodec.h"
#include "app/ui/LocaleUtility.h"

QUIBIX_JSON_RECORD(CharacterData);
QUIBIX_JSON_RECORD(AnimationData);
QUIBIX_JSON_RECORD(MusicData);
QUIBIX_JSON_RECORD(BackgroundData);
QUIBIX_JSON_RECORD(WatermarkData);

namespace {
QString localized(LocalizedResType kind, const QString& id, const QString& fallback)
{
    const QString text = LocaleUtility::GetResourceText(id, kind);
    return text.isEmpty() ? fallback : text;
}
} // namespace

QString CharacterData::Identifier() const
{
    return enumName(Type()) + id;
}

QString CharacterData::GetLocalizedName() const
{
    return localized(LocalizedResType::character, id, name);
}

const AnimationData* CharacterData::DefaultAnimationIn(const std::vector<AnimationData>& animations) const
{
    if (defaultAnimation.isEmpty())
        return animations.empty() ? nullptr : &animations.front();
    for (const auto& a : animations)
        if (a.id == defaultAnimation)
            return &a;
    return nullptr;
}

bool CharacterData::IsAnimationAllow(const QString& animationId) const
{
    if (limitAnimations && !limitAnimations->isEmpty())
        return !limitAnimations->contains(animationId);
    if (allowAnimations && !allowAnimations->isEmpty())
        return allowAnimations->contains(animationId);
    return true;
}

QString AnimationData::GetLocalizedName() const
{
    return localized(LocalizedResType::animation, id, name);
}

QString MusicData::DurationString() const
{
    return QStringLiteral("%1:%2")
        .arg(duration / 60, 2, 10, QLatin1Char('0'))
        .arg(duration % 60, 2, 10, QLatin1Char('0'));
}
