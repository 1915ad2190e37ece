#pragma once
// A toon material: a shader name and named properties, as the app's material code sets them
// ("Texture", "Toon_Brightness", "_AlphaClipThreshold", ...). Renderers hold materials through
// shared pointers; an edit meant for one renderer goes to a copy (copyMaterial).
#include <QHash>
#include <QImage>
#include <QString>
#include <QVector4D>

#include <memory>
#include <variant>

namespace engine {

/// A picture for the GPU, which gets it once for all the textures that share its pixels. A
/// picture that is only drawn lets go of its pixels once they are there (engine::uploadAhead).
class Texture {
public:
    explicit Texture(QImage image);
    /// The pixels: null for no picture, or for one drawn only that is on the GPU.
    const QImage& image() const { return m_image; }
    void setImage(QImage image);
    /// Tells the picture from others: the same for textures that share its pixels (a copy of a
    /// texture is one), kept when the pixels go, and 0 for no picture.
    qint64 key() const { return m_key; }
    /// Lets go of the pixels, which the GPU holds for as long as `onGpu` lives; copies share it.
    void dropPixels(std::shared_ptr<const void> onGpu);

private:
    QImage m_image;
    qint64 m_key;
    std::shared_ptr<const void> m_onGpu;
};
using TexturePtr = std::shared_ptr<Texture>;

/// `bytes` decoded in the layout that pictures go to the GPU in, 8-bit RGBA, or a null picture for
/// bytes that are none. For decoding beside the loop: the upload then sends the pixels as they
/// stand, and the edits made before it (masking the body) start from that layout.
QImage decodePicture(const QByteArray& bytes);

using MaterialValue = std::variant<float, int, QVector4D, TexturePtr>;

namespace prop {
// Names that the renderer reads; materials may carry others for the app's own use.
inline const QString Texture = QStringLiteral("Texture");
inline const QString Color = QStringLiteral("_Color");
inline const QString Brightness = QStringLiteral("Toon_Brightness");
inline const QString Contrast = QStringLiteral("Toon_Contrast");
inline const QString Posterize = QStringLiteral("Toon_Posterize");           ///< int, 0 or 1
inline const QString PosterizeCount = QStringLiteral("Toon_PosterizeCount"); ///< float, colour levels
inline const QString Alpha = QStringLiteral("_Alpha");                       ///< float, 1 turns alpha clipping on
inline const QString AlphaClipThreshold = QStringLiteral("_AlphaClipThreshold");
inline const QString Surface = QStringLiteral("_Surface");      ///< int: 0 opaque, 1 cutout, 2 transparent
inline const QString TwoSided = QStringLiteral("_TwoSided");    ///< int, 0 or 1
inline const QString Outline = QStringLiteral("_OutlineWidth"); ///< float, metres; 0 draws none
inline const QString FaceLight = QStringLiteral("_FaceLight");  ///< int: bends normals towards the light
} // namespace prop

class Material {
public:
    enum class Surface { Opaque = 0, Cutout = 1, Transparent = 2 };

    explicit Material(QString shader = QStringLiteral("Toon"));

    const QString& shader() const { return m_shader; }
    void setShader(QString shader) { m_shader = std::move(shader); }

    bool has(const QString& name) const { return m_values.contains(name); }
    void set(const QString& name, const MaterialValue& v) { m_values.insert(name, v); }
    float getFloat(const QString& name, float fallback = 0) const;
    int getInt(const QString& name, int fallback = 0) const;
    QVector4D getColor(const QString& name, QVector4D fallback = {1, 1, 1, 1}) const;
    TexturePtr getTexture(const QString& name) const;

    Surface surface() const { return Surface(getInt(prop::Surface)); }

private:
    QString m_shader;
    QHash<QString, MaterialValue> m_values;
};
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr copyMaterial(const MaterialPtr& m)
{
    return std::make_shared<Material>(*m);
}

} // namespace engine
