// Remote configuration values that the app reads at start-up (the upgrade check). A test sets
// them through their control route: {"Android_APP_version": offered, "..._force": least}.
#include "Topics.h"

namespace sandbox {

void registerRemoteConfig(Sandbox& sb, Router& router)
{
    router.add("GET", "/remote-config", Access::Open, [](Call& c) {
        const Json defaults{{"Android_APP_version", "1.0.1"}, {"Android_APP_version_force", "1.0.1"}};
        return Reply::of({{"values", c.sb.db.value("remoteValues", defaults)}});
    });
    router.add("POST", "/control/remote-values", Access::Control, [](Call& c) {
        const Json values = c.json();
        if (!values.is_object())
            throw ApiError(400, "the values are an object of texts");
        c.sb.db["remoteValues"] = values;
        c.sb.changed();
        return Reply::ok();
    });
}

} // namespace sandbox
