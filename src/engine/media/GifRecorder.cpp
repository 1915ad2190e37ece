/*
 * Draws each added frame on the thread pool, then encodes and writes them all in one further pool
 * task. A frame's future carries its picture together with its colour counts, so the encoder need
 * not count again.
 */
#include "engine/media/GifRecorder.h"

#include <QCoroFuture>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace engine {

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile replaces the target only on commit, so a failed step leaves an earlier file at
    // this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write the GIF " + path.toStdString());
}
} // namespace

void GifRecorder::addFrame(std::function<QImage()> make)
{
    m_frames.push_back(QtConcurrent::run([make = std::move(make)] {
        Frame f{make(), {}};
        f.colours = countColours(f.picture);
        return f;
    }));
}

QCoro::Task<> GifRecorder::save(QString path) const
{
    // The worker holds its own handles of the frames: they stay valid if the recorder goes away.
    std::vector<QFuture<Frame>> pending = m_frames;
    const GifOptions options = m_options;
    co_await QtConcurrent::run([pending = std::move(pending), options, path] {
        std::vector<QImage> pictures;
        std::vector<ColourCounts> colours;
        // The futures stand in the order of the addFrame calls; result waits for a frame that is
        // still being drawn.
        for (const QFuture<Frame>& f : pending) {
            pictures.push_back(f.result().picture);
            colours.push_back(f.result().colours);
        }
        writeFile(path, encodeGif(pictures, colours, options));
    });
}

} // namespace engine
