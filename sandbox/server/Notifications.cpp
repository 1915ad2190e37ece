// Personal notifications and news, the sticker block list, the device's messaging ids, the
// error log, and the push messages that control routes send (read by the app's messaging
// stand-in).
#include "Topics.h"

namespace sandbox {

namespace {

constexpr std::size_t kErrorLogLimit = 1000;

Json notice(Sandbox& sb, int type, const std::string& title, const std::string& body, const std::string& info)
{
    const std::int64_t now = sb.now();
    return Json{{"id", std::to_string(sb.newId("notification"))},
                {"title", title},
                {"body", body},
                {"imageUrl", ""},
                {"type", type},
                {"info", info},
                {"createdTime", now},
                {"updatedTime", std::to_string(sb.stamp())}};
}

} // namespace

void seedNotifications(Sandbox& sb)
{
    sb.db["news"] = Json::array({notice(sb, 0, "Welcome to Quibix", "Make an avatar and turn it into stickers.", "")});
    sb.db["stickerBlocks"] = Json::array({{{"iapProductId", 1}, {"productId", "free"}, {"stickers", "line-24"}}});
}

void registerNotifications(Sandbox& sb, Router& router)
{
    const std::string base = "/v1.10/user";
    router.add("GET", base + "/notification", Access::Member,
               [](Call& c) { return Reply::of({{"notification", c.me().value("notifications", Json::array())}}); });
    // The news do not change with the language number; any of 1, 2 and 3 is accepted.
    router.add("GET", base + "/news/{language}", Access::Open, [](Call& c) {
        const std::string language = c.param("language");
        if (language != "1" && language != "2" && language != "3")
            throw ApiError(400, "the language is 1, 2 or 3", "40007");
        return Reply::of({{"news", c.sb.db["news"]}});
    });
    router.add("GET", base + "/stickerBlock", Access::Member,
               [](Call& c) { return Reply::of({{"msg", "success"}, {"stickerBlock", c.sb.db["stickerBlocks"]}}); });
    router.add("POST", base + "/deviceToken", Access::Member, [](Call& c) {
        c.me()["deviceToken"] = c.require("deviceToken");
        c.sb.changed();
        return Reply::ok();
    });
    router.add("POST", base + "/firebaseUid", Access::Member, [](Call& c) {
        c.me()["firebaseUid"] = c.require("firebaseUid");
        c.sb.changed();
        return Reply::ok();
    });
    router.add("POST", base + "/errorLog", Access::Open, [](Call& c) {
        Json& logs = c.sb.db["errorLogs"];
        logs.push_back({{"time", c.sb.now()},
                        {"memberId", c.memberId},
                        {"errorType", c.require("errorType")},
                        {"errorLog", c.require("errorLog")}});
        if (logs.size() > kErrorLogLimit)
            logs.erase(logs.begin());
        c.sb.changed();
        return Reply::ok();
    });

    // Pushes for everybody or for the signed-in member, after the sequence number "after".
    router.add("GET", "/messaging/pushes", Access::Open, [](Call& c) {
        const std::int64_t after = std::stoll(c.query("after").value_or("0"));
        Json list = Json::array();
        for (const Json& push : c.sb.db.value("pushes", Json::array()))
            if (push["seq"].get<std::int64_t>() > after &&
                (!push.contains("memberId") || (!c.memberId.empty() && push["memberId"] == c.memberId)))
                list.push_back(push);
        return Reply::of(list);
    });
}

} // namespace sandbox
