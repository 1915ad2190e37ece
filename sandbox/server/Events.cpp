// The AI greeting-card campaigns: the list, the user's cards and selfies, creating a card task
// with its selfie uploads, confirming the selfie, ordering a card and the finished cards'
// downloads. A confirmed selfie is made into cards a few seconds later (the step "cards").
#include "Avatars.h"
#include "SampleContent.h"
#include "Topics.h"

namespace sandbox {

namespace {

constexpr std::int64_t kCardsDelay = 8;
constexpr int kUploaded = 2, kProducing = 3, kSuccess = 4, kUnproduced = 1;

const Json& campaign(Sandbox& sb, const std::string& code)
{
    for (const Json& c : sb.db["campaigns"])
        if (c["campCode"] == code)
            return c;
    throw ApiError(404, "no such campaign", "23001");
}

Json& cardsOf(Sandbox& sb, const std::string& memberId, const std::string& code)
{
    campaign(sb, code);
    Json& m = sb.db["members"][memberId];
    Json& all = m["campaignCards"];
    if (!all.contains(code))
        all[code] = Json::array();
    return all[code];
}

void cardsMade(Sandbox& sb, const Json& job)
{
    Json& cards = cardsOf(sb, job.at("memberId").get<std::string>(), job.at("campCode").get<std::string>());
    for (Json& card : cards)
        if (card["taskId"] == job.at("taskId")) {
            card["status"] = kSuccess;
            sb.writeBlob("cards/" + card["taskId"].get<std::string>() + ".png", pngBytes(0xffe0a0u, 512, 512));
        }
    sb.changed();
}

} // namespace

void seedEvents(Sandbox& sb)
{
    sb.db["campaigns"] =
        Json::array({{{"campCode", "campaign-newyear"},
                      {"status", 1},
                      {"products", Json::array({{{"productCode", "P1"}, {"name", "New year card"}},
                                                {{"productCode", "P2"}, {"name", "Lantern card"}}})}}});
}

void registerEvents(Sandbox& sb, Router& router)
{
    sb.defineStep("cards", cardsMade);
    router.add("GET", "/events/duration", Access::Open, [](Call& c) {
        Json list = Json::array();
        for (const Json& camp : c.sb.db["campaigns"])
            list.push_back({{"campCode", camp["campCode"]}, {"status", camp["status"]}});
        return Reply::of({{"campaigns", list}});
    });
    router.add("GET", "/events/{code}/allCardsStatus", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& card : cardsOf(c.sb, c.memberId, c.param("code")))
            list.push_back(
                {{"status", card["status"]}, {"isFree", card["isFree"]}, {"productCode", card["productCode"]}});
        return Reply::of({{"cards", list}});
    });
    router.add("GET", "/events/{code}/cards", Access::Member, [](Call& c) {
        const Json& mine = cardsOf(c.sb, c.memberId, c.param("code"));
        Json list = Json::array();
        int order = 0;
        for (const Json& product : campaign(c.sb, c.param("code"))["products"]) {
            Json entry{{"payStatus", 0},
                       {"status", kUnproduced},
                       {"isFree", 1},
                       {"productCode", product["productCode"]},
                       {"name", product["name"]},
                       {"gender", 0},
                       {"selfie", ""},
                       {"quantity", 1},
                       {"orders", ++order},
                       {"archive", 1}};
            for (const Json& card : mine)
                if (card["productCode"] == product["productCode"])
                    entry.update(
                        {{"payStatus", card["payStatus"]}, {"status", card["status"]}, {"gender", card["gender"]}});
            list.push_back(entry);
        }
        return Reply::of({{"cards", list}});
    });
    router.add("GET", "/events/{code}/selfie", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& card : cardsOf(c.sb, c.memberId, c.param("code"))) {
            const std::string object = "cards/" + card["taskId"].get<std::string>() + "-selfie.jpg";
            if (c.sb.blobExists(object))
                list.push_back({{"productCode", card["productCode"]},
                                {"selfie", object},
                                {"selfieDownloadUrl", c.sb.signedUrl("GET", object)}});
        }
        return Reply::of({{"selfies", list}});
    });
    router.add("POST", "/events/{code}/createCardsInfo", Access::Member, [](Call& c) {
        const int gender = c.json().value("gender", 0);
        Json& cards = cardsOf(c.sb, c.memberId, c.param("code"));
        Json& a = createAvatar(c.sb, c.memberId, "meta");
        a["approved"] = true;
        const std::string metaId = std::to_string(c.sb.newId("metaAvatar"));
        a["metaAvatarId"] = metaId;
        a["gender"] = gender;
        a["statusMeta"] = kUnproduced;
        cards.push_back({{"taskId", metaId},
                         {"productCode", ""},
                         {"status", kUnproduced},
                         {"isFree", 1},
                         {"payStatus", 0},
                         {"gender", gender},
                         {"avatarId", a["id"]}});
        c.sb.changed();
        return Reply::of({{"msg", "success"},
                          {"avatarId", std::stoll(a["id"].get<std::string>())},
                          {"metaAvatarId", std::stoll(metaId)},
                          {"metaAvatarPicUploadUrl", c.sb.signedUrl("PUT", "meta/" + metaId + "/selfie.jpg")},
                          {"selfieUploadUrl", c.sb.signedUrl("PUT", "cards/" + metaId + "-selfie.jpg")}});
    });
    router.add("POST", "/events/{code}/picUploadConfirm", Access::Member, [](Call& c) {
        const std::string metaId = std::to_string(c.json().value("metaAvatarId", 0));
        for (Json& card : cardsOf(c.sb, c.memberId, c.param("code")))
            if (card["taskId"] == metaId) {
                if (!c.sb.blobExists("cards/" + metaId + "-selfie.jpg"))
                    throw ApiError(400, "the selfie is not uploaded", "23002");
                card["status"] = kUploaded;
                c.sb.changed();
                return Reply::of({{"msg", "success"}, {"returnCode", "0"}});
            }
        throw ApiError(404, "no card task with that production id", "23003");
    });
    router.add("POST", "/events/{code}/order", Access::Member, [](Call& c) {
        const Json body = c.json();
        const std::string product = body.value("productCode", "");
        bool known = false;
        for (const Json& p : campaign(c.sb, c.param("code"))["products"])
            known = known || p["productCode"] == product;
        if (!known)
            throw ApiError(400, "no such card", "23004");
        for (Json& card : cardsOf(c.sb, c.memberId, c.param("code")))
            if (card["status"] == kUploaded && card["productCode"] == "") {
                card["productCode"] = product;
                card["payStatus"] = 1;
                card["status"] = kProducing;
                c.sb.schedule("cards", kCardsDelay,
                              {{"memberId", c.memberId}, {"campCode", c.param("code")}, {"taskId", card["taskId"]}});
                c.sb.changed();
                return Reply::of({{"msg", "success"}, {"orderNo", "AC" + card["taskId"].get<std::string>()}});
            }
        throw ApiError(400, "upload a selfie first", "23005");
    });
    router.add("GET", "/events/{code}/cardsDownloadUrl", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& card : cardsOf(c.sb, c.memberId, c.param("code"))) {
            const std::string object = "cards/" + card["taskId"].get<std::string>() + ".png";
            if (card["status"] == kSuccess && c.sb.blobExists(object))
                list.push_back({{"productCode", card["productCode"]},
                                {"productDownloadUrl", c.sb.signedUrl("GET", object)},
                                {"taskId", card["taskId"]},
                                {"errorMessage", ""}});
        }
        return Reply::of({{"msg", "success"}, {"cardsDownloadUrl", list}});
    });
}

} // namespace sandbox
