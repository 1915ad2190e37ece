#include "platform/desktop/DesktopSignIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace platform::desktop {

DesktopSignIn::DesktopSignIn(SandboxChannel& channel, Chooser chooser)
    : m_Channel(channel), m_Chooser(std::move(chooser))
{}

void DesktopSignIn::signIn(SignInProvider p, std::function<void(const SignInResult&)> done)
{
    m_Chooser(p, [this, p, done = std::move(done)](std::optional<SampleAccount> account) {
        if (!account) {
            done({SignInResult::Outcome::Cancelled, {}, {}, {}});
            return;
        }
        fetchToken(p, *account, done);
    });
}

void DesktopSignIn::fetchToken(SignInProvider p, SampleAccount account, std::function<void(const SignInResult&)> done)
{
    // A new member is a new account each time; the furnished one is the sandbox's sample member.
    const QString name = account == SampleAccount::NewMember
                             ? QStringLiteral("new-") + QUuid::createUuid().toString(QUuid::Id128).left(12)
                             : QStringLiteral("regular");
    const QUrlQuery form{{QStringLiteral("provider"), providerName(p)}, {QStringLiteral("account"), name}};
    m_Channel.post(QStringLiteral("/signin/token"), form, [done = std::move(done)](const SandboxReply& r) {
        const QJsonObject o = QJsonDocument::fromJson(r.body).object();
        const QString token = o.value(QStringLiteral("token")).toString();
        if (!r.ok() || token.isEmpty()) {
            done({SignInResult::Outcome::Failed,
                  {},
                  {},
                  r.error.isEmpty() ? QStringLiteral("no token (HTTP %1)").arg(r.status) : r.error});
            return;
        }
        done({SignInResult::Outcome::SignedIn, token, o.value(QStringLiteral("name")).toString(), {}});
    });
}

} // namespace platform::desktop
