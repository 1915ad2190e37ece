#pragma once
// Analytics, crash reports, remote configuration and push messages.
#include "app/AbstractAppManager.h"

class FirebaseManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
