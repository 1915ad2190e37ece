#pragma once
// Loads, dresses, renders and caches avatars.
#include "app/AbstractAppManager.h"

class AvatarManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
