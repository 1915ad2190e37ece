/*
 * Makes toon materials from fixed values: a table gives each shader its surface and sides, and the
 * presets vary the default shader. Both public functions build through make, which returns a new
 * object on each call, so changing one result leaves the others alone.
 */
#include "app/avatar/ToonMaterials.h"

#include <stdexcept>

namespace toon {
namespace {
using Surface = engine::Material::Surface;

struct ShaderBase {
    // Compared exactly, so it has to match the names that shaderNameOf returns.
    const char* name;
    Surface surface;
    bool twoSided;
};

// The hair shaders differ in how they blend and whether back faces show.
constexpr ShaderBase Shaders[] = {
    {"Shader Graphs/ToonShader 1", Surface::Opaque, false},
    {"Shader Graphs/ToonShader_hair_transparent_front", Surface::Transparent, false},
    {"Shader Graphs/ToonShader_hair_transparent_both", Surface::Transparent, true},
    {"Shader Graphs/ToonShader_hair_opaque_front", Surface::Opaque, false},
    {"Shader Graphs/ToonShader_hair_opaque_both", Surface::Opaque, true},
};

engine::MaterialPtr make(const QString& shader, Surface surface, bool twoSided, bool alphaClip)
{
    auto m = std::make_shared<engine::Material>(shader);
    m->set(engine::prop::Surface, int(surface));
    m->set(engine::prop::TwoSided, twoSided ? 1 : 0);
    m->set(engine::prop::Alpha, alphaClip ? 1.f : 0.f);
    // Set even when clipping is off, so a caller that later sets Alpha to 1 already has a
    // threshold.
    m->set(engine::prop::AlphaClipThreshold, 0.5f);
    return m;
}
} // namespace

std::optional<engine::MaterialPtr> materialWithShader(const QString& shaderName)
{
    for (const ShaderBase& s : Shaders)
        if (shaderName == QLatin1String(s.name))
            return make(shaderName, s.surface, s.twoSided, false);
    return std::nullopt;
}

engine::MaterialPtr loadPreset(const QString& presetName)
{
    if (presetName == DefaultToonMat)
        return make(DefaultShader, Surface::Opaque, false, false);
    if (presetName == DefaultCutoutToonMat)
        return make(DefaultShader, Surface::Cutout, false, true);
    if (presetName == DefaultTransparentToonMat)
        return make(DefaultShader, Surface::Transparent, false, false);
    // Stays on the transparent surface and differs from the preset above only in Alpha, 1 instead
    // of 0.
    if (presetName == DefaultTransparentCutoutToonMat)
        return make(DefaultShader, Surface::Transparent, false, true);
    throw std::invalid_argument("no material preset " + presetName.toStdString());
}

} // namespace toon
