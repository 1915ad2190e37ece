#pragma once
// Members as several topics need them: creating one (sign-in, sample data) and the public
// summary that friends and invitations show.
#include "Sandbox.h"

namespace sandbox {

/// A new member for a sign-in account, with a scan platform account kept for it.
std::string createMember(Sandbox& sb, const std::string& provider, const std::string& account, const std::string& name);
/// The sample account whose member holds avatars (and more) from its first sign-in.
inline constexpr const char* kFurnishedAccount = "regular";
/// Gives a new member of a sample account what that account holds (Furnishing.cpp); nothing for
/// other accounts.
void furnishMember(Sandbox& sb, const std::string& account, Json& member);
/// The member of `provider`'s `account`, made (and furnished) at its first sign-in.
std::string signedInMember(Sandbox& sb, const std::string& provider, const std::string& account,
                           const std::string& name);
/// The member signed in with `provider` and `account`, if any.
std::optional<std::string> memberOfAccount(Sandbox& sb, const std::string& provider, const std::string& account);
/// The profile photo's download URL, or "" without one.
std::string photoUrl(Sandbox& sb, const Json& member);
/// Makes `a` and `b` friends and drops the invitations between them.
void befriend(Sandbox& sb, const std::string& a, const std::string& b);
/// memberId, name, thumbnailUrl, uid, updatedTime: what others see of a member.
Json publicSummary(Sandbox& sb, const Json& member);

} // namespace sandbox
