/*
 * Checks the beauty filter by measuring pixels rather than comparing stored pictures. The first
 * three tests call beautify directly and turn one or two of its levels at a time, in the order
 * smoothing, brightening, slimming, eye size, so that a failure points at one effect. The last
 * test goes through DesktopBeautyFilter instead, from a photo on disk to a path handed to a
 * callback, and checks which thread the answer comes on.
 */
#include "WaitFor.h"
#include "platform/desktop/DesktopBeautyFilter.h"
#include "platform/desktop/DesktopCamera.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace platform;

namespace {
// Two flat halves, dark and bright, under the same noise: skin on either side of an outline.
QImage noisyStep(int w = 160, int h = 120)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A fixed seed gives the same noise on each run, so the thresholds below don't meet a new
    // picture each time.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> noise(-20, 20);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The values stay within 50 to 90 and 170 to 210, so no channel overflows and the
            // noise is not clipped, which would shift the means.
            const int v = (x < w / 2 ? 70 : 190) + noise(rng);
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

struct Stats {
    double mean = 0, deviation = 0;
};

// Takes the grey levels of columns x0 up to but not including x1, without the ten rows at the top
// and bottom. The range must hold at least one pixel, as both results divide by the count.
Stats stats(const QImage& img, int x0, int x1)
{
    std::vector<int> v;
    for (int y = 10; y < img.height() - 10; ++y)
        for (int x = x0; x < x1; ++x)
            v.push_back(qGray(img.pixel(x, y)));
    Stats s;
    for (int a : v)
        s.mean += a;
    s.mean /= v.size();
    // This needs a second pass, as the deviation is measured from the finished mean.
    for (int a : v)
        s.deviation += (a - s.mean) * (a - s.mean);
    s.deviation = std::sqrt(s.deviation / v.size());
    return s;
}

} // namespace

TEST(BeautyFilter, SmoothsFlatAreasAndKeepsTheEdge)
{
    const QImage source = noisyStep();
    const QImage out = beautify(source, {1, 0});
    // Both ranges keep 20 columns or more from the outline at x = 80, so only the noise counts,
    // not the step.
    const Stats darkBefore = stats(source, 10, 60), darkAfter = stats(out, 10, 60);
    const Stats brightAfter = stats(out, 100, 150);
    EXPECT_LT(darkAfter.deviation, darkBefore.deviation / 2) << "skin is not evened";
    EXPECT_NEAR(darkAfter.mean, 70, 4);
    EXPECT_NEAR(brightAfter.mean, 190, 4);
    // Two pixels either side of the outline still differ by nearly the whole step.
    EXPECT_GT(stats(out, 82, 83).mean - stats(out, 77, 78).mean, 100) << "the edge is blurred";
}

TEST(BeautyFilter, BrightensMidTonesAndKeepsBlackAndWhite)
{
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    img.setPixel(1, 0, qRgb(100, 100, 100));
    img.setPixel(2, 0, qRgb(255, 255, 255));
    const QImage out = beautify(img, {0, 1});
    EXPECT_EQ(qGray(out.pixel(0, 0)), 0);
    EXPECT_GT(qGray(out.pixel(1, 0)), 140);
    EXPECT_EQ(qGray(out.pixel(2, 0)), 255);
    EXPECT_EQ(beautify(img, {0, 0}).pixel(1, 0), img.pixel(1, 0)) << "level 0 changes nothing";
}

TEST(BeautyFilter, SlimsTheJawAndEnlargesTheEyesOfTheFaceInTheGuide)
{
    const QSize size(360, 640);
    const QImage portrait = desktop::DesktopCamera::samplePortrait(size).convertToFormat(QImage::Format_RGB32);
    // The guide is in fractions of the picture, so it is scaled by the size to get pixels.
    const QRectF guide = faceGuide();
    const QRect face(int(guide.x() * size.width()), int(guide.y() * size.height()), int(guide.width() * size.width()),
                     int(guide.height() * size.height()));
    // The painted face: skin on the row near the chin, and the dark pixels around the left eye.
    auto jawWidth = [&](const QImage& img) {
        int n = 0;
        const int y = face.y() + int(face.height() * 0.8);
        for (int x = 0; x < img.width(); ++x)
            n += qRed(img.pixel(x, y)) > 0xe0 && qBlue(img.pixel(x, y)) < 0xc0;
        return n;
    };
    auto eyeArea = [&](const QImage& img) {
        int n = 0;
        const QRect around(face.x() + int(face.width() * 0.18), face.y() + int(face.height() * 0.3),
                           int(face.width() * 0.3), int(face.height() * 0.3));
        // QRect's bottom and right are its last row and column, hence the inclusive bounds.
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                n += qGray(img.pixel(x, y)) < 60;
        return n;
    };
    const int jaw = jawWidth(portrait), eye = eyeArea(portrait);
    // The checks below are relative to these counts: with a count of zero, "unchanged" would hold
    // without any face being found.
    ASSERT_GT(jaw, 100);
    ASSERT_GT(eye, 100);

    struct Case {
        double slim, eyes;
        bool narrower, larger;
    };
    for (const Case c :
         {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 0.5, false, true}, Case{0.5, 0.1, true, true}}) {
        const QImage out = beautify(portrait, {0, 0, c.slim, c.eyes});
        const std::string what = "slim " + std::to_string(c.slim) + ", eyes " + std::to_string(c.eyes);
        if (c.narrower)
            EXPECT_LT(jawWidth(out), jaw * 0.97) << what;
        else
            EXPECT_EQ(jawWidth(out), jaw) << what;
        // The growth asked for follows the level: at 0.5 the dark area must exceed 1.25 times the
        // original, at 0.1 1.05 times.
        if (c.larger)
            EXPECT_GT(eyeArea(out), eye * (1 + c.eyes / 2)) << what;
        else
            EXPECT_NEAR(eyeArea(out), eye, eye * 0.03) << what;
        EXPECT_EQ(out.pixel(4, 4), portrait.pixel(4, 4)) << "the background stays put; " << what;
    }
}

TEST(BeautyFilter, RunsOffTheMainThreadAndAnswersOnIt)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("selfie.png");
    ASSERT_TRUE(noisyStep().save(photo));
    desktop::DesktopBeautyFilter filter(dir.filePath("out"));

    QString result;
    bool answered = false;
    QThread* answeredOn = nullptr;
    filter.process(photo, {0.8, 0.4, 0.2, 0.2}, [&](const QString& path) {
        result = path;
        answered = true;
        answeredOn = QThread::currentThread();
    });
    EXPECT_FALSE(answered) << "the filter ran on the main thread";
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_EQ(answeredOn, QCoreApplication::instance()->thread());
    ASSERT_FALSE(result.isEmpty());
    const QImage out(result);
    EXPECT_EQ(out.size(), QSize(160, 120));

    // Reset so that the second wait can't end on the first answer; result still holds the first
    // path, so finding it empty shows that the second callback set it.
    answered = false;
    filter.process(dir.filePath("missing.png"), {0.8, 0.4}, [&](const QString& path) {
        result = path;
        answered = true;
    });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_TRUE(result.isEmpty()) << "a photo that cannot be read still answers, with no path";
}
