#pragma once
// Sign-in providers: drives a provider's sign-in, posts its token to the back end, hands the
// answer to the user store and announces the result on the login-state event (true after a
// complete sign-in, false after a failure).
#include "app/AbstractAppManager.h"
#include "engine/loop/Task.h"
#include "platform/SignInProviders.h"

#include <QString>
#include <QStringList>

#include <optional>

struct LoginResponse;

class LoginManager : public AbstractAppManager {
public:
    /// Stored as the preference "LoginChannel" after each sign-in.
    enum class LoginChannel { None = -1, Apple = 0, Google = 1, Facebook = 2, OVT = 3 };

    explicit LoginManager(QuibixApp& app);
    ~LoginManager() override;

    /// Whether this phone offers Sign in with Apple (the desktop's provider stand-in does).
    static bool AppleSignInSupported() { return true; }

    void LoginWithApple();
    void LoginWithGoogle();
    void LoginWithFB();
    void LoginWithOVT();
    /// Signs out of the provider that was used.
    void Logout();

    /// What Sign in with Apple posts for `credential`: the id token and the user name. An Apple
    /// ID gives its identity token and the name parts joined as they stand; a saved password
    /// gives the password and its user. Nothing when the credential holds no token or password.
    struct ApplePost {
        QString idToken, name;
    };
    static std::optional<ApplePost> appleLogin(const platform::AppleCredential& credential);
    /// The first "{" to the first "}" of a redirect page, or nothing without both.
    static std::optional<QString> loginJsonOf(const QString& pageContent);
    /// The member-login address: client, redirect, then the locale, the carrier answer and the
    /// `state` that the redirect must bring back.
    QString memberLoginAddress(bool inOvt, const QString& state) const;
    /// A fresh random `state` for one member login.
    static QString newMemberLoginState();
    /// The origin of the member-login pages, with a trailing "/".
    QString memberLoginHost() const;
    /// Where the member login answers.
    QString memberRedirect() const;

    const QStringList fbPerms{QStringLiteral("public_profile"), QStringLiteral("email")};

private:
    void raiseLoginState(bool ok);
    void appleLoginHandler(const std::optional<platform::AppleCredential>& credential);
    QCoro::Task<> loginWithOvt();
    void ovtLoginHanler(const QString& content);
    QCoro::Task<> sendLoginRequest(LoginChannel channel, QString idToken, QString name);
    QCoro::Task<> onLoginSucceed(LoginChannel channel, LoginResponse response);
    QCoro::Task<> finishOrFail(LoginChannel channel, LoginResponse response);
};
