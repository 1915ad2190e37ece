// Skinning and blend shapes against reference meshes that other programs exported posed.
#include "engine/animation/ClipPose.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "support/ObjMesh.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Joins the posed vertices of the renderers found under `root` into one cloud. Which mesh a point
// came from is lost, so callers can compare positions but not vertex indices.
std::vector<QVector3D> posedPositions(const Node& root)
{
    std::vector<QVector3D> out;
    for (auto* r : root.getInChildren<SkinnedMeshRenderer>(false)) {
        auto p = r->posed().positions;
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Poses an instance by the model's first clip at `seconds` and compares it with the reference as
// two point clouds, so vertex order and count may differ. `scale` brings the reference into the
// units of the imported model.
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
    // Measured both ways: the first catches reference points that our pose lacks, the second
    // points of ours that stray from the reference.
    EXPECT_LT(testdata::farthestNearest(ref, ours, cell), 0.002f);
    EXPECT_LT(testdata::farthestNearest(ours, ref, cell), 0.002f);
}
} // namespace

TEST(ReferenceMesh, SkinnedCharacterMatchesItsPosedExport)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    // The clip is sampled at 4/24 s, about 0.167 s; a reference coordinate of 100 becomes 1.
    expectMatches(dir + "/humanoids/maya_kenney_character_7700_binary.fbx",
                  dir + "/humanoids/maya_kenney_character_4.obj", 4.f / 24.f, 0.01f);
}

TEST(ReferenceMesh, AnimatedBlendShapesMatchTheirPosedExport)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    expectMatches(dir + "/blend-shapes/blender440_shape_weight_anim_7400_binary.fbx",
                  dir + "/blend-shapes/blender440_shape_weight_anim_15.obj", 15.f / 24.f, 1.f);
}

// The file's shapes carry no normals: they must still arrive, and at full weight every vertex
// normal must lie along the bent faces around it, as lighting needs.
TEST(ReferenceMesh, ShapesWithoutNormalsTurnTheNormals)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    Model m = importModelFile(dir + "/blend-shapes/maya_blend_shape_cube_7700_binary.fbx");
    auto root = instantiate(m);
    const auto renderers = root->getInChildren<SkinnedMeshRenderer>(false);
    ASSERT_EQ(renderers.size(), 1u);
    SkinnedMeshRenderer& r = *renderers.front();
    const MeshData& mesh = *r.mesh();
    ASSERT_GE(mesh.blendShapes.size(), 2u);
    for (const auto& shape : mesh.blendShapes) {
        SCOPED_TRACE(shape.name.toStdString());
        // Also sets the other shapes back to 0, or the one tested in the previous round would
        // still bend the mesh.
        for (const auto& other : mesh.blendShapes)
            r.setBlendShapeWeight(other.name, other.name == shape.name ? 1.f : 0.f);
        const PosedMesh posed = r.posed();
        std::vector<QVector3D> around(posed.positions.size());
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const auto a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            // Left unnormalized: its length is twice the triangle's area, so larger faces count
            // for more in the sum at each corner.
            const QVector3D n = QVector3D::crossProduct(posed.positions[b] - posed.positions[a],
                                                        posed.positions[c] - posed.positions[a]);
            for (auto v : {a, b, c})
                around[v] += n;
        }
        // A shape whose deltas were all zero would leave the mesh at rest, and the normals check
        // below would prove nothing about it.
        float moved = 0;
        for (const auto& d : shape.positionDeltas)
            moved = std::max(moved, d.length());
        EXPECT_GT(moved, 0.f);
        // A dot product of 0.99 allows about 8 degrees between the two directions. A vertex that
        // no triangle uses has a zero sum and fails.
        for (std::size_t v = 0; v < around.size(); ++v)
            EXPECT_GT(QVector3D::dotProduct(posed.normals[v].normalized(), around[v].normalized()), 0.99f) << v;
    }
}
