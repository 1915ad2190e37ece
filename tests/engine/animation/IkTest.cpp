/*
 * Tries the two-bone solver on a straight arm built from bare nodes, then on an imported character
 * posed by a motion. The solver writes its answer into the nodes, so the tests read world
 * positions back from them and build a new Arm for each solve. The last test applies its limb goal
 * after the player has posed the rig, which is the order the solver relies on.
 */
#include "engine/animation/Ik.h"

#include "engine/animation/Playback.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// An arm along +X: shoulder at the origin, elbow 0.3 out, hand 0.25 beyond.
struct Arm {
    Node root{"root"};
    // Members initialise in declaration order, so each parent exists before its child is added.
    Node& upper = root.addChild("upper");
    Node& lower = upper.addChild("lower");
    Node& end = lower.addChild("end");
    Arm()
    {
        lower.setLocalPosition({0.3f, 0, 0});
        end.setLocalPosition({0.25f, 0, 0});
    }
    float upperLength() const { return (lower.worldPosition() - upper.worldPosition()).length(); }
    float lowerLength() const { return (end.worldPosition() - lower.worldPosition()).length(); }
};
} // namespace

TEST(Ik, ReachesGoalsAndBendsTowardsTheHint)
{
    struct Case {
        const char* what;
        QVector3D goal, hint;
    };
    // Bones of 0.3 and 0.25 reach distances from 0.05 to 0.55. These goals lie about 0.36, 0.36,
    // 0.11 and 0.5 away, so each can be met exactly.
    const Case cases[] = {
        {"in front, elbow up", {0.3f, 0, 0.2f}, {0.2f, 1, 0}},
        {"in front, elbow down", {0.3f, 0, 0.2f}, {0.2f, -1, 0}},
        {"folded close", {0.1f, 0.05f, 0}, {0, 0, -1}},
        {"straight up", {0, 0.5f, 0}, {1, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arm arm;
        applyTwoBone(arm.upper, arm.lower, arm.end, {c.goal, c.hint});
        EXPECT_LT((arm.end.worldPosition() - c.goal).length(), 1e-4f);
        EXPECT_NEAR(arm.upperLength(), 0.3f, 1e-4f);
        EXPECT_NEAR(arm.lowerLength(), 0.25f, 1e-4f);
        // The elbow lies on the hint's side of the line from the shoulder to the goal.
        const QVector3D axis = c.goal.normalized();
        // Removes the part of p along the axis. The shoulder is at the origin, so nothing needs
        // subtracting first. For "straight up" the hint (1, 0.2, 0) becomes (1, 0, 0), and the
        // elbow must have a positive x.
        auto side = [&](QVector3D p) { return p - axis * QVector3D::dotProduct(p, axis); };
        EXPECT_GT(QVector3D::dotProduct(side(arm.lower.worldPosition()), side(c.hint)), 0.f);
    }
}

TEST(Ik, OutOfReachStraightensTheLimbTowardsTheGoal)
{
    Arm arm;
    const QVector3D goal(0, 0, 2);
    applyTwoBone(arm.upper, arm.lower, arm.end, {goal, QVector3D(0, 1, 0)});
    // The goal is 2 away, but the limb ends at 0.3 + 0.25 = 0.55.
    EXPECT_NEAR(arm.end.worldPosition().z(), 0.55f, 1e-3f);
    EXPECT_LT(QVector2D(arm.end.worldPosition().x(), arm.end.worldPosition().y()).length(), 1e-3f);
}

TEST(Ik, WeightBlendsFromThePoseToTheGoal)
{
    Arm still;
    // This goal is within reach, so only the weight of 0 can keep the hand at 0.55.
    applyTwoBone(still.upper, still.lower, still.end, {{0.2f, 0.3f, 0}, std::nullopt, 0});
    EXPECT_LT((still.end.worldPosition() - QVector3D(0.55f, 0, 0)).length(), 1e-4f);

    Arm half;
    // The hand itself moves halfway along a straight line: x is (0.55 + 0.35) / 2 = 0.45 and y is
    // (0 + 0.3) / 2 = 0.15.
    applyTwoBone(half.upper, half.lower, half.end, {{0.35f, 0.3f, 0}, QVector3D(0, 1, 0), 0.5f});
    EXPECT_LT((half.end.worldPosition() - QVector3D(0.45f, 0.15f, 0)).length(), 1e-4f);
}

TEST(Ik, AfterTheClipAHandReachesItsGoalOnTheCast)
{
    auto avatar = instantiate(importModelFile(QStringLiteral(QUIBIX_CAST_DIR "/characters/nia_sunny.glb")));
    const Model file = importModelFile(QStringLiteral(QUIBIX_CAST_DIR "/motions/wave.glb"));
    MotionPlayer player{Rig::of(*avatar)};
    player.play(std::make_shared<const HumanoidMotion>(HumanoidMotion::fromClip(file, file->clips.front())));
    player.seek(0.3f);
    const Rig& rig = player.rig();
    const QVector3D shoulder = rig.bone(Bone::LeftUpperArm)->worldPosition();
    const QVector3D goal = shoulder + QVector3D(0.05f, -0.1f, 0.15f);
    // Read after the seek, so a difference can only come from the limb goal.
    const QVector3D headBefore = rig.bone(Bone::Head)->worldPosition();
    applyLimbGoal(rig, Limb::LeftHand, {goal, shoulder + QVector3D(0.2f, -0.2f, -0.1f)});
    EXPECT_LT((rig.bone(Bone::LeftHand)->worldPosition() - goal).length(), 1e-3f);
    EXPECT_EQ(rig.bone(Bone::Head)->worldPosition(), headBefore) << "only the arm moves";
}
