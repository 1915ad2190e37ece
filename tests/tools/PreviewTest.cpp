// quibix-preview plays every catalogue motion on rigs of the kinds that artists and studios hand in,
// draws it, and reports where the humanoid bones went: on each rig the feet keep their floor and
// no mesh leaves its bone, and rigs that share a skeleton move their joints alike.
#include "support/CastMotions.h"
#include "support/HumanoidRigs.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuaternion>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    std::string errors;
};

// Runs the check of one motion on one model, writing the bones' positions to `joints`.
Outcome runCheck(const QString& model, const QString& motion, const QString& joints, const QDir& dir,
                 const QStringList& more)
{
    QProcess p;
    p.start(QStringLiteral(QUIBIX_PREVIEW),
            QStringList{model, "--motion", motion, "--check", "--joints", joints, "--duration", "1", "--size", "96x144",
                        "--out", dir.filePath("pose.png")} +
                more);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardError().toStdString()};
}

// Runs the check of one motion on one model; answers the bones' positions and the model's
// bounds, frame by frame.
QJsonArray check(const QString& model, const QString& motion, const QDir& dir, const QStringList& more = {})
{
    const QString joints = dir.filePath(QFileInfo(model).baseName() + "_" + QFileInfo(motion).baseName() + ".json");
    // A walk starts mid-stride, where feet of other shapes than the source's may reach past the
    // floor that their joints keep; every other motion starts standing.
    const QStringList moving = QFileInfo(motion).baseName() == "walk" ? QStringList{"--moving"} : QStringList{};
    const Outcome r = runCheck(model, motion, joints, dir, moving + more);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    QFile f(joints);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object()["frames"].toArray();
}

QVector3D point(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return {float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble())};
}

// How far apart two runs put the same bones, the second turned back by `turn` degrees about Y.
float farthestApart(const QJsonArray& a, const QJsonArray& b, float turn)
{
    EXPECT_EQ(a.size(), b.size());
    const QQuaternion back = QQuaternion::fromAxisAndAngle(0, 1, 0, -turn);
    float worst = 0;
    for (qsizetype f = 0; f < std::min(a.size(), b.size()); ++f) {
        const QJsonObject fa = a[f].toObject(), fb = b[f].toObject();
        EXPECT_EQ(fa.keys(), fb.keys());
        for (const QString& bone : fa.keys())
            if (bone != "time" && bone != "bounds")
                worst = std::max(worst, (point(fa[bone]) - back.rotatedVector(point(fb[bone]))).length());
    }
    return worst;
}

QString write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return path;
}

QString write(const QDir& dir, const testrig::Options& o)
{
    return write(dir.filePath(o.name + ".glb"), testrig::glb(testrig::humanoid(o)));
}

float top(const QJsonArray& frames)
{
    return float(frames[0].toObject()["bounds"].toArray()[4].toDouble());
}
} // namespace

TEST(PreviewCheck, RigsOfEveryKindPlayEveryMotionAsTheReferenceDoes)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    testrig::Options reference;
    reference.name = "reference";
    struct Kind {
        testrig::Options options;
        bool sameSkeleton; ///< as the reference's, so its joints must move alike
    };
    std::vector<Kind> kinds;
    auto kind = [&](const char* name, testrig::Names names, bool same, auto change) {
        testrig::Options o;
        o.name = name;
        o.names = names;
        change(o);
        kinds.push_back({o, same});
    };
    kind("palms", testrig::Palms, true, [](auto& o) { o.fingers = 5; });
    kind("french_facing_away", testrig::French, true, [](auto& o) { o.turn = 180; });
    kind("mesh_parts", testrig::Standard, true, [](auto& o) { o.meshParts = true; });
    kind("split_segments", testrig::Standard, true, [](auto& o) { o.splitSegments = true, o.fingers = 5; });
    kind("controls", testrig::Standard, false, [](auto& o) { o.controls = true, o.legSpread = 20, o.legScale = 0.8f; });
    const QString referenceFile = write(dir, reference);
    for (const QString& motion : testdata::castMotions()) {
        SCOPED_TRACE(motion.toStdString());
        const QJsonArray expected = check(referenceFile, motion, dir);
        ASSERT_FALSE(expected.isEmpty());
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.options.name.toStdString());
            const QJsonArray moved = check(write(dir, k.options), motion, dir);
            if (k.sameSkeleton)
                EXPECT_LT(farthestApart(expected, moved, k.options.turn), 0.002f);
        }
    }
}

// The reference skeleton in an FBX file whose body bulges through an in-between target: it plays
// as the reference does, and the shape lifts the head as far as each target says.
TEST(PreviewCheck, AShapeWithAnInBetweenPlaysAndBlendsFromTargetToTarget)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    testrig::Options reference;
    reference.name = "reference";
    const QString referenceFile = write(dir, reference),
                  bulging = write(dir.filePath("bulging.fbx"), testrig::bulgingFbx());
    const QString motion = QStringLiteral(QUIBIX_CAST_DIR "/motions/wave.glb");
    const QJsonArray rest = check(bulging, motion, dir);
    ASSERT_FALSE(rest.isEmpty());
    EXPECT_LT(farthestApart(check(referenceFile, motion, dir), rest, 0), 0.002f);
    const struct {
        const char* weight;
        float lift;
    } expected[] = {{"0.25", testrig::BulgeHalf / 2},
                    {"0.5", testrig::BulgeHalf},
                    {"0.75", (testrig::BulgeHalf + testrig::BulgeFull) / 2},
                    {"1", testrig::BulgeFull}};
    for (const auto& e : expected)
        EXPECT_NEAR(top(check(bulging, motion, dir, {"--shape", QStringLiteral("bulge=") + e.weight})) - top(rest),
                    e.lift, 1e-3f)
            << "at " << e.weight;
}

TEST(PreviewCheck, OutsideHumanoidsPlayEveryMotionOnTheirFloor)
{
    QUIBIX_REQUIRE_TEST_DATA(data);
    QTemporaryDir tmp;
    for (const char* rig : {"quaternius_man.fbx", "pab_arnaud.fbx", "maya_kenney_character_7700_binary.fbx"}) {
        SCOPED_TRACE(rig);
        for (const QString& motion : testdata::castMotions())
            EXPECT_FALSE(check(data + "/humanoids/" + rig, motion, QDir(tmp.path())).isEmpty()) << motion.toStdString();
    }
}

// The floor is read off the posed meshes, not the foot joints that retargeting itself places: the
// big box feet of this model reach below its floor mid-stride while their joints keep it.
TEST(PreviewCheck, TheFloorCheckReadsThePosedMeshes)
{
    QUIBIX_REQUIRE_TEST_DATA(data);
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString model = data + "/humanoids/maya_kenney_character_7700_binary.fbx",
                  walk = QStringLiteral(QUIBIX_CAST_DIR "/motions/walk.glb");
    const Outcome strict = runCheck(model, walk, dir.filePath("joints.json"), dir, {});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_NE(strict.errors.find("off its floor"), std::string::npos) << strict.errors;
    EXPECT_EQ(runCheck(model, walk, dir.filePath("joints.json"), dir, {"--moving"}).exitCode, 0);
}
