// The furnished member's placed orders, so that the order pages show something in every tab:
// LINE sets in each review state and each kind of rejection (two rejected as duplicates, one of
// a licensed character still offered and one of a character no longer offered), and two GIF
// sets, the free one and a bought one with a sticker whose avatar is gone. Every sticker has
// its picture but one of each channel, which the app renders again and uploads.
#include "Avatars.h"
#include "SampleContent.h"
#include "StickerOrders.h"

namespace sandbox {

namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr int kUncheck = 0, kChecking = 1, kFail = 2, kLaunch = 3;
// Bunny stays in the store; Juno has withdrawn from it (see Resources.cpp).
constexpr int kLiveCharacter = 8001, kGoneCharacter = 8003;
/// No such avatar: its sticker can no longer be rendered.
const char* const kGoneAvatar = "999999";

/// A sticker's picture as the app would have uploaded it: the sticker played by the scanned
/// avatar's person, as the build rendered it, with its caption in the reader's language.
std::string stickerPicture(Sandbox& sb, const std::string& stickerId, const std::string& person)
{
    for (const char* list : {"stickers", "stickersByGif"})
        for (const Json& s : sb.db["catalogue"][list])
            if (s["id"] == stickerId)
                return wordedPicture(sb, "starring/" + person + "/" + s["bundleId"].get<std::string>() + ".png");
    throw std::logic_error("no sample sticker " + stickerId);
}

struct SampleOrder {
    const char* channel;
    int state;
    int failure;
    const char* title;
    std::vector<const char*> stickers;
    int ipId = 0;
    const char* customFailureMessage = "";
    const char* missingPicture = "";    ///< the sticker left without its picture
    const char* goneAvatarSticker = ""; ///< the sticker ordered with an avatar that is gone
};

const std::vector<const char*> kLineSet = {"3001", "3002", "3003", "3004", "3005", "3006", "3007", "3008"};
const std::vector<const char*> kDuplicateSet = {"3032", "3033", "3001", "3002", "3004", "3006", "3016", "3017"};

const std::vector<SampleOrder>& samples()
{
    static const std::vector<SampleOrder> all = {
        {"line", kUncheck, 0, "Morning crew", kLineSet},
        {"line", kChecking, 0, "Weekend vibes", kLineSet},
        {"line", kLaunch, 0, "Best of us", kLineSet, 0, "", "3003"},
        {"line", kFail, 0, "Mochi & me", kLineSet},
        {"line", kFail, 1, "Super friends", kLineSet},
        {"line", kFail, 2, "Party outfits", kLineSet},
        {"line", kFail, 3, "Hello world", kLineSet, 0, "The set's cover is too dark to read."},
        {"line", kFail, 4, "Bunny and me", kDuplicateSet, kLiveCharacter},
        {"line", kFail, 4, "Bunny days", kDuplicateSet, kGoneCharacter},
        {"line", kFail, 5, "Mixed feelings", kLineSet},
        {"gif", kLaunch, 0, "", {"4001", "4002", "4004", "4007"}},
        {"gif", kLaunch, 0, "", {"4005", "4008", "4010", "4023"}, 0, "", "4010", "4005"},
    };
    return all;
}

/// Who stands in the sticker: the scanned avatar, with the selfie avatar beside it for a sticker
/// of two.
std::string combination(const SampleOrder& s, const std::string& sticker, const std::string& scan,
                        const std::string& selfie)
{
    if (sticker == s.goneAvatarSticker)
        return kGoneAvatar;
    return sticker == "4023" ? scan + "," + selfie : scan;
}

} // namespace

void giveSampleStickerOrders(Sandbox& sb, const std::string& memberId)
{
    std::string scan, selfie;
    for (const Json* a : avatarsOf(sb, memberId))
        ((*a)["avatarType"] == "vrc" ? scan : selfie) = (*a)["id"].get<std::string>();
    // The stickers' pictures show the scanned avatar, or the default character without one.
    const std::string person = scan.empty() ? std::string("kestra_bill") : scannedPerson(scan);
    const std::int64_t now = sb.now();
    std::int64_t age = static_cast<std::int64_t>(samples().size());
    for (const SampleOrder& s : samples()) {
        Json multiRecord = Json::object();
        for (const char* sticker : s.stickers)
            multiRecord[sticker] = combination(s, sticker, scan, selfie);
        Json& o = createOrder(sb, memberId, s.channel, multiRecord, 1);
        // The first sample is the oldest; each is a day younger than the one before.
        o["createdTime"] = now - age-- * kDay;
        o["state"] = s.state;
        o["failure"] = s.failure;
        o["title"] = s.title;
        o["coverSticker"] = s.stickers.front();
        o["ipId"] = s.ipId;
        o["customFailureMessage"] = s.customFailureMessage;
        if (s.state == kLaunch && std::string(s.channel) == "line")
            o["lineStickerUrl"] = "https://line.me/S/sticker/" + o["id"].get<std::string>();
        o["samplePictures"] = Json::object();
        for (const char* sticker : s.stickers)
            if (std::string(sticker) != s.missingPicture)
                o["samplePictures"][sticker] = stickerPicture(sb, sticker, person);
    }
    sb.changed();
}

} // namespace sandbox
