#pragma once
// The phone's sign-in providers. Each answers with the token that the back end checks.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace platform {

enum class SignInProvider { Apple, Google, Facebook };

/// The provider's name as the back end's routes spell it ("apple", "google", "facebook").
QString providerName(SignInProvider p);

/// A full name in its parts, as Sign in with Apple gives it; a part not given is empty.
struct PersonName {
    QString givenName, middleName, familyName;
};

/// Sign in with Apple by an Apple ID: its identity token, and the full name when the user
/// chose to share it.
struct AppleIdCredential {
    QByteArray identityToken;
    std::optional<PersonName> fullName;
};

/// Sign in with Apple by a password saved for the app instead of an Apple ID.
struct PasswordCredential {
    QString user, password;
};

using AppleCredential = std::variant<AppleIdCredential, PasswordCredential>;

struct SignInResult {
    enum class Outcome { SignedIn, Cancelled, Failed } outcome = Outcome::Failed;
    QString token; ///< the identity or access token of Google and Facebook, when signed in
    QString error; ///< why it failed
    /// What Sign in with Apple handed over, when signed in with it.
    std::optional<AppleCredential> apple;
};

class SignInProviders {
public:
    virtual ~SignInProviders() = default;
    virtual void signIn(SignInProvider p, std::function<void(const SignInResult&)> done) = 0;
    /// Forgets the provider's session, so that the next sign-in asks again.
    virtual void signOut(SignInProvider p) = 0;
};

} // namespace platform
