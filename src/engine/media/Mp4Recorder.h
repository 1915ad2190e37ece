#pragma once
// Records an MP4 file (H.264 video, AAC sound) from frames and sample blocks committed on the
// main thread. Each commit is stamped with the recorder's clock at the moment it is made; the
// stamps, not the order or the number of commits, place frames and samples in the file. A frame
// less than three quarters of a frame late still fills the slot it missed; a frame slot that no
// commit reached repeats the frame before it (and is counted as missing); sound that is missing
// becomes silence. Encoding runs on the recorder's own threads through the `ffmpeg` program, fed
// by pipe, below the caller's priority; finishing resumes the caller on the thread that awaited it.
#include "engine/loop/Clock.h"

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace engine::media {

struct RecorderSettings {
    int width = 0;  ///< pixels, even (H.264 refuses odd sizes)
    int height = 0; ///< pixels, even
    int frameRate = 30;
    int sampleRate = 48000; ///< 0, or no channels: the file has no sound track
    int channels = 2;
    int videoBitRate = 10'000'000;
    int keyFrameInterval = 2; ///< seconds
    int audioBitRate = 64'000;
    QString folder;                             ///< where the file goes
    QString program = QStringLiteral("ffmpeg"); ///< the encoder program
    bool hasAudio() const { return sampleRate > 0 && channels > 0; }
};

/// What a recording did, for checks and measurements.
struct RecorderStats {
    int committedFrames = 0;
    int writtenFrames = 0;  ///< frame slots in the file
    int repeatedFrames = 0; ///< slots that no commit reached
    int mergedFrames = 0;   ///< commits that fell into a slot already written
    qint64 writtenSamples = 0;
};

class Mp4Recorder {
public:
    /// Fails with std::invalid_argument for an odd or empty size.
    Mp4Recorder(RecorderSettings settings, std::shared_ptr<Clock> clock);
    ~Mp4Recorder();
    Mp4Recorder(const Mp4Recorder&) = delete;
    Mp4Recorder& operator=(const Mp4Recorder&) = delete;

    const RecorderSettings& settings() const { return m_Settings; }

    /// The encoder's options that name the colour matrix its YUV picture is in. The encoder
    /// converts RGB by the BT.601 matrix in limited range, and the file must say so: a player
    /// guesses BT.709 for an untagged picture this tall and shows the fox's orange as yellow.
    static QStringList ColourTags();

    /// Hands one frame over; it is scaled to the recording size when it differs.
    void CommitFrame(const QImage& frame);
    /// Hands interleaved samples (channels() per sample frame, -1..1) over.
    void CommitSamples(std::vector<float> samples);

    /// Ends the recording: waits for the encoder and gives the file's path. Fails with
    /// std::runtime_error when the encoder failed. Commits after it are ignored.
    QCoro::Task<QString> FinishWriting();

    /// Valid once FinishWriting has completed.
    RecorderStats stats() const;

private:
    struct FrameItem {
        QImage image;
        double stamp;
    };
    struct SampleItem {
        std::vector<float> samples;
        double stamp;
    };
    using Item = std::variant<FrameItem, SampleItem>;

    void work();
    void writeFrame(const FrameItem& frame);
    void writeSamples(const SampleItem& block);
    QString finish(); ///< on a worker; the cause of a failure, else empty
    QString mux();

    RecorderSettings m_Settings;
    std::shared_ptr<Clock> m_Clock;
    double m_Start = 0.0;
    QString m_VideoPath, m_AudioPath, m_OutputPath;

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Item> m_Queue;
    bool m_Closing = false;
    bool m_Finished = false;
    std::thread m_Worker;

    // Worker-thread state.
    struct Encoder;
    std::unique_ptr<Encoder> m_Encoder;
    RecorderStats m_Stats;
    QImage m_LastFrame;
    QString m_Error;
};

} // namespace engine::media
