#pragma once
// The carrier-network check.
#include "app/AbstractAppManager.h"

class TelecomManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
