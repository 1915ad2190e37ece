#pragma once
// Folder layout, file names, update stamps, downloads and uploads, and in-memory caches.
#include "app/AbstractAppManager.h"
#include "engine/loop/Task.h"

#include <QCoroTask>
#include <QImage>
#include <QString>

class FileManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
    /// A picture from an address, through the cache.
    static QCoro::Task<QImage> DownloadImage(QString url) { throw engine::NotBuiltYet("FileManager.DownloadImage"); }
    /// The stored background video of the shooting stage, or "".
    static QString SelectedVideoFilePath() { throw engine::NotBuiltYet("FileManager.SelectedVideoFilePath"); }
    /// The stored phone photo and the chosen catalogue background; a null picture when none.
    static QImage LoadSelectedPhoto() { throw engine::NotBuiltYet("FileManager.LoadSelectedPhoto"); }
    static QImage LoadSelectedBackground() { throw engine::NotBuiltYet("FileManager.LoadSelectedBackground"); }
};
