// Skinning and blend shapes against reference meshes that other programs exported posed.
#include "engine/animation/ClipPose.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "support/ObjMesh.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::vector<QVector3D> posedPositions(const Node& root)
{
    std::vector<QVector3D> out;
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(false)) {
        auto p = r->posed().positions;
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

void expectMatches(const QString& model, const QString& reference, float seconds, float scale)
{
    Model m = importModelFile(model);
    ASSERT_FALSE(m->clips.empty());
    auto root = instantiate(m);
    applyClip(m->clips.front(), seconds, *root);
    auto ours = posedPositions(*root);
    auto ref = testdata::objPositions(reference);
    ASSERT_FALSE(ref.empty());
    for (auto& p : ref)
        p *= scale;
    const float cell = 0.05f;
    EXPECT_LT(testdata::farthestNearest(ref, ours, cell), 0.002f);
    EXPECT_LT(testdata::farthestNearest(ours, ref, cell), 0.002f);
}
} // namespace

TEST(ReferenceMesh, SkinnedCharacterMatchesItsPosedExport)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    expectMatches(dir + "/humanoids/maya_kenney_character_7700_binary.fbx",
                  dir + "/humanoids/maya_kenney_character_4.obj", 4.f / 24.f, 0.01f);
}
