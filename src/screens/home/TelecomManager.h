#pragma once
// The carrier-network check: is the phone on mobile data inside the maker's own network?
#include "app/AbstractAppManager.h"

#include <QCoroTask>

class TelecomManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;
    /// On mobile data: asks the back end; on Wi-Fi or without connection false at once.
    QCoro::Task<bool> CheckNetworkMobileAndOVTAsync();
    static QCoro::Task<bool> CheckNetworkInOVTAsync();
};
