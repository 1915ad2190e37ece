#pragma once
// The phone's sign-in providers. Each answers with the token that the back end checks.
#include <QString>

#include <functional>

namespace platform {

enum class SignInProvider { Apple, Google, Facebook };

/// The provider's name as the back end's routes spell it ("apple", "google", "facebook").
QString providerName(SignInProvider p);

struct SignInResult {
    enum class Outcome { SignedIn, Cancelled, Failed } outcome = Outcome::Failed;
    QString token;    ///< the identity or access token, when signed in
    QString userName; ///< the name the provider gives, possibly empty
    QString error;    ///< why it failed
};

class SignInProviders {
public:
    virtual ~SignInProviders() = default;
    virtual void signIn(SignInProvider p, std::function<void(const SignInResult&)> done) = 0;
    /// Forgets the provider's session, so that the next sign-in asks again.
    virtual void signOut(SignInProvider p) = 0;
};

} // namespace platform
