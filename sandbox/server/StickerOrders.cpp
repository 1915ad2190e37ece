// The user's own LINE and GIF sticker orders: placing and listing them, thumbnail uploads, the
// combinations already ordered, the credits, and the licensed characters that may join a set.
// A placed order is reviewed and launched a few seconds later (the step "review").
#include "StickerOrders.h"

#include "Avatars.h"
#include "Notices.h"
#include "SampleContent.h"
#include "Topics.h"

namespace sandbox {

namespace {

// Counted in the unit `sb.schedule` takes; `submitForReview` is the one place here that uses it.
constexpr std::int64_t kReviewDelay = 8;
constexpr int kChecking = 1, kLaunch = 3;
// Added to `lastFreeGif`, so it has to stay in the same unit as `sb.now()`.
constexpr std::int64_t kFreeGifInterval = 24 * 3600;

// Runs as the step "review", with the job that `submitForReview` queued. The job holds only the
// order's id, so the order is looked up afresh and its current contents are what gets launched,
// whatever state it was in.
void reviewed(Sandbox& sb, const Json& job)
{
    const auto found = sb.db["stickerOrders"].find(job.at("orderId").get<std::string>());
    // An order that has gone since it was queued ends the step quietly, with no notice sent.
    if (found == sb.db["stickerOrders"].end())
        return;
    (*found)["state"] = kLaunch;
    (*found)["updatedTime"] = sb.stamp();
    notifyMember(sb, (*found)["memberId"].get<std::string>(), NoticeKind::OrderLaunched,
                 (*found)["id"].get<std::string>());
}

// Creates the credits on first use, so even a plain read can write to the member: one set of eight
// to start with and nothing else. The reference points into `me`, and handlers spend a credit by
// writing through it.
Json& credits(Json& me)
{
    if (!me.contains("credits"))
        me["credits"] = {{"animated_8", 1}, {"animated_16", 0}, {"animated_24", 0}, {"gif", 0}, {"lastFreeGif", 0}};
    return me["credits"];
}

// The member's past combinations for one channel, as sticker id to a list, for example {"3001":
// ["12", "12,15"]}. Both levels are created when absent, so a member without orders answers an
// empty object rather than null.
Json& ordered(Json& me, const std::string& channel)
{
    Json& all = me["ordered"];
    if (!all.contains(channel))
        all[channel] = Json::object();
    return all[channel];
}

// Appends without looking for duplicates: ordering sticker 3001 twice with avatar 12 leaves "12"
// in its list twice. A sticker's first entry turns its null value into an array.
void remember(Json& me, const std::string& channel, const Json& multiRecord)
{
    Json& map = ordered(me, channel);
    for (const auto& [sticker, combination] : multiRecord.items())
        map[sticker].push_back(combination);
}

// An order without a `placed` field counts as placed, which is the case for all that `createOrder`
// makes. Only an explicit false hides one, until `placePaidStoreOrder` sets it to true.
Reply list(Call& c, const std::string& channel)
{
    Json out = Json::array();
    for (const auto& [id, o] : c.sb.db["stickerOrders"].items())
        if (o["memberId"] == c.memberId && o["channel"] == channel && o.value("placed", true))
            out.push_back(orderWire(c, o));
    return Reply::of({{"msg", "success"}, {"stickerOrders", out}});
}

// Time left until the next free set, never below 0. A set taken at 1,000,000 and asked about at
// 1,003,600 gives 1,086,400 - 1,003,600 = 82,800. The initial `lastFreeGif` of 0 puts the next one
// at 86,400, long past on a present-day clock, so a new member need not wait.
double freeGifCountDown(Sandbox& sb, Json& me)
{
    const std::int64_t next = credits(me)["lastFreeGif"].get<std::int64_t>() + kFreeGifInterval;
    return static_cast<double>(std::max<std::int64_t>(0, next - sb.now()));
}

// Both a check and a change: an avatar that passes is marked as used. Handlers therefore call it
// after their other refusals, so that a request refused by those leaves the avatar unmarked.
void checkAvatar(Call& c, const std::string& avatarId)
{
    Json& a = ownAvatar(c.sb, c.memberId, avatarId);
    if (a["status"].get<int>() < 1)
        throw ApiError(400, "the avatar is not ready", "20001");
    a["used"] = true;
    c.sb.changed();
}

} // namespace

// Stores the order with state 0 and blank texts, then returns a reference into the database.
// Callers set title, state, `ipId` and the like through that reference; nothing is queued for
// review here.
Json& createOrder(Sandbox& sb, const std::string& memberId, const std::string& channel, const Json& multiRecord,
                  int orderType)
{
    if (!multiRecord.is_object() || multiRecord.empty())
        throw ApiError(400, "an order needs its stickers", "20002");
    const std::string id = std::to_string(sb.newId("stickerOrder"));
    Json records = Json::array(), details = Json::array();
    // Both arrays list the same stickers in the same order, but only `recordsDetail` carries the
    // avatar combination. The upload and picture code walks `multiRecords`.
    for (const auto& [sticker, combination] : multiRecord.items()) {
        records.push_back({{"stickerId", sticker}});
        details.push_back({{"stickerId", sticker}, {"avatarId", combination}});
    }
    // Keyed by the id as a string, the form in which `ownOrder` and `reviewed` look it up.
    Json& o = sb.db["stickerOrders"][id];
    o = Json{{"id", id},
             {"channel", channel},
             {"memberId", memberId},
             {"state", 0},
             {"title", ""},
             {"englishTitle", ""},
             {"coverSticker", ""},
             {"multiRecords", records},
             {"recordsDetail", details},
             {"couponId", ""},
             {"orderNumber", static_cast<int>(sb.newId("orderNumber"))},
             {"failure", 0},
             {"customFailureMessage", ""},
             {"createdTime", sb.now()},
             {"updatedTime", sb.stamp()},
             {"lineStore", false},
             {"lineStickerUrl", ""},
             {"ipId", 0},
             {"orderType", orderType},
             {"orderNo", ""}};
    sb.changed();
    return o;
}

// Order 57 and sticker 3001 give "orders/57/3001.png". Signing an upload and looking for the
// uploaded picture both go through here, so the two cannot drift apart.
std::string thumbnailObject(const Json& order, const std::string& stickerId)
{
    return "orders/" + order["id"].get<std::string>() + "/" + stickerId + ".png";
}

// Another member's order gets the same 404 as one that does not exist, so the answer does not tell
// them apart.
Json& ownOrder(Sandbox& sb, const std::string& memberId, const std::string& orderId)
{
    Json& orders = sb.db["stickerOrders"];
    const auto found = orders.find(orderId);
    if (found == orders.end() || (*found)["memberId"] != memberId)
        throw ApiError(404, "no such order", "40410");
    return *found;
}

// Signs only for a sticker that is in the order; any other id is a 404, and no URL is made for it.
std::string uploadUrl(Sandbox& sb, const Json& order, const std::string& stickerId)
{
    for (const Json& r : order["multiRecords"])
        if (r["stickerId"] == stickerId)
            return sb.signedUrl("PUT", thumbnailObject(order, stickerId));
    throw ApiError(404, "the order has no sticker " + stickerId, "40411");
}

Json uploadUrls(Sandbox& sb, const Json& order)
{
    Json urls = Json::object();
    for (const Json& r : order["multiRecords"])
        urls[r["stickerId"].get<std::string>()] = sb.signedUrl("PUT", thumbnailObject(order, r["stickerId"]));
    return urls;
}

// Works on a copy, so dropping the server's own fields and adding picture URLs leaves the stored
// order as it was.
Json orderWire(const Call& c, const Json& order)
{
    Json wire = order;
    for (const char* own : {"channel", "placed", "price", "samplePictures"})
        wire.erase(own);
    // Stored as a string but sent as a number, so the id must be numeric or `std::stoi` throws.
    wire["memberId"] = std::stoi(order["memberId"].get<std::string>());
    // Taken from `order`, because `wire` has just lost this field. Orders outside the samples have
    // none and get an empty object.
    const Json samples = order.value("samplePictures", Json::object());
    // A sticker with neither an upload nor a sample picture gets an empty URL, as 3003 does in the
    // sample set "Best of us" until its thumbnail is uploaded.
    for (Json& r : wire["multiRecords"]) {
        const std::string sticker = r["stickerId"].get<std::string>();
        const std::string object = thumbnailObject(order, sticker);
        // What the app uploaded, else a sample order's picture in the caller's language.
        r["thumbnailUrl"] = c.sb.blobExists(object)     ? Json(c.sb.signedUrl("GET", object))
                            : samples.contains(sticker) ? expandUrls(c, samples[sticker])
                                                        : Json("");
    }
    return wire;
}

void submitForReview(Sandbox& sb, const Json& order)
{
    sb.schedule("review", kReviewDelay, {{"orderId", order["id"]}});
}

// Call it once per payment: each call adds another purchase entry and queues another review.
void placePaidStoreOrder(Sandbox& sb, Json& order)
{
    order["placed"] = true;
    // Without a buyer record only the history entry is skipped; the order still goes to review.
    // `amount` is the number of stickers, not of sets.
    if (Json* buyer = sb.member(order["memberId"].get<std::string>()))
        (*buyer)["purchases"].push_back({{"productName", order.value("title", "")},
                                         {"price", order.value("price", 0)},
                                         {"buyDate", sb.now()},
                                         {"channel", "ipstore"},
                                         {"amount", order["multiRecords"].size()}});
    submitForReview(sb, order);
}

void registerStickers(Sandbox& sb, Router& router)
{
    // Ties the name that `submitForReview` schedules to its handler; the two strings must match.
    sb.defineStep("review", reviewed);
    const std::string base = "/v1.10/user";
    router.add("GET", base + "/stickerOrder", Access::Member, [](Call& c) { return list(c, "line"); });
    router.add("POST", base + "/stickerOrder", Access::Member, [](Call& c) {
        const Json body = c.json();
        const Json multiRecord = body.value("multiRecord", Json::object());
        // The set's size picks its credit: 8 stickers give "animated_8". The credit keys double as
        // the list of allowed sizes, so 10 stickers, or a missing `multiRecord` ("animated_0"),
        // are refused just below.
        const std::string size = "animated_" + std::to_string(multiRecord.size());
        Json& me = c.me();
        Json& left = credits(me);
        if (!left.contains(size))
            throw ApiError(400, "a LINE set has 8, 16 or 24 stickers", "20003");
        if (left[size].get<int>() < 1)
            throw ApiError(400, "no credit left for a set of " + std::to_string(multiRecord.size()), "20004");
        if (body.value("title", "").empty())
            throw ApiError(400, "a set needs a title", "20005");
        // The last check before the credit is spent, as it marks the avatar as used.
        checkAvatar(c, body.value("avatarId", ""));
        left[size] = left[size].get<int>() - 1;
        Json& o = createOrder(c.sb, c.memberId, "line", multiRecord, 1);
        for (const char* key : {"title", "englishTitle", "coverSticker"})
            o[key] = body.value(key, "");
        // The request sends a number, where anything but 0 means yes; the order keeps a boolean.
        o["lineStore"] = body.value("lineStore", 0) != 0;
        o["ipId"] = body.value("ipId", 0);
        o["state"] = kChecking;
        remember(me, "line", multiRecord);
        submitForReview(c.sb, o);
        return Reply::of({{"msg", "success"}, {"stickerOrderId", o["id"]}, {"thumbnailUrl", uploadUrls(c.sb, o)}});
    });
    router.add("GET", base + "/stickerOrder/{id}/thumbnailUploadUrl", Access::Member, [](Call& c) {
        const Json& o = ownOrder(c.sb, c.memberId, c.param("id"));
        return Reply::of({{"msg", "success"}, {"stickerOrderId", o["id"]}, {"thumbnailUrl", uploadUrls(c.sb, o)}});
    });
    router.add("GET", base + "/stickerOrderVerify", Access::Member,
               [](Call& c) { return Reply::of({{"msg", "success"}, {"multiRecords", ordered(c.me(), "line")}}); });
    // One handler serves both paths. It finds the order by id and owner and does not look at its
    // channel, so `kind` shapes the path alone.
    for (const char* kind : {"stickerOrder", "stickerOrderByGif"}) {
        router.add("GET", base + "/" + kind + "/thumbnailUploadUrl/{orderId}/{stickerId}", Access::Member, [](Call& c) {
            const Json& o = ownOrder(c.sb, c.memberId, c.param("orderId"));
            return Reply::of({{"msg", "success"},
                              {"stickerOrderId", std::stoll(o["id"].get<std::string>())},
                              {"thumbnailUrl", uploadUrl(c.sb, o, c.param("stickerId"))}});
        });
    }
    router.add("GET", base + "/stickerCredit", Access::Member, [](Call& c) {
        const Json& left = credits(c.me());
        return Reply::of({{"animated_8", left["animated_8"]},
                          {"animated_16", left["animated_16"]},
                          {"animated_24", left["animated_24"]}});
    });

    router.add("GET", base + "/stickerOrderByGif", Access::Member, [](Call& c) { return list(c, "gif"); });
    router.add("POST", base + "/stickerOrderByGif", Access::Member, [](Call& c) {
        const Json body = c.json();
        const Json multiRecord = body.value("multiRecord", Json::object());
        Json& me = c.me();
        Json& left = credits(me);
        // A free set is limited by time and a bought one by the `gif` credit. Each branch checks
        // and later updates only its own field, so taking the free set costs no credit and buying
        // one does not restart the countdown.
        const bool free = body.value("isFree", 0) != 0;
        if (free && freeGifCountDown(c.sb, me) > 0)
            throw ApiError(400, "the free GIF set is not ready yet", "20006");
        if (!free && left["gif"].get<int>() < 1)
            throw ApiError(400, "no GIF credit left", "20007");
        checkAvatar(c, body.value("avatarId", ""));
        if (free)
            left["lastFreeGif"] = c.sb.now();
        else
            left["gif"] = left["gif"].get<int>() - 1;
        Json& o = createOrder(c.sb, c.memberId, "gif", multiRecord, 1);
        o["ipId"] = body.value("ipId", 0);
        o["state"] = kChecking;
        remember(me, "gif", multiRecord);
        submitForReview(c.sb, o);
        return Reply::of({{"msg", "success"}, {"stickerOrderId", o["id"]}, {"thumbnailUrl", uploadUrls(c.sb, o)}});
    });
    router.add("GET", base + "/stickerOrderVerifyByGif", Access::Member,
               [](Call& c) { return Reply::of({{"msg", "success"}, {"recordsDetail", ordered(c.me(), "gif")}}); });
    // "?scope=time" answers the countdown alone.
    router.add("GET", base + "/stickerCreditByGif", Access::Member, [](Call& c) {
        Json& me = c.me();
        // Computed once, so that the top-level countdown and the free product's entry agree. The
        // free product's `record` follows from it: 1 when the countdown is 0, otherwise 0.
        const double countDown = freeGifCountDown(c.sb, me);
        if (c.query("scope") == "time")
            return Reply::of({{"msg", "success"}, {"countDownTime", countDown}});
        const Json products = Json::array({{{"amount", 1},
                                            {"productName", "quibix.gif_free_1"},
                                            {"record", countDown > 0 ? 0 : 1},
                                            {"IsFree", true},
                                            {"CountDownTime", countDown}},
                                           {{"amount", 4},
                                            {"productName", "quibix.gif_4"},
                                            {"record", credits(me)["gif"]},
                                            {"IsFree", false},
                                            {"CountDownTime", 0}}});
        return Reply::of({{"msg", "success"}, {"countDownTime", countDown}, {"products", products}});
    });

    // The LINE and GIF pages read separate character lists, `ipAvatars` here and `gifIpAvatars`
    // below, so a character meant for both has to be in each.
    router.add("GET", base + "/avatarIPs", Access::Member, [](Call& c) {
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"avatarIPs", c.sb.db["ipAvatars"]}}));
    });
    router.add("GET", base + "/avatarIPsByGif", Access::Member, [](Call& c) {
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"avatarIPs", c.sb.db["gifIpAvatars"]}}));
    });
}

} // namespace sandbox
