#pragma once
// The personal notices that other topics raise (an invitation, an accepted invitation, an
// avatar or an order that is ready), written in the member's own language.
#include "Sandbox.h"

namespace sandbox {

enum class NoticeKind { Invited, Accepted, AvatarReady, SelfieReady, OrderLaunched };

/// Adds a notice for `memberId`; "{0}" in its texts becomes `name`.
void notifyMember(Sandbox& sb, const std::string& memberId, NoticeKind kind, const std::string& info,
                  const std::string& name = "");

/// Adds a notice of any type for `memberId`, as the back office sends them.
Json& addNotice(Sandbox& sb, const std::string& memberId, int type, const std::string& title, const std::string& body,
                const std::string& info);

} // namespace sandbox
