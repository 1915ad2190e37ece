/*
 * Feeds a TweenSystem explicit times and follows a point moved by a coroutine, through to its end
 * or to its replacement by a second tween on the same target.
 */
#include "engine/loop/Tween.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
QCoro::Task<> slide(TweenSystem* tw, int* target, QPointF* pos, QPointF to, bool* finished, bool* cancelled)
{
    try {
        co_await tw->move(target, *pos, to, 0.3, [pos](QPointF p) { *pos = p; });
        *finished = true;
    } catch (const TaskCancelled&) {
        *cancelled = true;
    }
}
} // namespace

TEST(Tween, ReachesItsEndAfterItsDuration)
{
    TweenSystem tw;
    int target = 0;
    QPointF pos(0, 0);
    bool finished = false, cancelled = false;
    auto t = slide(&tw, &target, &pos, {100, 0}, &finished, &cancelled);
    // The first advance sets the start, so the tween ends at 1.3: 1.15 is halfway, 1.31 is past
    // the end.
    tw.advance(1.0);
    tw.advance(1.15);
    EXPECT_GT(pos.x(), 0.0);
    EXPECT_LT(pos.x(), 100.0);
    tw.advance(1.31);
    EXPECT_DOUBLE_EQ(pos.x(), 100.0);
    EXPECT_TRUE(finished);
}

TEST(Tween, ANewTweenStopsTheOldOneWhereItStands)
{
    TweenSystem tw;
    int target = 0;
    QPointF pos(0, 0);
    bool f1 = false, c1 = false, f2 = false, c2 = false;
    auto t1 = slide(&tw, &target, &pos, {100, 0}, &f1, &c1);
    tw.advance(0.0);
    tw.advance(0.1);
    const double stoppedAt = pos.x();
    // Same target, so the old task is cancelled within this call, before any advance. The new
    // tween starts at 0.2 and is over by 0.5.
    auto t2 = slide(&tw, &target, &pos, {0, 0}, &f2, &c2);
    EXPECT_TRUE(c1);
    EXPECT_FALSE(f1);
    EXPECT_DOUBLE_EQ(pos.x(), stoppedAt); // the new one starts from where the old one stood
    tw.advance(0.2);
    tw.advance(0.6);
    EXPECT_TRUE(f2);
    EXPECT_DOUBLE_EQ(pos.x(), 0.0);
}
