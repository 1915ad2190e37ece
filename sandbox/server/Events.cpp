// The AI greeting-card campaigns: one in each state (open for creation, download only, ended),
// each card product of the open one (a free card per gender and two exclusive cards), the user's
// cards and selfies, creating a card task with its selfie uploads, confirming the selfie,
// ordering an exclusive card and the finished cards' downloads. A confirmed selfie is made into
// a card a few seconds later (the step "cards"): its face set into 16 festive pictures in an
// archive sealed with the member id followed by the task id. A selfie without a face fails.
#include "Avatars.h"
#include "CardPictures.h"
#include "CastContent.h"
#include "SelfieFace.h"
#include "Topics.h"

#include <fstream>
#include <sstream>

namespace sandbox {

namespace {

constexpr std::int64_t kCardsDelay = 8;
// The states a card moves through: owned without a selfie (1), selfie confirmed and waiting for
// cardsMade (2), archive written (4), no face found (5). The numbers go to the app unchanged, so
// altering one changes the answers of the card routes.
constexpr int kUnproduced = 1, kUploaded = 2, kSuccess = 4, kFail = 5;

Json& campaign(Sandbox& sb, const std::string& code)
{
    for (Json& c : sb.db["campaigns"])
        if (c["campCode"] == code)
            return c;
    throw ApiError(404, "no such campaign", "23001");
}

const Json* productOf(Sandbox& sb, const std::string& code, const std::string& productCode)
{
    for (const Json& p : campaign(sb, code)["products"])
        if (p["productCode"] == productCode)
            return &p;
    return nullptr;
}

/// The member's own cards of a campaign, by product code.
Json& cardsOf(Sandbox& sb, const std::string& memberId, const std::string& code)
{
    // Called for its throw alone: without it, any code in a URL would leave an empty entry in the
    // member's record below.
    campaign(sb, code);
    Json& all = sb.db["members"][memberId]["campaignCards"];
    if (!all.contains(code))
        all[code] = Json::object();
    return all[code];
}

/// Selfie tasks created but not yet confirmed, by task id.
Json& tasksOf(Sandbox& sb, const std::string& memberId)
{
    Json& m = sb.db["members"][memberId];
    if (!m.contains("cardTasks"))
        m["cardTasks"] = Json::object();
    return m["cardTasks"];
}

/// The selfie's name as the app is told it: a plain file name, which the app caches under.
std::string selfieName(const std::string& taskId)
{
    return taskId + "-selfie.jpg";
}

// The one place that builds the selfie's storage name. The upload URL, the check on confirming,
// the face search and the download URL have to agree on it; task 12 gives cards/12-selfie.jpg.
std::string selfieObject(const std::string& taskId)
{
    return "cards/" + selfieName(taskId);
}

std::string archiveObject(const std::string& taskId)
{
    return "cards/" + taskId + ".zip";
}

std::string readBlob(Sandbox& sb, const std::string& object)
{
    std::ifstream in(sb.blobPath(object), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A failed card counts as waiting again, which is how a member retries with a new selfie. Cards at
// kUploaded or kSuccess do not.
bool needsSelfie(const Json& card)
{
    return card["payStatus"] == 1 && (card["status"] == kUnproduced || card["status"] == kFail);
}

/// Which card a confirmed selfie is for: the owned free card waiting for one, else the first
/// owned exclusive card waiting for one, else the free card of the selfie's gender.
std::string cardForSelfie(Sandbox& sb, const std::string& code, const Json& cards, int gender)
{
    const Json& products = campaign(sb, code)["products"];
    // Two passes over the products make the free card win wherever it stands in the list. With
    // newyear_lion ordered (status 1) and newyear_ovt_f failed (status 5), the selfie goes to
    // newyear_ovt_f, and the next one to newyear_lion.
    for (const bool free : {true, false})
        for (const Json& p : products) {
            const std::string product = p["productCode"];
            if ((p["isFree"] == 1) == free && cards.contains(product) && needsSelfie(cards[product]))
                return product;
        }
    // Reached when no owned card waits. Ownership is not looked at here: gender 2 gives
    // newyear_ovt_m even to a member without cards, and the confirm route then creates the entry.
    // Exclusive products are skipped, so a selfie with gender 0 ends in the error below.
    for (const Json& p : products)
        if (p["isFree"] == 1 && p["gender"] == gender)
            return p["productCode"];
    throw ApiError(400, "no card takes this selfie", "23006");
}

// The step that the confirm route schedules. It reads the job's memberId, campCode and productCode
// with at(), which throws when a key is missing, so the two places must keep the same keys.
void cardsMade(Sandbox& sb, const Json& job)
{
    const std::string memberId = job.at("memberId"), product = job.at("productCode");
    Json& card = cardsOf(sb, memberId, job.at("campCode").get<std::string>())[product];
    // The task id comes from the card and not from the job, so the selfie used is the one
    // confirmed last for this product.
    const std::string taskId = card["taskId"];
    const std::optional<std::string> face = faceOf(readBlob(sb, selfieObject(taskId)));
    if (!face) {
        card["status"] = kFail;
    } else {
        const std::vector<std::string> pictures = cardPictures(*face, product);
        std::vector<ZipEntry> entries;
        entries.reserve(pictures.size());
        for (std::size_t n = 0; n < pictures.size(); ++n)
            entries.push_back({std::to_string(n + 1) + ".png", pictures[n]});
        // The password is both ids joined without a separator: member 7 and task 12 give 712. The
        // archive is stored before the status turns to kSuccess, so a card is not marked as made
        // ahead of its file.
        sb.writeBlob(archiveObject(taskId), zipOf(entries, memberId + taskId));
        card["status"] = kSuccess;
    }
    sb.changed();
}

Json product(const std::string& code, const std::string& name, int isFree, int gender, int orders)
{
    return {{"productCode", code}, {"name", name},     {"isFree", isFree},
            {"gender", gender},    {"orders", orders}, {"archive", 0}};
}

} // namespace

void seedEvents(Sandbox& sb)
{
    const Json products = Json::array(
        {product("newyear_ovt_m", "Lucky year", 1, 2, 1), product("newyear_ovt_f", "Lucky year", 1, 3, 2),
         product("newyear_lion", "Lion dance", 0, 0, 3), product("newyear_lantern", "Lantern night", 0, 0, 4)});
    // The first campaign is the current one; the control route below moves another to the front.
    sb.db["campaigns"] = Json::array({{{"campCode", "campaign-newyear"}, {"status", 1}, {"products", products}},
                                      {{"campCode", "campaign-winter"}, {"status", 2}, {"products", Json::array()}},
                                      {{"campCode", "campaign-autumn"}, {"status", 3}, {"products", Json::array()}}});
}

void registerEvents(Sandbox& sb, Router& router)
{
    sb.defineStep("cards", cardsMade);
    router.add("POST", "/control/campaign", Access::Control, [](Call& c) {
        // {"campCode": …} becomes the current campaign; with "status" its state changes too.
        const Json body = c.json();
        Json& list = c.sb.db["campaigns"];
        // A copy, because the list it comes from is replaced below. An unknown or absent code
        // throws here, before anything is changed.
        Json chosen = campaign(c.sb, body.value("campCode", ""));
        if (body.contains("status"))
            chosen["status"] = body["status"];
        // The chosen campaign goes first and the others keep their order: choosing campaign-winter
        // turns newyear, winter, autumn into winter, newyear, autumn.
        Json rest = Json::array({chosen});
        for (const Json& camp : list)
            if (camp["campCode"] != chosen["campCode"])
                rest.push_back(camp);
        list = rest;
        c.sb.changed();
        return Reply::of({{"msg", "success"}});
    });
    router.add("GET", "/events/duration", Access::Open, [](Call& c) {
        Json list = Json::array();
        for (const Json& camp : c.sb.db["campaigns"])
            list.push_back({{"campCode", camp["campCode"]}, {"status", camp["status"]}});
        return Reply::of({{"campaigns", list}});
    });
    router.add("GET", "/events/{code}/allCardsStatus", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& p : campaign(c.sb, c.param("code"))["products"]) {
            // Cards the member does not own are left out. The contains test must come first,
            // because operator[] on a const Json may not be given a missing key.
            const Json& mine = cardsOf(c.sb, c.memberId, c.param("code"));
            if (mine.contains(p["productCode"].get<std::string>()))
                list.push_back({{"status", mine[p["productCode"].get<std::string>()]["status"]},
                                {"isFree", p["isFree"]},
                                {"productCode", p["productCode"]}});
        }
        return Reply::of({{"cards", list}});
    });
    router.add("GET", "/events/{code}/cards", Access::Member, [](Call& c) {
        const Json& mine = cardsOf(c.sb, c.memberId, c.param("code"));
        Json list = Json::array();
        // Each entry is a copy, so the member's fields merged into it do not reach the stored
        // campaign. A product not owned shows payStatus 0, status 1 and no selfie.
        for (Json entry : campaign(c.sb, c.param("code"))["products"]) {
            const std::string code = entry["productCode"];
            const bool owned = mine.contains(code);
            entry.update({{"payStatus", owned ? 1 : 0},
                          {"status", owned ? mine[code]["status"] : Json(kUnproduced)},
                          {"selfie", owned ? mine[code].value("selfie", "") : ""},
                          {"quantity", 1}});
            list.push_back(entry);
        }
        return Reply::of({{"cards", list}});
    });
    router.add("GET", "/events/{code}/selfie", Access::Member, [](Call& c) {
        Json list = Json::array();
        // An exclusive card just ordered has an empty selfie and an empty task id, so there is no
        // object to sign a URL for yet.
        for (const auto& [product, card] : cardsOf(c.sb, c.memberId, c.param("code")).items())
            if (!card.value("selfie", "").empty())
                list.push_back({{"productCode", product},
                                {"selfie", card["selfie"]},
                                {"selfieDownloadUrl", c.sb.signedUrl("GET", selfieObject(card["taskId"]))}});
        return Reply::of({{"selfies", list}});
    });
    router.add("POST", "/events/{code}/createCardsInfo", Access::Member, [](Call& c) {
        const int gender = c.json().value("gender", 0);
        campaign(c.sb, c.param("code"));
        Json& a = createAvatar(c.sb, c.memberId, "meta");
        a["approved"] = true;
        // One id serves both as the avatar's production id and as the card's task id, so it names
        // the files under meta/ and under cards/.
        const std::string metaId = std::to_string(c.sb.newId("metaAvatar"));
        a["metaAvatarId"] = metaId;
        a["gender"] = gender;
        a["statusMeta"] = kUnproduced;
        tasksOf(c.sb, c.memberId)[metaId] = {{"gender", gender}, {"campCode", c.param("code")}};
        c.sb.changed();
        return Reply::of({{"msg", "success"},
                          {"avatarId", std::stoll(a["id"].get<std::string>())},
                          {"metaAvatarId", std::stoll(metaId)},
                          {"metaAvatarPicUploadUrl", c.sb.signedUrl("PUT", "meta/" + metaId + "/selfie.jpg")},
                          {"selfieUploadUrl", c.sb.signedUrl("PUT", selfieObject(metaId))}});
    });
    router.add("POST", "/events/{code}/picUploadConfirm", Access::Member, [](Call& c) {
        const std::string metaId = std::to_string(c.json().value("metaAvatarId", 0));
        Json& tasks = tasksOf(c.sb, c.memberId);
        // Tasks are looked up in the member's own record, so another member's id is answered like
        // an unknown one, as is a task of another campaign.
        if (!tasks.contains(metaId) || tasks[metaId]["campCode"] != c.param("code"))
            throw ApiError(404, "no card task with that production id", "23003");
        if (!c.sb.blobExists(selfieObject(metaId)))
            throw ApiError(400, "the selfie is not uploaded", "23002");
        Json& cards = cardsOf(c.sb, c.memberId, c.param("code"));
        const std::string product = cardForSelfie(c.sb, c.param("code"), cards, tasks[metaId]["gender"].get<int>());
        // Replaces the whole entry, so a retried card gets the new task id. For a free card not
        // yet owned, this is what makes it the member's.
        cards[product] = {{"payStatus", 1}, {"status", kUploaded}, {"taskId", metaId}, {"selfie", selfieName(metaId)}};
        // A second confirmation with the same id now gets 404 and cannot schedule the step twice.
        tasks.erase(metaId);
        c.sb.schedule("cards", kCardsDelay,
                      {{"memberId", c.memberId}, {"campCode", c.param("code")}, {"productCode", product}});
        c.sb.changed();
        return Reply::of({{"msg", "success"}, {"returnCode", "0000"}});
    });
    router.add("POST", "/events/{code}/order", Access::Member, [](Call& c) {
        const std::string product = c.json().value("productCode", "");
        const Json* p = productOf(c.sb, c.param("code"), product);
        if (!p || (*p)["isFree"] == 1 || (*p)["archive"] != 0)
            throw ApiError(400, "no such card on sale", "23004");
        if (campaign(c.sb, c.param("code"))["status"] != 1)
            throw ApiError(400, "the campaign takes no orders", "23007");
        Json& cards = cardsOf(c.sb, c.memberId, c.param("code"));
        // Ownership alone decides, whatever the card's status: after a failure the member sends
        // another selfie and does not order again.
        if (cards.contains(product))
            throw ApiError(400, "the card is already yours", "23005");
        // An exclusive card is made from a selfie of its own, taken after the order.
        cards[product] = {{"payStatus", 1}, {"status", kUnproduced}, {"taskId", ""}, {"selfie", ""}};
        c.sb.changed();
        return Reply::of({{"msg", "success"}, {"orderNo", "AC" + std::to_string(c.sb.newId("cardOrder"))}});
    });
    router.add("GET", "/events/{code}/cardsDownloadUrl", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const auto& [product, card] : cardsOf(c.sb, c.memberId, c.param("code")).items()) {
            const std::string taskId = card["taskId"];
            // A card being made again is at status 2 and is left out, even if an archive from an
            // earlier task is still stored. Failed cards are missing here too; their status shows
            // in the cards routes.
            if (card["status"] == kSuccess && c.sb.blobExists(archiveObject(taskId)))
                list.push_back({{"productCode", product},
                                {"productDownloadUrl", c.sb.signedUrl("GET", archiveObject(taskId))},
                                {"taskId", taskId},
                                {"errorMessage", ""}});
        }
        return Reply::of({{"msg", "success"}, {"cardsDownloadUrl", list}});
    });
}

} // namespace sandbox
