#pragma once
// The off-screen sticker stage.
#include "app/AbstractAppManager.h"

class StickerManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
