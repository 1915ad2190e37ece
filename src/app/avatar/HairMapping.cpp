#include "app/avatar/HairMapping.h"

#include <boost/describe/enum_to_string.hpp>

QString shaderNameOf(MaterialType type)
{
    switch (type) {
    case MaterialType::ToonShader_transparent_front:
    case MaterialType::ToonShader_transparent_front_alpha_clip:
        return QStringLiteral("Shader Graphs/ToonShader_hair_transparent_front");
    case MaterialType::ToonShader_transparent_both:
    case MaterialType::ToonShader_transparent_both_alpha_clip:
        return QStringLiteral("Shader Graphs/ToonShader_hair_transparent_both");
    case MaterialType::ToonShader_opaque_front:
    case MaterialType::ToonShader_opaque_front_alpha_clip:
        return QStringLiteral("Shader Graphs/ToonShader_hair_opaque_front");
    case MaterialType::ToonShader_opaque_both:
    case MaterialType::ToonShader_opaque_both_alpha_clip:
        return QStringLiteral("Shader Graphs/ToonShader_hair_opaque_both");
    default:
        return QStringLiteral("Shader Graphs/ToonShader 1");
    }
}

bool isAlphaClip(MaterialType type)
{
    return QString::fromLatin1(boost::describe::enum_to_string(type, "")).contains(QLatin1String("alpha_clip"));
}

QString faceParamName(FaceParam p)
{
    return QString::fromLatin1(boost::describe::enum_to_string(p, ""));
}
