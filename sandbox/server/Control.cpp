// Control routes for tests and developers: the clock, holding and forcing steps, pushes,
// planted faults and the request log. They are never logged and never faulted themselves.
#include "Notices.h"
#include "Topics.h"

#include <algorithm>

namespace sandbox {

namespace {

Fault faultFrom(const Json& body)
{
    Fault f;
    f.kind = body.value("kind", "");
    f.method = body.value("method", "");
    f.path = body.value("path", "");
    f.except = body.value("except", "");
    f.nth = body.value("nth", 1);
    f.status = body.value("status", 500);
    f.body = body.value("body", errorBody("planted failure").dump());
    f.contentType = body.value("contentType", "application/json");
    return f;
}

} // namespace

void registerControl(Sandbox& sb, Router& router)
{
    // The sandbox clock: {"advance": seconds} moves it forward.
    router.add("GET", "/control/clock", Access::Control, [](Call& c) { return Reply::of({{"now", c.sb.now()}}); });
    router.add("POST", "/control/clock", Access::Control, [](Call& c) {
        const Json body = c.json();
        if (body.contains("hold"))
            c.sb.holdClock(body.at("hold").get<bool>());
        c.sb.advanceClock(body.value("advance", std::int64_t{0}));
        return Reply::of({{"now", c.sb.now()}});
    });

    // Steps: {"step": name, "held": bool} holds or lets go; force runs the waiting jobs now.
    router.add("POST", "/control/hold", Access::Control, [](Call& c) {
        const Json body = c.json();
        c.sb.holdStep(body.at("step").get<std::string>(), body.value("held", true));
        return Reply::ok();
    });
    router.add("POST", "/control/force", Access::Control,
               [](Call& c) { return Reply::of({{"ran", c.sb.forceStep(c.json().at("step").get<std::string>())}}); });
    router.add("GET", "/control/jobs", Access::Control, [](Call& c) { return Reply::of(c.sb.db["jobs"]); });

    // A push message as the messaging service would deliver it: {"type", "info", "image",
    // "title", "body"} and, to reach one member only, "memberId".
    router.add("POST", "/control/push", Access::Control, [](Call& c) {
        Json push = c.json();
        Json& pushes = c.sb.db["pushes"];
        if (!pushes.is_array())
            pushes = Json::array();
        push["seq"] = static_cast<std::int64_t>(pushes.size()) + 1;
        pushes.push_back(push);
        c.sb.changed();
        return Reply::of({{"seq", push["seq"]}});
    });

    // A personal notice as the back office sends one: {"memberId", "type", "info", "title",
    // "body"}. It is the newest of the member's notices.
    router.add("POST", "/control/notice", Access::Control, [](Call& c) {
        const Json body = c.json();
        const std::string memberId = body.at("memberId").get<std::string>();
        if (!c.sb.db["members"].contains(memberId))
            throw ApiError(404, "no such member");
        Json& added = addNotice(c.sb, memberId, body.at("type").get<int>(), body.value("title", "Notice"),
                                body.value("body", ""), body.value("info", ""));
        // Later than every other, so that it heads the list even within one second.
        std::int64_t newest = 0;
        for (const Json& n : c.sb.db["members"][memberId]["notifications"])
            newest = std::max(newest, n["createdTime"].get<std::int64_t>());
        for (const auto& [language, news] : c.sb.db["news"].items())
            for (const Json& n : news)
                newest = std::max(newest, n["createdTime"].get<std::int64_t>());
        added["createdTime"] = newest + 1;
        return Reply::of({{"id", added["id"]}});
    });

    // Faults: {"kind": "fail"|"stall"|"delay"|"cut"|"pause", "nth": 1, "method", "path", "except", "status", "body"}.
    router.add("POST", "/control/fault", Access::Control, [&router](Call& c) {
        router.plant(faultFrom(c.json()));
        return Reply::ok();
    });
    // {"path": ...} lets go only the requests to that path; no body lets go every one.
    router.add("POST", "/control/release", Access::Control, [&router](Call& c) {
        const std::string path = c.body.empty() ? std::string() : c.json().value("path", std::string());
        return Reply::of({{"released", router.releaseStalls(path)}});
    });

    // The request log: ?after=SEQ gives the requests after that one. Each has its method, path,
    // headers, body and status, and the kind of the planted fault it met, if any.
    router.add("GET", "/control/log", Access::Control,
               [&router](Call& c) { return Reply::of(router.log(std::stoll(c.query("after").value_or("0")))); });
    router.add("DELETE", "/control/log", Access::Control, [&router](Call&) {
        router.clearLog();
        return Reply::ok();
    });

    // One section of the state document, for tests that check what a route changed.
    router.add("GET", "/control/state/{section}", Access::Control, [](Call& c) {
        const auto found = c.sb.db.find(c.param("section"));
        if (found == c.sb.db.end())
            throw ApiError(404, "no such section");
        return Reply::of(*found);
    });
}

} // namespace sandbox
