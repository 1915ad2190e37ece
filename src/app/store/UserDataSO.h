#pragma once
// The signed-in user's state and every user-side operation against the back end.
#include "engine/loop/Task.h"

#include <QCoroTask>
#include <QString>

class QuibixApp;

class UserDataSO {
public:
    explicit UserDataSO(QuibixApp& app) : app(app) {}

    /// The signed-in member; empty when signed out.
    QString memberId;
    /// Coupons are switched on for this user.
    bool couponMechanism = false;
    bool IsLogin() const { throw engine::NotBuiltYet("UserDataSO.IsLogin"); }
    /// The user's data and stored preferences go.
    QCoro::Task<> ClearUserData() { throw engine::NotBuiltYet("UserDataSO.ClearUserData"); }

private:
    [[maybe_unused]] QuibixApp& app;
};
