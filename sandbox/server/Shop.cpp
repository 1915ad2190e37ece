// The store as a shopper meets it: both channels with their main, event and category tabs,
// banners, categories and an event page, all drawn from our own cast; plain, discounted, free,
// voucher and expired sets; promotion codes of every type, each good once per member; a price
// that a test may change while a purchase runs; and a card page with Pay and Decline. The store's
// own routes (Store.cpp) serve these samples.
#include "Avatars.h"
#include "Members.h"
#include "SampleContent.h"
#include "SampleWords.h"
#include "StickerOrders.h"
#include "Topics.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int64_t kDay = 24 * 3600;

/// The member a control call names: by "memberId", or by "account" and "provider" (the member
/// login when left out), made as their first sign-in makes them, so that a test can furnish a
/// shopper before they sign in.
std::string shopperOf(Sandbox& sb, const Json& body)
{
    const std::string id = body.contains("account") ? signedInMember(sb, body.value("provider", "member"),
                                                                     body.at("account").get<std::string>(), "")
                                                    : body.at("memberId").get<std::string>();
    if (!sb.member(id))
        throw ApiError(404, "no such member");
    return id;
}

/// A character of the cast that a set stars, named as the store names it in each language, and
/// the default candidate (`avatar`) that plays it in the set's stickers.
struct Star {
    const char* id;
    const char* zh;
    const char* en;
    const char* ja;
    int avatar;
    int gender;
};

constexpr Star Mochi{"mochi", "麻糬", "Mochi", "モチ", 8211, 0};
constexpr Star Mia{"mia_maple", "米亞", "Mia", "ミア", 8212, 3};
constexpr Star Leo{"kestra_bill", "里歐", "Leo", "レオ", 8213, 2};
constexpr Star Yuna{"yuna_bloom", "優娜", "Yuna", "ユナ", 8214, 3};
constexpr Star Nia{"nia_sunny", "妮雅", "Nia", "ニア", 8215, 3};

struct SetSpec {
    int id;
    const char* channel;
    const char* zh;
    const char* en;
    const char* ja;
    int full, reduced;
    bool event;
    bool expired;
    const Star& star;
    const char* first; ///< the sticker it opens with, and shows on its card
};

// Sticker ids of the channels' catalogues (StickerSamples.cpp): LINE from 3001, GIF from 4001.
// A set's own stickers follow from 3501 and 4501.
constexpr int SetStickerIds = 500;

/// A set's eight stickers: its star alone in the sticker it opens with, as its card shows it,
/// then beside the shopper's avatar in the two- and three-person stickers of its channel, then
/// catalogue stickers played by the shopper.
Json stickersOf(Sandbox& sb, const SetSpec& s, int first, int& next)
{
    const bool gif = std::string(s.channel) == "gif";
    Json& catalogue = sb.db["catalogue"][gif ? "stickersByGif" : "stickers"];
    const std::string star = std::to_string(s.star.avatar);
    const std::vector<std::pair<std::string, int>> starring =
        gif ? std::vector<std::pair<std::string, int>>{{s.first, 1}, {"hug_two", 2}, {"party_three", 2}}
            : std::vector<std::pair<std::string, int>>{
                  {s.first, 1}, {"hug_two", 2}, {"high_five_two", 2}, {"handshake_two", 2}, {"besties_two", 2}};
    Json ids = Json::array();
    for (const auto& [bundle, position] : starring) {
        const int id = (gif ? 4000 : 3000) + SetStickerIds + ++next;
        catalogue.push_back(storeSetSticker(sb, id, bundle, star, position, gif));
        ids.push_back(std::to_string(id));
    }
    // The rest from the catalogue's current stickers, each set from another place, leaving out
    // those the set already plays with its star: no sticker shows twice in a set.
    const auto starred = [&](const Json& sticker) {
        return std::any_of(starring.begin(), starring.end(),
                           [&](const auto& played) { return played.first == sticker["bundleId"].get<std::string>(); });
    };
    std::vector<std::string> solo;
    for (const Json& sticker : catalogue)
        if (!sticker["tags"].empty() && sticker["avatars"].empty() &&
            sticker["endTime"].get<std::int64_t>() > sb.now() && !starred(sticker))
            solo.push_back(sticker["id"].get<std::string>());
    // A catalogue with too few such stickers leaves the set shorter.
    for (std::size_t i = 0; ids.size() < 8 && i < solo.size(); ++i)
        ids.push_back(solo[(std::size_t(first) + i) % solo.size()]);
    return ids;
}

Json makeSet(Sandbox& sb, const SetSpec& s, int orders, int& stickers)
{
    Json ids = stickersOf(sb, s, orders * 3, stickers);
    const std::string sid = std::to_string(s.id);
    const std::int64_t now = sb.now();
    const std::int64_t start = s.expired ? now - 60 * kDay : now - kDay;
    const std::int64_t end = s.expired ? now - 2 * kDay : now + 365 * kDay;
    return Json{{"id", sid},
                {"top", false},
                {"orders", orders},
                {"createdTime", std::to_string(now)},
                {"updatedTime", std::to_string(now)},
                {"sGroupId", sid},
                {"groupName", s.zh},
                {"groupNameEn", s.en},
                {"groupNameJp", s.ja},
                {"gThumbnailUrl", wordedPicture(sb, std::string("starring/") + s.star.id + "/" + s.first + ".png")},
                {"amount", ids.size()},
                {"originalIapPrice", s.full},
                {"disIapPrice", s.reduced},
                {"isEvent", s.event},
                {"couponCount", 0},
                {"note", ""},
                {"startTime", start},
                {"endTime", end},
                {"eventStartTime", s.event ? start : 0},
                {"eventEndTime", s.event ? now + 30 * kDay : 0},
                {"groupCover", wordedPicture(sb, std::string("covers/") + s.star.id + "/" + s.first + ".png")},
                {"isCoupon", false},
                // The line under the set's name tells who stands beside the shopper's avatar.
                {"subtitle", std::string(s.star.zh) + "和你的分身一起登場"},
                {"subtitleEn", std::string("Starring ") + s.star.en + " and your avatar"},
                {"subtitleJp", std::string(s.star.ja) + "とあなたのアバターが登場"},
                {"channel", s.channel},
                // The licensed character it stars, which its orders name.
                {"ipId", s.star.avatar},
                {"event", s.event},
                {"stickers", std::move(ids)}};
}

Json tab(int id, const char* channel, const char* zh, const char* en, const char* ja, int orders)
{
    return Json{{"id", id},           {"displayName", zh}, {"displayNameEn", en}, {"displayNameJp", ja},
                {"channel", channel}, {"orders", orders},  {"archive", false}};
}

Json category(int id, const char* zh, const char* en, const char* ja, Json setIds)
{
    return Json{{"categoryId", id},     {"orders", id},         {"categoryName", zh},
                {"categoryNameEn", en}, {"categoryNameJp", ja}, {"setIds", std::move(setIds)}};
}

std::string page(const std::string& title, const std::string& body)
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width\"><title>" +
           title +
           "</title><style>body{font-family:'Noto Sans CJK TC',sans-serif;color:#33202e;margin:24px}form{margin:0}"
           ".actions{position:fixed;left:16px;right:16px;bottom:16px}"
           "button{display:block;width:100%;height:56px;margin:16px 0 0;font:inherit;font-size:18px;"
           "font-weight:bold;color:inherit;border-radius:28px;border:0}"
           // Ink on the orange action: white text on orange is too faint to read.
           "#pay{background:#ff6700}</style></head><body>" +
           body + "</body></html>";
}

Json* orderByCard(Sandbox& sb, const std::string& cc)
{
    for (auto& [id, order] : sb.db["stickerOrders"].items())
        if (order.value("orderNoCC", "") == cc)
            return &order;
    return nullptr;
}

/// The card pages' words in one language.
struct CardWords {
    std::string title, order, pay, decline, paid, declined, back;
};

/// The card pages' words in the language of the member who placed `order`.
const CardWords& cardWords(Sandbox& sb, const Json& order)
{
    static const CardWords words[] = {
        {"測試信用卡", "訂單", "付款", "拒絕", "付款完成", "已拒絕付款", "回到 Quibix"},
        {"Sandbox card", "Order", "Pay", "Decline", "Paid", "Declined", "Back to Quibix"},
        {"テスト用カード", "注文", "支払う", "支払わない", "支払い完了", "支払いをやめました", "Quibix に戻る"}};
    const Json* member = sb.member(order.value("memberId", ""));
    return words[languageIndex(member ? member->value("language", "1") : "1")];
}

} // namespace

void seedShop(Sandbox& sb)
{
    const SetSpec sets[] = {
        {9001, "line", "麻糬的日常", "Mochi's Day", "モチの毎日", 90, 90, false, false, Mochi, "hello_wave"},
        {9002, "line", "米亞打招呼", "Mia Says Hi", "ミアのあいさつ", 60, 0, true, false, Mia, "hello_wave"},
        {9003, "line", "里歐超給力", "Leo Powers Up", "レオのパワー", 120, 60, true, false, Leo, "congrats"},
        {9004, "line", "優娜謝謝你", "Thanks from Yuna", "ユナのありがとう", 90, 0, false, false, Yuna, "thanks_bow"},
        {9005, "line", "妮雅的派對", "Nia's Party", "ニアのパーティー", 60, 60, false, true, Nia, "dance_party"},
        {9101, "gif", "麻糬跳跳", "Mochi Hops", "モチぴょん", 60, 60, false, false, Mochi, "dance_party"},
        {9102, "gif", "米亞跳舞", "Mia Dances", "ミアのダンス", 90, 45, true, false, Mia, "dance_party"},
        {9103, "gif", "里歐揮揮手", "Leo Waves", "レオのバイバイ", 30, 0, true, false, Leo, "hello_wave"},
    };
    Json& store = sb.db["store"];
    store["groups"] = Json::array();
    int orders = 0, stickers = 0;
    for (const SetSpec& s : sets)
        store["groups"].push_back(makeSet(sb, s, ++orders, stickers));
    // The sets' stars stand in their stickers as default candidates, which the store reads.
    for (const Star* star : {&Mochi, &Mia, &Leo, &Yuna, &Nia})
        sb.db["candidates"].push_back(ipAvatar(sb, star->avatar, star->en, star->gender, false, star->id));
    store["tabs"] = Json::array(
        {tab(1, "line", "精選", "Featured", "おすすめ", 1), tab(3, "line", "活動", "Events", "イベント", 2),
         tab(5, "line", "分類", "Categories", "カテゴリー", 3), tab(2, "gif", "精選", "Featured", "おすすめ", 4),
         tab(4, "gif", "活動", "Events", "イベント", 5), tab(6, "gif", "分類", "Categories", "カテゴリー", 6)});
    const Json lineCategories = Json::array({category(1, "熱門貼圖", "Popular", "人気", {"9001", "9003", "9002"}),
                                             category(2, "最新上架", "New", "新着", {"9004", "9005"}),
                                             category(3, "即將推出", "Coming soon", "近日公開", Json::array())});
    const Json gifCategories = Json::array({category(1, "熱門動圖", "Popular", "人気", {"9101", "9102"}),
                                            category(2, "免費動圖", "Free", "無料", {"9103"})});
    store["categories"] =
        Json{{"1", lineCategories}, {"5", lineCategories}, {"2", gifCategories}, {"6", gifCategories}};
    const std::int64_t now = sb.now();
    store["banner"] = Json::array({{{"imageUrl", wordedPicture(sb, "banners/leo.png")},
                                    {"startTime", now - kDay},
                                    {"endTime", now + 365 * kDay},
                                    {"action", 2},
                                    {"sGroupId", "9003"},
                                    {"archive", false},
                                    {"channel", "line"}},
                                   {{"imageUrl", wordedPicture(sb, "banners/mochi.png")},
                                    {"startTime", now - kDay},
                                    {"endTime", now + 365 * kDay},
                                    {"action", 1},
                                    {"sGroupId", ""},
                                    {"archive", false},
                                    {"channel", "gif"}}});
    // Store-set codes grant a voucher set of their channel.
    store["codes"] = Json{{"YUNATHANKS", "9004"}, {"MIAGIF", "9102"}, {"NIAPARTY", "9005"}};
    // Coupon codes of the other types go to the coupon page.
    Json& codes = sb.db["couponCodes"];
    const char* names[] = {"EXCLUSIVE1", "SHARED1", "PROMO1", "SORRY1"};
    for (int type = 0; type < 4; ++type)
        codes[names[type]] = {{"type", type},
                              {"price", 30},
                              {"creditType", 8},
                              {"code", names[type]},
                              {"title", "NT$30 off a set"},
                              {"description", "Use it on any store set"},
                              {"rule", "Once per member"},
                              {"channel", "line"},
                              {"amount", 0}};
}

void registerShop(Sandbox& sb, Router& router)
{
    // The card page: Pay and Decline at the foot of the page, where a phone checkout puts them
    // (Pay 116 and Decline 44 pixels above the bottom, at their centres); only the page after
    // it names the outcome. Both speak the language of the member who placed the order.
    router.add("GET", "/payment/{orderNoCC}", Access::Plain, [](Call& c) {
        const std::string cc = c.param("orderNoCC");
        const Json* order = orderByCard(c.sb, cc);
        if (!order)
            throw ApiError(404, "no such payment");
        const CardWords& w = cardWords(c.sb, *order);
        const std::string price = std::to_string(order->value("price", 0));
        return Reply::text(page(w.title, "<h2>" + w.title + "</h2><p>" + w.order + " " + cc + ", NT$" + price +
                                             "</p><div class=\"actions\"><form method=\"post\" action=\"/payment/" +
                                             cc + "/pay\"><button id=\"pay\">" + w.pay +
                                             "</button></form>"
                                             "<form method=\"post\" action=\"/payment/" +
                                             cc + "/decline\"><button id=\"decline\">" + w.decline +
                                             "</button></form></div>"),
                           "text/html; charset=utf-8");
    });
    for (const char* outcome : {"pay", "decline"}) {
        const bool pay = std::string(outcome) == "pay";
        router.add("POST", std::string("/payment/{orderNoCC}/") + outcome, Access::Plain, [pay](Call& c) {
            Json* order = orderByCard(c.sb, c.param("orderNoCC"));
            if (!order)
                throw ApiError(404, "no such payment");
            const CardWords& w = cardWords(c.sb, *order);
            if (pay && !order->value("placed", true))
                placePaidStoreOrder(c.sb, *order);
            c.sb.changed();
            // As a provider's return page does, it names the outcome in its return link.
            const std::string status = pay ? "webSuccess" : "webFail";
            const std::string& said = pay ? w.paid : w.declined;
            return Reply::text(page(said, "<p>" + said + "</p><a id=\"return\" href=\"/payment/return?url=" + status +
                                              "\">" + w.back + "</a>"),
                               "text/html; charset=utf-8");
        });
    }

    // A price the test changes while a purchase runs: {"sGroupId", "originalIapPrice", "disIapPrice"}.
    router.add("POST", "/control/shop/price", Access::Control, [](Call& c) {
        const Json body = c.json();
        for (Json& g : c.sb.db["store"]["groups"])
            if (g["sGroupId"] == body.at("sGroupId")) {
                g["originalIapPrice"] = body.value("originalIapPrice", g["originalIapPrice"].get<int>());
                g["disIapPrice"] = body.value("disIapPrice", g["disIapPrice"].get<int>());
                c.sb.changed();
                return Reply::ok();
            }
        throw ApiError(404, "no such sticker set");
    });
    // A scanned avatar for a shopper, so that a set can star them: {"memberId"} or {"account"},
    // {"provider"}.
    // The member's platform account is opened too when they have none; they read it at their
    // next sign-in.
    router.add("POST", "/control/shop/avatar", Access::Control, [](Call& c) {
        const std::string memberId = shopperOf(c.sb, c.json());
        Json* member = c.sb.member(memberId);
        if ((*member)["vrcId"].get<std::string>().empty())
            (*member)["vrcId"] = "shop-" + randomHex(6);
        Json& a = createAvatar(c.sb, memberId, "vrc");
        a["relationId"] = "shop-" + randomHex(6);
        finishScan(c.sb, a);
        a["status"] = 2;
        c.sb.writeBlob("avatars/" + a["id"].get<std::string>() + "/thumbnail.png", pngBytes(0xffd9b8u, 256, 256));
        c.sb.changed();
        return Reply::of({{"avatarId", a["id"]}});
    });
    // Points for a shopper: {"memberId"} or {"account"}, {"provider"}; and {"points"}.
    router.add("POST", "/control/shop/points", Access::Control, [](Call& c) {
        const Json body = c.json();
        Json* m = c.sb.member(shopperOf(c.sb, body));
        (*m)["points"] = body.value("points", 0);
        c.sb.changed();
        return Reply::ok();
    });
}

} // namespace sandbox
