#pragma once
// What FileManager's class-level operations work on; one per controller. Private to files/.
#include "app/files/FileManager.h"

#include <QNetworkAccessManager>

class QSaveFile;

struct FileManager::State {
    QString root;
    std::unique_ptr<QNetworkAccessManager> network;
    std::chrono::milliseconds transferTimeout = DefaultTransferTimeout;
    std::array<TextureTable, ThumbnailTypeCount> thumbnails;
    TextureTable backgrounds;
    TextureTable watermarks;
    TextureTable aiCardThumbnails;
    std::unique_ptr<engine::AssetSystem> assets;
    QHash<QString, engine::MotionPtr> animations;
    QHash<QString, engine::Model> characters;
    QHash<QString, std::shared_ptr<const StickerTemplate>> stickerTemplates;
};

/// Renames the copy into place only once every byte of it reached the disk: a commit alone
/// renames a copy whose last buffered bytes failed to land (a full disk) and reports success.
/// Answers the failure's message, empty on success.
QString commitWhole(QSaveFile& file);
/// Writes `bytes` beside `path` and renames the copy into place, so that a failure midway
/// leaves the old file whole. Answers the failure's message, empty on success.
QString writeWhole(const QString& path, const QByteArray& bytes);
