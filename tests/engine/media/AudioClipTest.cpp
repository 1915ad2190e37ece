/*
 * Decodes a tone made by ffmpeg, and two inputs that must be refused, then checks playback times
 * on a hand-made clip. The decoding coroutine turns its result or exception into a plain struct
 * that the tests can read once it is done.
 */
#include "engine/media/AudioClip.h"

#include "platform/WaitFor.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace engine::media;

namespace {
struct Decoded {
    std::shared_ptr<const AudioClip> clip;
    QString error;
    bool done = false;
};

QCoro::Task<> decodeInto(QString path, Decoded* out)
{
    try {
        out->clip = co_await DecodeAudio(path, 60, 48000, 2);
    } catch (const std::exception& e) {
        out->error = QString::fromUtf8(e.what());
    }
    // Set after success and failure alike, since the waiting side looks at nothing else.
    out->done = true;
}

Decoded decode(const QString& path)
{
    Decoded out;
    decodeInto(path, &out);
    waitFor([&] { return out.done; }, 30000);
    return out;
}
} // namespace

TEST(AudioClip, DecodesATrackToInterleavedSamplesAndRefusesWhatIsNoSound)
{
    QTemporaryDir dir;
    const QString tune = dir.filePath("a tune.mp3");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=1.5", "-c:a",
                            "libmp3lame", tune});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    const Decoded good = decode(tune);
    ASSERT_TRUE(good.clip) << good.error.toStdString();
    EXPECT_EQ(good.clip->channels, 2);
    EXPECT_NEAR(good.clip->seconds(), 1.5, 0.1);
    // The projection compares magnitudes but the sample comes back with its sign, hence the second
    // abs below.
    const auto loudest = std::ranges::max(good.clip->samples, {}, [](float s) { return std::abs(s); });
    EXPECT_GT(std::abs(loudest), 0.05f) << "a tone (the generator plays at an eighth), not silence";

    QFile text(dir.filePath("notes.mp3"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no sound in here");
    text.close();
    // The first has the right extension but no audio in it, the second does not exist; both must
    // give an error text and no clip.
    for (const QString& bad : {text.fileName(), dir.filePath("missing.mp3")}) {
        const Decoded refused = decode(bad);
        EXPECT_FALSE(refused.clip) << bad.toStdString();
        EXPECT_FALSE(refused.error.isEmpty());
    }
}

TEST(AudioSource, PlaysAgainstTheClockAndWrapsWhenLooping)
{
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 10;
    clip->channels = 1;
    clip->samples.assign(40, 0.0f); // 4 s
    AudioSource source;
    EXPECT_FALSE(source.isPlaying()) << "nothing to play without a clip";
    source.setClip(clip);
    source.play(100.0);
    const struct {
        bool loop;
        double now, expected;
    } cases[] = {{true, 101.5, 1.5}, {true, 105.0, 1.0}, {false, 105.0, 4.0}, {true, 99.0, 0.0}};
    for (const auto& c : cases) {
        source.loop = c.loop;
        EXPECT_DOUBLE_EQ(source.time(c.now), c.expected) << c.now << (c.loop ? " looping" : " once");
    }
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(101.0), 0.0);
}
