// The generated sample cast: every file imports through the app's importer, stands on the rig
// that its kind of avatar comes on, at the size that the fixed cameras frame, and moves.
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace engine;

namespace {

QString castFile(const QString& relative)
{
    return QDir(QStringLiteral(QUIBIX_CAST_DIR)).filePath(relative);
}

Model load(const QString& relative)
{
    // These tests are about the content, not the importer's speed: a busy machine gets time.
    ImportOptions generous;
    generous.timeoutMs = 60000;
    generous.cpuSeconds = 60;
    return importModelFile(castFile(relative), generous);
}

float headTopHeight(const Node& root)
{
    const Node* top = root.findDeep(QStringLiteral("HeadTop_End"));
    return top ? top->worldPosition().y() : -1;
}

struct Member {
    const char* file;
    const char* headPath; ///< the path that the app looks the head-top bone up by
    bool fromFirstChild;
    float minHeight, maxHeight; ///< metres
};

// Catalogue characters have toy proportions; people's own avatars stand at life size.
const Member Members[] = {
    {"characters/kestra_bill.glb", "Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", true, 0.8f, 1.3f},
    {"characters/mia_maple.glb", "Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", true, 0.8f, 1.3f},
    {"characters/nia_sunny.glb", "Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", true, 0.8f, 1.3f},
    {"characters/yuna_bloom.glb", "Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", true, 0.8f, 1.3f},
    {"characters/mochi.glb", "Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", true, 0.8f, 1.3f},
    {"licensed/pip_comet/model.fbx", "NULL/HipCenter/Spine/Chest/ShoulderCenter/Neck/Head/HeadTop_End", false, 0.8f,
     1.3f},
    {"licensed/juno_star/model.fbx", "NULL/HipCenter/Spine/Chest/ShoulderCenter/Neck/Head/HeadTop_End", false, 0.8f,
     1.3f},
    {"scanned/scan_aiko/model.fbx", "NULL/HipCenter/Spine/Chest/ShoulderCenter/Neck/Head/HeadTop_End", false, 1.55f,
     1.75f},
    {"scanned/scan_ben/model.fbx", "NULL/HipCenter/Spine/Chest/ShoulderCenter/Neck/Head/HeadTop_End", false, 1.55f,
     1.75f},
    {"selfie/female/avatar/model.fbx", "RootNode/Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", false, 1.55f, 1.75f},
    {"selfie/male/avatar/model.fbx", "RootNode/Hips/Spine/Spine1/Spine2/Neck/Head/HeadTop_End", false, 1.55f, 1.75f},
};

TEST(Cast, MembersStandOnTheirRigsAtTheirSize)
{
    for (const Member& m : Members) {
        SCOPED_TRACE(m.file);
        Model model = load(QString::fromLatin1(m.file));
        auto root = instantiate(model);
        const Node* from = m.fromFirstChild ? root->children().front().get() : root.get();
        const Node* top = from->find(QString::fromLatin1(m.headPath));
        ASSERT_NE(top, nullptr);
        EXPECT_GT(top->worldPosition().y(), m.minHeight);
        EXPECT_LT(top->worldPosition().y(), m.maxHeight);
        EXPECT_NO_THROW(mapHumanoid(*root));
        // Textured, so that the painted faces and clothes show.
        bool textured = false;
        for (auto* r : root->getInChildren<SkinnedMeshRenderer>(true))
            textured = textured || !r->mesh()->uvs.empty();
        EXPECT_TRUE(textured);
    }
}

TEST(Cast, SelfieShapesChangeTheFaceOnly)
{
    Model model = load(QStringLiteral("selfie/female/avatar/model.fbx"));
    auto root = instantiate(model);
    auto renderers = root->getInChildren<SkinnedMeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    SkinnedMeshRenderer& body = *renderers.front();
    const float chin = root->findDeep(QStringLiteral("Head"))->worldPosition().y() - 0.1f;
    for (const char* shape : {"faceShape", "jawShape"}) {
        SCOPED_TRACE(shape);
        ASSERT_GE(body.blendShapeIndex(QString::fromLatin1(shape)), 0);
        body.setBlendShapeWeight(QString::fromLatin1(shape), 0);
        const PosedMesh before = body.posed();
        body.setBlendShapeWeight(QString::fromLatin1(shape), 1);
        const PosedMesh after = body.posed();
        body.setBlendShapeWeight(QString::fromLatin1(shape), 0);
        float faceMove = 0, bodyMove = 0;
        for (std::size_t v = 0; v < before.positions.size(); ++v) {
            const float d = (after.positions[v] - before.positions[v]).length();
            float& most = before.positions[v].y() > chin - 0.15f ? faceMove : bodyMove;
            most = std::max(most, d);
        }
        EXPECT_GT(faceMove, 0.008f); // visible at the size of a thumbnail
        EXPECT_LT(bodyMove, 1e-4f);
    }
}

TEST(Cast, OutfitMasksFitTheSelfieBodyTexture)
{
    const QImage body(castFile(QStringLiteral("selfie/male/avatar/model.jpg")));
    ASSERT_FALSE(body.isNull());
    for (const char* code : {"outfit_meta_0_lowpoly", "outfit_meta_1_lowpoly"}) {
        SCOPED_TRACE(code);
        const QString name = QString::fromLatin1(code);
        EXPECT_NO_THROW(load(QStringLiteral("outfits/%1/model.fbx").arg(name)));
        const QImage mask(castFile(QStringLiteral("outfits/%1/%1_body_visibility_mask.png").arg(name)));
        ASSERT_EQ(mask.size(), body.size());
        int hidden = 0;
        for (int y = 0; y < mask.height(); y += 4)
            for (int x = 0; x < mask.width(); x += 4)
                hidden += qRed(mask.pixel(x, y)) < 128;
        const int samples = (mask.width() / 4) * (mask.height() / 4);
        EXPECT_GT(hidden, samples / 50);
        EXPECT_LT(hidden, samples / 2);
    }
}

// A figure drawn small, as on the home stage, samples its texture's smaller levels, where each
// texel is the mean of a block of the picture. Along the edges of the texture's charts those
// blocks reach past the chart: what lies there must be the chart's own colours, or every edge
// shows as a pale line across the face and hair. At each vertex (every chart edge runs through
// vertices) the eighth-size level keeps near the colour that the whole picture has there.
TEST(Cast, FiguresDrawnSmallKeepTheirColoursAlongTheirChartsEdges)
{
    constexpr int Block = 8;
    const std::pair<const char*, const char*> Textured[] = {
        {"scanned/scan_aiko/model.fbx", "scanned/scan_aiko/scan_aiko.png"},
        {"hair/hair_bob/model.fbx", "hair/hair_bob/hair_bob.png"},
        {"outfits/outfit_dress_mint/model.fbx", "outfits/outfit_dress_mint/outfit_dress_mint.png"},
    };
    for (const auto& [model, texture] : Textured) {
        SCOPED_TRACE(model);
        const QImage picture = QImage(castFile(QString::fromLatin1(texture))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull());
        const auto blockMean = [&](int x, int y) {
            const int x0 = x / Block * Block, y0 = y / Block * Block;
            int sum = 0;
            for (int v = y0; v < y0 + Block; ++v)
                for (int u = x0; u < x0 + Block; ++u)
                    sum += qGray(picture.pixel(u, v));
            return sum / (Block * Block);
        };
        auto root = instantiate(load(QString::fromLatin1(model)));
        int vertices = 0, paler = 0;
        for (auto* r : root->getInChildren<SkinnedMeshRenderer>(true))
            for (const QVector2D& uv : r->mesh()->uvs) {
                // Files count v from the bottom, pictures from the top.
                const int x = std::clamp(int(uv.x() * float(picture.width())), 0, picture.width() - 1);
                const int y = std::clamp(int((1 - uv.y()) * float(picture.height())), 0, picture.height() - 1);
                ++vertices;
                paler += blockMean(x, y) > qGray(picture.pixel(x, y)) + 40;
            }
        ASSERT_GT(vertices, 100);
        EXPECT_LT(paler, vertices / 100) << paler << " of " << vertices << " vertices pale when drawn small";
    }
}

TEST(Cast, HaircutsSitOnTheSelfieHead)
{
    Model body = load(QStringLiteral("selfie/male/avatar/model.fbx"));
    const float head = instantiate(body)->findDeep(QStringLiteral("Head"))->worldPosition().y();
    for (const char* code : {"generated", "hair_bob", "hair_spiky", "hair_puffs", "hair_tails"}) {
        SCOPED_TRACE(code);
        auto hair = instantiate(load(QStringLiteral("hair/%1/model.fbx").arg(QString::fromLatin1(code))));
        auto renderers = hair->getInChildren<SkinnedMeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        const Bounds b = renderers.front()->bounds();
        EXPECT_LT(b.min.y(), head + 0.15f);
        EXPECT_GT(b.max.y(), head + 0.15f);
    }
}

// Seen from the front under the look's light, no part of a face lies in the shadow tone: the
// head's normals lean forward and towards the light, so no hard band crosses the cheeks or chin.
TEST(Cast, FacesSeenFromTheFrontAreLitWhole)
{
    const QVector3D light = QVector3D(-0.5f, 0.62f, 0.72f).normalized();
    constexpr float Lit = 0.29f; // where the toon shader's shadow step ends
    for (const char* file : {"characters/kestra_bill.glb", "characters/mia_maple.glb", "scanned/scan_aiko/model.fbx",
                             "selfie/female/avatar/model.fbx"}) {
        SCOPED_TRACE(file);
        auto root = instantiate(load(QString::fromLatin1(file)));
        const QVector3D head = root->findDeep(QStringLiteral("Head"))->worldPosition();
        const QVector3D top = root->findDeep(QStringLiteral("HeadTop_End"))->worldPosition();
        // The head's centre lies 0.55 head units under its top and 0.52 over its joint.
        const float unit = (top.y() - head.y()) / 1.07f;
        const QVector3D centre(head.x(), top.y() - 0.55f * unit, head.z() + 0.03f * unit);
        int face = 0, shaded = 0;
        for (auto* r : root->getInChildren<SkinnedMeshRenderer>(true)) {
            const PosedMesh posed = r->posed();
            for (std::size_t v = 0; v < posed.positions.size(); ++v) {
                // Cheeks, eyes, mouth and chin: under the fringe, inside the ears.
                const QVector3D q = (posed.positions[v] - centre) / unit;
                if (std::abs(q.x()) > 0.38f || q.y() > 0 || q.y() < -0.42f || q.z() < 0.25f)
                    continue;
                ++face;
                shaded += QVector3D::dotProduct(posed.normals[v].normalized(), light) < Lit;
            }
        }
        ASSERT_GT(face, 50);
        EXPECT_LE(shaded, face / 100) << shaded << " of " << face << " face points shaded";
    }
}

TEST(Cast, MotionsPlayUprightOnEveryRig)
{
    const QStringList motions = QDir(castFile(QStringLiteral("motions"))).entryList({QStringLiteral("*.glb")});
    EXPECT_GE(motions.size(), 12);
    for (const char* needed : {"apose.glb", "at_ease.glb", "idle.glb", "look_around.glb", "bboy_hip_hop_move.glb"})
        EXPECT_TRUE(motions.contains(QString::fromLatin1(needed))) << needed;
    std::vector<std::unique_ptr<Node>> cast;
    std::vector<Rig> rigs;
    std::vector<float> standing;
    for (const char* file :
         {"characters/kestra_bill.glb", "scanned/scan_ben/model.fbx", "selfie/female/avatar/model.fbx"}) {
        cast.push_back(instantiate(load(QString::fromLatin1(file))));
        rigs.push_back(Rig::of(*cast.back()));
        standing.push_back(headTopHeight(*cast.back()));
    }
    for (const QString& file : motions) {
        SCOPED_TRACE(file.toStdString());
        Model model = load(QStringLiteral("motions/") + file);
        ASSERT_EQ(model->clips.size(), 1u);
        const HumanoidMotion motion = HumanoidMotion::fromClip(model, model->clips.front());
        EXPECT_GT(motion.duration(), 0.5f);
        for (std::size_t m = 0; m < rigs.size(); ++m)
            for (float t : {0.f, 0.37f, 0.81f}) {
                rigs[m].apply(motion.sample(t * motion.duration()));
                const float up =
                    rigs[m].bone(Bone::Head)->worldPosition().y() - rigs[m].bone(Bone::Hips)->worldPosition().y();
                EXPECT_GT(up, 0.1f * standing[m]) << "at " << t;
            }
    }
}

// A toy of the cast and a person's own avatar, on which the stances below are measured.
const char* const StanceBodies[] = {"characters/kestra_bill.glb", "selfie/female/avatar/model.fbx"};
// Each arm's shoulder, elbow and wrist.
const std::tuple<Bone, Bone, Bone> Arms[] = {{Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand},
                                             {Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand}};

QVector3D at(const Rig& rig, Bone b)
{
    return rig.bone(b)->worldPosition();
}

float degrees(QVector3D a, QVector3D b)
{
    return float(
        qRadiansToDegrees(std::acos(std::clamp(QVector3D::dotProduct(a.normalized(), b.normalized()), -1.f, 1.f))));
}

// The stance a figure stands idle in (the appearance editor, the dressed thumbnails) is relaxed,
// not the A-pose it is modelled in: the arms hang near the body with the elbows a little bent,
// and the weight rests on one leg while the other knee gives.
TEST(Cast, TheIdleStanceIsRelaxed)
{
    Model model = load(QStringLiteral("motions/idle.glb"));
    ASSERT_EQ(model->clips.size(), 1u);
    const HumanoidMotion idle = HumanoidMotion::fromClip(model, model->clips.front());
    for (const char* file : StanceBodies) {
        SCOPED_TRACE(file);
        auto root = instantiate(load(QString::fromLatin1(file)));
        const Rig rig = Rig::of(*root);
        rig.apply(idle.sample(0));
        const QVector3D down(0, -1, 0);
        for (const auto& [shoulder, elbow, wrist] : Arms) {
            const QVector3D upper = at(rig, elbow) - at(rig, shoulder), lower = at(rig, wrist) - at(rig, elbow);
            EXPECT_LT(degrees(upper, down), 30.f) << "an arm held out";
            EXPECT_GT(degrees(upper, lower), 12.f) << "a straight elbow";
        }
        float knees[2];
        int i = 0;
        for (const auto& [hip, knee, ankle] : {std::tuple(Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot),
                                               std::tuple(Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot)})
            knees[i++] = degrees(at(rig, knee) - at(rig, hip), at(rig, ankle) - at(rig, knee));
        EXPECT_GT(std::max(knees[0], knees[1]), 15.f) << "no knee gives";
        EXPECT_LT(std::min(knees[0], knees[1]), 8.f) << "no leg takes the weight";
    }
}

// The home screen's dance never passes through a T-pose: at no frame does an arm stand out
// near level with its elbow straight, on the toy cast or on a person's own avatar.
TEST(Cast, TheHomeDanceHoldsNoArmOutStraight)
{
    Model model = load(QStringLiteral("motions/bboy_hip_hop_move.glb"));
    ASSERT_EQ(model->clips.size(), 1u);
    const HumanoidMotion dance = HumanoidMotion::fromClip(model, model->clips.front());
    for (const char* file : StanceBodies) {
        SCOPED_TRACE(file);
        auto root = instantiate(load(QString::fromLatin1(file)));
        const Rig rig = Rig::of(*root);
        for (int frame = 0; frame < int(dance.duration() * 30); ++frame) {
            rig.apply(dance.sample(float(frame) / 30));
            for (const auto& [shoulder, elbow, wrist] : Arms) {
                const QVector3D upper = at(rig, elbow) - at(rig, shoulder), lower = at(rig, wrist) - at(rig, elbow);
                const bool level = degrees(upper, QVector3D(0, -1, 0)) > 65.f;
                EXPECT_FALSE(level && degrees(upper, lower) < 35.f)
                    << "frame " << frame << ": an arm out at " << degrees(upper, QVector3D(0, -1, 0))
                    << " degrees from hanging, its elbow bent " << degrees(upper, lower);
            }
        }
    }
}

// The hip-hop move's picture, taken at the moment its file names, catches it mid-move and facing
// the viewer: one fist up over the head's joint and one knee lifted, on the toy cast and on a
// person's own avatar.
TEST(Cast, TheHipHopMovesPictureCatchesItMidMove)
{
    QFile notes(castFile(QStringLiteral("motions/bboy_hip_hop_move.json")));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    const float picture = float(QJsonDocument::fromJson(notes.readAll()).object().value("picture").toDouble(-1));
    Model model = load(QStringLiteral("motions/bboy_hip_hop_move.glb"));
    ASSERT_EQ(model->clips.size(), 1u);
    const HumanoidMotion dance = HumanoidMotion::fromClip(model, model->clips.front());
    ASSERT_GE(picture, 0.f);
    ASSERT_LE(picture, dance.duration());
    for (const char* file : StanceBodies) {
        SCOPED_TRACE(file);
        auto root = instantiate(load(QString::fromLatin1(file)));
        const Rig rig = Rig::of(*root);
        rig.apply(dance.sample(picture));
        const float head = at(rig, Bone::Head).y();
        EXPECT_GT(std::max(at(rig, Bone::LeftHand).y(), at(rig, Bone::RightHand).y()), head) << "no fist up";
        const float thigh = (at(rig, Bone::LeftLowerLeg) - at(rig, Bone::LeftUpperLeg)).length();
        EXPECT_GT(std::abs(at(rig, Bone::LeftLowerLeg).y() - at(rig, Bone::RightLowerLeg).y()), thigh / 5)
            << "no knee lifted";
        const QVector3D facing = rig.bone(Bone::Head)->worldRotation().rotatedVector(QVector3D(0, 0, 1));
        EXPECT_LT(degrees(facing, QVector3D(0, 0, 1)), 25.f) << "the face turned from the viewer";
    }
}

} // namespace
