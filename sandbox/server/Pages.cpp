// The web pages that the app opens (store page, studio map, e-invoice service, and the product
// site with its terms, privacy and points pages): small plain pages, enough to show that the
// link works.
#include "Topics.h"

#include <algorithm>
#include <cctype>

namespace sandbox {

namespace {

/// A small readable page in the product's colours: a heading (ink, as the app's) marked with
/// `id` so that a reader can tell the pages apart in any language, and a few paragraphs.
Reply page(const std::string& id, const std::string& title,
           const std::vector<std::string>& paragraphs = {"A page of the Quibix sandbox."})
{
    std::string body;
    for (const std::string& p : paragraphs)
        body += "<p>" + p + "</p>";
    return Reply::text("<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                       "content=\"width=device-width\"><title>" +
                           title +
                           "</title><style>body{font-family:\"Noto Sans CJK TC\",sans-serif;margin:24px;"
                           "color:#33202e;line-height:1.5}h1{font-size:22px}p{font-size:15px}</style></head>"
                           "<body><h1 id=\"" +
                           id + "\">" + title + "</h1>" + body + "</body></html>",
                       "text/html; charset=utf-8");
}

/// One page of the product site in its three languages.
struct SitePage {
    const char* id;
    std::string title[3];
    std::vector<std::string> paragraphs[3];
};

const SitePage& terms()
{
    static const SitePage p{
        "terms",
        {"Terms of use", "使用條款", "利用規約"},
        {{"Quibix lets you make a 3D avatar of yourself and use it in stickers, GIFs, photos and videos.",
          "You keep the rights to your selfies. We use them only to make your avatar.",
          "Sticker sets you order are for your own messages; licensed characters stay their owners'."},
         {"Quibix 讓你做出自己的 3D 分身，用在貼圖、GIF、照片和影片裡。",
          "自拍照的權利屬於你，我們只用它來製作你的分身。",
          "你訂購的貼圖只供你自己傳訊使用；授權角色的權利屬於其所有者。"},
         {"Quibix では自分の 3D アバターを作り、スタンプ・GIF・写真・動画に使えます。",
          "セルフィーの権利はあなたのものです。アバターを作るためだけに使います。",
          "注文したスタンプはご自身のメッセージ用です。ライセンスキャラクターの権利は各権利者に帰属します。"}}};
    return p;
}

const SitePage& privacy()
{
    static const SitePage p{"privacy",
                            {"Privacy policy", "隱私權政策", "プライバシーポリシー"},
                            {{"We keep your selfie only until your avatar is made.",
                              "Your avatars are private until you share them with a friend or with everyone.",
                              "You can delete your account and everything in it from the settings."},
                             {"你的自拍照只保留到分身完成為止。", "你的分身在分享給好友或所有人之前，只有你看得到。",
                              "你可以在設定中刪除帳號及其中的一切。"},
                             {"セルフィーはアバターが完成するまでだけ保管します。",
                              "アバターは、友だちや全員に共有するまであなただけのものです。",
                              "設定からアカウントとそのすべてのデータを削除できます。"}}};
    return p;
}

const SitePage& points()
{
    static const SitePage p{
        "points",
        {"Points", "點數", "ポイント"},
        {{"You earn points with every paid set and can spend them on the next one.",
          "One point is worth one dollar; points last a year from the day you earn them."},
         {"每購買一組付費貼圖都能獲得點數，可用於下一次購買。", "一點等於一元；點數自獲得之日起一年內有效。"},
         {"有料セットを買うたびにポイントがたまり、次のお買い物に使えます。",
          "1 ポイントは 1 ドル相当で、獲得日から 1 年間有効です。"}}};
    return p;
}

/// The product site's pages by their path ("en/appTerms/", "ja/pelko-redeem/", any case), in
/// the language that the path starts with (Chinese when it names none of the others);
/// anything else is its front page.
Reply sitePage(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const int lang = name.starts_with("en/") ? 0 : name.starts_with("ja/") ? 2 : 1;
    const SitePage* found = name.find("terms") != std::string::npos     ? &terms()
                            : name.find("privacy") != std::string::npos ? &privacy()
                            : name.find("redeem") != std::string::npos  ? &points()
                                                                        : nullptr;
    if (!found)
        return page("front", "Quibix");
    return page(found->id, found->title[lang], found->paragraphs[lang]);
}

} // namespace

void registerPages(Sandbox& sb, Router& router)
{
    router.add("GET", "/pages/{name}", Access::Plain, [](Call& c) {
        static const std::map<std::string, std::string> titles{
            {"store", "Quibix in the app store"}, {"studios", "Scan studios"}, {"einvoice", "E-invoices"}};
        const auto found = titles.find(c.param("name"));
        if (found == titles.end())
            throw ApiError(404, "no such page");
        return page(c.param("name"), found->second);
    });
    router.add("GET", "/site", Access::Plain, [](Call&) { return page("front", "Quibix"); });
    router.add("GET", "/site/{*page}", Access::Plain, [](Call& c) { return sitePage(c.param("page")); });
}

} // namespace sandbox
