#pragma once
// Loads assets by key from the catalogue: packaged files in place, downloads fetched once into a
// folder of their own and read from there afterwards. Models and motions stay held under their
// key, so that every caller shares one, until release() hands them back.
#include "engine/animation/Retarget.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/import/Importer.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>

namespace engine {

using MotionPtr = std::shared_ptr<const HumanoidMotion>;

class AssetSystem {
public:
    /// Fetches the bytes at a URL; throws on failure.
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl)>;

    AssetSystem(AssetCatalogue catalogue, QString downloadDir, Fetch fetch);

    const AssetCatalogue& catalogue() const { return m_catalogue; }

    /// Bytes that the keys still have to download: packaged and downloaded assets count nothing.
    /// Throws AssetError for a key that the catalogue lacks.
    qint64 downloadSize(const QStringList& keys) const;

    /// The asset's file, downloaded first when needed. A download whose size differs from the
    /// catalogue's is thrown away. Throws AssetError.
    QCoro::Task<QByteArray> loadBytes(QString key);
    /// A model (glb or FBX, by the file's extension), imported in the helper process.
    QCoro::Task<Model> loadModel(QString key);
    /// The first clip of a model file, ready to play on any humanoid.
    QCoro::Task<MotionPtr> loadMotion(QString key);

    /// Lets go of what is held under `key`; the next load reads it again.
    void release(const QString& key);
    bool holds(const QString& key) const { return m_models.contains(key) || m_motions.contains(key); }

    ImportOptions importOptions;

private:
    const AssetEntry& entry(const QString& key) const;
    QString downloadPath(const QString& key) const;
    bool downloaded(const QString& key, const AssetEntry& e) const;
    QCoro::Task<Model> importAsset(QString key);

    AssetCatalogue m_catalogue;
    QString m_downloadDir;
    Fetch m_fetch;
    std::map<QString, Model> m_models;
    std::map<QString, MotionPtr> m_motions;
};

} // namespace engine
