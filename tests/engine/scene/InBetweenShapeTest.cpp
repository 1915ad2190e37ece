// A shape with in-between targets, as an FBX file holds one, read, handed from the import helper
// to the app and blended: piecewise from target to target by their full weights.
#include "engine/import/ModelCodec.h"
#include "engine/import/Validate.h"
#include "engine/import/helper/FbxShapes.h"
#include "engine/scene/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using helper::FbxRecord;

namespace {
QByteArray named(const char* name, const char* kind)
{
    return QByteArray(name) + QByteArray("\x00\x01", 2) + kind;
}

FbxRecord link(std::int64_t child, std::int64_t parent)
{
    return {"C", {QByteArray("OO"), child, parent}, {}};
}

// One target that moves control point 0 up by `up`.
FbxRecord target(std::int64_t id, const char* name, double up)
{
    return {"Geometry",
            {id, named(name, "Geometry"), QByteArray("Shape")},
            {{"Indexes", {std::vector<std::int64_t>{0}}, {}}, {"Vertices", {std::vector<double>{0, up, 0}}, {}}}};
}

// A triangle whose "bulge" channel lifts its first corner 2 at half weight and 1 at full weight:
// the in-between goes past the full target, as a cheek puffs out before it settles.
FbxRecord bulgingTriangle(std::vector<double> fullWeights)
{
    const std::vector<double> corners{0, 0, 0, 1, 0, 0, 0, 0, 1};
    FbxRecord objects{
        "Objects",
        {},
        {{"Geometry", {std::int64_t(1), named("Tri", "Geometry"), QByteArray("Mesh")}, {{"Vertices", {corners}, {}}}},
         {"Model", {std::int64_t(2), named("Tri", "Model"), QByteArray("Mesh")}, {}},
         {"Deformer", {std::int64_t(3), named("Shapes", "Deformer"), QByteArray("BlendShape")}, {}},
         {"Deformer",
          {std::int64_t(4), named("bulge", "SubDeformer"), QByteArray("BlendShapeChannel")},
          {{"FullWeights", {std::move(fullWeights)}, {}}}},
         target(6, "bulge_full", 1),
         target(5, "bulge_half", 2)}};
    // The full target is linked first: the weights, not the order of the links, say which is which.
    FbxRecord links{"Connections", {}, {link(1, 2), link(3, 1), link(4, 3), link(6, 4), link(5, 4)}};
    return {"", {}, {std::move(objects), std::move(links)}};
}

ModelData triangleModel()
{
    ModelData m;
    m.nodes = {{"root", -1, {}, {}}, {"Tri", 0, {}, {0}}};
    MeshData& mesh = m.meshes.emplace_back();
    mesh.name = "Tri";
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh.normals.assign(3, {0, 1, 0});
    mesh.indices = {0, 2, 1};
    mesh.subMeshes = {{0, 3, 0}};
    m.materials.emplace_back();
    return m;
}

// The mesh as the app receives it from the helper.
std::shared_ptr<const MeshData> imported(const FbxRecord& file)
{
    ModelData m = triangleModel();
    helper::applyFbxShapes(m, helper::readFbxShapes(file));
    ModelData received = decodeModel(encodeModel(m));
    validateModel(received);
    return std::make_shared<const MeshData>(received.meshes.front());
}

float liftAt(const std::shared_ptr<const MeshData>& mesh, float weight)
{
    SkinnedMeshRenderer r(mesh, {});
    r.setBlendShapeWeight(0, weight);
    const PosedMesh posed = r.morphed();
    EXPECT_EQ(posed.positions[1], QVector3D(1, 0, 0)) << "a corner that no target moves";
    return posed.positions[0].y();
}
} // namespace

// Whatever the full weights, the lift runs straight from target to target between them, and the
// last target holds from its own weight up to 100 %; past the highest weight, a shape whose last
// target lies at 100 % runs on straight.
TEST(InBetweenShape, BlendsFromTargetToTargetByTheirFullWeights)
{
    const struct {
        std::vector<double> fullWeights;            ///< of the target that lifts 1, then of the one that lifts 2
        std::vector<std::pair<float, float>> lifts; ///< at a weight
    } channels[] = {
        {{100, 50}, {{0, 0}, {0.25f, 1}, {0.5f, 2}, {0.75f, 1.5f}, {1, 1}, {1.5f, 0}, {-0.25f, -1}}},
        {{50, 25}, {{0.125f, 1}, {0.25f, 2}, {0.375f, 1.5f}, {0.5f, 1}, {0.75f, 1}, {1, 1}, {1.5f, 1}}},
        {{60, 120}, {{0.3f, 0.5f}, {0.6f, 1}, {0.9f, 1.5f}, {1, 1 + 2 / 3.f}, {1.2f, 2}}},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(::testing::PrintToString(c.fullWeights));
        const auto mesh = imported(bulgingTriangle(c.fullWeights));
        ASSERT_EQ(mesh->blendShapes.size(), 1u);
        for (const auto& [weight, lift] : c.lifts)
            EXPECT_NEAR(liftAt(mesh, weight), lift, 1e-5f) << "at weight " << weight;
    }
}

TEST(InBetweenShape, TargetsWithoutWeightsLieEvenlyAndAShapeOfOneTargetStaysLinear)
{
    const auto even = imported(bulgingTriangle({}));
    // Links give the full target first, so without weights it is the in-between, at 0.5.
    ASSERT_EQ(even->blendShapes.front().inBetweens.size(), 1u);
    EXPECT_EQ(even->blendShapes.front().name, "bulge_half");

    FbxRecord single = bulgingTriangle({100});
    auto& links = single.children[1].children;
    links.pop_back(); // the in-between is no longer a target of the channel
    const auto plain = imported(single);
    EXPECT_TRUE(plain->blendShapes.front().inBetweens.empty());
    EXPECT_NEAR(liftAt(plain, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(liftAt(plain, 1), 1, 1e-5f);
}

TEST(InBetweenShape, TargetsOutOfOrderAreRefused)
{
    ModelData m = triangleModel();
    helper::applyFbxShapes(m, helper::readFbxShapes(bulgingTriangle({100, 50})));
    m.meshes.front().blendShapes.front().inBetweens.front().weight = 1.2f;
    ModelData received = decodeModel(encodeModel(m));
    EXPECT_THROW(validateModel(received), ImportError);
}
