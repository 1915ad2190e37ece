// Turning and limiting the selfie camera's stills.
#include "screens/avatar/create/CameraImage.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using camera::CompressTexture;
using camera::TransformTexture;

namespace {
/// A picture whose every pixel is distinct, so that any misplaced pixel shows.
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    // Red holds the column and green the row, distinct up to 13 by 13: index 12 gives 240, while
    // 13 * 20 = 260 keeps only its low byte, 4.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 20, y * 20, 7, 255));
    return image;
}

QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    // The fixed seed repeats the same noise on every run; the OR below forces alpha to 255.
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}
} // namespace

TEST(CameraImage, TurnsCounterClockwiseAndMirrorsAsTheCameraAsks)
{
    const QImage src = numbered(3, 2);
    struct Case {
        bool lr, tb;
        int angle;
        QImage expected;
    };
    // QTransform turns clockwise for positive angles, as y points down in a picture, so -90 is the
    // counter-clockwise quarter.
    QTransform ccw90;
    ccw90.rotate(-90);
    // The turn comes before the mirror, which matters in the last case. A half turn equals
    // flipping both axes, so a left-right mirror after it leaves just the top-bottom flip.
    const std::vector<Case> cases = {
        {false, false, 0, src},
        {false, false, 45, src}, // an angle that is no quarter turn turns nothing
        {true, false, 0, src.mirrored(true, false)},
        {false, false, 90, src.transformed(ccw90)},
        {false, false, -270, src.transformed(ccw90)},
        {true, false, 180, src.mirrored(false, true)},
        {true, true, 180, src},
        {true, false, -270, src.transformed(ccw90).mirrored(true, false)},
    };
    for (const Case& c : cases) {
        const QImage out = TransformTexture(src, c.lr, c.tb, c.angle);
        // QImage equality also compares formats, so both sides are brought to one.
        EXPECT_EQ(out.convertToFormat(QImage::Format_RGBA8888), c.expected.convertToFormat(QImage::Format_RGBA8888))
            << "mirror " << c.lr << c.tb << " angle " << c.angle;
    }
    EXPECT_EQ(TransformTexture(numbered(4, 2), false, false, 270).size(), QSize(2, 4));
}

TEST(CameraImage, APhotoWithinTheLimitIsKeptAndALargerOneIsShrunkButNeverBlank)
{
    const QImage small = numbered(10, 10);
    // 10 * 10 * 4 bytes make 400. Equal cache keys mean the same pixel data, not an equal copy.
    EXPECT_EQ(CompressTexture(small, 400).cacheKey(), small.cacheKey()) << "exactly the limit is kept as it is";

    // Noise defeats JPEG at every quality: the photo is scaled down rather than lost.
    const QImage big = noise(200, 200);
    const QImage fitted = CompressTexture(big, 1200);
    ASSERT_FALSE(fitted.isNull());
    EXPECT_LT(fitted.width(), big.width());
    EXPECT_NE(fitted.pixel(fitted.width() / 2, fitted.height() / 2), 0u) << "not an empty picture";

    // One byte below the raw 160000, so the picture exceeds the limit.
    const QImage shrunk = CompressTexture(numbered(200, 200), 200 * 200 * 4 - 1);
    EXPECT_EQ(shrunk.size(), QSize(200, 200)) << "a picture that JPEG fits keeps its size";
}
