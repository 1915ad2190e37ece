/*
 * Keeps one process-wide hook for task failures; a failure reported while none is set is dropped.
 */
#include "engine/loop/Task.h"

namespace engine {

namespace {
UnobservedFailureHook& hook()
{
    static UnobservedFailureHook h;
    return h;
}
} // namespace

void setUnobservedFailureHook(UnobservedFailureHook h)
{
    hook() = std::move(h);
}

void reportUnobservedFailure(std::exception_ptr e)
{
    if (hook())
        hook()(e);
}

} // namespace engine
