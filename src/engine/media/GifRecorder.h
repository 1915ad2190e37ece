#pragma once
// Collects the frames of one animated sticker and writes them as a GIF on a worker thread, so
// the main loop keeps its pace while the file is made.
#include "engine/media/GifEncoder.h"

#include <QCoroTask>
#include <QString>

namespace engine {

class GifRecorder {
public:
    explicit GifRecorder(GifOptions options = {}) : m_options(options) {}

    /// Straight-alpha frame; all frames must have the same size.
    void addFrame(QImage frame) { m_frames.push_back(std::move(frame)); }
    int frameCount() const { return int(m_frames.size()); }
    const std::vector<QImage>& frames() const { return m_frames; }

    /// Encodes the frames off the main thread and writes `path`. Fails with the encoder's or the
    /// file's error; a failed write leaves no file behind.
    QCoro::Task<> save(QString path) const;

private:
    GifOptions m_options;
    std::vector<QImage> m_frames;
};

} // namespace engine
