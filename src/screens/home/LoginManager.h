#pragma once
// Sign-in providers.
#include "app/AbstractAppManager.h"

class LoginManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
