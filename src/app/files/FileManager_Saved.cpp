// Saved files, ".byte" files and update stamps.
#include "app/AppLogger.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "engine/loop/FrameLoop.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

QString commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        // Canceling replaces the error text with a message of its own, so the text of the failed
        // flush is taken first.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}

// Needs no object and no lock, so a pool thread can run it. The bytes go to a temporary file that
// replaces the target only on commit, and each early return drops that file and leaves the earlier
// target as it was.
QString writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    if (const QString error = commitWhole(file); !error.isEmpty())
        return QStringLiteral("%1: %2").arg(path, error);
    return {};
}

namespace {
// The end is waited for through the app's loop, so that an app closing meanwhile cancels the
// wait: a write that ended after the app was gone resumed the download that asked for it, into
// an avatar load of the app that was gone.
QCoro::Task<QString> writeInBackground(QString path, QByteArray bytes)
{
    const QFuture<QString> written = QtConcurrent::run(writeWhole, path, bytes);
    if (engine::FrameLoop::hasCurrent())
        co_await engine::FrameLoop::current().finished(QFuture<void>(written));
    // After a wait through the loop the future has already ended and this only picks up its
    // result. With no loop running, this line does the waiting.
    co_return co_await written;
}
} // namespace

QString FileManager::StampPath(const QString& filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    // A dot counts only behind the last slash: in "dir/pic.png" it is at 7 and the slash at 3,
    // giving the stem "dir/pic", while in "a.b/pic" it is at 1, before the slash, and the whole
    // path is kept. Paths that differ only in their extension get the same stamp.
    const int dot = filePath.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? filePath.left(dot) : filePath;
    return stem + Extension_TXT;
}

QCoro::Task<> FileManager::SaveFile(QString filePath, QByteArray bytes, QString updatedTime)
{
    const QString error = co_await writeInBackground(filePath, std::move(bytes));
    if (!error.isEmpty()) {
        // An older stamp stays: it cannot match a newer time, so the next use downloads again.
        AppLogger::LogWarning(QStringLiteral("Save File Failed: ") + error, true);
        co_return;
    }
    // The stamp comes last because it vouches for the bytes: written first, it would mark an old
    // file as current if the write then failed.
    co_await SaveFileUpdatedTime(filePath, updatedTime);
}

QCoro::Task<> FileManager::SaveFileUpdatedTime(QString filePath, QString updatedTime)
{
    // Without a time there is nothing to record, and a stamp already on disk stays as it is.
    if (updatedTime.isEmpty())
        co_return;
    const QString error = co_await writeInBackground(StampPath(filePath), updatedTime.toUtf8());
    if (!error.isEmpty())
        AppLogger::LogWarning(QStringLiteral("Save File UpdatedTime Failed: ") + error, true);
}

// A missing file or stamp asks for a download, and an empty time accepts whatever file is there. A
// stamp that exists but cannot be opened throws instead of counting as outdated.
bool FileManager::IsFileNeedDownload(const QString& filePath, const QString& updatedTime)
{
    if (!QFileInfo::exists(filePath))
        return true;
    if (updatedTime.isEmpty())
        return false;
    QFile stamp(StampPath(filePath));
    if (!stamp.exists())
        return true;
    if (!stamp.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(stamp.fileName(), stamp.errorString()).toStdString());
    // Times are compared as text, not as dates, so an older and a newer stamp both count as
    // different.
    return QString::fromUtf8(stamp.readAll()) != updatedTime;
}

QByteArray FileManager::ReadMediaBytes(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(filePath, file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    if (!filePath.endsWith(Extension_BYTE))
        return bytes;
    // By default Qt skips characters outside the alphabet and would return wrong bytes for a
    // damaged file. With this option a single stray character, even a line break, is an error.
    auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error(QStringLiteral("%1 holds no Base64 text").arg(filePath).toStdString());
    return *std::move(decoded);
}

QByteArray FileManager::ToByteFile(const QByteArray& media)
{
    return media.toBase64();
}

namespace {
QByteArray encode(const QImage& image, const char* format, int quality)
{
    if (image.isNull())
        throw InvalidFileOperation("no picture to encode");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(writer.errorString().toStdString());
    return bytes;
}
} // namespace

QImage FileManager::DecodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // With no format given, the reader judges by the content, so a wrong extension does no harm.
    // Other formats give a null image, as does a picture that fails to decode, so callers test
    // isNull().
    if (reader.format() != "png" && reader.format() != "jpeg")
        return {};
    // Turns the picture by the orientation stored in it, and has to be set before the read to have
    // an effect.
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray FileManager::EncodePng(const QImage& image)
{
    // A quality of -1 leaves the choice to the image writer's default.
    return encode(image, "png", -1);
}

QByteArray FileManager::EncodeJpg(const QImage& image)
{
    // JPEG has no alpha channel: the writer is given an opaque picture.
    return encode(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image, "jpeg", 75);
}
