#pragma once
// One operation per back-end route.
#include "engine/loop/Task.h"

#include <QCoroTask>

class API {
public:
    /// Logs the signed-in user out on the back end.
    static QCoro::Task<> Logout() { throw engine::NotBuiltYet("API.Logout"); }
};
