#pragma once
// What FileManager's class-level operations work on; one per controller. Private to files/.
#include "app/files/FileManager.h"

#include <QNetworkAccessManager>

struct FileManager::State {
    QString root;
    std::unique_ptr<QNetworkAccessManager> network;
    std::chrono::milliseconds transferTimeout = DefaultTransferTimeout;
    std::array<TextureTable, ThumbnailTypeCount> thumbnails;
    TextureTable backgrounds;
    TextureTable watermarks;
    TextureTable aiCardThumbnails;
};
