// Friends and invitations, the avatars friends share, and saved marks. The sample friend
// accepts an invitation a few seconds after it is sent (the step "friendAccept").
#include "Avatars.h"
#include "Members.h"
#include "Notices.h"
#include "Topics.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int64_t kAcceptDelay = 5;

// Each member's record holds the ids of its friends. The id must belong to an existing member, as
// indexing with an unknown one would add a record for it.
Json& friendsOf(Sandbox& sb, const std::string& memberId)
{
    Json& m = sb.db["members"][memberId];
    if (!m.contains("friends"))
        m["friends"] = Json::array();
    return m["friends"];
}

bool areFriends(Sandbox& sb, const std::string& a, const std::string& b)
{
    for (const Json& id : friendsOf(sb, a))
        if (id == b)
            return true;
    return false;
}

void accepted(Sandbox& sb, const Json& job)
{
    const std::string from = job.at("from").get<std::string>(), to = job.at("to").get<std::string>();
    const Json* friendWho = sb.member(to);
    // Both members are looked up again because the step runs later than the invitation. If either
    // is not found, nothing happens.
    if (sb.member(from) && friendWho) {
        befriend(sb, from, to);
        notifyMember(sb, from, NoticeKind::Accepted, "1", (*friendWho)["name"].get<std::string>());
    }
}

/// The friend's avatars that `viewer` may use, as friend and sticker screens read them.
Json sharedAvatars(Sandbox& sb, const std::string& owner, const std::string& viewer, bool full,
                   const Json* wanted = nullptr)
{
    Json list = Json::array();
    for (Json* a : avatarsOf(sb, owner)) {
        if (!avatarSharedWith(*a, viewer))
            continue;
        // A null or empty `wanted` means no filter. Ids are compared as JSON values, so the text
        // "5" matches a stored "5" and the number 5 does not.
        if (wanted && !wanted->empty() && std::find(wanted->begin(), wanted->end(), (*a)["id"]) == wanted->end())
            continue;
        const Json wire = avatarWire(sb, *a);
        if (!full) {
            list.push_back({{"id", wire["id"]},
                            {"thumbnailUrl", wire["thumbnailUrl"]},
                            {"updatedTime", wire["updatedTime"]},
                            {"status", wire["status"]}});
            continue;
        }
        // The owner must exist, since the pointer is used unchecked below; both callers look the
        // member up first.
        const Json* m = sb.member(owner);
        // A scanned avatar with id 5 points to avatars/5/scan.vrc, and a selfie avatar with
        // metaAvatarId 9 to meta/9/avatar.zip. The download URL stays empty until that file is
        // stored.
        const std::string file = (*a)["avatarType"] == "vrc"
                                     ? "avatars/" + (*a)["id"].get<std::string>() + "/scan.vrc"
                                     : "meta/" + (*a)["metaAvatarId"].get<std::string>() + "/avatar.zip";
        list.push_back(
            {{"id", wire["id"]},
             {"memberId", owner},
             {"avatarId", std::stoll((*a)["id"].get<std::string>())},
             {"downloadSignUrl", sb.blobExists(file) ? sb.signedUrl("GET", file) : ""},
             {"thumbnailUrl", wire["thumbnailUrl"]},
             {"haircutUrl", ""},
             {"vrcIdEncrypt", encipherForApp((*m)["vrcId"].get<std::string>(), sb.key("keyAvatar"))},
             {"vrcPasswordEncrypt", encipherForApp((*m)["vrcPassword"].get<std::string>(), sb.key("keyAvatar"))},
             {"relationId", wire["relationId"]},
             {"avatarType", wire["avatarType"]},
             {"status", wire["status"]},
             {"gender", wire["gender"]},
             {"faceShape", wire["faceShape"]},
             {"jawShape", wire["jawShape"]},
             {"metaAvatarId", wire["metaAvatarId"]},
             {"avatarCode", wire["avatarCode"]},
             {"appearances", wire["appearances"]},
             {"updatedTime", wire["updatedTime"]}});
    }
    return list;
}

Reply friendInfo(Call& c, bool withAvatars)
{
    Json list = Json::array();
    for (const Json& id : friendsOf(c.sb, c.memberId)) {
        const Json* f = c.sb.member(id.get<std::string>());
        // Deleting a member does not remove the id from other members' lists, so an id that finds
        // nobody is passed over.
        if (!f)
            continue;
        Json entry = publicSummary(c.sb, *f);
        entry["avatarsInfo"] =
            withAvatars ? sharedAvatars(c.sb, id.get<std::string>(), c.memberId, false) : Json::array();
        list.push_back(entry);
    }
    return Reply::of({{"friend", list}});
}

// Creates the list on first use, so a member without marks is answered with an empty array and not
// null.
Json& savedOf(Json& me)
{
    if (!me.contains("saved"))
        me["saved"] = Json::array();
    return me["saved"];
}

int savedType(const std::string& text)
{
    // Checked before stoi, so the conversion cannot fail. Marks hold the type as a number, and
    // adding and deleting both come through here, which keeps equal marks equal.
    if (text != "0" && text != "1" && text != "2")
        throw ApiError(400, "a saved mark's type is 0, 1 or 2", "40020");
    return std::stoi(text);
}

} // namespace

void befriend(Sandbox& sb, const std::string& a, const std::string& b)
{
    // Both sides are written together or not at all, which keeps the lists symmetric and free of
    // duplicates when a friendship is made twice.
    if (!areFriends(sb, a, b)) {
        friendsOf(sb, a).push_back(b);
        friendsOf(sb, b).push_back(a);
    }
    Json& invites = sb.db["invites"];
    // Drops every invitation between the two, in either direction and however often sent, even if
    // they were friends already. erase gives the iterator after the removed element, so the loop
    // steps with next just when it keeps one.
    for (auto it = invites.begin(); it != invites.end();)
        it = ((*it)["from"] == a && (*it)["to"] == b) || ((*it)["from"] == b && (*it)["to"] == a) ? invites.erase(it)
                                                                                                  : std::next(it);
    sb.changed();
}

/// The sample friend's photo, 256 x 256 on `background`: a person rather than a flat square.
std::string mikaPortrait(QColor background)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(background);
    // Shapes are painted from back to front, each covering what lies under it, so the order of the
    // calls below matters.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor hair(0x7A3B2E);
    p.setBrush(QColor(0x5B8DD6));
    // The centre lies below the 256-pixel edge: 292 - 90 = 202, so just the top 54 rows of the
    // ellipse show.
    p.drawEllipse(QPointF(128, 292), 110, 90); // shoulders
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(50, 48, 156, 190), 70, 70);
    p.setBrush(QColor(0xF1C9A5));
    p.drawEllipse(QPointF(128, 128), 62, 70);
    p.setBrush(hair);
    // Chord angles count in sixteenths of a degree from three o'clock, anticlockwise: 0 and 180 *
    // 16 give the upper half, y 52 to 98.
    p.drawChord(QRectF(62, 52, 132, 92), 0, 180 * 16); // fringe
    // The sign mirrors the features about x 128: eyes at 104 and 152, cheeks at 90 and 166.
    for (const double side : {-1.0, 1.0}) {
        p.setBrush(QColor(0x3A2418));
        p.drawEllipse(QPointF(128 + side * 24, 132), 8, 10);
        p.setBrush(QColor(0xF4A3A8));
        p.drawEllipse(QPointF(128 + side * 38, 156), 11, 7);
    }
    p.setBrush(QColor(0xC0505A));
    // Starting at 180 degrees, the same span gives the lower half, a smile from y 170 to 180.
    p.drawChord(QRectF(112, 160, 32, 20), 180 * 16, 180 * 16);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void seedFriends(Sandbox& sb)
{
    // The sample friend, who shares one avatar with everybody and accepts every invitation.
    const std::string id = createMember(sb, "sample", "friend", "Mika");
    Json& mika = sb.db["members"][id];
    mika["uid"] = "MIKA2026";
    mika["vrcId"] = "sample-" + randomHex(6);
    mika["photo"] = "content/members/mika.png";
    sb.writeBlob(mika["photo"].get<std::string>(), mikaPortrait(QColor(0xF6D6DC)));
    // The invite route and furnishMember find the sample friend by this entry.
    sb.db["sampleFriend"] = id;
    Json& a = createAvatar(sb, id, "vrc");
    a["relationId"] = "sample-" + randomHex(6);
    finishScan(sb, a);
    a["status"] = 2;
    a["authStatus"] = 1;
}

void registerFriends(Sandbox& sb, Router& router)
{
    sb.defineStep("friendAccept", accepted);
    const std::string base = "/v1.10/user/friend";
    router.add("GET", base + "/info", Access::Member, [](Call& c) { return friendInfo(c, false); });
    router.add("GET", base + "/info/avatars", Access::Member, [](Call& c) { return friendInfo(c, true); });
    // Invitations received and not answered yet.
    router.add("GET", base + "/invitesDetail", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& invite : c.sb.db["invites"])
            if (invite["to"] == c.memberId)
                if (const Json* from = c.sb.member(invite["from"].get<std::string>()))
                    list.push_back(publicSummary(c.sb, *from));
        return Reply::of({{"friends", list}});
    });
    router.add("GET", base + "/invites", Access::Member, [](Call& c) {
        for (const Json& invite : c.sb.db["invites"])
            if (invite["to"] == c.memberId)
                return Reply::of({{"isInvite", true}});
        return Reply::of({{"isInvite", false}});
    });
    router.add("POST", base + "/avatars", Access::Member, [](Call& c) {
        Json list = Json::array();
        for (const Json& wanted : c.json().value("memberList", Json::array())) {
            const std::string id = wanted.value("memberId", "");
            const Json* f = c.sb.member(id);
            // A stranger or unknown id is skipped without an error, so the answer can be shorter
            // than the request.
            if (!f || !areFriends(c.sb, c.memberId, id))
                continue;
            Json entry = publicSummary(c.sb, *f);
            entry["vrcIdEncrypt"] = encipherForApp((*f)["vrcId"].get<std::string>(), c.sb.key("keyAvatar"));
            entry["vrcPasswordEncrypt"] = encipherForApp((*f)["vrcPassword"].get<std::string>(), c.sb.key("keyAvatar"));
            // An absent avatarId leaves this empty, which asks for each avatar shared with the
            // caller.
            const Json ids = wanted.value("avatarId", Json::array());
            entry["avatars"] = sharedAvatars(c.sb, id, c.memberId, true, &ids);
            list.push_back(entry);
        }
        return Reply::of({{"friends", list}});
    });
    router.add("POST", base, Access::Member, [](Call& c) {
        const std::string uid = c.require("uid");
        std::string target;
        // User ids are not indexed, so the members are searched. Deleted ones keep their uid but
        // cannot be invited.
        for (const auto& [id, m] : c.sb.db["members"].items())
            if (m["uid"] == uid && !m.value("deleted", false))
                target = id;
        if (target.empty())
            throw ApiError(404, "nobody has that user id", "40021");
        if (target == c.memberId)
            throw ApiError(400, "one cannot invite oneself", "40022");
        if (areFriends(c.sb, c.memberId, target))
            throw ApiError(400, "already friends", "40023");
        c.sb.db["invites"].push_back({{"from", c.memberId}, {"to", target}, {"time", c.sb.now()}});
        notifyMember(c.sb, target, NoticeKind::Invited, "0", c.me()["name"].get<std::string>());
        // Other members answer through the PUT route; the sample friend has nobody to do so, and
        // the step answers for it.
        if (c.sb.db.value("sampleFriend", "") == target)
            c.sb.schedule("friendAccept", kAcceptDelay, {{"from", c.memberId}, {"to", target}});
        return Reply::ok();
    });
    // Accepts the invitation of {memberId}; "authAvatarIds" names the avatars it may use.
    router.add("PUT", base + "/{memberId}", Access::Member, [](Call& c) {
        const std::string from = c.param("memberId");
        bool invited = false;
        for (const Json& invite : c.sb.db["invites"])
            invited = invited || (invite["from"] == from && invite["to"] == c.memberId);
        if (!invited)
            throw ApiError(404, "no invitation from that member", "40024");
        // Needs the invitation check above; it also removes the invitation, so repeating the
        // request gets 404.
        befriend(c.sb, from, c.memberId);
        notifyMember(c.sb, from, NoticeKind::Accepted, "1", c.me()["name"].get<std::string>());
        for (const std::string& id : splitIds(c.field("authAvatarIds").value_or(""))) {
            Json& a = ownAvatar(c.sb, c.memberId, id);
            // An avatar already open to everybody is left alone, as a list of members would narrow
            // it.
            if (a["authStatus"] == 1)
                continue;
            // Adds the new friend to the existing list: ["3"] becomes ["3","7"] for member 7, and
            // stays as it is if 7 is there.
            Json members = a["authMemberIds"];
            if (std::find(members.begin(), members.end(), Json(from)) == members.end())
                members.push_back(from);
            changeAvatar(c.sb, a, {{"authStatus", 2}, {"authMemberIds", members}});
        }
        return Reply::ok();
    });

    router.add("GET", "/v1.10/user/saved", Access::Member,
               [](Call& c) { return Reply::of({{"saved", savedOf(c.me())}}); });
    router.add("POST", "/v1.10/user/saved", Access::Member, [](Call& c) {
        const Json mark{{"savedId", c.require("savedId")}, {"type", savedType(c.require("type"))}};
        Json& saved = savedOf(c.me());
        // The id and type together make a mark, so the same id may be saved once under each type,
        // and saving a mark again changes nothing.
        if (std::find(saved.begin(), saved.end(), mark) == saved.end())
            saved.push_back(mark);
        c.sb.changed();
        return Reply::ok();
    });
    router.add("DELETE", "/v1.10/user/saved", Access::Member, [](Call& c) {
        const Json mark{{"savedId", c.query("savedId").value_or("")},
                        {"type", savedType(c.query("type").value_or(""))}};
        Json& saved = savedOf(c.me());
        // Deleting a mark that is not there succeeds as well, as nothing matches.
        saved.erase(std::remove(saved.begin(), saved.end(), mark), saved.end());
        c.sb.changed();
        return Reply::ok();
    });
}

} // namespace sandbox
