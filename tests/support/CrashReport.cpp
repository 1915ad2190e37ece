#include "support/CrashReport.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIBIX_HAS_ASAN 1
#endif
#endif

#ifdef QUIBIX_HAS_ASAN

// The sanitizer reports a fatal signal itself, with a symbolised stack.
void installCrashReport() {}

#else

namespace {

void say(const char* text)
{
    // Only calls that are safe in a signal handler from here on.
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void onFatalSignal(int signal)
{
    say("\n*** fatal signal ");
    say(strsignal(signal)); // a static table in glibc, no allocation
    say(", stack:\n");
    void* frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // SA_RESETHAND put the default action back: dying of the same signal keeps the exit status
    // and the core dump.
    ::raise(signal);
}

} // namespace

void installCrashReport()
{
    // A stack overflow leaves no stack to report on: the handler runs on one of its own.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    ::sigaltstack(&ss, nullptr);
    // backtrace() loads libgcc on its first call, which is not safe inside the handler.
    void* warm[1];
    ::backtrace(warm, 1);
    struct sigaction action{};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::sigaction(signal, &action, nullptr);
}

#endif
