// Personal notifications and news in the three languages, the sticker block list, the device's
// messaging ids, the error log, and the push messages that control routes send (read by the
// app's messaging stand-in).
#include "Notices.h"
#include "SampleWords.h"
#include "Topics.h"

#include <array>

namespace sandbox {

namespace {

// Stores notices, news, error logs and device ids in sb.db and serves them through the routes at
// the end. A notice raised by another topic goes through notifyMember, which picks the text in the
// member's language and fills in the name, then through addNotice, which appends it to the
// member's own record. News is built for all three languages when seeding and looked up by
// language number on request. Pushes are only read here, filtered by sequence number and member.
constexpr std::size_t kErrorLogLimit = 1000;

// The shape shared by personal notices and news. createdTime is a number from the clock, while
// updatedTime is a stamp sent as text.
Json notice(Sandbox& sb, int type, const std::string& title, const std::string& body, const std::string& info)
{
    const std::int64_t now = sb.now();
    return Json{{"id", std::to_string(sb.newId("notification"))},
                {"title", title},
                {"body", body},
                {"imageUrl", ""},
                {"type", type},
                {"info", info},
                {"createdTime", now},
                {"updatedTime", std::to_string(sb.stamp())}};
}

/// Texts in the app's language numbers: "1" Chinese, "2" English, "3" Japanese.
using Texts = std::array<const char*, 3>;

// What a kind of notice consists of: the type number sent to the app, and a title and body that
// are indexed by the same language position.
struct NoticeText {
    int type;
    Texts title;
    Texts body;
};

// The kind's enum value is the index into this table, so the entries must stand in the order of
// NoticeKind: AvatarReady is 2 and picks the third entry, type 5. A new kind needs its entry at
// the same position, or the index reads the wrong text or runs past the end.
const NoticeText& noticeText(NoticeKind kind)
{
    static const NoticeText texts[] = {
        {9,
         {"{0} 想成為你的好友", "{0} wants to be your friend", "{0} さんから友だち申請が届きました"},
         {"到好友邀請頁同意邀請吧。", "Open your invitations to accept.", "招待のページで承認しましょう。"}},
        {9,
         {"{0} 接受了你的好友邀請", "{0} accepted your invitation", "{0} さんと友だちになりました"},
         {"看看好友分享給你的虛擬分身。", "See the avatars your friend shares with you.",
          "友だちが共有したアバターを見てみましょう。"}},
        {5,
         {"你的虛擬分身完成了", "Your avatar is ready", "アバターができあがりました"},
         {"到首頁和它見面吧。", "Meet it on the home screen.", "ホームで会いに行きましょう。"}},
        {11,
         {"你的自拍虛擬分身完成了", "Your selfie avatar is ready", "自撮りアバターができあがりました"},
         {"現在就來設定它的造型吧。", "Choose its look now.", "さっそく見た目を決めましょう。"}},
        {1,
         {"你的貼圖上架了", "Your sticker set is on sale", "スタンプの販売が始まりました"},
         {"打開訂單看看吧。", "Open the order to see it.", "注文を開いて確かめましょう。"}},
    };
    return texts[static_cast<int>(kind)];
}

// Replaces the first "{0}" only, 3 being its length. A text without it comes back unchanged, so
// kinds that need no name can leave the argument empty.
std::string withName(std::string text, const std::string& name)
{
    const std::size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, name);
}

/// The news of one language.
Json newsIn(Sandbox& sb, std::size_t language)
{
    static const Texts welcomeTitle{"歡迎來到 Quibix", "Welcome to Quibix", "Quibix へようこそ"};
    static const Texts welcomeBody{"做一個你的 3D 虛擬分身，把它變成貼圖、GIF 和 AR 照片。",
                                   "Make a 3D avatar of yourself and turn it into stickers, GIFs and AR photos.",
                                   "自分の 3D アバターを作って、スタンプや GIF、AR 写真にしましょう。"};
    static const Texts friendsTitle{"和好友分享虛擬分身", "Share avatars with friends", "友だちとアバターを共有"};
    static const Texts friendsBody{"用 UID 邀請好友，選擇哪些虛擬分身可以給對方使用。",
                                   "Invite friends by their UID and choose which avatars they may use.",
                                   "UID で友だちを招待して、使ってもらうアバターを選びましょう。"};
    // `language` is a position from 0 to 2, not the app's number. notice() draws a fresh id for
    // each item, which the fixed ids below replace.
    Json welcome = notice(sb, 0, welcomeTitle[language], welcomeBody[language], "");
    Json friends = notice(sb, 9, friendsTitle[language], friendsBody[language], "1");
    // The same news under every language keep the same ids, so a read mark follows a switch.
    welcome["id"] = "1";
    friends["id"] = "2";
    return Json::array({friends, welcome});
}

} // namespace

void notifyMember(Sandbox& sb, const std::string& memberId, NoticeKind kind, const std::string& info,
                  const std::string& name)
{
    const NoticeText& text = noticeText(kind);
    // The language is read when the notice is raised and the finished text is stored, so earlier
    // notices keep their language after a switch. A member without a setting gets "1", Chinese.
    // The member must already exist, since value() works only on an object.
    const std::size_t language = languageIndex(sb.db["members"][memberId].value("language", "1"));
    addNotice(sb, memberId, text.type, withName(text.title[language], name), withName(text.body[language], name), info);
}

// The returned reference points into the member's list, so it is good only until another notice is
// added, which may move the elements. New notices go to the end, leaving the oldest first.
Json& addNotice(Sandbox& sb, const std::string& memberId, int type, const std::string& title, const std::string& body,
                const std::string& info)
{
    Json& member = sb.db["members"][memberId];
    // A member's list is made with the first notice; until then the notification route answers
    // with an empty array.
    if (!member.contains("notifications"))
        member["notifications"] = Json::array();
    member["notifications"].push_back(notice(sb, type, title, body, info));
    sb.changed();
    return member["notifications"].back();
}

void seedNotifications(Sandbox& sb)
{
    Json news = Json::object();
    // Keys are the position plus one, so position 0 is stored as "1", Chinese, in the order of
    // Texts. The news route looks them up by these keys.
    for (std::size_t language = 0; language < 3; ++language)
        news[std::to_string(language + 1)] = newsIn(sb, language);
    sb.db["news"] = news;
    sb.db["stickerBlocks"] = Json::array({{{"iapProductId", 1}, {"productId", "free"}, {"stickers", "line-24"}}});
}

void registerNotifications(Sandbox& sb, Router& router)
{
    const std::string base = "/v1.10/user";
    router.add("GET", base + "/notification", Access::Member,
               [](Call& c) { return Reply::of({{"notification", c.me().value("notifications", Json::array())}}); });
    router.add("GET", base + "/news/{language}", Access::Open, [](Call& c) {
        const std::string language = c.param("language");
        // Checked before the lookup, because reading an unknown key from the stored object would
        // add an empty entry to it.
        if (language != "1" && language != "2" && language != "3")
            throw ApiError(400, "the language is 1, 2 or 3", "40007");
        return Reply::of({{"news", c.sb.db["news"][language]}});
    });
    router.add("GET", base + "/stickerBlock", Access::Member,
               [](Call& c) { return Reply::of({{"msg", "success"}, {"stickerBlock", c.sb.db["stickerBlocks"]}}); });
    router.add("POST", base + "/deviceToken", Access::Member, [](Call& c) {
        c.me()["deviceToken"] = c.require("deviceToken");
        c.sb.changed();
        return Reply::ok();
    });
    router.add("POST", base + "/firebaseUid", Access::Member, [](Call& c) {
        c.me()["firebaseUid"] = c.require("firebaseUid");
        c.sb.changed();
        return Reply::ok();
    });
    router.add("POST", base + "/errorLog", Access::Open, [](Call& c) {
        // The first report finds null here, and push_back turns it into an array. The route is
        // open, so memberId may be empty.
        Json& logs = c.sb.db["errorLogs"];
        logs.push_back({{"time", c.sb.now()},
                        {"memberId", c.memberId},
                        {"errorType", c.require("errorType")},
                        {"errorLog", c.require("errorLog")}});
        // Each request adds one entry, so dropping one is enough to hold the limit: the 1001st
        // report pushes out the oldest.
        if (logs.size() > kErrorLogLimit)
            logs.erase(logs.begin());
        c.sb.changed();
        return Reply::ok();
    });

    // Pushes for everybody or for the signed-in member, after the sequence number "after".
    router.add("GET", "/messaging/pushes", Access::Open, [](Call& c) {
        // Without "after" it counts from 0. The comparison below is strict, so an app that passes
        // the last number it saw, say 5, gets 6 and later.
        const std::int64_t after = std::stoll(c.query("after").value_or("0"));
        Json list = Json::array();
        // A push without a memberId goes to every caller. One with a memberId goes only to that
        // member, and the test for an empty id keeps it from callers who aren't signed in.
        for (const Json& push : c.sb.db.value("pushes", Json::array()))
            if (push["seq"].get<std::int64_t>() > after &&
                (!push.contains("memberId") || (!c.memberId.empty() && push["memberId"] == c.memberId)))
                list.push_back(push);
        return Reply::of(list);
    });
}

} // namespace sandbox
