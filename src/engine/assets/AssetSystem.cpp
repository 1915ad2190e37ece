/*
 * Turns a key into bytes, a model or a motion. Models and motions each have a cache in memory; on
 * a miss, the import takes its bytes from the packaged file, an earlier download or a new fetch,
 * in that order. Failures on the way are rethrown as AssetError with the key in the text, and a
 * failed load caches nothing. The coroutines use the members after they resume, so the system must
 * outlive its running tasks.
 */
#include "engine/assets/AssetSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace engine {
namespace {

QByteArray readFile(const QString& path, const QString& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AssetError("cannot read the asset " + key.toStdString() + ": " + f.errorString().toStdString());
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes, const QString& key)
{
    // The result is not tested here, because a folder that could not be made shows up when the
    // file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    // QSaveFile puts the file in place only on commit, so a failed write leaves no partial file
    // under the final name.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw AssetError("cannot keep the download of " + key.toStdString() + ": " + f.errorString().toStdString());
}

} // namespace

AssetSystem::AssetSystem(AssetCatalogue catalogue, QString downloadDir, Fetch fetch)
    : m_catalogue(std::move(catalogue)), m_downloadDir(std::move(downloadDir)), m_fetch(std::move(fetch))
{}

const AssetEntry& AssetSystem::entry(const QString& key) const
{
    const AssetEntry* e = m_catalogue.find(key);
    if (!e)
        throw AssetError("no asset under the key " + key.toStdString());
    return *e;
}

// Keys come from catalogues that are downloaded too, so the file is named after the key's hash,
// never after the key itself.
QString AssetSystem::downloadPath(const QString& key) const
{
    // The same key must give the same name in every run, or earlier downloads would no longer be
    // found. 32 hex digits keep 128 bits of the hash.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_downloadDir + QLatin1Char('/') + QString::fromLatin1(hash.left(32));
}

bool AssetSystem::downloaded(const QString& key, const AssetEntry& e) const
{
    const QFileInfo file(downloadPath(key));
    // Only the length is compared. If 500 bytes are on disk and the catalogue now says 800, the
    // file counts as absent and is fetched again.
    return file.exists() && file.size() == e.size;
}

qint64 AssetSystem::downloadSize(const QStringList& keys) const
{
    // A key listed twice is counted twice, and an unknown one throws.
    qint64 total = 0;
    for (const QString& key : keys) {
        const AssetEntry& e = entry(key);
        if (!e.packaged() && !downloaded(key, e))
            total += e.size;
    }
    return total;
}

QCoro::Task<QByteArray> AssetSystem::loadBytes(QString key)
{
    // The entry is copied, and the key taken by value, because both are used after the fetch has
    // suspended and the caller may have moved on.
    const AssetEntry e = entry(key);
    if (e.packaged())
        co_return readFile(e.packagedPath, key);
    if (downloaded(key, e))
        co_return readFile(downloadPath(key), key);
    QByteArray bytes;
    try {
        bytes = co_await m_fetch(e.remote);
    } catch (const std::exception& error) {
        throw AssetError("the download of " + key.toStdString() + " failed: " + error.what());
    }
    // Checked before anything is written, so that the file kept will pass downloaded() next time.
    if (bytes.size() != e.size)
        throw AssetError("the download of " + key.toStdString() + " has " + std::to_string(bytes.size()) +
                         " bytes, not the " + std::to_string(e.size) + " of the catalogue");
    writeFile(downloadPath(key), bytes, key);
    co_return bytes;
}

QCoro::Task<Model> AssetSystem::importAsset(QString key)
{
    const QByteArray bytes = co_await loadBytes(key);
    // The format comes from the bytes, since a kept download has a hash for a name and no
    // extension.
    const auto format = sniffFormat(bytes);
    if (!format)
        throw AssetError("the asset " + key.toStdString() + " is no model file");
    try {
        // Awaited inside the try, so that errors thrown while the import runs are caught here. The
        // bytes were loaded outside it, so a failed download keeps its own message.
        co_return co_await importModel(bytes, *format, importOptions);
    } catch (const std::exception& error) {
        throw AssetError("the asset " + key.toStdString() + " does not import: " + error.what());
    }
}

QCoro::Task<Model> AssetSystem::loadModel(QString key)
{
    // QCoro moves from any lvalue that is co_returned: the cached entry goes out as a copy.
    if (auto it = m_models.find(key); it != m_models.end())
        co_return Model(it->second);
    Model model = co_await importAsset(key);
    // Stored before the co_return, which moves from the local. After a failed import this is not
    // reached, so the next call tries again.
    m_models[key] = model;
    co_return model;
}

QCoro::Task<MotionPtr> AssetSystem::loadMotion(QString key)
{
    if (auto it = m_motions.find(key); it != m_motions.end())
        co_return MotionPtr(it->second);
    // The motion keeps only its samples; the file's skeleton and meshes are not held.
    const Model file = co_await importAsset(key);
    if (file->clips.empty())
        throw AssetError("the asset " + key.toStdString() + " holds no clip");
    MotionPtr motion;
    try {
        // Only the first clip of the file is used.
        motion = std::make_shared<const HumanoidMotion>(HumanoidMotion::fromClip(file, file->clips.front()));
    } catch (const std::runtime_error& error) {
        throw AssetError("the asset " + key.toStdString() + " moves no humanoid: " + error.what());
    }
    m_motions[key] = motion;
    co_return motion;
}

void AssetSystem::release(const QString& key)
{
    // Clears memory only: a downloaded file stays on disk and serves the next load. A key that is
    // not cached is ignored.
    m_models.erase(key);
    m_motions.erase(key);
}

} // namespace engine
