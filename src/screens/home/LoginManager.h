#pragma once
// Sign-in providers.
#include "app/AbstractAppManager.h"
#include "engine/loop/Task.h"

class LoginManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
    /// Signs out of the provider that was used.
    void Logout() { throw engine::NotBuiltYet("LoginManager.Logout"); }
};
