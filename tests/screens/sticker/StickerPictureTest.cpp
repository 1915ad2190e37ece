// The sticker template format and the finishing of sticker frames.
#include "screens/sticker/stage/StickerPicture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Parses one full template and a row of broken ones, then finishes small frames and reads their
// pixels back. A StickerFinisher is built for a frame size, a caption and a language, and is then
// called with a frame like a function; composeWithLogo takes its result and adds the logo strip.
// This template has one character with a single controller and one with two, so a parser that
// mixed up the slots would be noticed.
const char* kTemplate = R"({
  "duration": 2, "keyFrameTime": 1.5, "compressLevel": 2,
  "characters": [ { "normalizeHeight": 1.6, "controllers": [ { "motion": "cast/motions/wave", "position": [0.3, 0, 0] } ] },
                  { "normalizeHeight": 1.2, "controllers": [ { "motion": "cast/motions/bow" }, { "motion": "cast/motions/clap", "offset": 0.5 } ] } ],
  "stickerPrefab": {
    "targets": { "hand": [0.1, 1.2, 0.3] },
    "IKElement": [ { "m_ControllerIndex": 1, "m_IKAvatarType": 2,
                     "targets": [ { "m_TargetObj": "hand", "enableIKGoal": true, "m_IKGoal": 3 } ] } ],
    "props": [ { "shape": "heart", "holder": "0/RightHand" } ],
    "caption": { "zh": "謝謝", "en": "Thanks" }
  }
})";

} // namespace

TEST(StickerTemplate, ReadsSlotsControllersAndScene)
{
    const StickerTemplate t = parseStickerTemplate(kTemplate, "thanks");
    EXPECT_EQ(t.gifFrameCount(), 41);
    // The key frame is 1.5 in a sticker of length 2, so its share is 1.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(t.keyFrameTime / t.seconds(), 0.75f);
    ASSERT_EQ(t.characters.size(), 2u);
    EXPECT_EQ(t.characters[1].controllers.size(), 2u);
    EXPECT_FLOAT_EQ(t.characters[1].controllers[1].offset, 0.5f);
    EXPECT_EQ(t.characters[1].controllers[1].motion, "clap") << "the catalogue motion's bundle id";
    // The template has no such key: a missing list is read as empty and is not an error.
    EXPECT_TRUE(t.characters_meta.empty());
    ASSERT_EQ(t.stickerPrefab.m_Units.size(), 1u);
    // The file stores enum values as numbers: 2 is read as MetaPerson here and 3 as RightHand on
    // the next line. Renumbering either enum would change what existing templates mean.
    EXPECT_EQ(t.stickerPrefab.m_Units[0].m_IKAvatarType, IKAvatarType::MetaPerson);
    EXPECT_EQ(t.stickerPrefab.m_Units[0].targets[0].m_IKGoal, IKGoal::RightHand);
    EXPECT_EQ(t.stickerPrefab.props[0].holder, "0/RightHand");
    // A language without its own caption falls back to Chinese.
    EXPECT_EQ(t.stickerPrefab.caption.For("ja"), "謝謝");
}

TEST(StickerTemplate, RefusesBrokenFiles)
{
    // In turn: an array instead of an object, a duration of 3, no characters, a character without
    // controllers, a motion path outside cast/motions, and a key frame at 2 in a sticker of length
    // 1. Each must end in std::runtime_error or a type derived from it.
    for (const char* bad :
         {"[]", R"({"duration": 3, "characters": [{"controllers": [{"motion": "m"}]}]})",
          R"({"duration": 1, "characters": []})", R"({"duration": 1, "characters": [{}]})",
          R"({"duration": 1, "characters": [{"controllers": [{"motion": "elsewhere/wave"}]}]})",
          R"({"duration": 1, "keyFrameTime": 2, "characters": [{"controllers": [{"motion": "m"}]}]})"})
        EXPECT_THROW(parseStickerTemplate(bad, "bad"), std::runtime_error) << bad;
}

TEST(StickerPicture, DieCutIsTwoPercentOfTheWidthAndTheLogoGoesBelow)
{
    QImage frame(200, 100, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    // An opaque square of 20 by 20 pixels, with x from 90 to 109 and y from 40 to 59, on a
    // transparent frame.
    for (int y = 40; y < 60; ++y)
        for (int x = 90; x < 110; ++x)
            frame.setPixel(x, y, qRgba(10, 20, 30, 255));
    const QImage out = StickerFinisher(frame.size(), StickerCaption{}, "zh")(frame);
    // The edge is 4 pixels wide on a 200-pixel picture: white there, nothing beyond.
    EXPECT_EQ(out.pixel(100, 50), qRgba(10, 20, 30, 255));
    // The square starts at x = 90. Pixel 87 lies 3 to its left, within the edge of 4, and is
    // white; pixel 84 lies 6 to its left and stays transparent.
    EXPECT_EQ(out.pixel(87, 50), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(out.pixel(84, 50)), 0);
    EXPECT_EQ(qAlpha(out.pixel(10, 10)), 0);

    QImage logo(120, 16, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 122, 26, 255));
    // The logo's 16 rows are added under the picture's 100, giving 116. It starts at the left and
    // keeps its width of 120, so x = 5 in the strip has its colour and x = 150 is transparent.
    const QImage gifFrame = composeWithLogo(out, logo);
    EXPECT_EQ(gifFrame.size(), QSize(200, 116));
    EXPECT_EQ(gifFrame.pixel(5, 110), qRgba(255, 122, 26, 255));
    EXPECT_EQ(qAlpha(gifFrame.pixel(150, 110)), 0);
    EXPECT_EQ(gifFrame.pixel(100, 50), qRgba(10, 20, 30, 255));
}

TEST(StickerPicture, AJapaneseCaptionTakesTheJapaneseShapesOfItsKanji)
{
    // 直 and 骨 are drawn one way in Chinese type and another in Japanese type.
    StickerCaption caption;
    // The same two characters stand under each language, and the frame is transparent, so two
    // results can differ just by how the caption is drawn.
    caption.text = {{"zh", "直骨"}, {"ja", "直骨"}, {"en", "直骨"}};
    QImage frame(240, 240, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    const QImage zh = StickerFinisher(frame.size(), caption, "zh")(frame);
    EXPECT_NE(StickerFinisher(frame.size(), caption, "ja")(frame), zh);
    EXPECT_EQ(StickerFinisher(frame.size(), caption, "en")(frame), zh) << "other languages keep the Chinese cut";
}

// A caption reads from a cell across the room: a short word spans most of the picture in large
// letters, and a long one shrinks to stay inside it, clear of its foot.
TEST(StickerPicture, ACaptionIsLargeAndStaysInsideThePicture)
{
    QImage frame(256, 256, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    // Returns the smallest rectangle around what was drawn. Pixels with an alpha of 128 or less
    // are left out, so faint smoothing at the rim does not widen it.
    const auto drawn = [&](const QString& text) {
        StickerCaption caption;
        caption.text = {{"en", text}};
        const QImage out = StickerFinisher(frame.size(), caption, "en")(frame);
        // Starts as a null rectangle; uniting it with the first pixel gives that pixel alone, so
        // the corner at 0, 0 is not drawn in.
        QRect area;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (qAlpha(out.pixel(x, y)) > 128)
                    area |= QRect(x, y, 1, 1);
        return area;
    };
    const QRect shortWord = drawn("Hello!");
    // At least 128 pixels wide and, on the next line, at least 42 high, as 256 / 6 is an integer
    // division.
    EXPECT_GE(shortWord.width(), 256 / 2);
    EXPECT_GE(shortWord.height(), 256 / 6);
    for (const char* text : {"Yay!", "Hello!", "Happy New Year", "Thank you so much for everything"}) {
        const QRect area = drawn(QString::fromLatin1(text));
        // Leaves a margin of 4 pixels on each side: 256 - 8 = 248. A caption that drew nothing
        // would fail as well, because a null rectangle is contained in none.
        EXPECT_TRUE(QRect(4, 4, 248, 248).contains(area)) << text;
    }
}
