#pragma once
// The AR and background shooting stage.
#include "app/AbstractAppManager.h"

class ARVideoManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
