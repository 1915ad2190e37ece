/*
 * Drives the simulated AR room by handing update() a time, then reads back what it has found:
 * planes, feature points and ray hits. Time moves only through update(), so a minute of scanning
 * costs no real waiting. The tests that scan call reset() before their first update(). Separate
 * tests cover availability and the point-in-polygon helper.
 */
#include "platform/desktop/SimulatedRoom.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const QSize Screen(432, 936);
// Integer division: 432 / 2 = 216 and 936 / 3 = 312.
const QPointF Default(Screen.width() / 2, Screen.height() / 3); // the stage's first-surface point
} // namespace

TEST(SimulatedRoom, ThePlanesAppearOverTimeAndTheChangeEventKeepsFiring)
{
    SimulatedRoom room;
    int changes = 0;
    room.planesChanged = [&] { ++changes; };
    EXPECT_EQ(room.checkAvailability(), ARAvailability::Ready);
    room.reset();
    // One clock runs through all three loops, so each continues where the last stopped: no plane
    // before 0.9, both by 3.0, then on to 60.
    double t = 0;
    for (; t < 0.9; t += 1.0 / 30)
        room.update(t);
    EXPECT_TRUE(room.planes().empty());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(room.featurePoints().empty()); // points while scanning
    for (; t < 3.0; t += 1.0 / 30)
        room.update(t);
    ASSERT_EQ(room.planes().size(), 2u);
    const int early = changes;
    for (; t < 60.0; t += 1.0 / 30)
        room.update(t);
    EXPECT_GT(changes, early + 50); // still firing long after the planes stopped growing
}

TEST(SimulatedRoom, RaysHitOnlyInsidePolygonsNearestFirst)
{
    SimulatedRoom room;
    room.reset();
    room.update(0.5);
    EXPECT_TRUE(room.raycast(Default, Screen).empty()); // nothing found yet
    room.update(20);
    const auto floor = room.raycast(Default, Screen);
    ASSERT_FALSE(floor.empty());
    EXPECT_EQ(floor.front().trackableId, QStringLiteral("floor"));
    EXPECT_NEAR(floor.front().position.y(), 0.0f, 1e-4);
    EXPECT_TRUE(room.raycast(QPointF(Screen.width() / 2, Screen.height() - 1), Screen).empty()); // the sky

    // Aim at the table's centre: the table top is nearer than the floor under it.
    const ARCameraPose pose = room.camera();
    // map() also divides by w, so the result is already in normalised device coordinates.
    const QVector3D ndc = (pose.projection(Screen) * pose.view())
                              .map(QVector3D(SimulatedRoom::TableX, SimulatedRoom::TableHeight, SimulatedRoom::TableZ));
    // Screen y grows upward here: ndc y = 1 maps to 936 without a flip, which is why y = 935 above
    // looks at the sky.
    const QPointF onTable((ndc.x() + 1) / 2 * Screen.width(), (ndc.y() + 1) / 2 * Screen.height());
    const auto hits = room.raycast(onTable, Screen);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].trackableId, QStringLiteral("table"));
    EXPECT_NEAR(hits[0].position.y(), SimulatedRoom::TableHeight, 1e-4);
    EXPECT_EQ(hits[1].trackableId, QStringLiteral("floor"));
}

TEST(SimulatedRoom, TheSettingMakesARUnsupported)
{
    SimulatedRoom room(true);
    // Must be read before checkAvailability(): the setting shows only once the check has run.
    EXPECT_EQ(room.availability(), ARAvailability::Unknown);
    EXPECT_EQ(room.checkAvailability(), ARAvailability::Unsupported);
    EXPECT_EQ(room.install(), ARAvailability::Unsupported);
}

TEST(SimulatedRoom, PolygonTest)
{
    const std::vector<QPointF> square{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_TRUE(insidePolygon({0.5, 0.5}, square));
    EXPECT_FALSE(insidePolygon({1.5, 0.5}, square));
    EXPECT_FALSE(insidePolygon({0.5, -0.1}, square));
}
