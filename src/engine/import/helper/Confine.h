#pragma once
// The limits that the import helper runs under, so that a hostile model file can neither take
// the machine's time nor reach anything beyond the helper's own pipes.

namespace engine::helper {

/// Ends the helper with "the import took too long" on standard error once it has spent
/// `seconds` of processor time; the kernel kills it outright a second later.
void limitProcessorTime(double seconds);

/// Locks the helper in once it has read its input: it gains no privileges from here on, and a
/// seccomp filter lets it read, write to standard output and error, manage its memory without
/// making any of it executable, and exit. Any other system call kills it. False when the
/// kernel refuses the filter.
bool confine();

} // namespace engine::helper
