// What the account chooser's furnished member ("regular") holds from its first sign-in, so that
// every screen has something to show: a platform account with a finished scan, a finished,
// dressed selfie avatar made from a sample photo, sticker credits, points and the sample friend.
// Topics that give that member more (coupons, orders) add a step to `furnishMember`.
#include "Avatars.h"
#include "CastContent.h"
#include "Members.h"
#include "SelfieFace.h"
#include "StickerOrders.h"

#include <QCryptographicHash>

namespace sandbox {

namespace {

/// The platform account the app would make for the member's scan e-mail (the platform names an
/// account after its address).
void giveScanAccount(Json& member)
{
    const QByteArray address = QByteArray::fromStdString(member["vrcEmail"].get<std::string>()).trimmed().toLower();
    member["vrcId"] =
        "vrc" + QCryptographicHash::hash(address, QCryptographicHash::Sha256).toHex().left(24).toStdString();
}

void giveScannedAvatar(Sandbox& sb, const std::string& memberId)
{
    Json& scan = createAvatar(sb, memberId, "vrc");
    scan["relationId"] = randomHex(8);
    scan["qrCodeString"] = "furnished-" + scan["id"].get<std::string>();
    finishScan(sb, scan);
}

const Json& appearance(Sandbox& sb, const std::string& code)
{
    for (const Json& item : sb.db["appearances"])
        if (item["appearanceCode"] == code)
            return item;
    throw std::runtime_error("the sample cast has no appearance " + code);
}

void giveSelfieAvatar(Sandbox& sb, const std::string& memberId)
{
    Json& selfie = createAvatar(sb, memberId, "meta");
    const std::string metaId = std::to_string(sb.newId("metaAvatar"));
    selfie["approved"] = true;
    selfie["metaAvatarId"] = metaId;
    selfie["gender"] = SampleSelfie.gender;
    sb.writeBlob("meta/" + metaId + "/selfie.jpg", sampleSelfie());
    finishProduction(sb, selfie);
    selfie["appearances"] = Json::array({appearance(sb, SampleSelfie.hair), appearance(sb, SampleSelfie.outfit)});
    selfie["status"] = 2; // its appearance is confirmed
    // Confirmed, it shows as the app rendered it when it confirmed the look: the whole avatar's
    // head in place of the photo's face.
    sb.writeBlob(thumbObject(selfie, "thumbnail"), castFile("../pictures/avatars/sample-selfie.png"));
    touchAvatar(sb, selfie);
}

} // namespace

void furnishMember(Sandbox& sb, const std::string& account, Json& member)
{
    if (account != kFurnishedAccount)
        return;
    const std::string id = member["memberId"].get<std::string>();
    giveScanAccount(member);
    giveScannedAvatar(sb, id);
    giveSelfieAvatar(sb, id);
    giveSampleStickerOrders(sb, id);
    member["credits"] = {{"animated_8", 2}, {"animated_16", 1}, {"animated_24", 0}, {"gif", 2}, {"lastFreeGif", 0}};
    member["points"] = 40; // part of a set's price, so both points and the card are offered
    if (sb.db.contains("sampleFriend"))
        befriend(sb, id, sb.db["sampleFriend"].get<std::string>());
    sb.changed();
}

} // namespace sandbox
