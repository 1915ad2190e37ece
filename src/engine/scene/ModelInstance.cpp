#include "engine/scene/ModelInstance.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
/// The decoded picture of a model's texture, shared by every instance of that model while one
/// of them lives. Decoded per instance, a sticker of four default characters held its pictures,
/// and their GPU copies, four times over: some 56 MB a character.
TexturePtr decodedTexture(const Model& model, int index)
{
    struct Entry {
        std::weak_ptr<const ModelData> model; // tells a model from a later one at the same address
        std::weak_ptr<Texture> texture;
    };
    static std::mutex lock;
    static std::map<std::pair<const ModelData*, int>, Entry> decoded;
    const std::lock_guard guard(lock);
    std::erase_if(decoded, [](const auto& e) { return e.second.texture.expired(); });
    Entry& entry = decoded[{model.get(), index}];
    if (TexturePtr held = entry.texture.lock(); held && entry.model.lock() == model)
        return held;
    QImage image = QImage::fromData(model->textures[std::size_t(index)].bytes);
    if (image.isNull()) {
        decoded.erase({model.get(), index});
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(image));
    entry = {model, texture};
    return texture;
}
} // namespace

MaterialPtr toonMaterialFor(const MaterialData& m, TexturePtr texture)
{
    auto mat = std::make_shared<Material>();
    mat->set(prop::Color, m.baseColor);
    mat->set(prop::Surface, int(m.alphaMode));
    mat->set(prop::AlphaClipThreshold, m.alphaCutoff);
    mat->set(prop::Alpha, m.alphaMode == AlphaMode::Cutout ? 1.f : 0.f);
    mat->set(prop::TwoSided, m.twoSided ? 1 : 0);
    if (texture)
        mat->set(prop::Texture, std::move(texture));
    return mat;
}

std::unique_ptr<Node> instantiate(const Model& model)
{
    std::vector<MaterialPtr> materials;
    for (const auto& m : model->materials)
        materials.push_back(toonMaterialFor(m, m.texture >= 0 ? decodedTexture(model, m.texture) : nullptr));
    std::vector<Node*> made;
    std::unique_ptr<Node> root;
    for (const auto& n : model->nodes) {
        auto node = std::make_unique<Node>(n.name);
        node->setLocal(n.local);
        Node* raw = node.get();
        if (n.parent < 0)
            root = std::move(node);
        else
            made[std::size_t(n.parent)]->addChild(std::move(node));
        made.push_back(raw);
        for (int meshIndex : n.meshes) {
            // The renderer shares the mesh, and through it keeps the whole model alive.
            MeshPtr mesh(model, &model->meshes[std::size_t(meshIndex)]);
            std::vector<MaterialPtr> slotMaterials;
            for (const auto& s : mesh->subMeshes)
                slotMaterials.push_back(materials[std::size_t(s.material)]);
            raw->add<SkinnedMeshRenderer>(mesh, std::move(slotMaterials));
        }
    }
    for (auto* r : root->getInChildren<SkinnedMeshRenderer>(true))
        r->bindBones(*root);
    return root;
}

} // namespace engine
