#pragma once
// The sandbox's furnished member, signed in as the Google choice of the sign-in screen would.
#include "app/net/API.h"
#include "app/net/API_Member.h"
#include "support/SandboxProcess.h"

#include <QCoroTask>
#include <QJsonObject>

namespace bench {

/// The back end's answer to the furnished member's sign-in; empty when it failed.
inline Maybe<LoginResponse> signInFurnished(const SandboxProcess& sandbox)
{
    const QString token = sandbox
                              .call("POST", QStringLiteral("/signin/token"), "provider=google&account=regular",
                                    "application/x-www-form-urlencoded")
                              .json()
                              .object()
                              .value(QStringLiteral("token"))
                              .toString();
    return QCoro::waitFor(API::GoogleLogin(token));
}

} // namespace bench
