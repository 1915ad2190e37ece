// The wallet: coupons, redeeming and checking codes, the purchase history, the stored e-invoice
// data (three fields enciphered with the invoice passphrase), paying for a store order by card
// page or points, and the points balance.
#include "SampleWords.h"
#include "StickerOrders.h"
#include "Topics.h"

namespace sandbox {

namespace {

// What the payment route tells the app: open the card page, or nothing more to do because points
// covered the whole price.
constexpr int kReturnCreditCard = 1, kReturnAllPoints = 2;
// The `type` of a coupon that becomes credits at once. Both sample codes in `seedWallet` have it.
constexpr int kCreditCoupon = 4;

// Creates the list on first use so that a reference can be returned; callers append through it,
// directly into the member's record.
Json& couponsOf(Json& me)
{
    if (!me.contains("coupons"))
        me["coupons"] = Json::array();
    return me["coupons"];
}

// Turns an offer into this member's own coupon: every field of the offer is kept, `code` among
// them, which the check for repeated redeeming needs. It is valid for 30 days from now, that is
// 2592000 seconds. The caller adds it to the wallet.
Json couponFor(Sandbox& sb, const Json& offer)
{
    Json coupon = offer;
    coupon["id"] = std::to_string(sb.newId("coupon"));
    coupon["status"] = 0;
    coupon["createdTime"] = sb.now();
    coupon["startTime"] = sb.now();
    coupon["endTime"] = sb.now() + 30 * 24 * 3600;
    return coupon;
}

// Starts with every field as text, and the payment route keeps them so; the GET route reads fields
// as strings and would throw on a number. The keys here are also the full list of what a payment
// may change.
Json& invoiceOf(Json& me)
{
    if (!me.contains("invoice"))
        me["invoice"] = Json{{"issueType", "0"}, {"printOutFlag", "N"}, {"donee", "N"},        {"buyerName", ""},
                             {"buyerId", ""},    {"buyerType", "C"},    {"buyerTitle", "0"},   {"address", ""},
                             {"zipCode", ""},    {"email", ""},         {"carrierType", "99"}, {"carrierId", ""}};
    return me["invoice"];
}

/// A coupon with its words in the language of `me`; the wallet keeps them in English.
Json inMembersLanguage(const Json& me, Json coupon)
{
    // The coupon came in by value, so the stored words stay English and are translated afresh for
    // each answer, following a later change of language.
    const std::size_t language = languageIndex(me.value("language", "1"));
    for (const char* field : {"title", "description", "rule"})
        if (coupon.contains(field) && coupon[field].is_string())
            coupon[field] = inLanguage(coupon[field].get<std::string>(), language);
    return coupon;
}

} // namespace

// Each code appears twice, as the key for the lookup and as `code` inside the coupon, and the two
// must agree: the wallet is searched by the inner one. Keys are in capitals because `promoCode`
// raises the typed text.
void seedWallet(Sandbox& sb)
{
    // Codes anybody may redeem once, and what each gives.
    sb.db["couponCodes"] = Json{{"WELCOME8",
                                 {{"type", 4},
                                  {"price", 0},
                                  {"creditType", 8},
                                  {"code", "WELCOME8"},
                                  {"title", "A free set of 8"},
                                  {"description", "One LINE set of 8 stickers"},
                                  {"rule", "Once per member"},
                                  {"channel", "line"},
                                  {"amount", 1}}},
                                {"GIFONE",
                                 {{"type", 4},
                                  {"price", 0},
                                  {"creditType", 1},
                                  {"code", "GIFONE"},
                                  {"title", "A free GIF set"},
                                  {"description", "One GIF set"},
                                  {"rule", "Once per member"},
                                  {"channel", "gif"},
                                  {"amount", 1}}}};
}

void registerWallet(Sandbox& sb, Router& router)
{
    const std::string base = "/v1.10/user";
    router.add("GET", base + "/coupon", Access::Member, [](Call& c) {
        Json coupons = Json::array();
        for (const Json& coupon : couponsOf(c.me()))
            coupons.push_back(inMembersLanguage(c.me(), coupon));
        return Reply::of({{"coupons", coupons}});
    });
    // A redeemed code answers the coupon itself.
    router.add("POST", base + "/coupon", Access::Member, [](Call& c) {
        const std::string code = promoCode(c.require("code"));
        const Json& codes = c.sb.db["couponCodes"];
        if (!codes.contains(code))
            throw ApiError(400, "no such coupon code", "22001");
        Json& mine = couponsOf(c.me());
        // The wallet itself is the record of what was redeemed. Used coupons therefore have to
        // stay in the list; taking one out would let its code be redeemed again.
        for (const Json& have : mine)
            if (have["code"] == code)
                throw ApiError(400, "the code was redeemed already", "22002");
        Json coupon = couponFor(c.sb, codes[code]);
        // A credit coupon adds its makings and is used up by redeeming it; the others wait in
        // the wallet.
        if (coupon["type"] == kCreditCoupon) {
            // Credits are counters per kind, starting from 0 when absent. WELCOME8 has credit type
            // 8 and amount 1, so "animated_8" goes from 0 to 1; GIFONE raises "gif" and its credit
            // type plays no part.
            Json& left = c.me()["credits"];
            if (coupon["channel"] == "gif")
                left["gif"] = left.value("gif", 0) + coupon["amount"].get<int>();
            else
                left["animated_" + std::to_string(coupon["creditType"].get<int>())] =
                    left.value("animated_" + std::to_string(coupon["creditType"].get<int>()), 0) +
                    coupon["amount"].get<int>();
            // Set before the coupon is stored, so both the wallet and the answer show it as used.
            coupon["status"] = 1;
        }
        mine.push_back(coupon);
        c.sb.changed();
        return Reply::of(inMembersLanguage(c.me(), coupon));
    });
    // Only tells what kind of code it is: nothing is redeemed, and a code the member has used
    // already still answers success. Coupon codes are looked up before store codes, so a code in
    // both lists answers with the coupon's type.
    router.add("GET", base + "/coupon/codeValid/{code}", Access::Member, [](Call& c) {
        const std::string code = promoCode(c.param("code"));
        if (c.sb.db["couponCodes"].contains(code))
            return Reply::of({{"msg", "success"}, {"cType", c.sb.db["couponCodes"][code]["type"]}});
        const Json& storeCodes = c.sb.db["store"]["codes"];
        if (storeCodes.contains(code)) {
            // May be null if the code's set is gone; the answer is then 5, the same as for a set
            // that is not a GIF set.
            const Json* g = storeSet(c.sb, storeCodes[code].get<std::string>());
            return Reply::of({{"msg", "success"}, {"cType", g && (*g)["channel"] == "gif" ? 6 : 5}});
        }
        throw ApiError(400, "no such code", "22001");
    });
    router.add("GET", base + "/shoppingList/{language}", Access::Member,
               [](Call& c) { return Reply::of({{"shoppingList", c.me().value("purchases", Json::array())}}); });
    router.add("GET", base + "/invoice", Access::Member, [](Call& c) {
        // A copy, so the enciphered text goes only into the answer and the member's record keeps
        // the readable one. Empty fields are sent empty, not as enciphered empty text.
        Json answer = invoiceOf(c.me());
        for (const char* key : {"buyerName", "address", "email"})
            answer[key] = answer[key].get<std::string>().empty()
                              ? std::string()
                              : encipherForApp(answer[key].get<std::string>(), c.sb.key("keyInvoice"));
        return Reply::of(answer);
    });
    router.add("POST", base + "/avatarOrder/payment", Access::Member, [](Call& c) {
        const Json body = c.json();
        Json& me = c.me();
        Json& order = storeOrder(c.sb, c.memberId, body.value("orderNo", ""));
        // Only an order that explicitly says it is not placed can be paid, so a free order or one
        // paid before is refused and no points are taken twice.
        if (order.value("placed", true))
            throw ApiError(400, "the order is paid already", "24002");
        Json& invoice = invoiceOf(me);
        // Copies only fields the invoice already has; other parts of the request are ignored.
        // Values that are not text are stored as their JSON text, 5 becoming "5". The loop
        // replaces values but adds no keys, so the iteration stays valid.
        for (const auto& [key, value] : invoice.items())
            if (body.contains(key))
                invoice[key] = body[key].is_string() ? body[key] : Json(body[key].dump());
        const int price = order.value("price", 0);
        const int points = me.value("points", 0);
        // Points pay for all or nothing: with a price of 45, 100 points leave 55, while 40 points
        // stay untouched and the card page is used for the full 45.
        if (points >= price) {
            me["points"] = points - price;
            placePaidStoreOrder(c.sb, order);
            c.sb.changed();
            return Reply::of({{"returnType", kReturnAllPoints}, {"creditCardUrl", ""}, {"orderNoCC", ""}});
        }
        // Built from the order's id, so asking again gives the same number, "CC12" for order "12".
        // The order is still not placed at this point, which lets the member try again.
        const std::string cc = "CC" + order["id"].get<std::string>();
        order["orderNoCC"] = cc;
        c.sb.changed();
        return Reply::of(
            {{"returnType", kReturnCreditCard}, {"creditCardUrl", c.sb.baseUrl + "/payment/" + cc}, {"orderNoCC", cc}});
    });
    router.add("GET", base + "/avatarOrder/getVexBalance", Access::Member,
               [](Call& c) { return Reply::of({{"isPelko", 1}, {"coin", c.me().value("points", 0)}}); });
}

} // namespace sandbox
