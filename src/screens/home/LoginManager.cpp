/*
 * Signs the user in and out and finds out whether the phone is on the carrier's network. Apple,
 * Google and Facebook each yield a token that sendLoginRequest exchanges for a LoginResponse,
 * while the member login's web page delivers that response itself as JSON. Both paths meet in
 * onLoginSucceed, which stores the user data and the channel used, and the result reaches the
 * screens through userLoginStateUpdateEvent. Cancelled tasks are passed on and not reported as
 * failed sign-ins. Logout reads the stored channel to know which provider to sign out of.
 */
#include "screens/home/LoginManager.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/Utility.h"
#include "app/net/API.h"
#include "app/net/API_Member.h"
#include "app/net/API_Notifications.h"
#include "app/net/ApiErrors.h"
#include "app/records/Json.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/home/TelecomManager.h"
#include "screens/home/web/UIOVTLoginPanel.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <array>

using platform::SignInProvider;
using platform::SignInResult;

namespace {
QString channelValue(LoginManager::LoginChannel channel)
{
    switch (channel) {
    case LoginManager::LoginChannel::Apple:
        return FirebaseConst::Value_Login_Apple;
    case LoginManager::LoginChannel::Google:
        return FirebaseConst::Value_Login_Google;
    case LoginManager::LoginChannel::Facebook:
        return FirebaseConst::Value_Login_FB;
    case LoginManager::LoginChannel::OVT:
        return FirebaseConst::Value_Login_OVT;
    default:
        // A channel without an analytics value is logged with an empty one.
        return {};
    }
}
} // namespace

LoginManager::LoginManager(QuibixApp& app) : AbstractAppManager(app) {}

LoginManager::~LoginManager() = default;

void LoginManager::raiseLoginState(bool ok)
{
    app.userLoginStateUpdateEvent.raise(ok);
}

void LoginManager::LoginWithApple()
{
    // Where Apple sign-in isn't supported, nothing is started and no event is raised.
    if (!AppleSignInSupported())
        return;
    // The result arrives later through a callback that captures this, so the manager has to
    // outlive a running sign-in.
    app.phone().signIn().signIn(SignInProvider::Apple, [this](const SignInResult& r) {
        if (r.outcome != SignInResult::Outcome::SignedIn) {
            // An error or a cancel leaves the sign-in screen as it was: no event.
            AppLogger::LogError(QStringLiteral("Apple Signin Failed: %1 %2")
                                    .arg(r.outcome == SignInResult::Outcome::Cancelled ? QStringLiteral("Canceled")
                                                                                       : QStringLiteral("Failed"),
                                         r.error),
                                true);
            return;
        }
        appleLoginHandler(r.apple);
    });
}

std::optional<LoginManager::ApplePost> LoginManager::appleLogin(const platform::AppleCredential& credential)
{
    // Both kinds of Apple credential are reduced to the same token and name pair. An empty token
    // or password gives nullopt, which appleLoginHandler reports as a failed sign-in.
    if (const auto* appleId = std::get_if<platform::AppleIdCredential>(&credential)) {
        if (appleId->identityToken.isEmpty())
            return std::nullopt;
        const auto& name = appleId->fullName;
        // The name may be absent, since Apple supplies it on the first authorization. Its parts
        // are joined without a separator: Mei, an empty middle name and Lin give MeiLin.
        return ApplePost{QString::fromUtf8(appleId->identityToken),
                         name ? name->givenName + name->middleName + name->familyName : QString()};
    }
    const auto& password = std::get<platform::PasswordCredential>(credential);
    if (password.password.isEmpty())
        return std::nullopt;
    // For a saved password the password travels in the token's place and the user name in the
    // name's place.
    return ApplePost{password.password, password.user};
}

void LoginManager::appleLoginHandler(const std::optional<platform::AppleCredential>& credential)
{
    const auto login = credential ? appleLogin(*credential) : std::nullopt;
    if (!login) {
        raiseLoginState(false);
        return;
    }
    engine::forget(sendLoginRequest(LoginChannel::Apple, login->idToken, login->name));
}

void LoginManager::LoginWithGoogle()
{
    app.phone().signIn().signIn(SignInProvider::Google, [this](const SignInResult& r) {
        // A sign-in that reports success but brings no token counts as failed, as there is nothing
        // to send to the back end.
        if (r.outcome != SignInResult::Outcome::SignedIn || r.token.isEmpty()) {
            // The failure is wrapped as an exception just for the log; nothing is thrown out of
            // the provider's callback.
            AppLogger::LogException(LogLevel::CRITICAL, std::make_exception_ptr(std::runtime_error(
                                                            r.outcome == SignInResult::Outcome::Cancelled
                                                                ? std::string("Google sign-in cancelled")
                                                                : "Google sign-in failed: " + r.error.toStdString())));
            raiseLoginState(false);
            return;
        }
        engine::forget(sendLoginRequest(LoginChannel::Google, r.token, QString()));
    });
}

void LoginManager::LoginWithFB()
{
    app.phone().signIn().signIn(SignInProvider::Facebook, [this](const SignInResult& r) {
        // A cancel raises the failed state here, unlike with Apple, and is not logged, unlike with
        // Google.
        if (r.outcome != SignInResult::Outcome::SignedIn || r.token.isEmpty()) {
            raiseLoginState(false);
            return;
        }
        engine::forget(sendLoginRequest(LoginChannel::Facebook, r.token, QString()));
    });
}

// The strings are taken by value because the callers forget the task: the coroutine must own them
// after the callback's data are gone.
QCoro::Task<> LoginManager::sendLoginRequest(LoginChannel channel, QString idToken, QString name)
{
    try {
        Maybe<LoginResponse> response;
        switch (channel) {
        case LoginChannel::Facebook:
            response = co_await API::FacebookLogin(idToken);
            break;
        case LoginChannel::Google:
            response = co_await API::GoogleLogin(idToken);
            break;
        case LoginChannel::Apple:
            // The name goes first here, the reverse of this method's own order.
            response = co_await API::AppleLogin(name, idToken);
            break;
        // Other channels send no request, so the response stays empty and is treated below like a
        // missing answer.
        default:
            break;
        }
        if (!response)
            throw MissingResponseError("login");
        // Awaited inside the try, so a failure while storing the user data is also logged and
        // reported as a failed sign-in.
        co_await onLoginSucceed(channel, *response);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        raiseLoginState(false);
    }
}

QCoro::Task<> LoginManager::onLoginSucceed(LoginChannel channel, LoginResponse response)
{
    engine::FrameLoop& loop = app.loop();
    co_await loop.nextFrame();
    app.EnableLoadingMask(true);
    // A step that fails here ends the sign-in: the mask must not stay up over the screen.
    auto mask = qScopeGuard([this] { app.EnableLoadingMask(false); });
    // If this or the language step throws, the code below is skipped: no channel is stored and no
    // success is announced. The caller then raises the failed state.
    co_await app.UserData().UpdateUserDatas(response);
    // SetLanguage counts from one and GetLocale from zero, so locale 0 is passed as 1.
    co_await app.UserData().SetLanguage(app.GetLocale() + 1);
    // Logout casts this number back to LoginChannel. It outlives the app's run, so renumbering the
    // enum would make an updated app misread the channel stored earlier.
    app.prefs().SetInt(GameConst::Key_LoginChannel, static_cast<int>(channel));
    app.prefs().SetString(GameConst::Key_LoginAlert, response.login_content);
    app.prefs().Save();
    FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_LoginCompleted, FirebaseConst::Paremeter_Content,
                              channelValue(channel));
    // The mask stays up for five more frames before the screens learn of the sign-in.
    for (int i = 0; i < 5; ++i)
        co_await loop.nextFrame();
    raiseLoginState(true);
    app.EnableLoadingMask(false);
    // The mask has just been lowered by hand, so the guard must not lower it a second time on
    // leaving. Until this point it covers an exception from a listener as well.
    mask.dismiss();
    // Not awaited, so the invitation check can't delay a sign-in that is already complete.
    engine::forget(app.UserData().CheckNotifyFriendInvite());
}

// Gives the member login the same error handling as sendLoginRequest. Its response is already
// there, so no request is made.
QCoro::Task<> LoginManager::finishOrFail(LoginChannel channel, LoginResponse response)
{
    try {
        co_await onLoginSucceed(channel, std::move(response));
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        raiseLoginState(false);
    }
}

// ---- the member login -------------------------------------------------------------

QString LoginManager::memberLoginHost() const
{
    const QUrl page = app.settings().memberLoginUrl;
    // Keeps the scheme and host of the login page, with a port if there is one, and ends in
    // exactly one slash.
    return page.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString() + QLatin1Char('/');
}

QString LoginManager::memberRedirect() const
{
    QString base = app.settings().backendUrl.toString();
    // The redirect setting is appended without a separator and so has to begin with a slash
    // itself. Chopping all trailing slashes from the base avoids a double one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + app.settings().memberRedirect;
}

// Locale 0 asks for zh_TW and any other for en_US. The state is added unencoded too, which works
// because newMemberLoginState uses the URL-safe alphabet.
QString LoginManager::memberLoginAddress(bool inOvt, const QString& state) const
{
    // The redirect address goes as it is: the member login expects it unencoded.
    return app.settings().memberLoginUrl.toString() + QStringLiteral("?response_type=code&client_id=") +
           app.settings().memberClientId + QStringLiteral("&redirect_uri=") + memberRedirect() +
           (app.GetLocale() != 0 ? QStringLiteral("&locale=en_US") : QStringLiteral("&locale=zh_TW")) +
           (inOvt ? QStringLiteral("&ipQuery=Y") : QStringLiteral("&ipQuery=N")) + QStringLiteral("&state=") + state;
}

QString LoginManager::newMemberLoginState()
{
    // Unguessable, so that no other page can hand the redirect a code of its own choosing.
    std::array<quint32, 4> words{};
    // Four 32-bit words are 16 bytes. Base64 turns them into 24 characters, of which the last two
    // are padding, so the state is 22 characters long.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words))
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void LoginManager::LoginWithOVT()
{
    engine::forget(loginWithOvt());
}

QCoro::Task<> LoginManager::loginWithOvt()
{
    // Has to come first, because the answer becomes part of the login address. A failed check
    // counts as false, so the page opens all the same.
    const bool inOvt = co_await app.telecomManager().CheckNetworkMobileAndOVTAsync();
    UIOVTLoginPanel::OVTWebviewData data;
    data.state = newMemberLoginState();
    // The address carries the same state that the panel receives in data, so the two can be
    // matched when the page redirects. The redirect address likewise comes from memberRedirect()
    // in both places.
    data.url = memberLoginAddress(inOvt, data.state);
    data.redirectUrl = memberRedirect();
    data.host = memberLoginHost();
    data.loginHandler = [this](QString content) { ovtLoginHanler(content); };
    app.OpenPanel<UIOVTLoginPanel>(UIParams{data});
}

// Cuts from the first opening brace to the first closing one, so the object must be flat and have
// no closing brace inside a string. In the text ok {"a":1} end the braces are at 3 and 9, which
// gives the 7 characters {"a":1}.
std::optional<QString> LoginManager::loginJsonOf(const QString& pageContent)
{
    const qsizetype open = pageContent.indexOf(QLatin1Char('{'));
    const qsizetype close = pageContent.indexOf(QLatin1Char('}'));
    // A missing closing brace is -1 and so always less than open; the second test covers it.
    if (open < 0 || close < open)
        return std::nullopt;
    return pageContent.mid(open, close - open + 1);
}

void LoginManager::ovtLoginHanler(const QString& content)
{
    if (content.isEmpty()) {
        raiseLoginState(false);
        return;
    }
    // The page holds the sign-in tokens: it is never logged.
    try {
        const std::optional<QString> json = loginJsonOf(content);
        if (!json)
            throw JsonReadError("the member login's answer holds no JSON object");
        const std::optional<LoginResponse> response = JsonConvertWrapper::DeserializeObject<LoginResponse>(*json);
        // Parsing alone isn't enough: without a token and a member id there is no usable sign-in.
        if (!response || response->access_token.isEmpty() || response->memberId.isEmpty())
            throw JsonReadError("the member login's answer has no token or member id");
        // The response is copied into the task, since the local one ends with this method. Errors
        // in the storing steps are caught by finishOrFail; this try covers the reading of the
        // page.
        engine::forget(finishOrFail(LoginChannel::OVT, *response));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        raiseLoginState(false);
    }
}

void LoginManager::Logout()
{
    // With no stored channel the value is -1, which matches no provider.
    switch (static_cast<LoginChannel>(app.prefs().GetInt(GameConst::Key_LoginChannel, -1))) {
    case LoginChannel::Google:
        app.phone().signIn().signOut(SignInProvider::Google);
        break;
    case LoginChannel::Facebook:
        app.phone().signIn().signOut(SignInProvider::Facebook);
        break;
    case LoginChannel::OVT:
        // Each member-login view keeps its cookies in memory only and drops them when it
        // closes, so no member session outlives the web panel.
        break;
    // Apple ends here too, with no provider session to sign out of.
    default:
        break;
    }
}

// ---- the carrier check --------------------------------------------------------------

QCoro::Task<bool> TelecomManager::CheckNetworkMobileAndOVTAsync()
{
    // Without a mobile connection the answer is false at once and no request is sent.
    if (TelecomUtility::GetConnectionType() != TelecomUtility::MOBILE)
        co_return false;
    co_return co_await CheckNetworkInOVTAsync();
}

QCoro::Task<bool> TelecomManager::CheckNetworkInOVTAsync()
{
    try {
        const auto response = co_await API::GetCheckDeviceIp();
        // A missing answer counts as not being on the carrier's network.
        co_return response && response->isOvt;
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const RequestError& e) {
        // A failed request is logged as a plain error and anything else as critical; both fall
        // through to false, so callers get an answer and no exception.
        AppLogger::LogError(QStringLiteral("CheckNetworkInOVT failed: %1").arg(QString::fromUtf8(e.what())));
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}

// ---- the controller's forwarders to sign-in, and the sign-out ------------------------

void QuibixApp::LoginWithApple()
{
    // This and the next three forwarders only start a sign-in and return at once. A result arrives
    // through userLoginStateUpdateEvent.
    m_LoginManager->LoginWithApple();
}

void QuibixApp::LoginWithGoogle()
{
    m_LoginManager->LoginWithGoogle();
}

void QuibixApp::LoginWithFB()
{
    m_LoginManager->LoginWithFB();
}

void QuibixApp::LoginWithOVT()
{
    m_LoginManager->LoginWithOVT();
}

QCoro::Task<bool> QuibixApp::CheckNetworkMobileAndOVTAsync()
{
    co_return co_await m_TelecomManager->CheckNetworkMobileAndOVTAsync();
}

QCoro::Task<> QuibixApp::Logout()
{
    // Started while the user data are still present and not awaited, so a slow back end can't hold
    // up the sign-out.
    engine::forget(API::Logout());
    try {
        m_LoginManager->Logout();
    } catch (...) {
        // The user data go all the same: a stuck provider must not keep the user signed in.
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
    // The data are cleared before the events go out, so listeners that read the user's data find
    // the signed-out state.
    co_await m_UserData->ClearUserData();
    userInfoUpdateEvent.raise();
    userLoginStateUpdateEvent.raise(false);
}
