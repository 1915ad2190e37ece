#pragma once
// The app's side of the run-time model import: the settings of each kind of avatar model, the
// texture mapper that feeds every texture slot one supplied picture, and the material mappers
// that make every imported material a toon material of the app.
#include "engine/import/ModelData.h"
#include "engine/scene/Material.h"
#include "engine/scene/Node.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

/// How the materials of a model treat alpha.
enum class AlphaMaterialMode { None, Cutout, Transparent, CutoutAndTransparent };

/// Answers the picture of a texture that a material asks for.
class TextureMapper {
public:
    virtual ~TextureMapper() = default;
    /// The picture for the texture of `material`, or null when there is none.
    virtual engine::TexturePtr texture(const engine::ModelData& model, const engine::MaterialData& material) const = 0;
    /// Decodes what `texture` serves, so that the import does it beside the loop; safe on any thread.
    virtual void decode() const {}
};

/// Serves the one supplied picture, whatever texture is asked for. It is decoded once and every
/// material shares it: a full-size picture takes longer than a frame to decode.
class VrcTextureMapper : public TextureMapper {
public:
    void Init(QByteArray textureBytes, QString textureExtension);
    engine::TexturePtr texture(const engine::ModelData&, const engine::MaterialData&) const override;
    void decode() const override;
    /// The decoded picture, or null when the bytes are no picture.
    engine::TexturePtr picture() const;

private:
    QByteArray textureBytes;
    QString textureExtension;
    mutable std::once_flag m_Decoded;
    mutable engine::TexturePtr m_Texture;
};

/// The properties of one material while it is being mapped, before the preset is applied.
struct VirtualMaterial {
    QHash<QString, engine::MaterialValue> properties;
};

/// What a material mapper works with: the imported material, the model, the settings' parts.
struct MaterialMappingContext {
    const engine::ModelData& model;
    const engine::MaterialData& material;
    const TextureMapper* textureMapper; ///< nullptr: the model's own embedded pictures
    AlphaMaterialMode alphaMaterialMode;
};

class MaterialMapper {
public:
    virtual ~MaterialMapper() = default;
    virtual QString OpaquePreset() const = 0;
    virtual QString CutoutPreset() const = 0;
    virtual QString TransparentPreset() const = 0;
    virtual QString TransparentComposePreset() const = 0;
    /// The name of the diffuse texture property.
    QString DiffuseTextureProperty() const { return QStringLiteral("Texture"); }

    /// The finished toon material of one imported material.
    engine::MaterialPtr Map(const MaterialMappingContext& context) const;

protected:
    virtual void prepare(VirtualMaterial&, const MaterialMappingContext&) const {}

private:
    void CheckDiffuseMapTexture(VirtualMaterial& material, const MaterialMappingContext& context) const;
    void ApplyDiffuseMapTexture(VirtualMaterial& material, engine::TexturePtr texture) const;
    QString presetFor(const MaterialMappingContext& context) const;
};

/// The scanned avatar's mapper: one opaque toon preset for every kind of material.
class VrcUrpMaterialMapper : public MaterialMapper {
public:
    QString OpaquePreset() const override;
    QString CutoutPreset() const override;
    QString TransparentPreset() const override;
    QString TransparentComposePreset() const override;
};

/// The selfie parts' mapper: a preset per kind, and the alpha flag from the settings.
class AvatarUrpMaterialMapper : public MaterialMapper {
public:
    QString OpaquePreset() const override;
    QString CutoutPreset() const override;
    QString TransparentPreset() const override;
    QString TransparentComposePreset() const override;

protected:
    void prepare(VirtualMaterial& material, const MaterialMappingContext& context) const override;
};

struct AssetLoaderOptions {
    /// Empty: the importer's own toon materials.
    std::vector<std::shared_ptr<const MaterialMapper>> materialMappers;
    std::shared_ptr<const TextureMapper> textureMapper; ///< nullptr: embedded pictures
    AlphaMaterialMode alphaMaterialMode = AlphaMaterialMode::None;
    bool enforceTPose = false;
};

/// Ends the wait of the import it was handed to.
struct CancellationTokenSource {
    bool cancelled = false;
    void Cancel() { cancelled = true; }
};

/// One import: its options, what it made, and the completion flag set when materials are done.
struct AssetLoaderContext {
    QByteArray bytes;
    QString fileName;
    AssetLoaderOptions options;
    std::shared_ptr<CancellationTokenSource> cancellation;
    std::unique_ptr<engine::Node> RootGameObject;
    bool CustomData = false; ///< the completion flag
    std::exception_ptr error;
};

/// The model's objects with the materials that `options` ask for.
std::unique_ptr<engine::Node> buildModel(const engine::Model& model, const AssetLoaderOptions& options);
