// The web pages that the app opens (store page, studio map, e-invoice service, and the product
// site with its terms, privacy and points pages): small plain pages, enough to show that the
// link works.
#include "Topics.h"

namespace sandbox {

namespace {

Reply page(const std::string& title)
{
    return Reply::text("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
                           "</title></head><body><h1>" + title +
                           "</h1><p>A page of the Quibix sandbox.</p></body></html>",
                       "text/html; charset=utf-8");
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
    router.add("GET", "/site/{*page}", Access::Plain, [](Call&) { return page("Quibix"); });
}

} // namespace sandbox
