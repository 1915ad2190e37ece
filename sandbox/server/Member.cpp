// Sign-in with the three providers, token refresh and log-out, the member profile, the app
// language and the scan platform account that the back end keeps for each member.
#include "Members.h"
#include "Topics.h"

namespace sandbox {

namespace {

/// The provider and account a sign-in token was made for (see SignIn.cpp), or 401.
std::pair<std::string, std::string> verifyProviderToken(Sandbox& sb, const std::string& provider,
                                                        const std::string& token)
{
    // "sbx.PROVIDER.ACCOUNT.SIGNATURE"
    const auto a = token.find('.'), b = token.find('.', a + 1), d = token.rfind('.');
    // The account is whatever lies between the second dot and the last one, so it may hold dots
    // itself: sbx.google.a.b.SIG gives a.b. With fewer than three dots b is missing or d equals b,
    // and the token is refused.
    if (token.compare(0, 4, "sbx.") != 0 || b == std::string::npos || d <= b)
        throw ApiError(401, "the " + provider + " token is not one the sandbox made", "40102");
    const std::string tokenProvider = token.substr(a + 1, b - a - 1);
    const std::string account = token.substr(b + 1, d - b - 1);
    // The signature is computed again over provider:account. Comparing the provider as well keeps
    // a token made for one provider from signing in through another's route.
    if (tokenProvider != provider || hmacHex(sb.key("signing"), provider + ":" + account) != token.substr(d + 1))
        throw ApiError(401, "the " + provider + " token is not valid", "40102");
    return {provider, account};
}

Reply signIn(Call& c, const std::string& provider, const std::string& token, const std::string& name)
{
    if (token.empty())
        throw ApiError(400, "no " + provider + " token", "40001");
    const auto [p, account] = verifyProviderToken(c.sb, provider, token);
    // The name matters just for an account seen for the first time; a known member keeps the
    // stored one.
    return Reply::of(c.sb.issueTokens(signedInMember(c.sb, p, account, name)));
}

// Gives the part after "Bearer ", or an empty string if the header does not start with exactly
// that; compare accepts a header shorter than seven characters.
std::string bearerOf(const Call& c)
{
    const std::string bearer = c.header("Authorization-Quibix");
    return bearer.compare(0, 7, "Bearer ") == 0 ? bearer.substr(7) : std::string();
}

// The member's own view: unlike publicSummary, which describes a member to others, it carries the
// scan account's password as plain text.
Json memberAnswer(Sandbox& sb, const Json& m)
{
    return Json{{"memberId", m["memberId"]},
                {"sharedToken", "QBX" + m["memberId"].get<std::string>()},
                {"uid", m["uid"]},
                {"name", m["name"]},
                {"thumbnailUrl", photoUrl(sb, m)},
                {"vrcEmail", m["vrcEmail"]},
                {"vrcId", m["vrcId"]},
                {"vrcPassword", m["vrcPassword"]},
                {"updatedTime", std::to_string(m["updatedTime"].get<std::int64_t>())},
                {"language", m["language"]},
                {"level", m["level"]}};
}

void changeUid(Sandbox& sb, Json& me, const std::string& uid)
{
    // The size is in bytes, which equals characters here because just ASCII letters, digits and
    // the underscore pass.
    if (uid.size() > 32 ||
        uid.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        throw ApiError(400, "a user id holds up to 32 letters, digits and underscores", "40003");
    // A user id is chosen once and stays unique, also against deleted accounts.
    if (!me["uid"].get<std::string>().empty() && me["uid"] != uid)
        throw ApiError(400, "the user id is already set", "40009");
    // Deleted members keep their records, so their ids are still found and refused, with a code of
    // their own. The member's own entry is skipped, which lets the same id be sent again.
    for (const auto& [id, other] : sb.db["members"].items()) {
        if (me["memberId"] == id || other["uid"] != uid)
            continue;
        if (other.value("deleted", false))
            throw ApiError(400, "此ID已刪除", "40017");
        throw ApiError(400, "that user id is taken", "40004");
    }
    me["uid"] = uid;
}

} // namespace

std::string signedInMember(Sandbox& sb, const std::string& provider, const std::string& account,
                           const std::string& name)
{
    if (auto id = memberOfAccount(sb, provider, account))
        return *id;
    const std::string id = createMember(sb, provider, account, name.empty() ? account : name);
    furnishMember(sb, account, *sb.member(id));
    return id;
}

std::string createMember(Sandbox& sb, const std::string& provider, const std::string& account, const std::string& name)
{
    const std::string id = std::to_string(sb.newId("member"));
    // Each field gets a starting value because readers such as memberAnswer use them without
    // checking. An empty uid means none is chosen yet, and an empty vrcId that no scan account is
    // set.
    sb.db["members"][id] = Json{{"memberId", id},
                                {"uid", ""},
                                {"name", name},
                                {"provider", provider},
                                {"account", account},
                                {"language", "1"},
                                {"level", 0},
                                {"createdTime", sb.now()},
                                {"updatedTime", sb.stamp()},
                                {"photo", ""},
                                {"vrcEmail", "member" + id + "@scan.quibix.test"},
                                {"vrcPassword", randomHex(8)},
                                {"vrcId", ""},
                                {"deleted", false}};
    // memberOfAccount and the deletion route build the same provider:account key; all three must
    // change together.
    sb.db["accounts"][provider + ":" + account] = id;
    sb.changed();
    return id;
}

std::optional<std::string> memberOfAccount(Sandbox& sb, const std::string& provider, const std::string& account)
{
    const Json& accounts = sb.db["accounts"];
    const auto found = accounts.find(provider + ":" + account);
    // An index entry alone is not enough: if its member cannot be found, the account counts as new
    // and signedInMember creates another.
    if (found == accounts.end() || !sb.member(found->get<std::string>()))
        return std::nullopt;
    return found->get<std::string>();
}

std::string photoUrl(Sandbox& sb, const Json& member)
{
    const std::string photo = member.value("photo", "");
    // The path is stored when an upload is requested, before the file arrives, so the blob is
    // checked and an empty text returned until then.
    return !photo.empty() && sb.blobExists(photo) ? sb.signedUrl("GET", photo) : std::string();
}

Json publicSummary(Sandbox& sb, const Json& m)
{
    return Json{{"memberId", m["memberId"]},
                {"name", m["name"]},
                {"thumbnailUrl", photoUrl(sb, m)},
                {"uid", m["uid"]},
                {"updatedTime", std::to_string(m["updatedTime"].get<std::int64_t>())}};
}

void registerMember(Sandbox& sb, Router& router)
{
    router.add("POST", "/oauth/apple", Access::Open,
               [](Call& c) { return signIn(c, "apple", c.require("id_token"), c.require("username")); });
    router.add("POST", "/oauth/google", Access::Open,
               [](Call& c) { return signIn(c, "google", c.require("idToken"), ""); });
    router.add("POST", "/oauth/facebook", Access::Open,
               [](Call& c) { return signIn(c, "facebook", c.require("accessToken"), ""); });

    // The refresh token travels as the bearer; it is used up by the refresh.
    router.add("POST", "/v1.10/user/refresh", Access::Plain, [](Call& c) {
        const std::string token = bearerOf(c);
        const auto owner = c.sb.tokenOwner(token, "refresh");
        if (!owner || !c.sb.member(*owner))
            throw ApiError(401, "the refresh token is not valid or has expired", "40103");
        c.sb.db["tokens"].erase(token);
        return Reply::of(c.sb.issueTokens(*owner));
    });
    router.add("DELETE", "/v1.10/user/logout", Access::Member, [](Call& c) {
        c.sb.revokeTokens(c.memberId);
        return Reply::ok();
    });

    router.add("GET", "/v1.10/user/member", Access::Member,
               [](Call& c) { return Reply::of(memberAnswer(c.sb, c.me())); });
    // ?upload=true asks for a signed URL for a new profile photo.
    router.add("PUT", "/v1.10/user/member", Access::Member, [](Call& c) {
        Json& me = c.me();
        // An absent field stays unset and leaves the stored value alone, unlike an empty one,
        // which is checked: an empty name is refused.
        const auto name = c.field("name");
        const auto uid = c.field("uid");
        const bool upload = c.query("upload") == "true";
        if (name) {
            // Bytes, not characters: at three bytes each in UTF-8, 21 Chinese characters fit and
            // 22 do not.
            if (name->empty() || name->size() > 64)
                throw ApiError(400, "a name holds 1 to 64 bytes", "40005");
            me["name"] = *name;
        }
        if (uid)
            changeUid(c.sb, me, *uid);
        std::string uploadUrl;
        if (upload) {
            // Each request takes a new number, such as members/7/photo-3.png, so a new photo does
            // not overwrite the old file. The stored path changes at once, and photoUrl gives
            // nothing until the upload is done.
            me["photo"] = "members/" + c.memberId + "/photo-" + std::to_string(c.sb.newId("photo")) + ".png";
            uploadUrl = c.sb.signedUrl("PUT", me["photo"].get<std::string>());
        }
        if (name || uid || upload)
            me["updatedTime"] = c.sb.stamp();
        c.sb.changed();
        // Here thumbnailUrl is the address to upload to, and empty when no upload was asked for;
        // reading the profile gives the download URL under the same name.
        return Reply::of({{"msg", "success"}, {"thumbnailUrl", uploadUrl}});
    });
    router.add("PUT", "/v1.10/user/delmember", Access::Member, [](Call& c) {
        const Json body = c.json();
        if (body.value("isAgreeDel", "") != "true" && body.value("isAgreeDel", "") != "True")
            throw ApiError(400, "the member did not agree to the deletion", "40006");
        Json& me = c.me();
        // The record is marked and kept, so changeUid still finds its uid and the invite route can
        // pass it over.
        me["deleted"] = true;
        me["deletion"] = body;
        // Without this entry the same provider account signs in as a new member.
        c.sb.db["accounts"].erase(me["provider"].get<std::string>() + ":" + me["account"].get<std::string>());
        c.sb.revokeTokens(c.memberId);
        return Reply::ok();
    });
    router.add("POST", "/v1.10/user/settingLanguage", Access::Member, [](Call& c) {
        const std::string language = c.require("language");
        if (language != "1" && language != "2" && language != "3")
            throw ApiError(400, "the language is 1, 2 or 3", "40007");
        c.me()["language"] = language;
        c.sb.changed();
        return Reply::ok();
    });

    router.add("GET", "/v1.10/user/vrc", Access::Member, [](Call& c) {
        const Json& me = c.me();
        return Reply::of({{"vrcEmail", me["vrcEmail"]}, {"vrcPassword", me["vrcPassword"]}, {"vrcId", me["vrcId"]}});
    });
    router.add("PUT", "/v1.10/user/vrc", Access::Member, [](Call& c) {
        const std::string vrcId = c.require("vrcId");
        // Empty is how createMember marks a member without a scan account, so it cannot be set
        // from outside.
        if (vrcId.empty())
            throw ApiError(400, "an empty scan platform id", "40008");
        c.me()["vrcId"] = vrcId;
        c.sb.changed();
        return Reply::ok();
    });
}

} // namespace sandbox
