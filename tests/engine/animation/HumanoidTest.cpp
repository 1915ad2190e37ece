/*
 * Checks that node trees of many shapes and namings map to the same humanoid roles, that trees
 * lacking a limb are refused by role, and that motions posed through those roles keep figures
 * upright and on their floor. Test rigs go from options through model data to a live node tree,
 * which is mapped directly or wrapped in a rig; samples of a motion are then applied and joint
 * positions or mesh bounds read back. One table of rig kinds serves both the mapping test and the
 * comparison with a reference rig. Posing moves the tree's own nodes, so whatever is measured at
 * rest must be read before the first pose is applied.
 */
#include "engine/animation/Playback.h"
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "support/CastMotions.h"
#include "support/HumanoidRigs.h"
#include "support/TestData.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {
// A skeleton in the shape every humanoid shares, with one tool's names.
struct Names {
    // Labels the failure trace only; it takes no part in the mapping.
    const char* tool;
    // In each pair, index 0 is the left side and index 1 the right, the order that the skeleton
    // builder and the expectations both rely on.
    QString hips, spine, chest, neck, head, shoulder[2], upperArm[2], lowerArm[2], hand[2], upperLeg[2], lowerLeg[2],
        foot[2];
};

// Builds the joints as bare nodes, with no mesh or skin, so names, hierarchy and positions are all
// the mapping has to go by. The figure stands upright along y with its arms straight out, and the
// caller owns the whole tree through the returned root.
std::unique_ptr<Node> skeleton(const Names& n)
{
    auto root = std::make_unique<Node>("Armature");
    // Positions are relative to the parent and add up along a chain: the head ends at 1 + 0.1 +
    // 0.2 + 0.25 + 0.1 = 1.65. The returned reference lets the next joint hang from the one just
    // made.
    auto at = [](Node& parent, const QString& name, QVector3D p) -> Node& {
        Node& c = parent.addChild(name);
        c.setLocalPosition(p);
        return c;
    };
    Node& hips = at(*root, n.hips, {0, 1, 0});
    Node& spine = at(hips, n.spine, {0, 0.1f, 0});
    Node& chest = at(spine, n.chest, {0, 0.2f, 0});
    Node& neck = at(chest, n.neck, {0, 0.25f, 0});
    at(neck, n.head, {0, 0.1f, 0});
    for (int s = 0; s < 2; ++s) {
        // Left lies on positive x. Mirroring the x offsets alone gives both sides the same
        // lengths: a hand ends at 0.05 + 0.1 + 0.25 + 0.25 = 0.65 from the middle, and a foot at a
        // height of 1 - 0.05 - 0.45 - 0.45 = 0.05.
        const float x = s == 0 ? 1.f : -1.f;
        Node& sh = at(chest, n.shoulder[s], {x * 0.05f, 0.2f, 0});
        Node& ua = at(sh, n.upperArm[s], {x * 0.1f, 0, 0});
        Node& la = at(ua, n.lowerArm[s], {x * 0.25f, 0, 0});
        at(la, n.hand[s], {x * 0.25f, 0, 0});
        Node& ul = at(hips, n.upperLeg[s], {x * 0.1f, -0.05f, 0});
        Node& ll = at(ul, n.lowerLeg[s], {0, -0.45f, 0});
        at(ll, n.foot[s], {0, -0.45f, 0});
    }
    return root;
}
} // namespace

// The same skeleton is built once for each naming, so a difference in the result can come only
// from the names. Some words change meaning between rows: "Shoulder" is the collar joint in one
// and the upper arm in another, and "LeftLeg" is a lower leg where "LeftUpLeg" stands above it.
TEST(Humanoid, MapsTheNamingOfCommonTools)
{
    const Names tools[] = {
        {"prefixed camel case",
         "mixamorig:Hips",
         "mixamorig:Spine",
         "mixamorig:Spine1",
         "mixamorig:Neck",
         "mixamorig:Head",
         {"mixamorig:LeftShoulder", "mixamorig:RightShoulder"},
         {"mixamorig:LeftArm", "mixamorig:RightArm"},
         {"mixamorig:LeftForeArm", "mixamorig:RightForeArm"},
         {"mixamorig:LeftHand", "mixamorig:RightHand"},
         {"mixamorig:LeftUpLeg", "mixamorig:RightUpLeg"},
         {"mixamorig:LeftLeg", "mixamorig:RightLeg"},
         {"mixamorig:LeftFoot", "mixamorig:RightFoot"}},
        {"dotted side suffix",
         "pelvis",
         "spine",
         "spine.001",
         "neck",
         "head",
         {"shoulder.L", "shoulder.R"},
         {"upper_arm.L", "upper_arm.R"},
         {"forearm.L", "forearm.R"},
         {"hand.L", "hand.R"},
         {"thigh.L", "thigh.R"},
         {"shin.L", "shin.R"},
         {"foot.L", "foot.R"}},
        {"spaced side letter",
         "Bip01 Pelvis",
         "Bip01 Spine",
         "Bip01 Spine1",
         "Bip01 Neck",
         "Bip01 Head",
         {"Bip01 L Clavicle", "Bip01 R Clavicle"},
         {"Bip01 L UpperArm", "Bip01 R UpperArm"},
         {"Bip01 L Forearm", "Bip01 R Forearm"},
         {"Bip01 L Hand", "Bip01 R Hand"},
         {"Bip01 L Thigh", "Bip01 R Thigh"},
         {"Bip01 L Calf", "Bip01 R Calf"},
         {"Bip01 L Foot", "Bip01 R Foot"}},
        {"joint names with the side last",
         "HipCenter",
         "Spine",
         "Chest",
         "Neck",
         "Head",
         {"CollarLeft", "CollarRight"},
         {"ShoulderLeft", "ShoulderRight"},
         {"ElbowLeft", "ElbowRight"},
         {"WristLeft", "WristRight"},
         {"HipLeft", "HipRight"},
         {"KneeLeft", "KneeRight"},
         {"AnkleLeft", "AnkleRight"}},
        {"snake case",
         "hips",
         "spine_01",
         "spine_02",
         "neck_01",
         "head",
         {"clavicle_l", "clavicle_r"},
         {"upperarm_l", "upperarm_r"},
         {"lowerarm_l", "lowerarm_r"},
         {"hand_l", "hand_r"},
         {"thigh_l", "thigh_r"},
         {"calf_l", "calf_r"},
         {"foot_l", "foot_r"}},
    };
    for (const Names& n : tools) {
        SCOPED_TRACE(n.tool);
        auto root = skeleton(n);
        const HumanoidMap m = mapHumanoid(*root);
        // An unmapped role reads as "-", which matches no joint name here, so it shows up as a
        // failed comparison instead of a null dereference.
        auto name = [&](Bone b) { return m[std::size_t(b)] ? m[std::size_t(b)]->name() : QString("-"); };
        EXPECT_EQ(name(Bone::Hips), n.hips);
        EXPECT_EQ(name(Bone::Head), n.head);
        // The roles checked are drawn from both sides, so a mapping that swaps left and right
        // fails too.
        EXPECT_EQ(name(Bone::LeftUpperArm), n.upperArm[0]);
        EXPECT_EQ(name(Bone::LeftLowerArm), n.lowerArm[0]);
        EXPECT_EQ(name(Bone::RightHand), n.hand[1]);
        EXPECT_EQ(name(Bone::LeftUpperLeg), n.upperLeg[0]);
        EXPECT_EQ(name(Bone::RightLowerLeg), n.lowerLeg[1]);
        EXPECT_EQ(name(Bone::LeftFoot), n.foot[0]);
    }
}

namespace {
std::unique_ptr<Node> built(const testrig::Options& o)
{
    return instantiate(std::make_shared<const ModelData>(testrig::humanoid(o)));
}

// The roles of the built skeleton, which has no upper chest, and only its own spine's chest.
std::vector<Bone> rolesOf(const testrig::Options& o)
{
    std::vector<Bone> roles;
    // Casting the counter relies on the roles being numbered from 0 up to BoneCount. With
    // extraSpineJoints at 4, as in one of the kinds, Chest is left out of the list, so no test
    // expects a particular joint for it.
    for (int b = 0; b < BoneCount; ++b)
        if (Bone(b) != Bone::UpperChest && (Bone(b) != Bone::Chest || o.extraSpineJoints == 0))
            roles.push_back(Bone(b));
    return roles;
}

struct Kind {
    const char* what;
    testrig::Options options;
};

// Starts from default options, sets the names, then runs the change last, so that it can override
// anything set before it.
testrig::Options with(testrig::Names names, std::function<void(testrig::Options&)> change = {})
{
    testrig::Options o;
    o.names = names;
    // The default argument is an empty function, and calling one would throw.
    if (change)
        change(o);
    return o;
}

// Rigs that no naming rule knows, whose meshes or controls are named like bones, or that stand
// otherwise than the reference.
const Kind Kinds[] = {
    {"palms below arms named the other way round", with(testrig::Palms)},
    {"French names", with(testrig::French)},
    {"a mesh node a part, named like its bone", with(testrig::Standard, [](auto& o) { o.meshParts = true; })},
    {"IK control nodes beside the joints", with(testrig::Standard, [](auto& o) { o.controls = true; })},
    {"IK control nodes among the joints of a motion without a skin",
     with(testrig::Standard, [](auto& o) { o.controls = true, o.skin = false; })},
    {"fingers, eyes and a longer spine",
     with(testrig::Palms, [](auto& o) { o.fingers = 5, o.face = true, o.extraSpineJoints = 4; })},
    {"facing away", with(testrig::French, [](auto& o) { o.turn = 180; })},
    {"legs spread and short", with(testrig::Standard, [](auto& o) { o.legSpread = 20, o.legScale = 0.8f; })},
    {"limb segments of two joints each",
     with(testrig::Standard, [](auto& o) { o.splitSegments = true, o.fingers = 5; })},
};
} // namespace

TEST(Humanoid, MapsBonesByTheSkeletonsShapeWhateverTheyAreCalled)
{
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.what);
        auto root = built(kind.options);
        const HumanoidMap m = mapHumanoid(*root);
        for (Bone role : rolesOf(kind.options)) {
            // The map holds null for a role without a joint, hence the "-" that stands in for its
            // name in the comparison.
            const Node* n = m[std::size_t(role)];
            EXPECT_EQ((n ? n->name() : QString("-")).toStdString(), testrig::jointName(kind.options, role))
                << boneName(role);
        }
    }
}

// Each refusal names the role that has no joint, of the side that lacks it, which the joints'
// places tell, not their names.
TEST(Humanoid, RefusesWhatHasNoHumanoidShapeAndNamesTheMissingRole)
{
    // Turns the outcome into text: the refusal's own message, or "mapped" if nothing was thrown,
    // so that a skeleton wrongly accepted fails the comparison. Exceptions of other types pass
    // through and fail the test by themselves.
    auto message = [](const Node& root) {
        try {
            mapHumanoid(root);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("mapped");
    };
    // A single chain without limbs. One node is even called Hips, yet the refusal must name Hips,
    // since a fitting name does not make up for the missing shape. The position is set on the last
    // node of the chain, the head.
    Node column("root");
    column.addChild("Hips").addChild("Spine").addChild("Head").setLocalPosition({0, 1, 0});
    EXPECT_EQ(message(column), "no humanoid bone found for Hips");

    testrig::Options facingAway = with(testrig::French, [](auto& o) { o.turn = 180; });
    // The missing role need not be the joint taken away: removing the right shoulder takes the arm
    // with it, and RightUpperArm is what gets reported. With both shoulders gone, the left side is
    // the one named.
    const struct {
        testrig::Options rig;
        std::vector<Bone> removed; ///< with all below them
        const char* missing;
    } rigs[] = {
        {{}, {Bone::LeftShoulder, Bone::RightShoulder}, "LeftUpperArm"},
        {{}, {Bone::RightUpperLeg}, "RightUpperLeg"},
        {{}, {Bone::RightLowerLeg}, "RightLowerLeg"},
        {{}, {Bone::RightFoot}, "RightFoot"},
        {{}, {Bone::LeftFoot}, "LeftFoot"},
        {facingAway, {Bone::RightFoot}, "RightFoot"},
        {facingAway, {Bone::LeftLowerLeg}, "LeftLowerLeg"},
        {{}, {Bone::RightShoulder}, "RightUpperArm"},
        {{}, {Bone::RightLowerArm}, "RightLowerArm"},
        {{}, {Bone::LeftHand}, "LeftHand"},
        {facingAway, {Bone::RightHand}, "RightHand"},
    };
    for (const auto& r : rigs) {
        testrig::Options o = r.rig;
        o.skin = false;
        auto root = built(o);
        // Joints are found by the name this rig gives them, so each one listed must exist and must
        // not lie below another that was already detached. The two shoulders are on separate
        // branches, so the second is still there after the first has gone.
        for (Bone joint : r.removed)
            root->findDeep(QString::fromUtf8(testrig::jointName(o, joint)))->detach();
        SCOPED_TRACE(testrig::jointName(o, r.removed.front()));
        EXPECT_EQ(message(*root), std::string("no humanoid bone found for ") + r.missing);
    }
}

namespace {
// Reads the first clip of the file and turns it into a motion that is independent of the skeleton
// it was made on. The file must hold at least one clip.
HumanoidMotion motionIn(const QString& file)
{
    Model m = importModelFile(file);
    EXPECT_FALSE(m->clips.empty());
    return HumanoidMotion::fromClip(m, m->clips.front());
}

// Through eight times of the motion the figure stays upright, faces the way it stood and keeps
// its feet below its hips; a walk also keeps its hands below its head.
void expectUprightAndUntwisted(const Node& root, const HumanoidMotion& motion, bool walking)
{
    const Rig rig = Rig::of(root);
    // Reads the joint where it stands now, so the same call gives the starting pose before an
    // apply and the animated one after it.
    auto pos = [&](Bone b) { return rig.bone(b)->worldPosition(); };
    // The two directions are taken from the pose the tree has on entry, and must be computed
    // before the loop starts to move the joints.
    const QVector3D restLeft = (pos(Bone::LeftUpperLeg) - pos(Bone::RightUpperLeg)).normalized();
    const QVector3D restUp = (pos(Bone::Head) - pos(Bone::Hips)).normalized();
    // Sampling starts at 0 and moves on by a seventh of the duration; a motion of no length would
    // run no checks at all.
    for (float t = 0; t < motion.duration(); t += motion.duration() / 7) {
        rig.apply(motion.sample(t));
        const QVector3D up = (pos(Bone::Head) - pos(Bone::Hips)).normalized();
        const QVector3D left = (pos(Bone::LeftUpperLeg) - pos(Bone::RightUpperLeg)).normalized();
        // Both vectors have unit length, so the product is the cosine of the angle between them:
        // 0.9 allows a lean of about 26 degrees, and 0.8 a turn of the hips of about 37.
        EXPECT_GT(QVector3D::dotProduct(up, restUp), 0.9f) << "leaning at " << t;
        EXPECT_GT(QVector3D::dotProduct(left, restLeft), 0.8f) << "hips turned at " << t;
        for (Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
            // Measured along the rest pose's up direction and scaled by the rig's own hips height,
            // so the limit suits figures of any size: with hips at 1.0, a foot must stay more than
            // 0.6 below them.
            const QVector3D leg = pos(foot) - pos(Bone::Hips);
            EXPECT_LT(QVector3D::dotProduct(leg, restUp), -0.6f * rig.hipsHeight()) << "foot raised at " << t;
        }
        if (walking)
            for (Bone hand : {Bone::LeftHand, Bone::RightHand})
                EXPECT_LT(QVector3D::dotProduct(pos(hand) - pos(Bone::Hips), restUp),
                          QVector3D::dotProduct(pos(Bone::Head) - pos(Bone::Hips), restUp))
                    << "walking hands above the head at " << t;
    }
}

// File names within the test data's humanoids folder; the list after this one holds paths relative
// to the cast directory.
const char* const OutsideHumanoids[] = {"quaternius_man.fbx", "pab_arnaud.fbx",
                                        "maya_kenney_character_7700_binary.fbx"};
const char* const CastHumanoids[] = {"characters/kestra_bill.glb", "scanned/scan_ben/model.fbx",
                                     "selfie/female/avatar/model.fbx"};
} // namespace

namespace {

QVector3D at(const Rig& rig, Bone b)
{
    return rig.bone(b)->worldPosition();
}
} // namespace

// Kinds that share the reference's skeleton: every motion must put their joints where it puts the
// reference's, turned as the figure is turned.
TEST(Retarget, EveryKindOfRigMovesItsJointsAsTheReferenceDoes)
{
    // Default options give the reference. It is built once and posed again for each sample, while
    // every kind gets a fresh tree for each motion.
    auto reference = built({});
    const Rig ref = Rig::of(*reference);
    for (const QString& file : testdata::castMotions()) {
        const HumanoidMotion motion = motionIn(file);
        for (const Kind& kind : Kinds) {
            if (kind.options.legSpread != 0 || kind.options.extraSpineJoints != 0)
                continue; // another skeleton
            SCOPED_TRACE(kind.what);
            auto root = built(kind.options);
            const Rig rig = Rig::of(*root);
            // The reference's joints are turned about the vertical axis by the kind's own angle
            // before comparing, so a rig facing away at 180 degrees is expected at the mirrored x
            // and z, with y unchanged.
            const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 1, 0, kind.options.turn);
            float worst = 0;
            for (float t = 0; t < motion.duration(); t += motion.duration() / 5) {
                // Both rigs must be posed at the same time of the motion before any joint is
                // compared.
                ref.apply(motion.sample(t));
                rig.apply(motion.sample(t));
                // Only roles that the built skeleton has may be asked for, as the position lookup
                // dereferences the joint without a check. The largest distance over all times and
                // roles is kept, giving one result for each kind and motion.
                for (Bone role : rolesOf(kind.options))
                    worst = std::max(worst, (at(rig, role) - turn.rotatedVector(at(ref, role))).length());
            }
            EXPECT_LT(worst, 0.002f) << file.toStdString();
        }
    }
}

namespace {
// The posed body's lowest and highest points.
std::pair<float, float> heightsOf(const Node& root)
{
    // Starting from opposite infinities lets the first mesh set both ends. A tree without skinned
    // meshes would return them unchanged, so callers need a rig with a skin.
    float lo = INFINITY, hi = -INFINITY;
    for (const auto* r : root.getInChildren<SkinnedMeshRenderer>(true)) {
        const Bounds b = r->bounds();
        lo = std::min(lo, b.min.y()), hi = std::max(hi, b.max.y());
    }
    return {lo, hi};
}
} // namespace

// The body stays on the floor that it stood on at rest, in the T-pose and at the idle frame of
// each motion: IK controls that hang from the feet are no toes to stand on, and legs that stand
// out at rest straighten in a T-pose and bend otherwise in each motion, the hips following them.
TEST(Retarget, TheFeetKeepTheRestFloorInEveryMotion)
{
    const Kind rigs[] = {
        {"IK control nodes beside the joints", with(testrig::Standard, [](auto& o) { o.controls = true; })},
        {"legs spread and short", with(testrig::Standard, [](auto& o) { o.legSpread = 20, o.legScale = 0.8f; })},
    };
    for (const Kind& kind : rigs) {
        SCOPED_TRACE(kind.what);
        auto root = built(kind.options);
        const Rig rig = Rig::of(*root);
        // The floor is the lowest point of the body before any pose is applied, so this must come
        // ahead of the T-pose.
        const auto [rest, top] = heightsOf(*root);
        const float height = top - rest;
        rig.apply(tPose());
        // The tolerance is 2% of the rest height: a figure 1.8 tall may end up to 0.036 above or
        // below its floor.
        EXPECT_NEAR(heightsOf(*root).first, rest, 0.02f * height) << "in the T-pose";
        for (const QString& file : testdata::castMotions()) {
            rig.apply(motionIn(file).sample(0));
            EXPECT_NEAR(heightsOf(*root).first, rest, 0.02f * height) << "at the idle frame of " << file.toStdString();
        }
    }
}

// This model rests on its right foot with the left one lifted and tilted: in the T-pose and at the
// idle frames both feet stand flat, so that no toe reaches below the floor.
TEST(Retarget, ALiftedFootAtRestStandsFlat)
{
    // Declares dir, the folder that the model's path starts from.
    QUIBIX_REQUIRE_TEST_DATA(dir);
    auto root = instantiate(importModelFile(dir + "/humanoids/maya_kenney_character_7700_binary.fbx"));
    const Rig rig = Rig::of(*root);
    const auto [rest, top] = heightsOf(*root);
    rig.apply(tPose());
    // Ten times tighter than the test on built rigs: at a height of 1.8 the lowest point may move
    // by 0.0036, so even a toe slightly through the floor is caught.
    EXPECT_NEAR(heightsOf(*root).first, rest, 0.002f * (top - rest)) << "in the T-pose";
    for (const char* motion : {"apose", "idle"}) {
        rig.apply(motionIn(QStringLiteral(QUIBIX_CAST_DIR "/motions/") + motion + ".glb").sample(0));
        EXPECT_NEAR(heightsOf(*root).first, rest, 0.002f * (top - rest)) << motion;
    }
}

TEST(Retarget, OutsideWalkAndOurDancePlayUprightOnEveryRig)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    // Both motions are imported once and shared by all the figures, since a motion is sampled
    // without being tied to one rig.
    const HumanoidMotion walk = motionIn(dir + "/humanoids/pab_walk.fbx");
    const HumanoidMotion dance = motionIn(QStringLiteral(QUIBIX_CAST_DIR "/motions/bboy_hip_hop_move.glb"));
    for (const char* name : OutsideHumanoids) {
        SCOPED_TRACE(name);
        auto root = instantiate(importModelFile(dir + "/humanoids/" + name));
        expectUprightAndUntwisted(*root, walk, true);
        // The dance is checked without the rule about hands below the head, which holds for a walk
        // only.
        expectUprightAndUntwisted(*root, dance, false);
    }
    for (const char* name : CastHumanoids) {
        SCOPED_TRACE(name);
        auto root = instantiate(importModelFile(QStringLiteral(QUIBIX_CAST_DIR "/") + name));
        expectUprightAndUntwisted(*root, walk, true);
    }
}
