/*
 * Filters a picture on a pool thread and reports the path of the written JPEG back on the filter
 * object's thread. process hands copies of its arguments to filterFile, and a watcher passes the
 * outcome to the callback. An empty path stands for a null result, a folder that cannot be made or
 * a failed save.
 */
#include "platform/desktop/DesktopBeautyFilter.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace platform::desktop {
namespace {
QString filterFile(const QString& path, const BeautyLevels& levels, const QString& outputDir)
{
    QImageReader reader(path);
    // Applies the orientation kept in the file's metadata, so that a photo taken sideways is
    // filtered and saved upright.
    reader.setAutoTransform(true);
    const QImage result = beautify(reader.read(), levels);
    if (result.isNull() || !QDir().mkpath(outputDir))
        return {};
    const QString out = QDir(outputDir).filePath(
        QStringLiteral("beauty-%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    return result.save(out, "JPG", 92) ? out : QString();
}
} // namespace

DesktopBeautyFilter::DesktopBeautyFilter(QString outputDir, QObject* parent)
    : QObject(parent), m_OutputDir(std::move(outputDir))
{}

void DesktopBeautyFilter::process(const QString& path, const BeautyLevels& levels,
                                  std::function<void(const QString& resultPath)> done)
{
    // The watcher is a child of this object: if the filter is destroyed first, done is not called,
    // though the worker may still write its file.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(filterFile, path, levels, m_OutputDir));
}

} // namespace platform::desktop
