// The licensed-character sticker store: tabs, categories, the event page, single sets,
// banners, promotion codes, ordering a set and its thumbnail uploads. A paid order waits for
// its payment (Wallet.cpp); a free one goes to review at once.
#include "SampleContent.h"
#include "StickerOrders.h"
#include "Topics.h"

#include <cctype>

namespace sandbox {

namespace {

// The ids in the tab list. The category route gets the same id as text from its path, so its
// lookup uses "1", not the number 1.
constexpr int kTabLine = 1, kTabGif = 2;
// The order's `transMode` without the card option.
constexpr int kPaidByPhoneStore = 3;

// Builds the full record of one set, as `groups` stores it. `orders` is both the sort position and
// the number in the three names, so sets of different channels can share a name: 9001 and 9101 are
// both "Bunny set 1". The reduced price is half of `price` in whole numbers, 90 giving 45.
Json group(Sandbox& sb, int id, const std::string& channel, int price, int orders)
{
    const std::string stamp = std::to_string(sb.stamp());
    const std::string sid = std::to_string(id);
    Json stickers = Json::array();
    const char* prefix = channel == "gif" ? "40" : "30";
    // Eight ids of four digits, the channel's prefix and a padded counter: "3001" to "3008" for a
    // LINE set, "4001" to "4008" for a GIF set. Sets of one channel made here therefore carry the
    // same sticker ids. The count has to agree with `amount` in the record below.
    for (int i = 1; i <= 8; ++i)
        stickers.push_back(prefix + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return Json{{"id", sid},
                {"top", false},
                {"orders", orders},
                {"createdTime", stamp},
                {"updatedTime", stamp},
                {"sGroupId", sid},
                {"groupName", "Bunny set " + std::to_string(orders)},
                {"groupNameEn", "Bunny set " + std::to_string(orders)},
                {"groupNameJp", "Bunny set " + std::to_string(orders)},
                {"gThumbnailUrl", wordedPicture(sb, "starring/juno_star/hello_wave.png")},
                {"amount", 8},
                {"originalIapPrice", price},
                {"disIapPrice", price / 2},
                {"isEvent", false},
                {"couponCount", 0},
                {"note", ""},
                {"startTime", sb.now() - 3600},
                {"endTime", sb.now() + 3650 * 24 * 3600},
                {"eventStartTime", 0},
                {"eventEndTime", 0},
                {"groupCover", wordedPicture(sb, "covers/juno_star/hello_wave.png")},
                {"isCoupon", false},
                {"subtitle", "A sample set"},
                {"subtitleJp", "A sample set"},
                {"subtitleEn", "A sample set"},
                {"channel", channel},
                {"ipId", 8001},
                {"stickers", stickers}};
}

// A member without an `unlockedGroups` list has nothing unlocked; the list first appears when a
// store code is redeemed.
bool unlocked(const Json& me, const std::string& groupId)
{
    for (const Json& id : me.value("unlockedGroups", Json::array()))
        if (id == groupId)
            return true;
    return false;
}

/// A set as a category lists it: without its stickers and store-only fields; a voucher set
/// counts the user's voucher.
Json listed(const Json& g, bool voucher)
{
    // Works on a copy, because `g` is the store's own record and the other routes still need the
    // erased fields.
    Json b = g;
    for (const char* key : {"isCoupon", "subtitle", "subtitleJp", "subtitleEn", "channel", "stickers", "ipId", "event"})
        b.erase(key);
    if (voucher)
        b["couponCount"] = 1;
    return b;
}

// For routes that cannot go on without the set: it turns the null of `storeSet` into a 404. The
// reference points into the stored list, so callers that change fields for their answer copy it
// first.
const Json& groupById(Sandbox& sb, const std::string& id)
{
    if (const Json* g = storeSet(sb, id))
        return *g;
    throw ApiError(404, "no such sticker set", "40420");
}

} // namespace

// Codes are stored in capitals, so typed text has to pass through here before any lookup:
// "bunnyfree" finds "BUNNYFREE". The cast to unsigned char is needed because `toupper` is
// undefined for negative values, which bytes outside ASCII can have.
std::string promoCode(std::string code)
{
    for (char& ch : code)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return code;
}

// Searches the list from the front and returns a pointer into the stored state, or null if no set
// has the id. The pointer must not be kept across a change to `groups`.
const Json* storeSet(const Sandbox& sb, const std::string& sGroupId)
{
    for (const Json& g : sb.db["store"]["groups"])
        if (g["sGroupId"] == sGroupId)
            return &g;
    return nullptr;
}

// Store orders are ordinary orders whose number has "IP" in front of the id: "IP12" looks up order
// "12" of this member. Text shorter than two characters fails the comparison too, so the `substr`
// below cannot start past the end.
Json& storeOrder(Sandbox& sb, const std::string& memberId, const std::string& orderNo)
{
    if (orderNo.compare(0, 2, "IP") != 0)
        throw ApiError(404, "no such store order", "40421");
    return ownOrder(sb, memberId, orderNo.substr(2));
}

// Fills groups, tabs, codes and banner, but no `categories`. It runs before `seedShop`, which
// relies on the store's samples being there.
void seedStore(Sandbox& sb)
{
    Json& store = sb.db["store"];
    store["groups"] =
        Json::array({group(sb, 9001, "line", 90, 1), group(sb, 9002, "line", 0, 2), group(sb, 9101, "gif", 60, 1)});
    store["tabs"] = Json::array({{{"id", kTabLine},
                                  {"displayName", "LINE"},
                                  {"displayNameEn", "LINE"},
                                  {"displayNameJp", "LINE"},
                                  {"channel", "line"},
                                  {"orders", 1},
                                  {"archive", true}},
                                 {{"id", kTabGif},
                                  {"displayName", "GIF"},
                                  {"displayNameEn", "GIF"},
                                  {"displayNameJp", "GIF"},
                                  {"channel", "gif"},
                                  {"orders", 2},
                                  {"archive", true}}});
    // Maps a code to the id of the set it unlocks. Keys must be in capitals, since `promoCode`
    // raises what the member types before the lookup.
    store["codes"] = Json{{"BUNNYFREE", "9001"}};
    store["banner"] = Json::array({{{"imageUrl", wordedPicture(sb, "banners/bunny.png")},
                                    {"startTime", sb.now() - 3600},
                                    {"endTime", sb.now() + 3650 * 24 * 3600},
                                    {"action", 2},
                                    {"sGroupId", "9001"},
                                    {"archive", true},
                                    {"channel", "line"}}});
}

void registerStore(Sandbox& sb, Router& router)
{
    const std::string base = "/v1.10/user/ipstore";
    router.add("GET", base + "/tabs", Access::Member,
               [](Call& c) { return Reply::of({{"msg", "success"}, {"tabs", c.sb.db["store"]["tabs"]}}); });
    router.add("GET", base + "/stickerGroups/{tabId}", Access::Member, [](Call& c) {
        // Lists of categories, keyed by the tab's id as text. A tab that has no entry answers an
        // empty `categoryList`, not an error.
        const Json& all = c.sb.db["store"]["categories"];
        const std::string tabId = c.param("tabId");
        Json out = Json::array();
        if (all.contains(tabId))
            for (const Json& cat : all[tabId]) {
                // The stored category names its sets by id only. The copy trades `setIds` for the
                // records themselves, so a change to a set shows in every category that lists it.
                Json row = cat;
                row.erase("setIds");
                row["sGroups"] = Json::array();
                // An id whose set is no longer in the store is passed over and the rest of the
                // category still appears.
                for (const Json& id : cat["setIds"])
                    if (const Json* g = storeSet(c.sb, id.get<std::string>()))
                        row["sGroups"].push_back(listed(*g, false));
                out.push_back(row);
            }
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"categoryList", out}}));
    });
    // The path of this route also fits the pattern with {sGroupId} below; this one is registered
    // first.
    router.add("POST", base + "/stickerGroups/event", Access::Member, [](Call& c) {
        const std::string channel = c.require("channel");
        Json sets = Json::array(), vouchers = Json::array();
        const Json& me = c.me();
        for (const Json& g : c.sb.db["store"]["groups"]) {
            if (g["channel"] != channel)
                continue;
            // An unlocked set goes to the vouchers whether or not it is an event set, and the
            // `else` keeps it from showing up in both lists.
            if (unlocked(me, g["sGroupId"]))
                vouchers.push_back(listed(g, true));
            else if (g.value("event", false))
                sets.push_back(listed(g, false));
        }
        // There is one category even when both lists in it are empty.
        const Json events = Json::array({{{"categoryName", "本週活動"},
                                          {"categoryNameEn", "This week"},
                                          {"categoryNameJp", "今週のイベント"},
                                          {"sGroups", sets},
                                          {"couponList", vouchers}}});
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"categoryList", events}}));
    });
    router.add("POST", base + "/stickerGroups/{sGroupId}", Access::Member, [](Call& c) {
        // A copy, so that the voucher mark and the erased field stay in this answer and do not
        // reach the stored set.
        Json g = groupById(c.sb, c.param("sGroupId"));
        // The app's wish alone is not enough: the set counts as a voucher set only if this member
        // has unlocked it.
        g["isCoupon"] = c.json().value("isCoupon", false) && unlocked(c.me(), g["sGroupId"]);
        g.erase("ipId");
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"sGroup", g}}));
    });
    router.add("GET", base + "/banner", Access::Member, [](Call& c) {
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"banner", c.sb.db["store"]["banner"]}}));
    });
    // A store-set code is good once per member.
    router.add("POST", base + "/coupon", Access::Member, [](Call& c) {
        const std::string code = promoCode(c.require("code"));
        const Json& codes = c.sb.db["store"]["codes"];
        if (!codes.contains(code))
            throw ApiError(400, "no such promotion code", "21001");
        Json& me = c.me();
        // Null until the member's first code: the loop then runs zero times, and `push_back` makes
        // it an array.
        Json& used = me["usedStoreCodes"];
        for (const Json& u : used)
            if (u == code)
                throw ApiError(400, "this code was redeemed already", "21003");
        const std::string groupId = codes[code].get<std::string>();
        // Looked up before the code is noted as used, so a code that points to a missing set fails
        // with 404 and is not spent.
        Json set = groupById(c.sb, groupId);
        used.push_back(code);
        // The set may be unlocked already by another code; this keeps its id from being listed
        // twice.
        if (!unlocked(me, groupId))
            me["unlockedGroups"].push_back(groupId);
        c.sb.changed();
        // Marks only the copy that is answered; the stored set stays a normal one for other
        // members.
        set["isCoupon"] = true;
        set.erase("ipId");
        set.erase("event");
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"sGroup", set}}));
    });
    router.add("POST", base + "/stickerGroupOrder", Access::Member, [](Call& c) {
        const Json body = c.json();
        const Json& g = groupById(c.sb, body.value("sGroupId", ""));
        // Read as a number here, while the route for a single set reads a boolean. A claim to a
        // voucher for a set that is not unlocked is not refused outright: it gets the full price,
        // so the comparison below decides.
        const bool coupon = body.value("isCoupon", 0) != 0 && unlocked(c.me(), g["sGroupId"]);
        // The price the app shows: the reduced one for event and coupon sets.
        const int expected =
            g["isEvent"].get<bool>() || coupon ? g["disIapPrice"].get<int>() : g["originalIapPrice"].get<int>();
        // A missing price becomes -1, which matches no sample price. For set 9001 the app must
        // send 45 with the voucher and 90 without it.
        const int price = body.value("appPrice", -1);
        if (price != expected)
            throw ApiError(400, "the price has changed", "21002");
        // Created only after the price has been accepted, so a refused request leaves no order
        // behind.
        Json& o = createOrder(c.sb, c.memberId, g["channel"], body.value("multiRecord", Json::object()), 2);
        // The form that `storeOrder` takes apart again in the payment and thumbnail routes.
        o["orderNo"] = "IP" + o["id"].get<std::string>();
        o["title"] = body.value("title", "");
        o["englishTitle"] = body.value("englishTitle", "");
        o["ipId"] = g["ipId"];
        // Kept on the order because the payment route charges this amount and does not look at the
        // set again.
        o["price"] = price;
        const bool free = price == 0;
        // Without the card option the app takes the order as complete, paid through the phone's
        // own store: the stand-in takes that payment as made. A card order waits for its payment.
        if (free) {
            // No payment will follow, so the order is marked here; the payment route would answer
            // that it is paid already.
            o["placed"] = true;
            submitForReview(c.sb, o);
        } else if (body.value("transMode", 0) == kPaidByPhoneStore) {
            placePaidStoreOrder(c.sb, o);
        } else {
            // Must be written out: the payment route takes an order without this field as paid and
            // would turn the member away.
            o["placed"] = false;
        }
        return Reply::of(
            {{"msg", "success"}, {"orderNo", o["orderNo"]}, {"thumbnailUrl", uploadUrls(c.sb, o)}, {"isFree", free}});
    });
    router.add("GET", base + "/thumbnailUploadUrl/{orderNo}/{stickerId}", Access::Member, [](Call& c) {
        // Goes through `storeOrder`, so an order number without the "IP" prefix answers 404 before
        // any upload URL is made.
        const Json& o = storeOrder(c.sb, c.memberId, c.param("orderNo"));
        return Reply::of({{"msg", "success"},
                          {"orderNo", o["orderNo"]},
                          {"thumbnailUrl", uploadUrl(c.sb, o, c.param("stickerId"))}});
    });
    router.add("GET", base + "/{orderNo}/thumbnailUploadUrl", Access::Member, [](Call& c) {
        const Json& o = storeOrder(c.sb, c.memberId, c.param("orderNo"));
        return Reply::of({{"msg", "success"}, {"orderNo", o["orderNo"]}, {"thumbnailUrl", uploadUrls(c.sb, o)}});
    });
}

} // namespace sandbox
