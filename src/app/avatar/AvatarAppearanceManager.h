#pragma once
// The appearance stage on which a selfie avatar is dressed.
#include "app/AbstractAppManager.h"

class AvatarAppearanceManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
