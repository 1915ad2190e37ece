#pragma once
// Local notifications and coupon reminders.
#include "app/AbstractAppManager.h"

class NotificationManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
};
