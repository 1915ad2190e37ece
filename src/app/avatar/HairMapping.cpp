/*
 * Reads the hair mapping from JSON and turns material kinds into shader names and an alpha-clip
 * flag. The enumerator names carry meaning at run time: the JSON spells them, isAlphaClip searches
 * them and faceParamName returns them, so renaming one changes behaviour.
 */
#include "app/avatar/HairMapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <stdexcept>

QString shaderNameOf(MaterialType type)
{
    // A kind and its alpha-clip twin share a shader, as 3 and 4 both give the transparent_both
    // one; isAlphaClip tells them apart.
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
    // ToonShader_opaque_front_alpha_clip gives true, ToonShader_opaque_front false. A value
    // without an enumerator becomes the empty fallback and gives false.
    return QString::fromLatin1(boost::describe::enum_to_string(type, "")).contains(QLatin1String("alpha_clip"));
}

QString faceParamName(FaceParam p)
{
    return QString::fromLatin1(boost::describe::enum_to_string(p, ""));
}

HairMappingSO HairMappingSO::fromJson(const QByteArray& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Malformed JSON parses to a null document, which is no object and so ends here too. An empty
    // HairList passes and gives a mapping without haircuts.
    if (!doc.isObject() || !doc.object().value(QLatin1String("HairList")).isArray())
        throw std::runtime_error("the hair mapping is no list of haircuts");
    HairMappingSO mapping;
    for (const QJsonValue hair : doc.object().value(QLatin1String("HairList")).toArray()) {
        // A missing name, or one that is no string, reads as empty and is refused below.
        const QString name = hair[QLatin1String("HairName")].toString();
        if (name.isEmpty())
            throw std::runtime_error("a haircut of the hair mapping has no name");
        QList<MaterialType> kinds;
        for (const QJsonValue kind : hair[QLatin1String("MaterialMapping")].toArray()) {
            MaterialType type{};
            // The match is exact, and a kind that is no string is looked up as empty text and
            // fails. Skipping a bad entry instead would shift the later kinds to the wrong slots.
            if (!boost::describe::enum_from_string(kind.toString().toLatin1().constData(), type))
                throw std::runtime_error("unknown hair material kind " + kind.toString().toStdString());
            kinds.push_back(type);
        }
        mapping.HairList.push_back(HairData(name, std::move(kinds)));
    }
    return mapping;
}
