/*
 * Decodes audio by running an external program and collecting the raw floats it writes to standard
 * output, and works out where playback stands. DecodeAudio() puts the blocking decode() on a pool
 * thread and returns a shared, read-only clip. AudioSource counts nothing itself: its position is
 * the caller's time minus the time given to play(), so both must come from the same clock.
 */
#include "engine/media/AudioClip.h"

#include <QCoroFuture>
#include <QProcess>
#include <QtConcurrent>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine::media {

namespace {
AudioClip decode(const QString& path, double maxSeconds, int sampleRate, int channels, const QString& program)
{
    QProcess process;
    process.start(program,
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
                   path, QStringLiteral("-t"), QString::number(maxSeconds), QStringLiteral("-f"),
                   QStringLiteral("f32le"), QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-ar"),
                   QString::number(sampleRate), QStringLiteral("pipe:1")});
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    QByteArray bytes;
    // Waits without a time limit; the read after the loop collects what is still buffered at exit.
    while (process.waitForReadyRead(-1))
        bytes += process.readAllStandardOutput();
    process.waitForFinished(-1);
    bytes += process.readAllStandardOutput();
    // No output counts as failure even when the exit code is 0.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || bytes.isEmpty())
        throw std::runtime_error("cannot decode " + path.toStdString() + ": " +
                                 process.readAllStandardError().trimmed().toStdString());
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    // Whole floats only: 10 bytes give 2 samples.
    clip.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(clip.samples.data(), bytes.constData(), clip.samples.size() * sizeof(float));
    return clip;
}
} // namespace

QCoro::Task<std::shared_ptr<const AudioClip>> DecodeAudio(QString path, double maxSeconds, int sampleRate, int channels,
                                                          QString program)
{
    AudioClip clip = co_await QtConcurrent::run(decode, path, maxSeconds, sampleRate, channels, program);
    co_return std::make_shared<const AudioClip>(std::move(clip));
}

void AudioSource::play(double now)
{
    m_Start = now;
    m_Playing = true;
}

double AudioSource::time(double now) const
{
    if (!isPlaying())
        return 0;
    const double t = std::max(0.0, now - m_Start);
    const double length = m_Clip->seconds();
    // A zero length would make fmod return NaN.
    if (length <= 0)
        return 0;
    // Ten seconds into a four-second clip gives 2 when looping, otherwise 4.
    return loop ? std::fmod(t, length) : std::min(t, length);
}

} // namespace engine::media
