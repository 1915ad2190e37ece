#pragma once
// The FBX writer leaves out the empty record that closes each list of child records, which
// readers (ours included) need; this puts them back and recomputes the record offsets.
#include <string>

namespace cast {

std::string repairFbx(const std::string& bytes);

} // namespace cast
