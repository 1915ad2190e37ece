#pragma once
// The photo and video editor.
#include "app/AbstractAppManager.h"

class EditManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
