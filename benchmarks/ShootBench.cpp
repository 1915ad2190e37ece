// record_drops: share of the frame slots of a 10 s recording at 30 fps that no frame reached, with
// frames committed from a 30 Hz timer on the wall clock while the recorder encodes. The baseline
// is the share of beats that the same timer misses with no recorder running.
// compose: wall time of composing that recording with two GIFs and the text layer through the
// bridge, its log lines taken one per 30 Hz frame until the success line, over the same ffmpeg
// command run directly.
#include "engine/media/FFmpegBridge.h"
#include "engine/media/LineQueue.h"
#include "engine/media/Mp4Recorder.h"
#include "platform/desktop/SimulatedRoom.h"
#include "screens/shoot/edit/FFmpegCommands.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
constexpr int Fps = 30;
constexpr double Seconds = 10.0;
const QSize RecordSize(432, 936);

// Polls `done` about once a millisecond from a nested event loop, so timers and queued work on
// this thread keep running while the caller waits. The first check comes with the first tick, not
// on entry.
void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

/// Beats of a precise 30 Hz timer over `Seconds`, with `onBeat` run at each.
int beats(const std::function<void()>& onBeat)
{
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    QTimer timer;
    // Qt's default coarse timer may stray by about 5% of its interval, which would show up here as
    // missed beats.
    timer.setTimerType(Qt::PreciseTimer);
    // `onBeat` runs on this thread, so a slow one holds back the timer. Qt discards the timeouts
    // it cannot deliver instead of queueing them, and `count` falls short by that many.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++count;
        onBeat();
    });
    // Integer division makes this 33 ms, a little fast: up to 303 beats fit in ten seconds,
    // against 300 frame slots.
    timer.start(1000 / Fps);
    runUntil([&] { return clock.elapsed() >= Seconds * 1000; });
    return count;
}

// `path` is filled before `done` is set, so whoever sees `done` can read `path`.
struct Recorded {
    QString path;
    bool done = false;
};

// Takes pointers, which must stay valid until `done` is set, as the coroutine still uses them
// after it suspends.
QCoro::Task<> finishInto(engine::media::Mp4Recorder* recorder, Recorded* out)
{
    out->path = co_await recorder->FinishWriting();
    out->done = true;
}

// Blocks while ffmpeg renders two seconds of the lavfi pattern `source` to `path`; `-loop 0` makes
// the GIF repeat without end.
QString makeGif(const QString& path, const char* source)
{
    QProcess::execute(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                       QStringLiteral("lavfi"), QStringLiteral("-i"), QString::fromUtf8(source), QStringLiteral("-t"),
                       QStringLiteral("2"), QStringLiteral("-loop"), QStringLiteral("0"), path});
    return path;
}

double runDirect(const QStringList& args)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), args);
    // -1 lifts QProcess's default limit of 30 seconds, so a long encode is timed to its end.
    p.waitForFinished(-1);
    return t.elapsed() / 1000.0;
}

double runThroughBridge(const QStringList& args)
{
    struct Outcome : IFFmpegHandler {
        bool ended = false;
        void OnStart() override {}
        void OnProgress(const QString&) override {}
        void OnFailure(const QString&) override { ended = true; }
        void OnSuccess(const QString&) override { ended = true; }
        void OnFinish() override {}
    } outcome;
    // Shared with the callback, which holds its own reference, so the queue lives as long as
    // either side needs it.
    auto queue = std::make_shared<engine::media::LineQueue>();
    QElapsedTimer t;
    t.start();
    engine::media::FFmpegBridge bridge;
    bridge.executeAsync(args, [queue](const QString& line) { queue->push(line); });
    QEventLoop loop;
    QTimer frame;
    QObject::connect(&frame, &QTimer::timeout, &loop, [&] {
        // This pacing is part of the measured time: 30 lines still waiting when ffmpeg ends add
        // about a second.
        if (auto line = queue->pop())
            FFmpegCommands::Dispatch(*line, outcome);
        if (outcome.ended)
            loop.quit();
    });
    frame.start(1000 / Fps);
    loop.exec();
    return t.elapsed() / 1000.0;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication qapp(argc, argv);
    QTemporaryDir dir;
    platform::SimulatedRoom room;
    room.reset();

    QElapsedTimer since;
    since.start();
    // The room is drawn here too and the picture dropped, so both runs bear the same cost per beat
    // and differ by the recorder alone.
    const int plainBeats = beats([&] {
        room.update(since.elapsed() / 1000.0);
        (void)room.cameraImage(RecordSize);
    });
    // 285 beats of 300 give 0.05; 303 would give -0.01, hence the clamp at zero.
    const double baselineDrops = std::max(0.0, 1.0 - double(plainBeats) / (Seconds * Fps));

    engine::media::RecorderSettings settings;
    settings.width = RecordSize.width();
    settings.height = RecordSize.height();
    settings.sampleRate = 48000;
    settings.channels = 2;
    settings.folder = dir.path();
    auto recorder = std::make_unique<engine::media::Mp4Recorder>(settings, std::make_shared<engine::SteadyClock>());
    // One beat of sound: 48000 / 30 = 1600 samples for each of two channels, 3200 floats.
    const std::vector<float> silence(48000 / Fps * 2, 0.0f);
    // Restarted so that the room plays through the same ten seconds as in the baseline run.
    since.restart();
    beats([&] {
        room.update(since.elapsed() / 1000.0);
        recorder->CommitFrame(room.cameraImage(RecordSize));
        recorder->CommitSamples(silence);
    });
    Recorded recorded;
    // The task is not kept: a QCoro coroutine starts at once and carries on without it. The wait
    // below keeps `recorder` and `recorded` alive until it ends.
    finishInto(recorder.get(), &recorded);
    runUntil([&] { return recorded.done; });
    const auto stats = recorder->stats();
    // 15 repeated of 300 written give 0.05, the most that passes. With nothing written the divisor
    // is 1, not zero.
    const double drops = double(stats.repeatedFrames) / std::max(1, stats.writtenFrames);
    std::printf("record_drops %.4f ours %.4f baseline %.4f\n", drops, drops, baselineDrops);

    FFMpegGifsData job;
    job.inputPath = recorded.path;
    job.outputPath = dir.filePath(QStringLiteral("composed.mp4"));
    job.duration = std::uint64_t(Seconds);
    QImage text(RecordSize, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the empty text layer has to be cleared.
    text.fill(Qt::transparent);
    text.save(dir.filePath(QStringLiteral("TempText.png")));
    FFMpegGifData a, b, t;
    a.imagePath = makeGif(dir.filePath(QStringLiteral("a.gif")), "testsrc=size=120x120:rate=10");
    a.scaleX = a.scaleY = 1;
    a.x = 40;
    a.y = 100;
    b.imagePath = makeGif(dir.filePath(QStringLiteral("b.gif")), "rgbtestsrc=size=100x80:rate=10");
    b.scaleX = b.scaleY = 1.5f;
    b.rotation = -30;
    b.x = 200;
    b.y = 500;
    t.imagePath = dir.filePath(QStringLiteral("TempText.png"));
    t.scaleX = t.scaleY = 1;
    job.gifs = {a, b, t};
    const QStringList args = FFmpegCommands::GifsArguments(job);
    const double direct = runDirect(args);
    const double bridged = runThroughBridge(args);
    const double ratio = bridged / direct;
    std::printf("compose %.3f ours %.3f baseline %.3f\n", ratio, bridged, direct);
    // Drops are held to a fixed share, with the baseline printed for comparison only; composing is
    // judged by its ratio. Both must hold for exit code 0.
    return drops <= 0.05 && ratio <= 1.5 ? 0 : 1;
}
