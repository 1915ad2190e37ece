/*
 * Maps each sign-in provider to its lower-case route name; a value outside the enum gives a null
 * string.
 */
#include "platform/SignInProviders.h"

namespace platform {

QString providerName(SignInProvider p)
{
    switch (p) {
    case SignInProvider::Apple:
        return QStringLiteral("apple");
    case SignInProvider::Google:
        return QStringLiteral("google");
    case SignInProvider::Facebook:
        return QStringLiteral("facebook");
    }
    return {};
}

} // namespace platform
