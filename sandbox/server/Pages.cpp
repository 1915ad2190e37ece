// The web pages that the app opens (store page, studio map, e-invoice service, and the product
// site with its terms, privacy and points pages): small plain pages, enough to show that the
// link works.
#include "Topics.h"

#include <algorithm>
#include <cctype>

namespace sandbox {

namespace {

/// A small readable page in the product's colours: a title and a few paragraphs.
Reply page(const std::string& title, const std::vector<std::string>& paragraphs = {"A page of the Quibix sandbox."})
{
    std::string body;
    for (const std::string& p : paragraphs)
        body += "<p>" + p + "</p>";
    return Reply::text("<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                       "content=\"width=device-width\"><title>" +
                           title +
                           "</title><style>body{font-family:sans-serif;margin:24px;color:#33202e;line-height:1.5}"
                           "h1{font-size:24px;color:#ff7a1a}p{font-size:15px}</style></head><body><h1>" +
                           title + "</h1>" + body + "</body></html>",
                       "text/html; charset=utf-8");
}

/// The product site's pages by their path ("en/appTerms/", "ja/pelko-redeem/", any case);
/// anything else is its front page.
Reply sitePage(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name.find("terms") != std::string::npos)
        return page("Terms of use", {"Quibix lets you make a 3D avatar of yourself and use it in stickers, GIFs, "
                                     "photos and videos.",
                                     "You keep the rights to your selfies. We use them only to make your avatar.",
                                     "Sticker sets you order are for your own messages; licensed characters stay "
                                     "their owners'."});
    if (name.find("privacy") != std::string::npos)
        return page("Privacy policy", {"We keep your selfie only until your avatar is made.",
                                       "Your avatars are private until you share them with a friend or with everyone.",
                                       "You can delete your account and everything in it from the settings."});
    if (name.find("redeem") != std::string::npos)
        return page("Points", {"You earn points with every paid set and can spend them on the next one.",
                               "One point is worth one dollar; points last a year from the day you earn them."});
    return page("Quibix");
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
        return page(found->second);
    });
    router.add("GET", "/site", Access::Plain, [](Call&) { return page("Quibix"); });
    router.add("GET", "/site/{*page}", Access::Plain, [](Call& c) { return sitePage(c.param("page")); });
}

} // namespace sandbox
