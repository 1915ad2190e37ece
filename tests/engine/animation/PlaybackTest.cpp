/*
 * Checks the motion player by where it puts the bones of real characters. Seeking takes normalised
 * time, where 1 is one pass of the motion, while advancing and time() use the units of duration(),
 * so the tests convert with the motion's length. Stage gives each test its own avatar and player,
 * and the root motion test builds its own pair around a walk.
 */
#include "engine/animation/Playback.h"

#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Uses the file's first clip, so the path must name a file that has one.
std::shared_ptr<const HumanoidMotion> motionFile(const QString& path)
{
    const Model file = importModelFile(path);
    return std::make_shared<const HumanoidMotion>(HumanoidMotion::fromClip(file, file->clips.front()));
}

const QString cast = QStringLiteral(QUIBIX_CAST_DIR);

struct Stage : testing::Test {
    std::unique_ptr<Node> avatar = instantiate(importModelFile(cast + "/characters/kestra_bill.glb"));
    std::shared_ptr<const HumanoidMotion> dance = motionFile(cast + "/motions/bboy_hip_hop_move.glb");
    // Declared after the avatar because the rig is made from its nodes, and so also destroyed
    // before it.
    MotionPlayer player{Rig::of(*avatar)};

    QVector3D at(Bone b) const { return player.rig().bone(b)->worldPosition(); }
    float hipsHeight() const { return player.rig().hipsHeight(); }
};
} // namespace

TEST_F(Stage, WithoutAMotionTheRigHoldsItsTPose)
{
    // The cast stands in an A-pose; the player straightens the arms out to the sides.
    for (auto [upper, hand] :
         {std::pair{Bone::LeftUpperArm, Bone::LeftHand}, std::pair{Bone::RightUpperArm, Bone::RightHand}}) {
        // Normalised, so the limits are on direction alone: a y of 0.05 is about 3 degrees off
        // level. The absolute values let one check serve both sides.
        const QVector3D arm = (at(hand) - at(upper)).normalized();
        EXPECT_LT(std::abs(arm.y()), 0.05f) << boneName(hand);
        EXPECT_GT(std::abs(arm.x()), 0.99f) << boneName(hand);
    }
}

TEST_F(Stage, SeeksByNormalisedTimeAndWrapsWhileLooping)
{
    player.play(dance);
    const float length = dance->duration();
    player.seek(0.25f);
    EXPECT_FLOAT_EQ(player.time(), 0.25f * length);
    const QVector3D hand = at(Bone::RightHand);
    // Also sets the starting point for the advance below.
    player.seek(0);
    EXPECT_GT((at(Bone::RightHand) - hand).length(), 0.01f) << "a dance that does not move";

    player.advance(1.25f * length); // a whole loop and a quarter: the same moment as before
    EXPECT_NEAR(player.normalisedTime(), 0.25f, 1e-4f);
    EXPECT_LT((at(Bone::RightHand) - hand).length(), 1e-3f);

    player.setLooping(false);
    // The time was not folded back at the wrap: 1.25 passes now clamp to 1 instead of reading
    // 0.25.
    EXPECT_FLOAT_EQ(player.normalisedTime(), 1.f);
    player.advance(length);
    const QVector3D held = at(Bone::RightHand);
    player.advance(0.3f * length);
    EXPECT_LT((at(Bone::RightHand) - held).length(), 1e-5f) << "an unlooped motion holds its last pose";
}

TEST_F(Stage, PlayingAgainStartsAtTheBeginning)
{
    player.play(dance);
    player.seek(0.6f);
    player.play(dance);
    EXPECT_EQ(player.time(), 0.f);
}

TEST_F(Stage, TheFrameLoopDrivesThePlayerUntilItStops)
{
    auto clock = std::make_shared<ManualClock>();
    FrameLoop loop{clock, 1};
    player.play(dance);
    player.drive(loop);
    // The clock has not moved yet, so this step adds nothing; the three after it add 0.1 each.
    loop.step();
    for (int i = 0; i < 3; ++i) {
        clock->advance(0.1);
        loop.step();
    }
    EXPECT_NEAR(player.time(), 0.3f, 1e-4f);
    player.stop();
    // The loop still steps after the stop, so an unchanged time shows that the player no longer
    // follows it.
    clock->advance(0.1);
    loop.step();
    EXPECT_NEAR(player.time(), 0.3f, 1e-4f);
}

TEST(Playback, RootMotionWalksOnAndInPlaceStaysOnTheSpot)
{
    QUIBIX_REQUIRE_TEST_DATA(dir);
    const auto walk = motionFile(dir + "/humanoids/pab_walk.fbx");
    auto avatar = instantiate(importModelFile(cast + "/characters/mia_maple.glb"));
    MotionPlayer player{Rig::of(*avatar)};
    Node* hips = player.rig().bone(Bone::Hips);
    const QVector3D rest = hips->worldPosition();
    // Distance from the rest position with height dropped, so the bobbing of the hips does not
    // count. It reads the current pose, so a result must be stored before the next seek.
    auto ground = [&] {
        QVector3D d = hips->worldPosition() - rest;
        d.setY(0);
        return d;
    };
    player.play(walk);
    player.setRootMotion(true);
    player.seek(1);
    const QVector3D pass = ground();
    // The later limits are fractions of this distance, so they mean nothing if the walk stays in
    // place.
    ASSERT_GT(pass.length(), 0.3f * player.rig().hipsHeight()) << "the walk covers no ground";
    player.seek(2.5f);
    const QVector3D twoAndAHalf = ground();
    player.seek(0.5f);
    // Root motion adds up over passes: 2.5 passes must equal two whole ones plus the ground
    // covered at 0.5.
    EXPECT_LT((twoAndAHalf - (ground() + 2 * pass)).length(), 0.02f * pass.length());

    player.setRootMotion(false);
    // At 3.7 a player that still added up passes would be about three of them away, far over the
    // limit.
    for (float n : {0.f, 0.5f, 1.f, 3.7f}) {
        player.seek(n);
        EXPECT_LT(ground().length(), 0.25f * pass.length()) << "wandered off at " << n;
    }
}
