/*
 * Records short clips with Mp4Recorder on a ManualClock and reads the files back with ffprobe and
 * ffmpeg. The clock's time at each commit decides which frame slot an image falls into, so the
 * tests advance it by a thirtieth of a second per slot. FinishWriting is awaited in a coroutine
 * that stores the path or the error text, and the recorder's counts and the file are checked after
 * that.
 */
#include "engine/media/Mp4Recorder.h"

#include "Probe.h"
#include "platform/WaitFor.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

using namespace engine::media;

namespace {
struct Finished {
    QString path;
    QString error;
    bool done = false;
};

// Failures of the recording come out of FinishWriting as exceptions; they are kept as text so that
// a test can expect them.
QCoro::Task<> finishInto(Mp4Recorder* recorder, Finished* result)
{
    try {
        result->path = co_await recorder->FinishWriting();
    } catch (const std::exception& e) {
        result->error = QString::fromUtf8(e.what());
    }
    result->done = true;
}

Finished finish(Mp4Recorder& recorder)
{
    Finished result;
    finishInto(&recorder, &result);
    waitFor([&] { return result.done; }, 60000);
    return result;
}

// The sample rate must match the 8000 used in the tone below, or its pitch and length would be
// off.
RecorderSettings settingsIn(const QTemporaryDir& dir)
{
    RecorderSettings s;
    s.width = 64;
    s.height = 48;
    s.sampleRate = 8000;
    s.channels = 1;
    s.folder = dir.path();
    return s;
}

/// A 440 Hz block of `frames` samples.
std::vector<float> tone(int frames)
{
    std::vector<float> out(frames);
    for (int i = 0; i < frames; ++i)
        out[i] = 0.5f * float(std::sin(2 * M_PI * 440 * i / 8000.0));
    return out;
}
} // namespace

TEST(Mp4Recorder, StampsPlaceFramesAndSoundInAnH264AndAacFile)
{
    QTemporaryDir dir;
    auto clock = std::make_shared<engine::ManualClock>();
    Mp4Recorder recorder(settingsIn(dir), clock);
    // Half the recorder's size in each direction, while the file must still come out as 64 x 48.
    QImage frame(32, 24, QImage::Format_ARGB32);
    for (int i = 0; i < 30; ++i) {
        frame.fill(QColor::fromHsv(i * 12, 200, 200));
        // 0.6 of a slot late puts the frame at 5.6, which still counts as slot 5; rounding to the
        // nearest would move it to 6. The advance at the end of the loop takes the delay off
        // again, so later slots keep their places.
        const double late = i == 5 ? 0.6 / 30 : 0.0; // late, yet in time for its own slot
        clock->advance(late);
        if (i != 10) // one slot that no frame reaches
            recorder.CommitFrame(frame);
        if (i == 20) // two frames within one slot: the second is merged
            recorder.CommitFrame(frame);
        // 8000 / 30 is cut to 266 samples, so 30 blocks make 7980, just under one second of sound.
        recorder.CommitSamples(tone(8000 / 30));
        clock->advance(1.0 / 30 - late);
    }
    const Finished result = finish(recorder);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const RecorderStats stats = recorder.stats();
    // 30 images are committed: one fewer at slot 10, one more at slot 20. Merging takes one away
    // and repeating the previous frame for the empty slot adds one, which gives 30 again.
    EXPECT_EQ(stats.writtenFrames, 30);
    EXPECT_EQ(stats.repeatedFrames, 1);
    EXPECT_EQ(stats.mergedFrames, 1);

    const QJsonObject info = probe(result.path);
    const QJsonObject video = stream(info, QStringLiteral("video"));
    const QJsonObject audio = stream(info, QStringLiteral("audio"));
    EXPECT_EQ(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
    EXPECT_EQ(video.value(QStringLiteral("width")).toInt(), 64);
    EXPECT_EQ(video.value(QStringLiteral("height")).toInt(), 48);
    EXPECT_EQ(video.value(QStringLiteral("r_frame_rate")).toString(), QStringLiteral("30/1"));
    // ffprobe gives this count as a string, so toInt on the value would yield 0.
    EXPECT_EQ(video.value(QStringLiteral("nb_read_frames")).toString(), QStringLiteral("30"));
    EXPECT_EQ(audio.value(QStringLiteral("codec_name")).toString(), QStringLiteral("aac"));
    EXPECT_EQ(audio.value(QStringLiteral("sample_rate")).toString(), QStringLiteral("8000"));
    EXPECT_NEAR(info.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(),
                1.0, 0.1);
}

TEST(Mp4Recorder, SilenceFillsARecordingWithoutSound)
{
    QTemporaryDir dir;
    auto clock = std::make_shared<engine::ManualClock>();
    Mp4Recorder recorder(settingsIn(dir), clock);
    QImage frame(64, 48, QImage::Format_RGBA8888);
    frame.fill(Qt::red);
    for (int i = 0; i < 15; ++i) {
        // No samples are committed in this test, yet the file must have an audio stream.
        recorder.CommitFrame(frame);
        clock->advance(1.0 / 30);
    }
    const Finished result = finish(recorder);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_FALSE(stream(probe(result.path), QStringLiteral("audio")).isEmpty());
}

TEST(Mp4Recorder, ARecordingNamesTheColourMatrixItWasEncodedWith)
{
    // Untagged, a tall recording played back in the app's own player showed #FF8F08 as #FFBD00.
    QTemporaryDir dir;
    auto clock = std::make_shared<engine::ManualClock>();
    Mp4Recorder recorder(settingsIn(dir), clock);
    QImage frame(64, 48, QImage::Format_RGBA8888);
    frame.fill(QColor(0xFF, 0x8F, 0x08));
    for (int i = 0; i < 5; ++i) {
        recorder.CommitFrame(frame);
        clock->advance(1.0 / 30);
    }
    const Finished result = finish(recorder);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QJsonObject video = stream(probe(result.path), QStringLiteral("video"));
    // smpte170m is the BT.601 matrix and tv the limited range. A player that finds no tag has to
    // guess, and decoding with another matrix shifts the colours.
    EXPECT_EQ(video.value(QStringLiteral("color_space")).toString().toStdString(), "smpte170m");
    EXPECT_EQ(video.value(QStringLiteral("color_range")).toString().toStdString(), "tv");

    // Decoded by what the file says, the colour comes back.
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), result.path,
                  QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    ASSERT_TRUE(decode.waitForFinished(-1));
    const QByteArray rgb = decode.readAllStandardOutput();
    ASSERT_GE(rgb.size(), 3);
    // The frame is one flat colour, so its first pixel stands for all. The cast matters where char
    // is signed, as 0xFF would read as -1; the tolerance of 4 allows for lossy encoding and
    // rounding.
    EXPECT_NEAR(quint8(rgb[0]), 0xFF, 4);
    EXPECT_NEAR(quint8(rgb[1]), 0x8F, 4);
    EXPECT_NEAR(quint8(rgb[2]), 0x08, 4);
}

TEST(Mp4Recorder, OddSizesAMissingEncoderAndNoFramesFail)
{
    QTemporaryDir dir;
    auto clock = std::make_shared<engine::ManualClock>();
    RecorderSettings odd = settingsIn(dir);
    // H.264 with 4:2:0 chroma needs even sizes, and the constructor already refuses an odd one.
    odd.width = 63;
    EXPECT_THROW(Mp4Recorder(odd, clock), std::invalid_argument);

    RecorderSettings missing = settingsIn(dir);
    missing.program = QStringLiteral("/nonexistent/ffmpeg");
    // Unlike the odd size, a program that cannot start must not throw here or at the commit; the
    // error comes out when finishing.
    Mp4Recorder noEncoder(missing, clock);
    noEncoder.CommitFrame(QImage(64, 48, QImage::Format_RGBA8888));
    EXPECT_FALSE(finish(noEncoder).error.isEmpty());

    Mp4Recorder empty(settingsIn(dir), clock);
    EXPECT_FALSE(finish(empty).error.isEmpty());
    // The recorders in this test share the folder, so this covers the failed encoder as well as
    // the empty recording.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()); // nothing left behind
}
