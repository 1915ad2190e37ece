#pragma once
// Folder layout, file names, update stamps, downloads and uploads, and in-memory caches.
#include "app/AbstractAppManager.h"

class FileManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
