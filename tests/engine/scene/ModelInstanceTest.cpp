// Instances of one model share its decoded pictures, and let go of them with the last instance.
#include "engine/scene/ModelInstance.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace engine;

namespace {
QByteArray png(QColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

/// One triangle with two sub-meshes whose materials name `texture` in turn: 0 or 1 a picture,
/// -1 none.
Model model(std::vector<int> textures, QByteArray picture = png(Qt::red))
{
    auto m = std::make_shared<ModelData>();
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.indices = {0, 1, 2};
    for (std::size_t i = 0; i < textures.size(); ++i) {
        mesh.subMeshes.push_back({0, 3, int(i)});
        MaterialData material;
        material.texture = textures[i];
        m->materials.push_back(material);
    }
    m->meshes.push_back(mesh);
    m->nodes.push_back({QStringLiteral("root"), -1, {}, {0}});
    m->textures.push_back({picture, QStringLiteral("skin")});
    m->textures.push_back({png(Qt::blue), QStringLiteral("eyes")});
    return m;
}

std::vector<TexturePtr> texturesOf(const Node& root)
{
    std::vector<TexturePtr> out;
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(true))
        for (const auto& material : r->materials())
            out.push_back(material->getTexture(prop::Texture));
    return out;
}
} // namespace

TEST(ModelInstance, InstancesShareThePicturesOfTheirModel)
{
    const Model m = model({0, 0, 1, -1});
    auto first = instantiate(m);
    auto second = instantiate(m);
    const auto a = texturesOf(*first), b = texturesOf(*second);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_TRUE(a[0]);
    EXPECT_EQ(a[0]->image().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(a[0], a[1]); // two materials of one picture
    EXPECT_NE(a[0], a[2]);
    EXPECT_EQ(a[2]->image().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_FALSE(a[3]);
    EXPECT_EQ(a, b);
    // Another model's pictures are its own, even with the same bytes.
    auto other = instantiate(model({0}));
    EXPECT_NE(texturesOf(*other)[0], a[0]);
}

TEST(ModelInstance, ThePicturesGoWithTheLastInstance)
{
    const Model m = model({0});
    auto first = instantiate(m);
    std::weak_ptr<Texture> picture = texturesOf(*first)[0];
    auto second = instantiate(m);
    first.reset();
    EXPECT_FALSE(picture.expired());
    second.reset();
    EXPECT_TRUE(picture.expired()); // the model itself keeps no decoded picture
    auto again = instantiate(m);
    ASSERT_TRUE(texturesOf(*again)[0]);
    EXPECT_EQ(texturesOf(*again)[0]->image().pixelColor(1, 1), QColor(Qt::red));
}

TEST(ModelInstance, APictureThatDoesNotDecodeLeavesTheMaterialBare)
{
    auto root = instantiate(model({0, 0}, QByteArray("not a picture")));
    const auto textures = texturesOf(*root);
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_FALSE(textures[0]);
    EXPECT_FALSE(textures[1]);
}
