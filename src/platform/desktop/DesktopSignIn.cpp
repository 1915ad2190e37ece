/*
 * Signs in by letting the user choose a sample account and trading that choice for a token from
 * the sandbox. signIn() runs the chooser, and fetchToken() posts the form and turns the reply into
 * a SignInResult. Either step can end the attempt, and each path through the callbacks calls
 * `done` once.
 */
#include "platform/desktop/DesktopSignIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace platform::desktop {

namespace {
/// The name parts of Apple's answer; none when the user shared no name.
std::optional<PersonName> fullNameOf(const QJsonObject& answer)
{
    // A missing part reads as an empty string, so a name with only some parts is still returned.
    const QString given = answer.value(QStringLiteral("givenName")).toString();
    const QString middle = answer.value(QStringLiteral("middleName")).toString();
    const QString family = answer.value(QStringLiteral("familyName")).toString();
    if (given.isEmpty() && middle.isEmpty() && family.isEmpty())
        return std::nullopt;
    return PersonName{given, middle, family};
}
} // namespace

DesktopSignIn::DesktopSignIn(SandboxChannel& channel, Chooser chooser)
    : m_Channel(channel), m_Chooser(std::move(chooser))
{}

void DesktopSignIn::signIn(SignInProvider p, std::function<void(const SignInResult&)> done)
{
    m_Chooser(p, [this, p, done = std::move(done)](std::optional<SampleAccount> account) {
        // No account means the user backed out: this is reported as Cancelled, and the sandbox
        // isn't contacted.
        if (!account) {
            done({SignInResult::Outcome::Cancelled, {}, {}, {}});
            return;
        }
        fetchToken(p, *account, done);
    });
}

// The random part of a new member's name is the first 12 of a UUID's 32 hex digits, giving "new-"
// and 12 characters.
void DesktopSignIn::fetchToken(SignInProvider p, SampleAccount account, std::function<void(const SignInResult&)> done)
{
    // A new member is a new account each time; the furnished one is the sandbox's sample member.
    const QString name = account == SampleAccount::NewMember
                             ? QStringLiteral("new-") + QUuid::createUuid().toString(QUuid::Id128).left(12)
                             : QStringLiteral("regular");
    const QUrlQuery form{{QStringLiteral("provider"), providerName(p)}, {QStringLiteral("account"), name}};
    m_Channel.post(QStringLiteral("/signin/token"), form, [p, done = std::move(done)](const SandboxReply& r) {
        const QJsonObject o = QJsonDocument::fromJson(r.body).object();
        const QString token = o.value(QStringLiteral("token")).toString();
        // A successful status without a token is a failure too. The channel's own error text is
        // preferred, and the HTTP status is named only when there is none.
        if (!r.ok() || token.isEmpty()) {
            done({SignInResult::Outcome::Failed,
                  {},
                  r.error.isEmpty() ? QStringLiteral("no token (HTTP %1)").arg(r.status) : r.error,
                  {}});
            return;
        }
        // Apple's token travels as bytes inside the credential, along with the name, and the plain
        // token field stays empty; the other providers use only the plain field.
        if (p != SignInProvider::Apple) {
            done({SignInResult::Outcome::SignedIn, token, {}, {}});
            return;
        }
        done({SignInResult::Outcome::SignedIn, {}, {}, AppleIdCredential{token.toUtf8(), fullNameOf(o)}});
    });
}

} // namespace platform::desktop
