#pragma once
// The kinds of hair materials, the packaged hair mapping that lists them per haircut, and the
// face values that the appearance editor adjusts.
#include <QList>
#include <QString>

#include <boost/describe/enum.hpp>

/// The kind of one hair material slot; its name says whether it is alpha-clipped.
enum class MaterialType {
    ToonShader = 0,
    ToonShader_transparent_front = 1,
    ToonShader_transparent_front_alpha_clip = 2,
    ToonShader_transparent_both = 3,
    ToonShader_transparent_both_alpha_clip = 4,
    ToonShader_opaque_front = 5,
    ToonShader_opaque_front_alpha_clip = 6,
    ToonShader_opaque_both = 7,
    ToonShader_opaque_both_alpha_clip = 8,
};
BOOST_DESCRIBE_ENUM(MaterialType, ToonShader, ToonShader_transparent_front, ToonShader_transparent_front_alpha_clip,
                    ToonShader_transparent_both, ToonShader_transparent_both_alpha_clip, ToonShader_opaque_front,
                    ToonShader_opaque_front_alpha_clip, ToonShader_opaque_both, ToonShader_opaque_both_alpha_clip)

/// The shader of a kind; a value outside 1 to 8 gets the plain toon shader.
QString shaderNameOf(MaterialType type);
bool isAlphaClip(MaterialType type);

struct HairData {
    QString HairName;
    QList<MaterialType> MaterialMapping; ///< one a material slot of the haircut, in slot order
    HairData(QString hairName, QList<MaterialType> mapping)
        : HairName(std::move(hairName)), MaterialMapping(std::move(mapping))
    {}
};

/// The packaged asset "setting/HairMappingSO".
struct HairMappingSO {
    QList<HairData> HairList;

    /// Reads {"HairList": [{"HairName": …, "MaterialMapping": ["ToonShader_opaque_both", …]}]};
    /// throws std::runtime_error on anything else, an unknown kind included.
    static HairMappingSO fromJson(const QByteArray& json);
};

/// Each value's name is the name of a blend shape of the body mesh.
enum class FaceParam { faceShape = 0, jawShape = 1 };
BOOST_DESCRIBE_ENUM(FaceParam, faceShape, jawShape)
QString faceParamName(FaceParam p);
