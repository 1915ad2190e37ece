/*
 * Checks how an edit is turned into an ffmpeg command and how ffmpeg's output is read back. Poses
 * of items on the canvas become a job of layers through BuildCompositionJob, and GifsArguments
 * turns such a job into an argument list with one filter chain. In the other direction, Dispatch
 * splits prefixed log lines into handler calls, and UpdateProgress draws a fraction from the time
 * text in ffmpeg's own lines. The expected values are compared as exact text where ffmpeg would
 * parse them, because labels, input numbers and option order depend on one another.
 */
#include "screens/shoot/edit/CompositionJob.h"
#include "screens/shoot/edit/FFmpegCommands.h"

#include <gtest/gtest.h>

namespace {
// Shortens the jobs below to one line per layer; the position is the layer's top left corner in
// recording pixels, as it goes to overlay.
FFMpegGifData layer(QString path, float sx, float sy, float x, float y, float rotation)
{
    FFMpegGifData l;
    l.imagePath = std::move(path);
    l.scaleX = sx;
    l.scaleY = sy;
    l.x = x;
    l.y = y;
    l.rotation = rotation;
    return l;
}

// Flattens the callbacks into one list, so a single comparison checks which were called, in what
// order and with what text.
struct Recorded : IFFmpegHandler {
    QStringList calls;
    void OnStart() override { calls << QStringLiteral("start"); }
    void OnProgress(const QString& m) override { calls << QStringLiteral("progress:") + m; }
    void OnFailure(const QString& m) override { calls << QStringLiteral("failure:") + m; }
    void OnSuccess(const QString& m) override { calls << QStringLiteral("success:") + m; }
    void OnFinish() override { calls << QStringLiteral("finish"); }
};
} // namespace

TEST(Composition, OneTurnedGifAndTheTextLayerMakeTheDocumentedChainAndArguments)
{
    FFMpegGifsData job;
    job.inputPath = QStringLiteral("in.mp4");
    job.outputPath = QStringLiteral("out.mp4");
    job.duration = 65;
    // The order of the list is the stacking order: later layers are laid over earlier ones, so the
    // text comes last.
    job.gifs = {layer(QStringLiteral("/g/1.gif"), 0.5f, 0.5f, 120.5f, 340, -30),
                layer(QStringLiteral("/u/TempText.png"), 1, 1, 0, 0, 0)};
    // ffmpeg applies input options to the next -i, so -ignore_loop and -t must stand right before
    // the GIF; the still text picture gets neither. The recording is input 0, which makes the
    // first layer [1:v]. A layer with rotation 0 has no rotate step, and the last overlay has no
    // output label, so it becomes the result.
    const QStringList args = FFmpegCommands::GifsArguments(job);
    const QStringList expected{
        "-y",
        "-i",
        "in.mp4",
        "-ignore_loop",
        "0",
        "-t",
        "1:5",
        "-i",
        "/g/1.gif",
        "-i",
        "/u/TempText.png",
        "-filter_complex",
        "[1:v]scale=iw*0.5:ih*0.5,rotate=-30*PI/180:c=none:ow=rotw(-30*PI/180):oh=roth(-30*PI/180)[img1];"
        "[2:v]scale=iw*1:ih*1[img2];[0:v][img1]overlay=120.5:340[merge0];[merge0][img2]overlay=0:0",
        "-preset",
        "ultrafast",
        "out.mp4"};
    EXPECT_EQ(args, expected);
}

TEST(Composition, TheTextLayerAloneAndThreeLayersChainTheirOverlays)
{
    FFMpegGifsData job;
    job.duration = 10;
    job.gifs = {layer(QStringLiteral("t.png"), 1, 1, 0, 0, 0)};
    // Index 6 is the chain: -y, -i, the input path, -i, t.png and -filter_complex come before it.
    // The unset input path still takes up its place as an empty argument.
    EXPECT_EQ(FFmpegCommands::GifsArguments(job).at(6),
              QStringLiteral("[1:v]scale=iw*1:ih*1[img1];[0:v][img1]overlay=0:0"));
    job.gifs = {layer(QStringLiteral("a.gif"), 1, 1, 1, 2, 0), layer(QStringLiteral("\"b c.gif\""), 1, 1, 3, 4, 0),
                layer(QStringLiteral("t.png"), 1, 1, 0, 0, 0)};
    // Three layers need two intermediate results: each overlay but the last writes mergeN, which
    // the next one reads.
    const QStringList args = FFmpegCommands::GifsArguments(job);
    EXPECT_EQ(args.count(QStringLiteral("-ignore_loop")), 2); // a quoted GIF path still counts
    EXPECT_TRUE(args.at(args.indexOf(QStringLiteral("-filter_complex")) + 1)
                    .endsWith(QStringLiteral("[0:v][img1]overlay=1:2[merge0];[merge0][img2]overlay=3:4[merge1];"
                                             "[merge1][img3]overlay=0:0")));
}

TEST(Composition, TimesNumbersAndQuotedNames)
{
    // The text is minutes and seconds without zero padding, so 65 gives 1:5. A length of 0 becomes
    // one second, so the limit is never empty.
    const std::pair<std::uint64_t, const char*> times[] = {{0, "0:1"}, {59, "0:59"}, {60, "1:0"}, {65, "1:5"}};
    for (auto [seconds, text] : times)
        EXPECT_EQ(FFmpegCommands::DurationText(seconds), QString::fromUtf8(text)) << seconds;
    // Numbers have at most seven decimals, rounded, and no trailing zeros.
    EXPECT_EQ(FFmpegCommands::Number(0.1234567891f), QStringLiteral("0.1234568"));
    EXPECT_EQ(FFmpegCommands::Number(1234.5f), QStringLiteral("1234.5"));
    // Quotes are added when the path has a space. A path that already contains a double quote is
    // left as it is, even with a space in it, so quoting twice does not nest.
    EXPECT_EQ(FormatFilename(QStringLiteral("/a b/c.mp4")), QStringLiteral("\"/a b/c.mp4\""));
    EXPECT_EQ(FormatFilename(QStringLiteral("/a/c.mp4")), QStringLiteral("/a/c.mp4"));
    EXPECT_EQ(FormatFilename(QStringLiteral("/a \"b\"/c.mp4")), QStringLiteral("/a \"b\"/c.mp4"));
    // ".gif" counts only at the end: a folder called "x.gifs" does not make the text layer a GIF.
    FFMpegGifsData job;
    job.gifs = {layer(QStringLiteral("/x.gifs/TempText.png"), 1, 1, 0, 0, 0)};
    EXPECT_FALSE(FFmpegCommands::GifsArguments(job).contains(QStringLiteral("-ignore_loop")));
}

TEST(Composition, GifPosesBecomeLayersInRecordingPixelsAndUnloadedOnesAreLeftOut)
{
    // The canvas is 400 wide and the recording 800, so canvas lengths double. Item positions are
    // centres with y counting upwards, which is why a point below the top has a negative y.
    CompositionFrame frame{QSizeF(400, 800), QSize(800, 1600), QSize(400, 800), QStringLiteral("/u/TempText.png")};
    GifItemPose upright{QStringLiteral("/g/a.gif"), QPointF(200, -400), QSizeF(100, 50), 1, 1, 0, true};
    GifItemPose turned{QStringLiteral("/g/b c.gif"), QPointF(100, -100), QSizeF(100, 100), 2, 2, 90, true};
    GifItemPose broken{QStringLiteral("/g/c.gif"), QPointF(0, 0), QSizeF(10, 10), 1, 1, 0, false};
    const FFMpegGifsData job = BuildCompositionJob(QStringLiteral("/r/in.mp4"), QStringLiteral("/r/my out.mp4"), 7,
                                                   {upright, turned, broken}, frame);
    // Two loaded GIFs and the text make three; the one whose last field is false is dropped.
    ASSERT_EQ(job.gifs.size(), 3u);
    EXPECT_EQ(job.outputPath, QStringLiteral("\"/r/my out.mp4\""));
    const FFMpegGifData& a = job.gifs[0];
    EXPECT_FLOAT_EQ(a.scaleX, 1.0f); // 0.5 x 800 / 400
    // The centre less half the size gives the corner: 200 - 50 = 150 across and 400 - 25 = 375
    // down, doubled to 300 and 750.
    EXPECT_FLOAT_EQ(a.x, 2 * (200 - 50));
    EXPECT_FLOAT_EQ(a.y, 2 * (-25 + 400));
    EXPECT_FLOAT_EQ(a.rotation, 0);
    const FFMpegGifData& b = job.gifs[1];
    EXPECT_EQ(b.imagePath, QStringLiteral("\"/g/b c.gif\""));
    EXPECT_FLOAT_EQ(b.scaleX, 2.0f);
    // The sign flips because the item's angle grows anticlockwise while ffmpeg's rotate filter
    // turns clockwise.
    EXPECT_FLOAT_EQ(b.rotation, -90);
    // The box that encloses the turned picture decides the corner. Its sine and cosine are not
    // exact, hence the tolerance.
    EXPECT_NEAR(b.x, 2 * (100 - 100), 1e-3); // a 200 x 200 box turned a quarter
    EXPECT_NEAR(b.y, 2 * (-100 + 100), 1e-3);
    const FFMpegGifData& text = job.gifs[2];
    EXPECT_EQ(text.imagePath, QStringLiteral("/u/TempText.png"));
    EXPECT_FLOAT_EQ(text.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(text.x, 0);
}

TEST(Composition, LogLinesReachTheHandlerAndProgressFollowsTheTimeText)
{
    Recorded handler;
    const char* lines[] = {"FFmpeg COMMAND: onStart",
                           "FFmpeg COMMAND: onProgress: frame=1 time=00:00:01.00 bitrate=1",
                           "FFmpeg COMMAND: onFailure: broken",
                           "FFmpeg COMMAND: onSuccess: ok",
                           "FFmpeg COMMAND: onFinish",
                           "FFmpeg COMMAND: onOther",
                           "FFmpeg EXCEPTION: x",
                           "noise"};
    // The five known kinds reach the handler with their prefix removed. An unknown kind, an
    // exception line and unrelated text cause no call.
    for (const char* l : lines)
        FFmpegCommands::Dispatch(QString::fromUtf8(l), handler);
    EXPECT_EQ(handler.calls, (QStringList{"start", "progress:frame=1 time=00:00:01.00 bitrate=1", "failure:broken",
                                          "success:ok", "finish"}));

    // The first number is the total length in milliseconds: 4.10 s of 11000 gives about 0.373.
    float buffer = 11000, progress = 0;
    UpdateProgress(QStringLiteral("frame=40 fps=0 q=-1 size=1kB time=00:00:04.10 bitrate=12kbits/s"), buffer, progress);
    EXPECT_NEAR(progress, 4100.0f / 11000.0f, 1e-5);
    // A line without a time keeps the last progress, but one whose time cannot be read sets it
    // back to 0.
    UpdateProgress(QStringLiteral("no time here"), buffer, progress);
    EXPECT_NEAR(progress, 4100.0f / 11000.0f, 1e-5);
    UpdateProgress(QStringLiteral("x time=garbage bitrate=1"), buffer, progress);
    EXPECT_EQ(progress, 0.0f);
    // With no total known yet, a Duration line supplies it: 10.02 s becomes 10020 ms.
    float empty = 0;
    UpdateProgress(QStringLiteral("  Duration: 00:00:10.02, start: 0.000000"), empty, progress);
    EXPECT_FLOAT_EQ(empty, 10020);
}
