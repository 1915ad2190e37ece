/*
 * Decodes pictures, tracks whether a texture's pixels are in memory or only on the GPU, and reads
 * typed values out of a material's property table. A getter answers its fallback, or null for a
 * texture, when the name is missing or holds an unsuitable type.
 */
#include "engine/scene/Material.h"

namespace engine {

QImage decodePicture(const QByteArray& bytes)
{
    QImage picture = QImage::fromData(bytes);
    picture.convertTo(QImage::Format_RGBA8888);
    return picture;
}

Texture::Texture(QImage image)
{
    setImage(std::move(image));
}

void Texture::setImage(QImage image)
{
    m_image = std::move(image);
    // Copies of a QImage share its cache key, so textures made from one picture get equal keys.
    m_key = m_image.isNull() ? 0 : m_image.cacheKey();
    m_onGpu.reset();
}

void Texture::dropPixels(std::shared_ptr<const void> onGpu)
{
    m_image = QImage();
    // m_key stays as it was, so the picture can still be recognised without its pixels.
    m_onGpu = std::move(onGpu);
}

Material::Material(QString shader) : m_shader(std::move(shader)) {}

float Material::getFloat(const QString& name, float fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (auto* f = std::get_if<float>(&*it))
        return *f;
    if (auto* i = std::get_if<int>(&*it))
        return float(*i);
    return fallback;
}

int Material::getInt(const QString& name, int fallback) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    if (auto* i = std::get_if<int>(&*it))
        return *i;
    // Drops the fraction: 2.7 reads as 2.
    if (auto* f = std::get_if<float>(&*it))
        return int(*f);
    return fallback;
}

QVector4D Material::getColor(const QString& name, QVector4D fallback) const
{
    auto it = m_values.find(name);
    auto* c = it == m_values.end() ? nullptr : std::get_if<QVector4D>(&*it);
    return c ? *c : fallback;
}

TexturePtr Material::getTexture(const QString& name) const
{
    auto it = m_values.find(name);
    auto* t = it == m_values.end() ? nullptr : std::get_if<TexturePtr>(&*it);
    return t ? *t : nullptr;
}

} // namespace engine
