// The members' scanned avatars: the list and single avatar, new scan slots, the signed URLs of
// the scan file and the two thumbnails, the thumbnails' upload mark and sharing. A new slot is
// scanned at the studio a few seconds later (the step "scan").
#include "Avatars.h"

#include "CastContent.h"
#include "Notices.h"
#include "SampleContent.h"
#include "Topics.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int64_t kScanDelay = 5;

/// The studio scans the slot.
void scanned(Sandbox& sb, const Json& job)
{
    // The job carries only the id, so the record is looked up when the step runs and may have
    // changed since the slot was made.
    const auto found = sb.db["avatars"].find(job.at("avatarId").get<std::string>());
    // A deleted avatar keeps its record with a flag, so both cases are tested. Either way the job
    // ends with no scan and no notice.
    if (found == sb.db["avatars"].end() || found->value("deleted", false))
        return;
    finishScan(sb, *found);
    notifyMember(sb, (*found)["memberId"].get<std::string>(), NoticeKind::AvatarReady,
                 (*found)["id"].get<std::string>());
}

} // namespace

// Takes the number in the id modulo the size of the cast: with three people, avatar "7" gets index
// 1, the second name. The id must be decimal text, as createAvatar makes it, or std::stoul throws.
std::string scannedPerson(const std::string& avatarId)
{
    // Each slot gets one of the cast's scanned people, the same one on every run.
    const std::vector<std::string> cast = castNames("scanned");
    // castNames sorts, so an index means the same person whatever order the file system lists the
    // folders in. The test for an empty cast also keeps the modulo from dividing by zero.
    return cast.empty() ? std::string() : cast[std::stoul(avatarId) % cast.size()];
}

void finishScan(Sandbox& sb, Json& avatar)
{
    const Json* owner = sb.member(avatar["memberId"].get<std::string>());
    const std::string person = scannedPerson(avatar["id"].get<std::string>());
    // Nothing has been written yet: without an owner or a cast the avatar keeps its status.
    if (!owner || person.empty())
        return;
    // The seal takes the owner's platform id and password and the slot's relation id, so all three
    // have to be in the state before the step runs.
    sb.writeBlob("avatars/" + avatar["id"].get<std::string>() + "/scan.vrc",
                 castScanFile(person, (*owner)["vrcId"].get<std::string>(), (*owner)["vrcPassword"].get<std::string>(),
                              avatar["relationId"].get<std::string>()));
    // The person's rendered head stands for the avatar until the app uploads its own render, so
    // that a new scan shows as every other avatar does.
    sb.writeBlob(thumbObject(avatar, "thumbnail"), castFile("../pictures/avatars/" + person + ".png"));
    // Set after both files are written: castScanFile and castFile throw when the cast lacks a
    // file, and the avatar then stays at its old status.
    avatar["status"] = 1;
    avatar["scannedTime"] = sb.now();
    touchAvatar(sb, avatar);
}

// The upload URLs, the check before status 2 and the wire form all take the name from here, so
// that they mean the same object.
std::string thumbObject(const Json& a, const char* which)
{
    return "avatars/" + a["id"].get<std::string>() + "/" + which + ".png";
}

// A missing, a deleted and a foreign avatar get the same answer. The reference points into sb.db,
// so a write through it changes the state; touchAvatar has to follow when the change is visible.
Json& ownAvatar(Sandbox& sb, const std::string& memberId, const std::string& avatarId)
{
    Json& avatars = sb.db["avatars"];
    const auto found = avatars.find(avatarId);
    if (found == avatars.end() || found->value("deleted", false) || (*found)["memberId"] != memberId)
        throw ApiError(404, "no such avatar", "40401");
    return *found;
}

Json& createAvatar(Sandbox& sb, const std::string& memberId, const std::string& type)
{
    const std::string id = std::to_string(sb.newId("avatar"));
    Json& a = sb.db["avatars"][id];
    // Every field gets a value because avatarWire reads them from a const record, where the JSON
    // library's operator[] must not meet a missing key. The created and updated times are text,
    // the scanned time is a number.
    a = Json{{"id", id},
             {"memberId", memberId},
             {"avatarType", type},
             {"relationId", ""},
             {"qrCodeString", ""},
             {"createdTime", std::to_string(sb.now())},
             {"updatedTime", std::to_string(sb.stamp())},
             {"scannedTime", 0},
             {"status", 0},
             {"restrict", 0},
             {"used", false},
             {"authStatus", 0},
             {"authMemberIds", Json::array()},
             {"metaAvatarId", ""},
             {"avatarCode", ""},
             {"gender", 0},
             {"jawShape", 0},
             {"faceShape", 0},
             {"appearances", Json::array()},
             {"deleted", false}};
    sb.changed();
    return a;
}

Json avatarWire(Sandbox& sb, const Json& a)
{
    const std::string thumb = thumbObject(a, "thumbnail");
    Json wire = Json::object();
    for (const char* key : {"id", "memberId", "relationId"})
        wire[key] = a[key];
    // Signed anew on each call and not kept in the record; empty while no picture is stored.
    wire["thumbnailUrl"] = sb.blobExists(thumb) ? sb.signedUrl("GET", thumb) : "";
    for (const char* key : {"qrCodeString", "updatedTime", "createdTime", "scannedTime", "status", "restrict", "used",
                            "authStatus", "authMemberIds", "avatarType", "metaAvatarId", "avatarCode", "gender",
                            "jawShape", "faceShape", "appearances"})
        wire[key] = a[key];
    return expandUrls(sb, wire);
}

bool avatarSharedWith(const Json& a, const std::string& viewer)
{
    // The status comes first: a slot still at 0 is shared with nobody, even when its authStatus is
    // 1.
    if (a.value("deleted", false) || a["status"].get<int>() < 1)
        return false;
    const int auth = a["authStatus"].get<int>();
    if (auth == 1)
        return true;
    if (auth != 2)
        return false;
    for (const Json& id : a["authMemberIds"])
        if (id == viewer)
            return true;
    return false;
}

void touchAvatar(Sandbox& sb, Json& a)
{
    a["updatedTime"] = std::to_string(sb.stamp());
    sb.changed();
}

void changeAvatar(Sandbox& sb, Json& a, const Json& fields)
{
    bool changed = false;
    for (const auto& [key, value] : fields.items()) {
        // Compared before the write below replaces the old value. The number 1 and the text "1"
        // differ here, so callers have to pass values in the stored type or a repeated setting
        // counts as a change.
        changed = changed || a[key] != value;
        a[key] = value;
    }
    if (changed)
        touchAvatar(sb, a);
}

std::vector<std::string> splitIds(const std::string& list)
{
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < list.size();) {
        // For the last piece find gives npos, and the minimum turns it into the end of the list,
        // so that the step past the comma ends the loop. "7,,12" gives "7", skips the empty piece
        // at 2 and takes "12" from 3 to 5. Spaces are kept.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at)
            ids.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return ids;
}

// The pointers lead to the records in sb.db, not to copies, so they must not outlive a removal
// there.
std::vector<Json*> avatarsOf(Sandbox& sb, const std::string& memberId)
{
    std::vector<Json*> out;
    for (auto& [id, a] : sb.db["avatars"].items())
        if (a["memberId"] == memberId && !a.value("deleted", false))
            out.push_back(&a);
    return out;
}

void registerAvatars(Sandbox& sb, Router& router)
{
    // The name has to match the one that the slot route passes to schedule.
    sb.defineStep("scan", scanned);
    // The studio's reader given the text of a member's delete code: {"code"}. It deletes the
    // scanned avatar the code names, as the studio staff do.
    router.add("POST", "/control/studio/delete", Access::Control, [](Call& c) {
        // With the last argument false, malformed text gives a discarded value instead of an
        // exception; that is no object, so the next check answers 400.
        const Json code = Json::parse(c.json().at("code").get<std::string>(), nullptr, false);
        if (!code.is_object() || code.value("action", "") != "delete" || !code.contains("id"))
            throw ApiError(400, "not a delete code");
        const auto found = c.sb.db["avatars"].find(code["id"].get<std::string>());
        if (found == c.sb.db["avatars"].end() || (*found)["avatarType"] != "vrc")
            throw ApiError(404, "no such scanned avatar");
        (*found)["deleted"] = true;
        touchAvatar(c.sb, *found);
        return Reply::ok();
    });
    router.add("GET", "/v1.10/user/avatar", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (Json* a : avatarsOf(c.sb, c.memberId))
            list.push_back(avatarWire(c.sb, *a));
        return Reply::of({{"avatars", list}});
    });
    router.add("POST", "/v1.10/user/avatar", Access::Member, [](Call& c) {
        const std::string relationId = c.require("relationId"), qr = c.require("qrCodeString");
        if (relationId.empty() || qr.empty())
            throw ApiError(400, "a scan slot needs its relation id and QR text", "40010");
        // finishScan seals the file for this id, so a slot is refused without it. The checks all
        // come before createAvatar, so a refused request leaves no record behind.
        if (c.me()["vrcId"].get<std::string>().empty())
            throw ApiError(400, "the member has no scan platform id yet", "40011");
        Json& a = createAvatar(c.sb, c.memberId, "vrc");
        a["relationId"] = relationId;
        a["qrCodeString"] = qr;
        c.sb.schedule("scan", kScanDelay, {{"avatarId", a["id"]}});
        return Reply::ok();
    });
    router.add("GET", "/v1.10/user/avatar/{id}", Access::Member, [](Call& c) {
        return Reply::of({{"avatar", avatarWire(c.sb, ownAvatar(c.sb, c.memberId, c.param("id")))}});
    });
    // Either "status" = 2 (both thumbnails are up) or "authStatus" with "authMemberIds".
    router.add("PUT", "/v1.10/user/avatar/{id}", Access::Member, [](Call& c) {
        Json& a = ownAvatar(c.sb, c.memberId, c.param("id"));
        const auto status = c.field("status");
        // The sharing fields count only when "status" is absent; a request with both is handled as
        // a status change.
        if (const auto auth = c.field("authStatus"); auth && !status) {
            // Checked as text first, so std::stoi below cannot fail.
            if (*auth != "0" && *auth != "1" && *auth != "2")
                throw ApiError(400, "authStatus is 0, 1 or 2", "40014");
            // The list is replaced as a whole: "2" with "7,9" stores 2 and ["7","9"], and a
            // request without "authMemberIds" empties it.
            const Json sharing = {{"authStatus", std::stoi(*auth)},
                                  {"authMemberIds", splitIds(c.field("authMemberIds").value_or(""))}};
            changeAvatar(c.sb, a, sharing);
            return Reply::ok();
        }
        if (!status)
            throw ApiError(400, "nothing to change", "40015");
        if (*status != "2")
            throw ApiError(400, "only the status 2 (thumbnails uploaded) can be set", "40012");
        // The pictures go to signed URLs outside this route, so the storage is asked for both. A
        // scanned avatar has its head picture since finishScan.
        if (!c.sb.blobExists(thumbObject(a, "thumbnail")) || !c.sb.blobExists(thumbObject(a, "full")))
            throw ApiError(400, "the thumbnails are not uploaded", "40013");
        a["status"] = 2;
        // The thumbnails were uploaded anew: a visible change even when the status was 2 already.
        touchAvatar(c.sb, a);
        return Reply::ok();
    });
    router.add("GET", "/v1.10/user/avatar/{id}/vrcFileDownloadUrl", Access::Member, [](Call& c) {
        const Json& a = ownAvatar(c.sb, c.memberId, c.param("id"));
        const std::string file = "avatars/" + a["id"].get<std::string>() + "/scan.vrc";
        // Empty, still with a normal answer, until finishScan has written the file.
        return Reply::of({{"downloadSignUrl", c.sb.blobExists(file) ? c.sb.signedUrl("GET", file) : ""}});
    });
    // These two answer the bare URL, not JSON.
    router.add("GET", "/v1.10/user/avatar/{id}/thumbnailUploadUrl", Access::Member, [](Call& c) {
        return Reply::text(c.sb.signedUrl("PUT", thumbObject(ownAvatar(c.sb, c.memberId, c.param("id")), "thumbnail")));
    });
    router.add("GET", "/v1.10/user/avatar/{id}/fullBodyThumbnailUploadUrl", Access::Member, [](Call& c) {
        return Reply::text(c.sb.signedUrl("PUT", thumbObject(ownAvatar(c.sb, c.memberId, c.param("id")), "full")));
    });
}

} // namespace sandbox
