#pragma once
// Sound in memory: a decoded track as interleaved float samples, and the stage's one audio
// source, which plays a clip against the frame clock. Decoding runs the `ffmpeg` program off
// the main thread; it needs no sound card.
#include <QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace engine::media {

struct AudioClip {
    int sampleRate = 48000;
    int channels = 2;
    std::vector<float> samples; ///< interleaved, -1..1
    double seconds() const
    {
        return channels > 0 && sampleRate > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
    }
};

/// Decodes the first `maxSeconds` of the sound file at `path` and stops there, so that a file
/// that claims hours of sound costs no more than the caller expects; fails with
/// std::runtime_error when it cannot be read.
QCoro::Task<std::shared_ptr<const AudioClip>> DecodeAudio(QString path, double maxSeconds, int sampleRate = 48000,
                                                          int channels = 2, QString program = QStringLiteral("ffmpeg"));

class AudioSource {
public:
    void setClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return m_Clip; }
    /// Starts the clip from its beginning at `now` (seconds of the frame clock).
    void play(double now);
    void stop() { m_Playing = false; }
    bool isPlaying() const { return m_Playing && m_Clip; }
    /// Seconds into the clip at `now`, wrapped when the source loops.
    double time(double now) const;
    bool loop = true;

private:
    std::shared_ptr<const AudioClip> m_Clip;
    bool m_Playing = false;
    double m_Start = 0;
};

} // namespace engine::media
