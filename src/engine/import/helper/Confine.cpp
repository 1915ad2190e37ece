/*
 * Caps the processor time of the process and cuts it down to a short list of system calls.
 * limitProcessorTime must run before confine, because setting handlers, timers and limits takes
 * calls that the filter does not list.
 */
#include "engine/import/helper/Confine.h"

#include <cmath>
#include <csignal>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace engine::helper {
namespace {

// Uses only write and _exit, both allowed in a signal handler. As it never returns, the filter
// needs no rule for leaving a handler.
extern "C" void tookTooLong(int)
{
    static constexpr char why[] = "the import took too long\n";
    (void)!write(STDERR_FILENO, why, sizeof why - 1);
    _exit(1);
}

} // namespace

void limitProcessorTime(double seconds)
{
    struct sigaction action{};
    action.sa_handler = tookTooLong;
    sigaction(SIGPROF, &action, nullptr);
    sigaction(SIGXCPU, &action, nullptr);
    // Splits the time for the timer: 2.5 becomes 2 seconds and 500000 microseconds.
    const double whole = std::floor(seconds);
    itimerval timer{};
    timer.it_value.tv_sec = time_t(whole);
    timer.it_value.tv_usec = suseconds_t((seconds - whole) * 1e6);
    if (timer.it_value.tv_sec == 0 && timer.it_value.tv_usec == 0)
        timer.it_value.tv_usec = 1; // a zero timer would never fire
    setitimer(ITIMER_PROF, &timer, nullptr);
    // The kernel's own limit stands behind the timer, in case the helper blocks its signal.
    const auto soft = rlim_t(whole) + 1;
    // This limit counts whole seconds, so 2.5 gives a soft limit of 3, which raises SIGXCPU, and a
    // hard one of 4.
    const rlimit cpu{soft, soft + 1};
    setrlimit(RLIMIT_CPU, &cpu);
}

bool confine()
{
    // Without this flag the kernel refuses a filter from an unprivileged process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    if (!filter)
        return false;
    const auto allow = [filter](int call) { return seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0; };
    const auto allowIf = [filter](int call, scmp_arg_cmp test) {
        return seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, test) == 0;
    };
    const scmp_arg_cmp toStdout{0, SCMP_CMP_EQ, STDOUT_FILENO, 0};
    const scmp_arg_cmp toStderr{0, SCMP_CMP_EQ, STDERR_FILENO, 0};
    // Only the PROT_EXEC bit of the third argument is compared, and it must be 0. A request for
    // executable memory matches no rule and meets the default, which kills.
    const scmp_arg_cmp notExecutable{2, SCMP_CMP_MASKED_EQ, PROT_EXEC, 0};
    const bool ruled = allow(SCMP_SYS(read)) && allowIf(SCMP_SYS(write), toStdout) &&
                       allowIf(SCMP_SYS(write), toStderr) && allow(SCMP_SYS(brk)) &&
                       allowIf(SCMP_SYS(mmap), notExecutable) && allowIf(SCMP_SYS(mprotect), notExecutable) &&
                       allow(SCMP_SYS(munmap)) && allow(SCMP_SYS(mremap)) && allow(SCMP_SYS(madvise)) &&
                       // One-time initialisation and locks wake their waiters through it, even with none.
                       allow(SCMP_SYS(futex)) && allow(SCMP_SYS(exit)) && allow(SCMP_SYS(exit_group));
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // The address sanitizer's runtime takes down its signal stack on the way out.
    const bool sanitizer = allow(SCMP_SYS(sigaltstack));
#else
    const bool sanitizer = true;
#endif
    const bool loaded = ruled && sanitizer && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

} // namespace engine::helper
