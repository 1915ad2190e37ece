#include "Topics.h"

namespace sandbox {

void registerAll(Sandbox& sb, Router& router)
{
    registerControl(sb, router);
    registerStorage(sb, router);
    registerSignIn(sb, router);
    registerMember(sb, router);
    registerPages(sb, router);
}

void seedAll(Sandbox& sb)
{
    (void)sb;
}

} // namespace sandbox
