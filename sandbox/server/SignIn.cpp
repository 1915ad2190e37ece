// The stand-in for the sign-in providers: the account chooser lists sample accounts and hands
// out the token that a provider would, which the sign-in routes then check. The maker's member
// login is a web page of its own: it sends the chosen account's code, with the state the app
// sent, to the app's redirect address, whose page holds the sign-in answer. A code is good
// once, for two minutes.
#include "Members.h"
#include "Topics.h"

namespace sandbox {

namespace {

/// The app's client id at the member login, and the member login's own paths.
const std::string kMemberClientId = "quibix";
const std::string kMemberLoginPath = "/MemberOAuth/authPageLogin";
const std::string kMemberRedirectPath = "/oauth/ovt";

bool accountNameValid(const std::string& account)
{
    return !account.empty() && account.size() <= 32 &&
           account.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") == std::string::npos;
}

const std::vector<std::pair<std::string, std::string>>& sampleAccounts()
{
    static const std::vector<std::pair<std::string, std::string>> accounts{{"newcomer", "Newcomer"},
                                                                           {kFurnishedAccount, "Regular"}};
    return accounts;
}

/// How long a member-login code may be exchanged, in seconds of the sandbox clock.
constexpr std::int64_t kMemberCodeLifetime = 120;

/// A fresh code for `account`, good for one exchange within its lifetime.
std::string issueMemberCode(Sandbox& sb, const std::string& account)
{
    Json& codes = sb.db["memberCodes"];
    if (!codes.is_object())
        codes = Json::object();
    // Codes nobody exchanged in time go, so that the state does not grow with every page shown.
    for (auto it = codes.begin(); it != codes.end();)
        it = it.value()["expires"].get<std::int64_t>() <= sb.now() ? codes.erase(it) : std::next(it);
    const std::string code = "mbr." + randomHex(16);
    codes[code] = {{"account", account}, {"expires", sb.now() + kMemberCodeLifetime}};
    sb.changed();
    return code;
}

/// The account a member-login code was made for, or 401. A code is spent by its first use.
std::string redeemMemberCode(Sandbox& sb, const std::string& code)
{
    Json& codes = sb.db["memberCodes"];
    const auto found = codes.is_object() ? codes.find(code) : codes.end();
    if (found == codes.end())
        throw ApiError(401, "the member-login code is not valid", "40102");
    const Json entry = *found;
    codes.erase(found);
    sb.changed();
    if (entry["expires"].get<std::int64_t>() <= sb.now())
        throw ApiError(401, "the member-login code has expired", "40102");
    return entry["account"].get<std::string>();
}

/// The client's `state` travels back unchanged; it must need no escaping in an address or a page.
bool stateValid(const std::string& state)
{
    return state.size() <= 128 &&
           state.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~") ==
               std::string::npos;
}

/// The member-login page: one button per sample account, each leading to the redirect address.
/// Its lengths are fixed, so the buttons stand where a test taps: the n-th (from 0) is centred
/// 116 + 70n pixels below the page's top.
Reply memberLoginPage(Sandbox& sb, bool english, const std::string& state)
{
    const std::string echo = state.empty() ? std::string() : "&amp;state=" + state;
    std::string buttons;
    for (const auto& [account, name] : sampleAccounts())
        buttons += "<a class=\"account\" id=\"" + account + "\" href=\"" + kMemberRedirectPath +
                   "?code=" + issueMemberCode(sb, account) + echo + "\">" + name + "</a>";
    const std::string title = english ? "Member login" : "會員登入";
    return Reply::text("<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                       "content=\"width=device-width\"><title>" +
                           title +
                           "</title><style>body{font-family:sans-serif;margin:0;padding:32px 24px;color:#33202e;"
                           "background:#fff7f0}h1{font-size:24px;line-height:32px;color:#ff7a1a;margin:0 0 24px}"
                           ".account{display:block;margin:0 0 14px;padding:16px;border-radius:28px;"
                           "background:#ff7a1a;color:#fff;text-align:center;font-size:18px;"
                           "line-height:24px;text-decoration:none}</style></head><body><h1>" +
                           title + "</h1>" + buttons + "</body></html>",
                       "text/html; charset=utf-8");
}

} // namespace

void registerSignIn(Sandbox& sb, Router& router)
{
    router.add("GET", "/signin/accounts", Access::Plain, [](Call&) {
        Json list = Json::array();
        for (const auto& [account, name] : sampleAccounts())
            list.push_back({{"account", account}, {"name", name}});
        return Reply::of(list);
    });
    // Only this client, sending its users back to this sandbox, may use the member login.
    router.add("GET", kMemberLoginPath, Access::Plain, [](Call& c) {
        if (c.query("client_id").value_or("") != kMemberClientId)
            throw ApiError(400, "unknown member-login client");
        if (c.query("redirect_uri").value_or("") != c.sb.baseUrl + kMemberRedirectPath)
            throw ApiError(400, "the redirect address is not the client's");
        const std::string state = c.query("state").value_or("");
        if (!stateValid(state))
            throw ApiError(400, "a state holds at most 128 of A-Z, a-z, 0-9, -, _, . and ~");
        return memberLoginPage(c.sb, c.query("locale").value_or("") == "en_US", state);
    });
    // The redirect address: a page whose first object is the flat sign-in answer.
    router.add("GET", kMemberRedirectPath, Access::Plain, [](Call& c) {
        const std::string account = redeemMemberCode(c.sb, c.query("code").value_or(""));
        const Json tokens = c.sb.issueTokens(signedInMember(c.sb, "member", account, account));
        return Reply::text("<!doctype html><html><body><pre>" + tokens.dump() + "</pre></body></html>",
                           "text/html; charset=utf-8");
    });
    // Form "provider" (apple, google or facebook) and "account": the token that provider's
    // sign-in would give for that account. Apple's also shares the user's name, in its parts.
    router.add("POST", "/signin/token", Access::Plain, [](Call& c) {
        const std::string provider = c.require("provider");
        const std::string account = c.require("account");
        if (provider != "apple" && provider != "google" && provider != "facebook")
            throw ApiError(400, "unknown provider " + provider);
        if (!accountNameValid(account))
            throw ApiError(400, "an account name holds 1 to 32 of a-z, 0-9, - and _");
        Json answer{{"token",
                     "sbx." + provider + "." + account + "." + hmacHex(c.sb.key("signing"), provider + ":" + account)}};
        if (provider == "apple") {
            answer["givenName"] = "Mei";
            answer["familyName"] = "Lin";
        }
        return Reply::of(answer);
    });
}

} // namespace sandbox
