#include "engine/import/ModelCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

namespace engine::modelcache {
namespace {

constexpr qint64 FolderBytes = qint64(256) << 20;

struct State {
    QMutex mutex;
    QString folder;
};

State& state()
{
    static State s;
    return s;
}

// The running build: a new program may import differently, so its answers are its own.
QByteArray buildStamp()
{
    static const QByteArray stamp = [] {
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        return QByteArray::number(self.size()) + '.' + QByteArray::number(self.lastModified().toMSecsSinceEpoch());
    }();
    return stamp;
}

QString entryPath(const QString& folder, const QByteArray& file, ModelFormat format)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(buildStamp());
    hash.addData(QByteArrayView(formatName(format)));
    hash.addData(file);
    return folder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex().left(40));
}

void trim(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& e : entries) {
        total += e.size();
        if (total > FolderBytes)
            QFile::remove(e.filePath());
    }
}

} // namespace

void setFolder(const QString& folder)
{
    QMutexLocker lock(&state().mutex);
    state().folder = folder;
}

QString folder()
{
    QMutexLocker lock(&state().mutex);
    return state().folder;
}

QByteArray find(const QByteArray& file, ModelFormat format)
{
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    QFile entry(entryPath(dir, file, format));
    if (!entry.open(QIODevice::ReadWrite))
        return {};
    // The time of use decides what is dropped first when the folder is full.
    entry.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return entry.readAll();
}

void keep(const QByteArray& file, ModelFormat format, const QByteArray& answer)
{
    const QString dir = folder();
    if (dir.isEmpty() || answer.size() > FolderBytes || !QDir().mkpath(dir))
        return;
    QSaveFile entry(entryPath(dir, file, format));
    if (!entry.open(QIODevice::WriteOnly) || entry.write(answer) != answer.size() || !entry.commit())
        return;
    trim(dir);
}

void drop(const QByteArray& file, ModelFormat format)
{
    if (const QString dir = folder(); !dir.isEmpty())
        QFile::remove(entryPath(dir, file, format));
}

} // namespace engine::modelcache
