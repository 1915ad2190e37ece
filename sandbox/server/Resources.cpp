// The catalogues that need no sign-in: basic resources, the shooting stage's catalogue, sticker
// tags and stickers (LINE and GIF), the store's tags, the default candidate avatars, and the
// network check. Every catalogue entry carries `endTime`; ids are decimal and fit 32 bits;
// `updatedTime` is set when an entry is made and moves only when it changes.
#include "CastContent.h"
#include "LicensedSet.h"
#include "SampleContent.h"
#include "SampleWords.h"
#include "Topics.h"

namespace sandbox {

namespace {

constexpr std::int64_t kYear = 365 * 24 * 3600;

/// The fields that every catalogue entry shares.
Json entry(Sandbox& sb, int id, int orders)
{
    const std::string stamp = std::to_string(sb.stamp());
    return Json{{"id", std::to_string(id)},
                {"top", false},
                {"orders", orders},
                {"createdTime", stamp},
                {"updatedTime", stamp},
                {"startTime", sb.now() - 3600},
                {"endTime", sb.now() + 10 * kYear}};
}

Json tag(Sandbox& sb, int id, const std::string& name)
{
    Json t = entry(sb, id, id % 100);
    t["name"] = name;
    return t;
}

Json catalogueOf(Sandbox& sb)
{
    Json c;
    // The sticker tags and stickers are seeded apart (StickerSamples.cpp).
    c["celebrityTag"] =
        Json::array({tag(sb, 2101, "Characters"), tag(sb, 2102, "Seasonal"), tag(sb, 2103, "Classics")});

    c["animationTags"] = Json::array({tag(sb, 2201, "Dance"), tag(sb, 2202, "Pose")});
    c["characterTags"] = Json::array({tag(sb, 2301, "Friends")});
    // Motions and characters of the sample cast; the second character may not do the hip-hop move.
    struct Motion {
        const char* bundleId;
        const char* name;
        const char* tag;
    };
    const Motion motions[] = {{"look_around", "Look around", "2202"},
                              {"wave", "Wave", "2202"},
                              {"cheer", "Cheer", "2201"},
                              {"bboy_hip_hop_move", "Hip-hop move", "2201"}};
    c["animations"] = Json::array();
    for (int i = 1; i <= 4; ++i) {
        const Motion& m = motions[i - 1];
        Json a = entry(sb, 5000 + i, i);
        a.update({{"bundleId", m.bundleId},
                  {"name", m.name},
                  {"tags", Json::array({m.tag})},
                  {"thumbnailUrl", castPicture(sb, "motions/" + std::string(m.bundleId) + ".png")},
                  {"promote", i == 1}});
        c["animations"].push_back(a);
    }
    const std::pair<const char*, const char*> characters[] = {{"kestra_bill", "Leo"}, {"mia_maple", "Mia"}};
    c["characters"] = Json::array();
    for (int i = 1; i <= 2; ++i) {
        const auto& [bundle, name] = characters[i - 1];
        const std::string model = "content/characters/" + std::string(bundle) + ".glb";
        if (!sb.blobExists(model))
            sb.writeBlob(model, castFile("characters/" + std::string(bundle) + ".glb"));
        Json ch = entry(sb, 6000 + i, i);
        ch.update({{"tags", Json::array({"2301"})},
                   {"bundleId", bundle},
                   {"name", name},
                   {"thumbnailUrl", castPicture(sb, "characters/" + std::string(bundle) + ".png")},
                   {"modelUrl", model},
                   {"defaultAnimation", "5001"},
                   {"limitAnimations", i == 2 ? Json::array({"5004"}) : Json::array()},
                   {"allowAnimations", Json::array()},
                   {"waterMark", "7001"},
                   {"promote", i == 1},
                   {"archive", false}});
        c["characters"].push_back(ch);
    }
    return c;
}

/// The licensed model's own stickers (StickerSamples.cpp), each with the slot it takes (from 1).
Json ipBundles(const std::string& model, bool gif)
{
    Json bundles = Json::array();
    for (const LicensedSticker& s : licensedSet(gif))
        bundles.push_back(
            {{"bundleId", licensedBundle(model, s.templateName)}, {"positions", std::to_string(s.position)}});
    return bundles;
}

/// A licensed character whose offer has ended.
Json withdrawn(Json character)
{
    character["archive"] = false;
    return character;
}

} // namespace

Json ipAvatar(Sandbox& sb, int id, const std::string& name, int gender, bool gif, const std::string& model,
              const Json& tags)
{
    const std::string relation = "sample-ip-" + std::to_string(id);
    const std::string password = randomHex(8);
    const std::string file = "content/licensed/" + std::to_string(id) + "/scan.vrc";
    sb.writeBlob(file, castScanFile(model, relation, password, relation, "licensed"));
    Json a = entry(sb, id, id % 100);
    a.update({{"memberId", "0"},
              {"avatarId", id},
              {"downloadSignUrl", file},
              {"thumbnailUrl", castPicture(sb, "heads/" + model + ".png")},
              {"haircutUrl", ""},
              {"vrcIdEncrypt", encipherForApp(relation, sb.key("keyAvatar"))},
              {"vrcPasswordEncrypt", encipherForApp(password, sb.key("keyAvatar"))},
              {"relationId", relation},
              {"avatarType", "vrc"},
              {"status", 2},
              {"gender", gender},
              {"faceShape", 0},
              {"jawShape", 0},
              {"metaAvatarId", ""},
              {"avatarCode", ""},
              {"appearances", Json::array()},
              {"ipName", name},
              {"bundles", ipBundles(model, gif)},
              {"archive", true}, // a licensed character is live while archive is true
              {"availableCreditType", Json::array({gif ? "gif" : "line"})},
              {"available", Json::array({8, 16, 24})},
              {"tags", tags}});
    return a;
}

void seedResources(Sandbox& sb)
{
    // The content catalogue that the basic resources point at, served with the public content:
    // every asset of the sample cast ships with the app, so it lists no downloads.
    sb.writeBlob("content/catalog_Android_1.json", Json{{"assets", Json::array()}}.dump());
    sb.db["catalogue"] = catalogueOf(sb);
    // Comet carries two tags; Juno, the only one of the classics, has withdrawn.
    sb.db["ipAvatars"] = Json::array({ipAvatar(sb, 8001, "Bunny", 3, false, "juno_star"),
                                      ipAvatar(sb, 8002, "Comet", 2, false, "pip_comet", {"2101", "2102"}),
                                      withdrawn(ipAvatar(sb, 8003, "Juno", 3, false, "juno_star", {"2103"}))});
    sb.db["gifIpAvatars"] = Json::array({ipAvatar(sb, 8101, "Bunny", 3, true, "juno_star")});
    sb.db["candidates"] = Json::array({ipAvatar(sb, 8201, "Sample girl", 3, false, "juno_star"),
                                       ipAvatar(sb, 8202, "Sample boy", 2, false, "pip_comet")});
}

void registerResources(Sandbox& sb, Router& router)
{
    router.add("GET", "/resources/basic", Access::Open, [](Call& c) {
        return Reply::of({{"version", 1},
                          {"assetUrl", c.sb.baseUrl + "/content/"},
                          {"assetVersion", "1"},
                          {"defaultClothes", {{"female", "outfit_meta_0_lowpoly"}, {"male", "outfit_meta_1_lowpoly"}}},
                          {"defaultHair", {{"female", "generated"}, {"male", "generated"}}},
                          {"appCheckMetaStatusTime", 10},
                          {"app_version_i", ""},
                          {"app_version_a", ""}});
    });
    router.add("GET", "/resources/ARVideo", Access::Open, [](Call& c) {
        const Json& cat = c.sb.db["catalogue"];
        Json out;
        for (const char* key :
             {"animationTags", "animations", "backgrounds", "characterTags", "characters", "music", "waterMarks"})
            out[key] = cat[key];
        return Reply::of(expandUrls(c, out));
    });
    // Route name, and the list it answers under its response key.
    for (const auto& [route, key] : std::map<std::string, std::string>{{"stickerTag", "stickerTag"},
                                                                       {"stickers", "stickers"},
                                                                       {"celebrityTag", "celebrityTag"},
                                                                       {"stickersByGif", "stickers"}}) {
        router.add("GET", "/resources/" + route, Access::Open, [route, key](Call& c) {
            Json list = c.sb.db["catalogue"][route];
            // The app shows the licensed-character tags as named: they come in the asker's language.
            if (route == "celebrityTag")
                for (Json& tag : list)
                    tag["name"] = inLanguage(tag["name"].get<std::string>(), askersLanguage(c));
            return Reply::of(expandUrls(c, Json{{"msg", "success"}, {key, std::move(list)}}));
        });
    }
    router.add("GET", "/resources/candidates", Access::Open, [](Call& c) {
        return Reply::of(expandUrls(c, Json{{"msg", "success"}, {"avatars", c.sb.db["candidates"]}}));
    });
    router.add("GET", "/checkDeviceIp", Access::Open,
               [](Call&) { return Reply::of({{"msg", "success"}, {"isOvt", false}}); });
}

} // namespace sandbox
