#pragma once
// Collects the frames of one animated sticker and writes them as a GIF on a worker thread, so
// the main loop keeps its pace while the file is made.
#include "engine/media/GifEncoder.h"

#include <QCoroTask>
#include <QFuture>
#include <QString>

#include <functional>

namespace engine {

class GifRecorder {
public:
    explicit GifRecorder(GifOptions options = {}) : m_options(options) {}

    struct Frame {
        QImage picture;
        ColourCounts colours;
    };

    /// The next frame: `make` draws its final picture (straight alpha, all frames of one size).
    /// It runs at once on the thread pool, and the frame's colours are counted there too, so the
    /// caller goes on with the next frame meanwhile. `make` must not touch the main thread's state.
    void addFrame(std::function<QImage()> make);
    int frameCount() const { return int(m_frames.size()); }

    /// Waits for the frames, encodes them off the main thread and writes `path`. Fails with the
    /// encoder's or the file's error; a failed write leaves no file behind.
    QCoro::Task<> save(QString path) const;

private:
    GifOptions m_options;
    std::vector<QFuture<Frame>> m_frames;
};

} // namespace engine
