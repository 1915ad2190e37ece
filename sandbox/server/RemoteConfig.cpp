// Remote configuration values that the app reads at start-up (the upgrade check). A test
// changes them through the control route for state sections ("remoteValues").
#include "Topics.h"

namespace sandbox {

void registerRemoteConfig(Sandbox& sb, Router& router)
{
    router.add("GET", "/remote-config", Access::Open, [](Call& c) {
        const Json defaults{{"Android_APP_version", "1.0.1"}, {"Android_APP_version_force", "1.0.1"}};
        return Reply::of({{"values", c.sb.db.value("remoteValues", defaults)}});
    });
}

} // namespace sandbox
