// The recorded video keeps the screen's shape, at most 1920 pixels high, with even sides.
#include "app/ScreenRecord.h"

#include <gtest/gtest.h>

TEST(ScreenRecord, HeightIsCappedAndSidesAreEven)
{
    const struct {
        QSize screen, expected;
    } cases[] = {
        {{1080, 2400}, {864, 1920}},  // 1080 x 1920 / 2400
        {{1080, 1000}, {1080, 1000}}, // short screens record at their own size
        {{863, 1000}, {864, 1000}},   // an odd width is made even
        {{1000, 1001}, {1000, 1002}}, // so is an odd height: 1000 x 1002 / 1001
        {{1080, 0}, {0, 0}},          // no screen height: nothing to scale by
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenRecord::SizeFor(c.screen), c.expected) << c.screen.width() << " x " << c.screen.height();
}
