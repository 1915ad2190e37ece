#pragma once
// Sign-in providers as an account chooser in the window. The sandbox hands out a token for the
// chosen account and later checks it when the app posts it to the provider's sign-in route:
//   POST /signin/token  provider=apple|google|facebook & account=NAME (a new name for a new member)
//     -> {"token": "..."}, and for Apple the shared name's parts: "givenName", "middleName",
//        "familyName"
// "new" is a fresh, empty member every time; "furnished" is the sample member with content.
#include "platform/SignInProviders.h"
#include "platform/desktop/SandboxChannel.h"

#include <optional>

namespace platform::desktop {

enum class SampleAccount { NewMember, FurnishedMember };

class DesktopSignIn final : public SignInProviders {
public:
    /// Shows the account chooser for the provider; reports the account, or nothing when cancelled.
    using Chooser = std::function<void(SignInProvider p, std::function<void(std::optional<SampleAccount>)> chosen)>;

    DesktopSignIn(SandboxChannel& channel, Chooser chooser);
    void signIn(SignInProvider p, std::function<void(const SignInResult&)> done) override;
    void signOut(SignInProvider) override {}

private:
    void fetchToken(SignInProvider p, SampleAccount account, std::function<void(const SignInResult&)> done);
    SandboxChannel& m_Channel;
    Chooser m_Chooser;
};

} // namespace platform::desktop
