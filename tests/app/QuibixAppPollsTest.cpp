// The two status-poll switches that the user store arms and disarms.
#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(QuibixAppPolls, ArmingAnArmedPollKeepsItsIntervalAndRearmingRestartsIt)
{
    TestApp t;
    auto& app = t.app();
    EXPECT_FALSE(app.mStartCheckMetaStatus);
    t.frames(3);
    app.StartCheckMetaStatus();
    const double first = app.mCheckMetaStatusStartTime;
    // Time has to pass between the two starts; otherwise a start that wrongly reset the time could
    // still compare equal.
    t.frames(3);
    app.StartCheckMetaStatus();
    EXPECT_DOUBLE_EQ(app.mCheckMetaStatusStartTime, first);
    app.StopCheckMetaStatue();
    EXPECT_FALSE(app.mStartCheckMetaStatus);
    app.StartCheckMetaStatus();
    // Stopping clears the armed state, so the next start takes a new time.
    EXPECT_GT(app.mCheckMetaStatusStartTime, first);

    // The production-progress poll keeps its own flag and start time and follows the same rule.
    app.StartProductionProgressStatus();
    const double card = app.mCheckCampaignProgressStartTime;
    t.frames(2);
    app.StartProductionProgressStatus();
    EXPECT_DOUBLE_EQ(app.mCheckCampaignProgressStartTime, card);
    app.StopProductionProgressStatus();
    EXPECT_FALSE(app.mStartCampaignProgressStatus);
}
