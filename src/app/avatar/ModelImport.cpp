/*
 * Builds the node tree of an imported model and gives it toon materials. buildModel runs the
 * mapper over each imported material; Map collects properties in a VirtualMaterial, chooses a
 * preset and lays the properties over it. Pictures come from the texture mapper if there is one,
 * otherwise from the model itself. The mapper classes differ in the presets they name and in what
 * prepare adds.
 */
#include "app/avatar/ModelImport.h"

#include "app/avatar/AvatarAnimator.h"
#include "app/avatar/ToonMaterials.h"
#include "engine/scene/ModelInstance.h"

#include <QImage>

namespace {
bool hasTexture(const engine::MaterialData& m)
{
    // A path alone counts as a texture: a texture mapper can still serve it, while embeddedTexture
    // needs an index and answers null.
    return m.texture >= 0 || !m.texturePath.isEmpty();
}

engine::TexturePtr decoded(const QByteArray& bytes)
{
    QImage image = engine::decodePicture(bytes);
    return image.isNull() ? nullptr : std::make_shared<engine::Texture>(std::move(image));
}

engine::TexturePtr embeddedTexture(const engine::ModelData& model, const engine::MaterialData& m)
{
    return m.texture >= 0 ? decoded(model.textures[std::size_t(m.texture)].bytes) : nullptr;
}
} // namespace

void VrcTextureMapper::Init(QByteArray bytes, QString extension)
{
    // Must come before the first decode: the once flag is never reset, so later bytes would not
    // change the picture.
    textureBytes = std::move(bytes);
    textureExtension = std::move(extension);
}

void VrcTextureMapper::decode() const
{
    // Threads that arrive during the decoding wait for it, then read the finished m_Texture. Bytes
    // that are no picture leave it null and are not tried again.
    std::call_once(m_Decoded, [this] { m_Texture = decoded(textureBytes); });
}

engine::TexturePtr VrcTextureMapper::picture() const
{
    decode();
    return m_Texture;
}

engine::TexturePtr VrcTextureMapper::texture(const engine::ModelData&, const engine::MaterialData&) const
{
    return picture();
}

QString MaterialMapper::presetFor(const MaterialMappingContext& c) const
{
    // The settings outrank the material: with Cutout set, even a material marked Transparent gets
    // the cutout preset. Only None lets the material's own alpha mode decide.
    switch (c.alphaMaterialMode) {
    case AlphaMaterialMode::Cutout:
        return CutoutPreset();
    case AlphaMaterialMode::Transparent:
        return TransparentPreset();
    case AlphaMaterialMode::CutoutAndTransparent:
        return TransparentComposePreset();
    case AlphaMaterialMode::None:
        break;
    }
    switch (c.material.alphaMode) {
    case engine::AlphaMode::Cutout:
        return CutoutPreset();
    case engine::AlphaMode::Transparent:
        return TransparentPreset();
    case engine::AlphaMode::Opaque:
        break;
    }
    return OpaquePreset();
}

engine::MaterialPtr MaterialMapper::Map(const MaterialMappingContext& context) const
{
    VirtualMaterial virtualMaterial;
    // The texture goes in after prepare, so it replaces anything prepare stored under the same
    // key.
    prepare(virtualMaterial, context);
    CheckDiffuseMapTexture(virtualMaterial, context);
    // Built once the texture is known: the preset, then what the mapping found.
    engine::MaterialPtr built = toon::loadPreset(presetFor(context));
    // Later values win: the base colour goes over the preset, and the collected properties, such
    // as the Alpha from prepare, go over both.
    built->set(engine::prop::Color, context.material.baseColor);
    for (auto it = virtualMaterial.properties.cbegin(); it != virtualMaterial.properties.cend(); ++it)
        built->set(it.key(), it.value());
    return built;
}

void MaterialMapper::CheckDiffuseMapTexture(VirtualMaterial& material, const MaterialMappingContext& c) const
{
    engine::TexturePtr texture;
    // A material that names no texture does not get the mapper's picture either; null is stored
    // for it.
    if (hasTexture(c.material))
        texture =
            c.textureMapper ? c.textureMapper->texture(c.model, c.material) : embeddedTexture(c.model, c.material);
    ApplyDiffuseMapTexture(material, std::move(texture));
}

void MaterialMapper::ApplyDiffuseMapTexture(VirtualMaterial& material, engine::TexturePtr texture) const
{
    material.properties.insert(DiffuseTextureProperty(), engine::MaterialValue(std::move(texture)));
}

QString VrcUrpMaterialMapper::OpaquePreset() const
{
    return toon::DefaultToonMat;
}
QString VrcUrpMaterialMapper::CutoutPreset() const
{
    return toon::DefaultToonMat;
}
QString VrcUrpMaterialMapper::TransparentPreset() const
{
    return toon::DefaultToonMat;
}
QString VrcUrpMaterialMapper::TransparentComposePreset() const
{
    return toon::DefaultToonMat;
}

QString AvatarUrpMaterialMapper::OpaquePreset() const
{
    return toon::DefaultToonMat;
}
QString AvatarUrpMaterialMapper::CutoutPreset() const
{
    return toon::DefaultCutoutToonMat;
}
QString AvatarUrpMaterialMapper::TransparentPreset() const
{
    return toon::DefaultTransparentToonMat;
}
QString AvatarUrpMaterialMapper::TransparentComposePreset() const
{
    return toon::DefaultTransparentCutoutToonMat;
}

void AvatarUrpMaterialMapper::prepare(VirtualMaterial& material, const MaterialMappingContext& context) const
{
    // Follows the settings alone, not the material's alpha mode: 0 for None, 1 for the other three
    // modes.
    material.properties.insert(engine::prop::Alpha, context.alphaMaterialMode != AlphaMaterialMode::None ? 1.f : 0.f);
}

std::unique_ptr<engine::Node> buildModel(const engine::Model& model, const AssetLoaderOptions& options)
{
    auto root = engine::instantiate(model);
    if (options.enforceTPose)
        enforceTPose(*root);
    // With no mapper the materials that instantiate gave the renderers stay.
    if (options.materialMappers.empty())
        return root;
    // Only the first mapper is used; further entries have no effect.
    const MaterialMapper& mapper = *options.materialMappers.front();
    std::vector<engine::MaterialPtr> mapped;
    // Keeps the order of the model's materials, because the sub-meshes refer to them by index.
    for (const auto& m : model->materials)
        mapped.push_back(mapper.Map({*model, m, options.textureMapper.get(), options.alphaMaterialMode}));
    for (auto* r : root->getInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<engine::MaterialPtr> slotMaterials;
        // Sub-meshes with materials 1, 0, 1 get mapped[1], mapped[0], mapped[1]. Slots of the same
        // index share one object, across renderers too, so changing it in one shows in all. The
        // index is not checked and must lie within the model's materials.
        for (const auto& s : r->mesh()->subMeshes)
            slotMaterials.push_back(mapped[std::size_t(s.material)]);
        r->setMaterials(std::move(slotMaterials));
    }
    return root;
}
