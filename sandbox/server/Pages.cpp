// The web pages that the app opens (terms, privacy, points, store page, studios, product site):
// small plain pages, enough to show that the link works.
#include "Topics.h"

namespace sandbox {

void registerPages(Sandbox& sb, Router& router)
{
    router.add("GET", "/pages/{name}", Access::Plain, [](Call& c) {
        static const std::map<std::string, std::string> titles{
            {"terms", "Terms of use"},   {"privacy", "Privacy policy"},
            {"points", "Points"},        {"store", "Quibix in the app store"},
            {"studios", "Scan studios"}, {"site", "Quibix"}};
        const auto found = titles.find(c.param("name"));
        if (found == titles.end())
            throw ApiError(404, "no such page");
        return Reply::text("<!doctype html><html><head><meta charset=\"utf-8\"><title>" + found->second +
                               "</title></head><body><h1>" + found->second +
                               "</h1><p>A page of the Quibix sandbox.</p></body></html>",
                           "text/html; charset=utf-8");
    });
}

} // namespace sandbox
