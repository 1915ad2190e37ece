#include "engine/scene/ModelInstance.h"

namespace engine {

MaterialPtr toonMaterialFor(const ModelData& model, const MaterialData& m)
{
    auto mat = std::make_shared<Material>();
    mat->set(prop::Color, m.baseColor);
    mat->set(prop::Surface, int(m.alphaMode));
    mat->set(prop::AlphaClipThreshold, m.alphaCutoff);
    mat->set(prop::Alpha, m.alphaMode == AlphaMode::Cutout ? 1.f : 0.f);
    mat->set(prop::TwoSided, m.twoSided ? 1 : 0);
    if (m.texture >= 0) {
        QImage image = QImage::fromData(model.textures[std::size_t(m.texture)].bytes);
        if (!image.isNull())
            mat->set(prop::Texture, std::make_shared<Texture>(std::move(image)));
    }
    return mat;
}

std::unique_ptr<Node> instantiate(const Model& model)
{
    std::vector<MaterialPtr> materials;
    for (const auto& m : model->materials)
        materials.push_back(toonMaterialFor(*model, m));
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
