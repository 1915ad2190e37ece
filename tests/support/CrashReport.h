#pragma once
// Prints the stack of a test program that dies of a fatal signal, then lets it die of it, so
// that a crash seen once in a loaded run leaves more than a bare "SEGFAULT" behind.

/// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. Builds with the
/// address sanitizer keep its own, fuller report instead.
void installCrashReport();
