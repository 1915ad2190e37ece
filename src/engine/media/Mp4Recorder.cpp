/*
 * Turns time-stamped pictures and sound blocks into one video file. The Commit methods stamp their
 * data and queue it; a single worker takes the items in order, pipes pictures to an encoder
 * process at a constant frame rate and appends samples to a raw sound file, closing gaps with
 * repeated pictures or silence. FinishWriting runs finish on the thread pool, which ends the
 * queue, joins the worker, muxes the two intermediate files into the output and deletes them. The
 * counters of written frames and samples serve as the positions on the two time lines.
 */
#include "engine/media/Mp4Recorder.h"

#include "engine/loop/Calendar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <cmath>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace engine::media {

// What the worker writes to. It is created inside work because a QProcess belongs to the thread
// that creates it. Once `failed` is set, the worker goes on emptying the queue but writes nothing
// more.
struct Mp4Recorder::Encoder {
    QProcess video;
    QFile audio;
    bool failed = false;
};

namespace {
/// How late, in frames, a frame may come and still fill the slot it missed.
constexpr double LateTolerance = 0.75;
/// The encoder's niceness: encoding may wait, the frame loop that films may not.
constexpr int EncoderNice = 10;

// The milliseconds keep recordings begun within one second apart. Each call reads the calendar
// anew, so the three names of one recording may carry different stamps; do not derive one from
// another.
QString stampedName(const QString& folder, const QString& suffix)
{
    const QString stamp = engine::calendar().now().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
    return QDir(folder).filePath(QStringLiteral("record_%1_%2").arg(stamp, suffix));
}

/// Runs `program` to the end; an empty result means success, else the cause.
QString runToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return program + QStringLiteral(": ") + process.errorString();
    // Waits without a time limit, so this function must stay off the main thread.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QStringList lines = QString::fromUtf8(process.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? program + QStringLiteral(" failed") : lines.last();
    }
    return {};
}

// A sample frame holds one sample for each channel: 480 frames of 2 channels are 960 floats, or
// 3840 bytes.
void writeSilence(QFile& file, qint64 sampleFrames, int channels)
{
    const std::vector<float> silence(std::size_t(sampleFrames) * std::size_t(channels), 0.0f);
    file.write(reinterpret_cast<const char*>(silence.data()), qint64(silence.size()) * qint64(sizeof(float)));
}
} // namespace

Mp4Recorder::Mp4Recorder(RecorderSettings settings, std::shared_ptr<Clock> clock)
    : m_Settings(std::move(settings)), m_Clock(std::move(clock))
{
    const auto& s = m_Settings;
    // The yuv420p output stores colour at half the width and height, which needs even sides.
    if (s.width <= 0 || s.height <= 0 || s.width % 2 || s.height % 2)
        throw std::invalid_argument("the recording size must be even and not empty");
    QDir().mkpath(s.folder);
    m_VideoPath = stampedName(s.folder, QStringLiteral("video.mp4"));
    m_AudioPath = stampedName(s.folder, QStringLiteral("sound.f32"));
    m_OutputPath = stampedName(s.folder, QStringLiteral("out.mp4"));
    // The zero of all frame and sample stamps.
    m_Start = m_Clock->seconds();
    // Started last, because the worker reads the settings and paths set above.
    m_Worker = std::thread(&Mp4Recorder::work, this);
}

// After finish the worker is already joined and there is nothing to wait for. Otherwise the worker
// still writes out the queue and ends the encoder, but no output is muxed.
Mp4Recorder::~Mp4Recorder()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Closing = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable())
        m_Worker.join();
}

void Mp4Recorder::CommitFrame(const QImage& frame)
{
    // Taken before the lock, so that waiting for the mutex does not shift the frame in time.
    const double stamp = m_Clock->seconds() - m_Start;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Closing)
            return;
        ++m_Stats.committedFrames;
        // The queued QImage shares its pixels with the caller's until one of them is changed, so
        // no picture is copied here.
        m_Queue.emplace_back(FrameItem{frame, stamp});
    }
    m_Wake.notify_one();
}

void Mp4Recorder::CommitSamples(std::vector<float> samples)
{
    const double stamp = m_Clock->seconds() - m_Start;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Closing)
            return;
        m_Queue.emplace_back(SampleItem{std::move(samples), stamp});
    }
    m_Wake.notify_one();
}

QStringList Mp4Recorder::ColourTags()
{
    // These are output options: in the argument list they have to stand after the input and before
    // the output path.
    return {QStringLiteral("-colorspace"),  QStringLiteral("smpte170m"),  QStringLiteral("-color_primaries"),
            QStringLiteral("smpte170m"),    QStringLiteral("-color_trc"), QStringLiteral("smpte170m"),
            QStringLiteral("-color_range"), QStringLiteral("tv")};
}

void Mp4Recorder::work()
{
    m_Encoder = std::make_unique<Encoder>();
    // This thread and the encoder yield the processor to the frame loop.
    setpriority(PRIO_PROCESS, pid_t(gettid()), EncoderNice);
    // Runs in the child between fork and exec, so only calls permitted there may be added.
    m_Encoder->video.setChildProcessModifier([] { (void)nice(EncoderNice); });
    const auto& s = m_Settings;
    const QString size = QStringLiteral("%1x%2").arg(s.width).arg(s.height);
    // Raw video has no header, so pixel format, size and rate are stated before the input and must
    // match what writeFrame pipes: width * height * 4 bytes a picture. The key frame distance is
    // given in frames: a rate of 30 and an interval of 2 make 60.
    m_Encoder->video.start(s.program, QStringList{QStringLiteral("-y"),
                                                  QStringLiteral("-loglevel"),
                                                  QStringLiteral("error"),
                                                  QStringLiteral("-f"),
                                                  QStringLiteral("rawvideo"),
                                                  QStringLiteral("-pix_fmt"),
                                                  QStringLiteral("rgba"),
                                                  QStringLiteral("-s"),
                                                  size,
                                                  QStringLiteral("-framerate"),
                                                  QString::number(s.frameRate),
                                                  QStringLiteral("-i"),
                                                  QStringLiteral("pipe:0"),
                                                  QStringLiteral("-c:v"),
                                                  QStringLiteral("libx264"),
                                                  QStringLiteral("-preset"),
                                                  QStringLiteral("ultrafast"),
                                                  QStringLiteral("-pix_fmt"),
                                                  QStringLiteral("yuv420p"),
                                                  QStringLiteral("-b:v"),
                                                  QString::number(s.videoBitRate),
                                                  QStringLiteral("-g"),
                                                  QString::number(s.frameRate * s.keyFrameInterval)} +
                                          ColourTags() + QStringList{m_VideoPath});
    if (!m_Encoder->video.waitForStarted()) {
        m_Error = s.program + QStringLiteral(": ") + m_Encoder->video.errorString();
        // The thread does not return here, since the loop below has to keep emptying the queue
        // until the recording closes.
        m_Encoder->failed = true;
    }
    m_Encoder->audio.setFileName(m_AudioPath);
    if (!m_Encoder->audio.open(QIODevice::WriteOnly)) {
        m_Error = m_Encoder->audio.errorString();
        m_Encoder->failed = true;
    }
    for (;;) {
        std::unique_lock lock(m_Mutex);
        m_Wake.wait(lock, [this] { return m_Closing || !m_Queue.empty(); });
        // Past the wait, an empty queue means closing. Items committed before the close are
        // therefore still written.
        if (m_Queue.empty())
            break;
        Item item = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Writing to the pipe can block for long; with the lock held, the next commit would stall
        // the frame loop.
        lock.unlock();
        if (m_Encoder->failed)
            continue;
        if (auto* frame = std::get_if<FrameItem>(&item))
            writeFrame(*frame);
        else
            writeSamples(std::get<SampleItem>(item));
    }
    m_Encoder->audio.close();
    // Closing the pipe tells the encoder that its input has ended. Without it the encoder would
    // wait for more pictures and the endless wait below would not return.
    m_Encoder->video.closeWriteChannel();
    if (m_Encoder->video.state() != QProcess::NotRunning)
        m_Encoder->video.waitForFinished(-1);
    // An earlier failure keeps its own cause in m_Error.
    if (!m_Encoder->failed &&
        (m_Encoder->video.exitStatus() != QProcess::NormalExit || m_Encoder->video.exitCode() != 0)) {
        m_Error = QString::fromUtf8(m_Encoder->video.readAll()).trimmed();
        if (m_Error.isEmpty())
            m_Error = s.program + QStringLiteral(" failed");
        m_Encoder->failed = true;
    }
}

void Mp4Recorder::writeFrame(const FrameItem& frame)
{
    const auto& s = m_Settings;
    // A frame a little late for the next slot still fills it: the frame loop's beat wanders by
    // some milliseconds when the phone is busy, and a repeated frame shows as a stutter.
    const double late = frame.stamp * s.frameRate - m_Stats.writtenFrames;
    // At 30 frames a second with 10 written, a stamp of 0.355 s lies at 10.65: it is 0.65 late and
    // still takes slot 10, where rounding would give 11. A stamp of 0.36 s lies at 10.8, beyond
    // the tolerance, and is rounded to 11. Early frames have a negative lateness and are rounded
    // too.
    const int slot = late >= 0.0 && late < LateTolerance
                         ? m_Stats.writtenFrames
                         : static_cast<int>(std::floor(frame.stamp * s.frameRate + 0.5));
    // The nearest slot is already filled, so the picture is dropped: with 10 written, a stamp of
    // 0.31 s lies at 9.3 and rounds to slot 9.
    if (slot < m_Stats.writtenFrames) {
        ++m_Stats.mergedFrames;
        return;
    }
    QImage image = frame.image.convertToFormat(QImage::Format_RGBA8888);
    if (image.size() != QSize(s.width, s.height))
        image = image.scaled(s.width, s.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto write = [this](const QImage& picture) {
        QProcess& video = m_Encoder->video;
        const auto* bits = reinterpret_cast<const char*>(picture.constBits());
        const qsizetype rowBytes = qsizetype(picture.width()) * 4;
        // Written row by row, so that only width * 4 bytes of each row reach the pipe, whatever
        // the image's line stride is.
        for (int y = 0; y < picture.height(); ++y)
            video.write(bits + y * picture.bytesPerLine(), rowBytes);
        // Drains the buffer before the next picture, so that unsent pictures do not pile up in
        // memory. The loop also ends when the encoder dies; work then finds the cause in its exit
        // state.
        while (video.bytesToWrite() > 0 && video.state() == QProcess::Running)
            video.waitForBytesWritten(-1);
        ++m_Stats.writtenFrames;
    };
    // With 10 written and slot 13 due, the last picture fills slots 10, 11 and 12, and the new one
    // takes 13.
    while (m_Stats.writtenFrames < slot && !m_LastFrame.isNull()) {
        write(m_LastFrame);
        ++m_Stats.repeatedFrames;
    }
    // The first frame also fills the slots before it.
    while (m_Stats.writtenFrames < slot) {
        write(image);
        ++m_Stats.repeatedFrames;
    }
    write(image);
    // Kept after conversion and scaling, so a repeat costs only the write.
    m_LastFrame = std::move(image);
}

void Mp4Recorder::writeSamples(const SampleItem& block)
{
    const auto& s = m_Settings;
    const qint64 frames = qint64(block.samples.size()) / s.channels;
    // The block was committed when its last sample played.
    const qint64 first = std::max<qint64>(0, qint64(std::llround(block.stamp * s.sampleRate)) - frames);
    // A gap becomes silence, which keeps later sound in step with the picture: with 18000 written
    // and a block beginning at 19200, 1200 frames are filled.
    if (first > m_Stats.writtenSamples) {
        writeSilence(m_Encoder->audio, first - m_Stats.writtenSamples, s.channels);
        m_Stats.writtenSamples = first;
    }
    // The part that overlaps sound already written is left out: with 20000 written and a block
    // beginning at 19200, 800 frames are skipped and 4000 kept. A block covered entirely has
    // nothing to keep and adds nothing.
    const qint64 skip = std::min(frames, m_Stats.writtenSamples - first);
    const qint64 keep = frames - skip;
    m_Encoder->audio.write(reinterpret_cast<const char*>(block.samples.data() + skip * s.channels),
                           keep * s.channels * qint64(sizeof(float)));
    m_Stats.writtenSamples += keep;
}

QString Mp4Recorder::mux()
{
    const auto& s = m_Settings;
    // Without sound the encoded video is only copied into a new container, with its index moved to
    // the front.
    if (!s.hasAudio())
        return runToEnd(s.program, {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                    QStringLiteral("-i"), m_VideoPath, QStringLiteral("-c:v"), QStringLiteral("copy"),
                                    QStringLiteral("-movflags"), QStringLiteral("+faststart"), m_OutputPath});
    // Silence up to the video's end, so that every file has its sound track.
    const qint64 videoSamples = qint64(m_Stats.writtenFrames) * s.sampleRate / s.frameRate;
    // 90 frames at 30 a second and 48000 Hz need 144000 samples. Multiplying in 64 bits before
    // dividing keeps the rounding loss below one sample.
    QFile audio(m_AudioPath);
    // Opened for appending, because the file already holds the sound that the worker wrote.
    if (audio.open(QIODevice::Append) && videoSamples > m_Stats.writtenSamples)
        writeSilence(audio, videoSamples - m_Stats.writtenSamples, s.channels);
    audio.close();
    // The raw sound has no header either, so its format, rate and channel count are given before
    // its input. The video is copied, the sound is encoded as AAC, and -shortest cuts sound that
    // outlasts the picture.
    return runToEnd(s.program, {QStringLiteral("-y"),
                                QStringLiteral("-loglevel"),
                                QStringLiteral("error"),
                                QStringLiteral("-i"),
                                m_VideoPath,
                                QStringLiteral("-f"),
                                QStringLiteral("f32le"),
                                QStringLiteral("-ar"),
                                QString::number(s.sampleRate),
                                QStringLiteral("-ac"),
                                QString::number(s.channels),
                                QStringLiteral("-i"),
                                m_AudioPath,
                                QStringLiteral("-map"),
                                QStringLiteral("0:v"),
                                QStringLiteral("-map"),
                                QStringLiteral("1:a"),
                                QStringLiteral("-c:v"),
                                QStringLiteral("copy"),
                                QStringLiteral("-c:a"),
                                QStringLiteral("aac"),
                                QStringLiteral("-b:a"),
                                QString::number(s.audioBitRate),
                                QStringLiteral("-shortest"),
                                QStringLiteral("-movflags"),
                                QStringLiteral("+faststart"),
                                m_OutputPath});
}

QString Mp4Recorder::finish()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Closing = true;
    }
    m_Wake.notify_all();
    // The join comes before any use of m_Error, the counters or the intermediate files, since the
    // worker changes them until it ends.
    m_Worker.join();
    QString error = m_Error;
    // A cause found by the worker goes first; muxing is tried only when there is no error and at
    // least one frame was written.
    if (error.isEmpty() && m_Stats.writtenFrames == 0)
        error = QStringLiteral("no frame was recorded");
    if (error.isEmpty())
        error = mux();
    // The intermediate files go on success and on failure alike; the output stays only on success.
    QFile::remove(m_VideoPath);
    QFile::remove(m_AudioPath);
    if (!error.isEmpty())
        QFile::remove(m_OutputPath);
    return error;
}

// The recorder must outlive the returned task, because the pool work and the code after the await
// both use its members.
QCoro::Task<QString> Mp4Recorder::FinishWriting()
{
    {
        std::lock_guard lock(m_Mutex);
        // Checked and set under one lock, so a second call fails here instead of joining the
        // worker twice.
        if (m_Finished)
            throw std::logic_error("the recording was already finished");
        m_Finished = true;
    }
    // A worker's exception would arrive wrapped; the cause travels as text instead.
    const QString error = co_await QtConcurrent::run([this] { return finish(); });
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    co_return QString(m_OutputPath); // a copy: QCoro moves from a co_returned lvalue
}

RecorderStats Mp4Recorder::stats() const
{
    return m_Stats;
}

} // namespace engine::media
