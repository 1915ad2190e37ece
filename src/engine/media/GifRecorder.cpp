#include "engine/media/GifRecorder.h"

#include <QCoroFuture>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace engine {

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write the GIF " + path.toStdString());
}
} // namespace

QCoro::Task<> GifRecorder::save(QString path) const
{
    // The worker gets its own copy of the frames (shared pixel data): the recorder may go away
    // while the future runs only if its owner stops awaiting, and then the copy keeps it valid.
    std::vector<QImage> frames = m_frames;
    const GifOptions options = m_options;
    co_await QtConcurrent::run(
        [frames = std::move(frames), options, path] { writeFile(path, encodeGif(frames, options)); });
}

} // namespace engine
