// The stand-in for the sign-in providers: the account chooser lists sample accounts and hands
// out the token that a provider would, which the sign-in routes then check.
#include "Members.h"
#include "Topics.h"

namespace sandbox {

namespace {

bool accountNameValid(const std::string& account)
{
    return !account.empty() && account.size() <= 32 &&
           account.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
}

} // namespace

void registerSignIn(Sandbox& sb, Router& router)
{
    router.add("GET", "/signin/accounts", Access::Plain, [](Call&) {
        return Reply::of(Json::array(
            {{{"account", "newcomer"}, {"name", "Newcomer"}}, {{"account", kFurnishedAccount}, {"name", "Regular"}}}));
    });
    // Form "provider" (apple, google or facebook) and "account": the token that provider's
    // sign-in would give for that account.
    router.add("POST", "/signin/token", Access::Plain, [](Call& c) {
        const std::string provider = c.require("provider");
        const std::string account = c.require("account");
        if (provider != "apple" && provider != "google" && provider != "facebook")
            throw ApiError(400, "unknown provider " + provider);
        if (!accountNameValid(account))
            throw ApiError(400, "an account name holds 1 to 32 of a-z, 0-9, - and _");
        return Reply::of({{"token", "sbx." + provider + "." + account + "." +
                                        hmacHex(c.sb.key("signing"), provider + ":" + account)}});
    });
}

} // namespace sandbox
