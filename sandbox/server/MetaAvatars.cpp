// Selfie avatars: the slot, the consent, the selfie's upload and its confirmation, production
// (the step "production", a few seconds after the upload), the finished archive, personal
// haircuts, deletion, the daily allowance, and the hair and clothes that dress them. Production
// takes the face from the selfie: a selfie without one fails, and after three failures the
// avatar has reached its failure limit.
#include "Avatars.h"
#include "CastContent.h"
#include "Notices.h"
#include "SampleContent.h"
#include "SampleWords.h"
#include "SelfieFace.h"
#include "Topics.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace sandbox {

namespace {

// Keeps each selfie avatar as a JSON record in sb.db and moves it on through its routes: create,
// approve, ask for an upload URL, confirm. The confirm route schedules the "production" step,
// whose handler calls finishProduction to write the blobs and set the final statusMeta, which the
// status and download routes then read. The production id given out with the upload URL ties these
// together, since the avatar's selfie, archive and fitted haircuts are stored under "meta/" plus
// that id. seedMetaAvatars must have filled sb.db["appearances"] before the appearance routes can
// offer or look up an item.
constexpr int kDailyAmount = 3;
constexpr std::int64_t kProductionDelay = 8;
// Values of statusMeta, sent to the app as they are. Asking for an upload URL sets 1, the
// confirmation 3, and production ends in 4 or 5.
constexpr int kFailed = 5, kProduced = 4, kProducing = 3, kUnproduced = 1;
// Compared with the avatar's "failures", which neither a new upload URL nor a successful
// production sets back here, so failures add up over all the selfies of one avatar.
constexpr int kFailureLimit = 3;

bool reachedFailureLimit(const Json& a)
{
    return a.value("failures", 0) >= kFailureLimit;
}

// Binary mode keeps the image bytes unchanged. A file that can't be opened gives an empty string
// instead of an error.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Numbers days by whole division: second 86399 is day "0" and 86400 is day "1". Only equality of
// two results matters to the allowance.
std::string dayOf(std::int64_t seconds)
{
    return std::to_string(seconds / 86400);
}

// The stored count holds only for the day stored beside it, so nothing has to reset it at
// midnight: a count of 3 from yesterday reads as 0 today.
int madeToday(Sandbox& sb, Json& me)
{
    return me.value("selfieDay", "") == dayOf(sb.now()) ? me.value("selfiesToday", 0) : 0;
}

std::string archiveObject(const std::string& metaAvatarId)
{
    return "meta/" + metaAvatarId + "/avatar.zip";
}

/// The avatar whose selfie has production id `metaAvatarId`, or 404.
Json& byMetaId(Sandbox& sb, const std::string& memberId, const std::string& metaAvatarId)
{
    // The test for an empty id keeps a request without one from matching an avatar whose own id is
    // still empty. The result refers to the stored record, so callers change it in place.
    for (Json* a : avatarsOf(sb, memberId))
        if ((*a)["metaAvatarId"] == metaAvatarId && !metaAvatarId.empty())
            return *a;
    throw ApiError(404, "no selfie with that production id", "40402");
}

// Handler of the "production" step. The job carries just the avatar's id, and the record is looked
// up again because the avatar may have been deleted during the delay. A failed selfie raises no
// notice; the app learns of it from the status route.
void produced(Sandbox& sb, const Json& job)
{
    const auto found = sb.db["avatars"].find(job.at("avatarId").get<std::string>());
    if (found == sb.db["avatars"].end() || found->value("deleted", false))
        return;
    finishProduction(sb, *found);
    if ((*found)["statusMeta"] == kProduced)
        notifyMember(sb, (*found)["memberId"].get<std::string>(), NoticeKind::SelfieReady,
                     (*found)["id"].get<std::string>());
}

// Used both to write the catalogue's files and to build their download URLs, so a change of path
// or extension here reaches both sides. Type 1 is a haircut texture, type 2 an outfit archive.
std::string appearanceFile(const std::string& code, int type)
{
    return "content/appearance/" + code + (type == 1 ? ".png" : ".zip");
}

/// Who an item is offered to: haircuts to everyone, each outfit to one gender, since the editor
/// offers clothes only to the avatar's own gender and the catalogue holds one item per code.
int appearanceGender(const std::string& code, int type)
{
    // An outfit that isn't listed here gets 3, so a new outfit for gender 2 has to be added to
    // this set.
    static const std::set<std::string> male = {"outfit_meta_1_lowpoly", "outfit_overalls"};
    if (type == 1)
        return 1;
    return male.count(code) ? 2 : 3;
}

/// A catalogue item made from the cast's haircut or outfit `code`.
Json appearanceItem(Sandbox& sb, int id, const std::string& code, int type, const std::string& name)
{
    const std::string stamp = std::to_string(sb.stamp());
    // "generated" stands for the hair each selfie avatar has of its own, so there is no shared
    // file to write for it.
    if (code != "generated")
        sb.writeBlob(appearanceFile(code, type), type == 1 ? castHaircutTexture(code) : castOutfitArchive(code));
    return Json{{"id", id},
                {"appearanceCode", code},
                {"type", type},
                {"desplayName", name},
                {"gender", appearanceGender(code, type)},
                {"thumbnailUrl", castPicture(sb, (type == 1 ? "hair/" : "outfits/") + code + ".png")},
                {"updatedTime", stamp},
                {"createdTime", stamp},
                {"archive", false}};
}

/// "hair_bob" reads "Bob", "outfit_dress_mint" "Dress mint".
std::string displayName(std::string code)
{
    static const std::map<std::string, std::string> named = {
        {"generated", "Your own"}, {"outfit_meta_0_lowpoly", "Everyday"}, {"outfit_meta_1_lowpoly", "Casual"}};
    // Named codes go first, because the general rule below would turn "outfit_meta_0_lowpoly" into
    // "Meta 0 lowpoly".
    if (const auto n = named.find(code); n != named.end())
        return n->second;
    // Without an underscore, find gives npos, and npos + 1 wraps to 0, so the whole code is kept.
    code = code.substr(code.find('_') + 1);
    std::replace(code.begin(), code.end(), '_', ' ');
    // The cast is needed because toupper is undefined for negative char values.
    code[0] = char(std::toupper(static_cast<unsigned char>(code[0])));
    return code;
}

const Json& appearanceByCode(Sandbox& sb, const std::string& code)
{
    for (const Json& item : sb.db["appearances"])
        if (item["appearanceCode"] == code)
            return item;
    throw ApiError(404, "no appearance item " + code, "40403");
}

// The key is checked before it is read, as reading a missing key of a const object is undefined.
// An empty list passes and leads to an empty reply.
std::vector<std::string> codesOf(const Json& body)
{
    if (!body.contains("appearanceCodeList") || !body["appearanceCodeList"].is_array())
        throw ApiError(400, "appearanceCodeList is missing", "40016");
    return body["appearanceCodeList"].get<std::vector<std::string>>();
}

} // namespace

// Finds the face first, since the pictures and the archive are all made from it. Without a face it
// counts the failure and returns before any blob is written. It raises no notice itself; that is
// left to the "production" handler.
void finishProduction(Sandbox& sb, Json& a)
{
    const std::string metaId = a["metaAvatarId"].get<std::string>();
    const std::string memberId = a["memberId"].get<std::string>();
    const std::optional<std::string> face = faceOf(readFile(sb.blobPath("meta/" + metaId + "/selfie.jpg")));
    if (!face) {
        a["statusMeta"] = kFailed;
        a["failures"] = a.value("failures", 0) + 1;
        touchAvatar(sb, a);
        return;
    }
    // The avatar's pictures show the face of its selfie.
    sb.writeBlob(thumbObject(a, "thumbnail"), *face);
    sb.writeBlob(thumbObject(a, "full"), *face);
    // Must be set before the archive is built, because the archive's description includes it:
    // production id "12" gives "S12", appended to the member id.
    a["avatarCode"] = "S" + metaId;
    sb.writeBlob(archiveObject(metaId),
                 castSelfieArchive({"metaAvatar_" + memberId + "_" + a["id"].get<std::string>() + "_" + metaId,
                                    a["gender"].get<int>(), *face, memberId + a["avatarCode"].get<std::string>()}));
    // The codes are recorded as their blobs are written, so personalHaircutCheck can list them
    // without searching the storage. The blob name has to match the one that the personalHaircut
    // route builds.
    Json fitted = Json::array();
    for (const std::string& code : castNames("hair")) {
        sb.writeBlob("meta/" + metaId + "/haircut-" + code + ".zip", castFittedHaircut(code));
        fitted.push_back(code);
    }
    // Set after the blobs are written, so that a produced avatar has its archive and haircuts in
    // place.
    a["statusMeta"] = kProduced;
    a["status"] = 1;
    a["personalHaircuts"] = fitted;
    touchAvatar(sb, a);
}

void seedMetaAvatars(Sandbox& sb)
{
    // "generated" first: every selfie avatar's own haircut, then the catalogue's haircuts and outfits.
    Json items = Json::array();
    std::vector<std::string> hair = castNames("hair");
    // Rotating moves "generated" to the front and keeps the order of the rest: a, b, generated, c
    // becomes generated, a, b, c. If it isn't in the list, nothing moves.
    if (const auto own = std::find(hair.begin(), hair.end(), "generated"); own != hair.end())
        std::rotate(hair.begin(), own, own + 1);
    // Haircuts count from 101 and outfits from 201. Dressing an avatar finds items by id alone, so
    // the two ranges must not meet, which leaves room for 100 haircuts.
    int id = 101;
    for (const std::string& code : hair)
        items.push_back(appearanceItem(sb, id++, code, 1, displayName(code)));
    id = 201;
    for (const std::string& code : castNames("outfits"))
        items.push_back(appearanceItem(sb, id++, code, 2, displayName(code)));
    sb.db["appearances"] = items;
}

void registerMetaAvatars(Sandbox& sb, Router& router)
{
    // The name must equal the one that the confirm route passes to schedule.
    sb.defineStep("production", produced);
    const std::string base = "/v1.10/user/avatar";
    router.add("POST", base + "/metaAvatar", Access::Member, [](Call& c) {
        Json& me = c.me();
        // The allowance is checked here, but a selfie is counted only when its upload is
        // confirmed.
        if (madeToday(c.sb, me) >= kDailyAmount)
            throw ApiError(400, "no selfie avatar is left for today", "30001");
        Json& a = createAvatar(c.sb, c.memberId, "meta");
        // No upload URL is given out until the approve route has set this to true.
        a["approved"] = false;
        return Reply::of({{"avatar", avatarWire(c.sb, a)}});
    });
    router.add("PUT", base + "/{id}/approveMetaAvatar", Access::Member, [](Call& c) {
        ownAvatar(c.sb, c.memberId, c.param("id"))["approved"] = true;
        c.sb.changed();
        return Reply::ok();
    });
    router.add("POST", base + "/{id}/metaAvatarPicUploadUrl", Access::Member, [](Call& c) {
        Json& a = ownAvatar(c.sb, c.memberId, c.param("id"));
        if (!a.value("approved", false))
            throw ApiError(400, "the member has not agreed to the selfie terms", "30002");
        // A missing gender reads as 0 and is refused by the range check.
        const int gender = c.json().value("gender", 0);
        if (gender < 1 || gender > 3)
            throw ApiError(400, "the gender is 1, 2 or 3", "30003");
        // Each request takes a new id, so another selfie gets its own folder. The avatar keeps
        // just the latest id, and lookups by an earlier one then end in 404.
        const std::string metaId = std::to_string(c.sb.newId("metaAvatar"));
        a["metaAvatarId"] = metaId;
        a["gender"] = gender;
        // Also takes back an earlier kProduced, so the download route gives no URL until the new
        // selfie is produced.
        a["statusMeta"] = kUnproduced;
        touchAvatar(c.sb, a);
        return Reply::of({{"msg", "success"},
                          {"metaAvatarId", metaId},
                          {"metaAvatarPicUploadUrl", c.sb.signedUrl("PUT", "meta/" + metaId + "/selfie.jpg")}});
    });
    router.add("POST", base + "/{metaAvatarId}/metaAvatarPicUploadConfirm", Access::Member, [](Call& c) {
        Json& a = byMetaId(c.sb, c.memberId, c.param("metaAvatarId"));
        // The selfie goes to the signed URL and not through this route, so the stored blob is the
        // proof that it arrived.
        if (!c.sb.blobExists("meta/" + a["metaAvatarId"].get<std::string>() + "/selfie.jpg"))
            throw ApiError(400, "the selfie is not uploaded", "30004");
        Json& me = c.me();
        // The count has to be written before the day. With 3 selfies from yesterday, madeToday
        // gives 0 and the new count is 1; if the day were set first, the old 3 would pass for
        // today's and give 4.
        me["selfiesToday"] = madeToday(c.sb, me) + 1;
        me["selfieDay"] = dayOf(c.sb.now());
        a["statusMeta"] = kProducing;
        touchAvatar(c.sb, a);
        c.sb.schedule("production", kProductionDelay, {{"avatarId", a["id"]}});
        return Reply::of({{"msg", "success"}, {"returnCode", "0000"}, {"reachedFailureLimit", reachedFailureLimit(a)}});
    });
    router.add("GET", base + "/metaAvatar/{avatarId}/{metaAvatarId}", Access::Member, [](Call& c) {
        const Json& a = ownAvatar(c.sb, c.memberId, c.param("avatarId"));
        if (a["metaAvatarId"] != c.param("metaAvatarId"))
            throw ApiError(404, "the production id is not this avatar's", "40402");
        return Reply::of({{"msg", "success"},
                          {"statusMeta", a.value("statusMeta", kUnproduced)},
                          {"reachedFailureLimit", reachedFailureLimit(a)}});
    });
    router.add("GET", base + "/metaFileDownloadUrl/{id}", Access::Member, [](Call& c) {
        const Json& a = ownAvatar(c.sb, c.memberId, c.param("id"));
        const std::string file = archiveObject(a["metaAvatarId"].get<std::string>());
        // An avatar that isn't ready is no error: the reply succeeds with an empty URL.
        const bool ready = a.value("statusMeta", 0) == kProduced && c.sb.blobExists(file);
        return Reply::of({{"downloadSignUrl", ready ? c.sb.signedUrl("GET", file) : ""}});
    });
    router.add("POST", base + "/personalHaircut", Access::Member, [](Call& c) {
        const Json body = c.json();
        // The id comes as a number in this body but is stored as text, so 12 is turned into "12"
        // for the lookup.
        const Json& a = byMetaId(c.sb, c.memberId, std::to_string(body.value("metaAvatarId", 0)));
        Json urls = Json::array();
        for (const std::string& code : codesOf(body)) {
            const std::string file = "meta/" + a["metaAvatarId"].get<std::string>() + "/haircut-" + code + ".zip";
            // A code without a fitted file still gets an entry, with an empty URL, so the reply
            // has one entry for each code asked for, in the same order.
            urls.push_back(
                {{"code", code}, {"appearanceUrl", c.sb.blobExists(file) ? c.sb.signedUrl("GET", file) : ""}});
        }
        return Reply::of({{"msg", "success"}, {"appearanceUrls", urls}});
    });
    router.add("GET", base + "/personalHaircutCheck/{metaAvatarId}", Access::Member, [](Call& c) {
        const Json& a = byMetaId(c.sb, c.memberId, c.param("metaAvatarId"));
        return Reply::of({{"msg", "success"}, {"codeList", a.value("personalHaircuts", Json::array())}});
    });
    router.add("DELETE", base + "/metaAvatar/{id}", Access::Member, [](Call& c) {
        Json& a = ownAvatar(c.sb, c.memberId, c.param("id"));
        if (a["avatarType"] != "meta")
            throw ApiError(400, "only selfie avatars are deleted here", "30005");
        if (a.value("used", false))
            throw ApiError(400, "the avatar is used in an order", "30006");
        // The record is only marked. A production job still waiting for this avatar sees the mark
        // and does nothing.
        a["deleted"] = true;
        c.sb.changed();
        return Reply::ok();
    });
    router.add("GET", base + "/metaAvatarDailyAmount", Access::Member, [](Call& c) {
        return Reply::of({{"dailyAmount", kDailyAmount}, {"balanceAmount", kDailyAmount - madeToday(c.sb, c.me())}});
    });

    router.add("GET", base + "/appearance", Access::Member, [](Call& c) {
        // A copy, so that translating the names for this member leaves the shared catalogue as it
        // is.
        Json items = c.sb.db["appearances"];
        const std::size_t language = askersLanguage(c);
        for (Json& item : items)
            item["desplayName"] = inLanguage(item["desplayName"].get<std::string>(), language);
        return Reply::of({{"msg", "success"}, {"appearance", expandUrls(c, std::move(items))}});
    });
    router.add("POST", base + "/appearance/thumbnailUrl", Access::Member, [](Call& c) {
        Json urls = Json::array();
        // One unknown code ends the whole request with 404, unlike personal haircuts, where it
        // gives an empty URL.
        for (const std::string& code : codesOf(c.json()))
            urls.push_back(
                {{"code", code}, {"thumbnailUrl", expandUrls(c, appearanceByCode(c.sb, code)["thumbnailUrl"])}});
        return Reply::of({{"msg", "success"}, {"appearanceUrls", urls}});
    });
    router.add("POST", base + "/appearance/downloadUrl", Access::Member, [](Call& c) {
        const Json body = c.json();
        // A missing type reads as 0, which no catalogue item has, so the first known code is then
        // refused.
        const int type = body.value("type", 0);
        Json urls = Json::array();
        for (const std::string& code : codesOf(body)) {
            if (appearanceByCode(c.sb, code)["type"] != type)
                throw ApiError(400, code + " is not of type " + std::to_string(type), "30007");
            urls.push_back({{"code", code}, {"appearanceUrl", c.sb.baseUrl + "/" + appearanceFile(code, type)}});
        }
        return Reply::of({{"msg", "success"}, {"appearanceUrls", urls}});
    });
    router.add("PUT", base + "/appearance/{avatarId}", Access::Member, [](Call& c) {
        Json& a = ownAvatar(c.sb, c.memberId, c.param("avatarId"));
        if (a["avatarType"] != "meta")
            throw ApiError(400, "only selfie avatars are dressed", "30008");
        const Json body = c.json();
        Json chosen = Json::array();
        // Items are taken in the order of the request, and an id that the catalogue lacks is
        // skipped. Whole items are copied into the avatar, not just their ids.
        for (const Json& id : body.value("appearances", Json::array()))
            for (const Json& item : c.sb.db["appearances"])
                if (item["id"] == id)
                    chosen.push_back(item);
        // A shape that the body leaves out is set to 0, and a missing list undresses the avatar,
        // so the app must send the full look each time.
        changeAvatar(c.sb, a,
                     {{"jawShape", body.value("jawShape", 0)},
                      {"faceShape", body.value("faceShape", 0)},
                      {"appearances", chosen}});
        return Reply::ok();
    });
}

} // namespace sandbox
