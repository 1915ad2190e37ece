// The sample sticker catalogue: stickers people send (hello, thanks, sorry, love, good night and
// more), each naming its template in sandbox/content/stickers/templates, in several tags, of one
// and two seconds, for one to four characters. Among them two with a licensed character fixed to
// a slot, a promoted few, an expired one and one blocked for the eight-sticker package; then each
// licensed character's own stickers. Seeded after the resources, whose plain sample list it
// replaces.
#include "CastContent.h"
#include "LicensedSet.h"
#include "SampleContent.h"
#include "Topics.h"

#include <algorithm>
#include <vector>

namespace sandbox {

namespace {

struct Sample {
    const char* bundle;
    const char* name;
    std::vector<const char*> tags;
    int characters;
};

// In catalogue order.
const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = {
        {"hello_wave", "Hi!", {"2001"}, 1},
        {"thanks_bow", "Thanks!", {"2001"}, 1},
        {"sorry_bow", "Sorry!", {"2002"}, 1},
        {"love_heart", "Love you", {"2002"}, 1},
        {"good_night", "Good night", {"2005"}, 1},
        {"good_morning", "Morning!", {"2005"}, 1},
        {"ok_thumbs", "OK!", {"2001"}, 1},
        {"yay_cheer", "Yay!", {"2002"}, 1},
        {"clap_clap", "Bravo!", {"2002"}, 1},
        {"wow_wow", "Wow!", {"2002"}, 1},
        {"peace_vee", "Peace!", {"2002"}, 1},
        {"jump_joy", "So happy!", {"2003"}, 1},
        {"looking", "You there?", {"2001"}, 1},
        {"on_my_way", "On my way", {"2001"}, 1},
        {"dance_party", "Let's dance!", {"2003"}, 1},
        {"miss_you", "Miss you", {"2002"}, 1},
        {"congrats", "Congrats!", {"2002"}, 1},
        {"cheers_drink", "Cheers!", {"2002"}, 1},
        {"flower_for_you", "For you", {"2002"}, 1},
        {"see_you", "Bye!", {"2001"}, 1},
        {"hungry", "Hungry…", {"2001"}, 1},
        {"busy_now", "Busy now", {"2001"}, 1},
        {"hug_two", "Hugs!", {"2002", "2004"}, 2},
        {"high_five_two", "High five!", {"2002", "2004"}, 2},
        {"handshake_two", "Deal!", {"2002", "2004"}, 2},
        {"besties_two", "Besties", {"2002", "2004"}, 2},
        {"party_three", "Party!", {"2003"}, 3},
        {"cheer_three", "Go go go!", {"2002", "2004"}, 3},
        {"group_four", "Hi all!", {"2002", "2004"}, 4},
        {"dance_four", "Dance crew", {"2003"}, 4},
        {"selfie_hi", "Selfie hi", {"2001"}, 1},
        {"bunny_hello", "Hi, Bunny!", {"2002", "2004"}, 2},
        {"bunny_love", "Bunny loves you", {"2002", "2004"}, 2},
        {"new_year", "Happy New Year", {"2005"}, 1},
        {"old_spring", "Happy spring", {"2005"}, 1},
        {"blocked_oops", "Oops", {"2002"}, 1},
    };
    return all;
}

// On the GIF list as well.
const std::vector<const char*> kGifBundles = {"hello_wave",  "thanks_bow", "love_heart", "good_night",
                                              "ok_thumbs",   "yay_cheer",  "wow_wow",    "hug_two",
                                              "party_three", "bunny_love", "congrats",   "see_you"};
const char* const kExpired = "old_spring";
const char* const kBlocked = "blocked_oops";
constexpr int kPromoted = 3;
constexpr std::int64_t kYear = 365 * 24 * 3600;

Json tagEntry(Sandbox& sb, int id, const char* name)
{
    const std::string stamp = std::to_string(sb.stamp());
    return {{"id", std::to_string(id)},
            {"top", false},
            {"orders", id % 100},
            {"createdTime", stamp},
            {"updatedTime", stamp},
            {"startTime", sb.now() - 3600},
            {"endTime", sb.now() + 10 * kYear},
            {"name", name}};
}

/// The licensed character fixed to a slot of the "bunny" stickers: Bunny, on each list.
Json fixedSlot(const Sample& s, bool gif)
{
    for (const FixedSlot& f : fixedSlots())
        if (std::string(s.bundle) == f.templateName)
            return Json::array({{{"avatarId", gif ? "8101" : "8001"}, {"position", f.position}}});
    return Json::array();
}

Json stickerEntry(Sandbox& sb, int id, int orders, const Sample& s, bool gif)
{
    const std::string stamp = std::to_string(sb.stamp());
    const bool expired = std::string(s.bundle) == kExpired;
    Json tags = Json::array();
    for (const char* t : s.tags)
        tags.push_back(t);
    return {{"id", std::to_string(id)},
            {"top", false},
            {"orders", orders},
            {"createdTime", stamp},
            {"updatedTime", stamp},
            {"startTime", sb.now() - (expired ? 2 * kYear : 3600)},
            {"endTime", expired ? sb.now() - kYear : sb.now() + 10 * kYear},
            {"tags", tags},
            {"bundleId", s.bundle},
            {"name", s.name},
            {"thumbnailUrl", wordedPicture(sb, std::string("stickers/") + s.bundle + ".png")},
            {"promote", orders <= kPromoted},
            {"archive", false},
            {"referenceBundleId", ""},
            {"avatars", fixedSlot(s, gif)}};
}

/// The sample sticker `bundle` as the catalogue lists it, in no tag.
Json untagged(Sandbox& sb, int id, const std::string& bundle, bool gif)
{
    const auto& all = samples();
    const auto sample = std::find_if(all.begin(), all.end(), [&](const Sample& s) { return s.bundle == bundle; });
    if (sample == all.end())
        throw std::invalid_argument("no sample sticker " + bundle);
    Json sticker = stickerEntry(sb, id, int(sample - all.begin()) + 1, *sample, gif);
    sticker["tags"] = Json::array();
    return sticker;
}

/// Each licensed model's own stickers, which only its characters' page offers: its template
/// played with the character in its slot, as the sticker's cell shows it.
void addLicensedStickers(Sandbox& sb, bool gif)
{
    Json& list = sb.db["catalogue"][gif ? "stickersByGif" : "stickers"];
    int id = gif ? 4300 : 3300;
    for (const std::string& model : castNames("licensed"))
        for (const LicensedSticker& s : licensedSet(gif)) {
            Json sticker = untagged(sb, ++id, s.templateName, gif);
            sticker["bundleId"] = licensedBundle(model, s.templateName);
            sticker["referenceBundleId"] = s.templateName;
            sticker["thumbnailUrl"] = wordedPicture(sb, "featuring/" + model + "/" + s.templateName + ".png");
            sticker["promote"] = false;
            list.push_back(sticker);
        }
}

} // namespace

Json storeSetSticker(Sandbox& sb, int id, const std::string& bundle, const std::string& star, int position, bool gif)
{
    Json sticker = untagged(sb, id, bundle, gif);
    sticker["promote"] = false;
    sticker["avatars"] = Json::array({{{"avatarId", star}, {"position", position}}});
    return sticker;
}

void seedStickerSamples(Sandbox& sb)
{
    Json& c = sb.db["catalogue"];
    c["stickerTag"] =
        Json::array({tagEntry(sb, 2001, "Greetings"), tagEntry(sb, 2002, "Feelings"), tagEntry(sb, 2003, "Dance"),
                     tagEntry(sb, 2004, "Friends"), tagEntry(sb, 2005, "Seasonal")});
    c["stickers"] = Json::array();
    c["stickersByGif"] = Json::array();
    int order = 0;
    for (const Sample& s : samples()) {
        ++order;
        c["stickers"].push_back(stickerEntry(sb, 3000 + order, order, s, false));
        if (std::find(kGifBundles.begin(), kGifBundles.end(), std::string(s.bundle)) != kGifBundles.end())
            c["stickersByGif"].push_back(stickerEntry(sb, 4000 + order, order, s, true));
    }
    addLicensedStickers(sb, false);
    addLicensedStickers(sb, true);
    sb.db["stickerBlocks"].push_back(
        {{"iapProductId", 8}, {"productId", "quibix.stickercredit.1.animated_8"}, {"stickers", kBlocked}});
}

} // namespace sandbox
