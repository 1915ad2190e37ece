/*
 * Takes each HTTP request from the server, logs it, applies a planted fault if one is due, and
 * hands it to the handler whose pattern fits best. Two mutexes divide the work: the traffic mutex
 * guards the log, the faults and the list of held requests, and the sandbox's own mutex is held
 * while a handler runs. Control requests skip the log and the faults, so they can still release a
 * request that is being held. Routes must be added before requests arrive, because the route list
 * is read without the traffic mutex and added to without any lock. Errors thrown by handlers
 * become JSON replies.
 */
#include "Router.h"

#include <algorithm>
#include <httplib.h>
#include <iostream>
#include <optional>
#include <sstream>

namespace sandbox {

namespace {

/// A request body as the traffic log keeps it: text as it came, a binary upload (a photo) by its
/// size, since the log is served as JSON.
std::string loggedBody(const std::string& body)
{
    // The dump is run only for its check: it throws type_error when the string is not valid UTF-8,
    // which is how a binary body is told from text.
    try {
        (void)Json(body).dump();
        return body;
    } catch (const Json::type_error&) {
        return "<" + std::to_string(body.size()) + " bytes>";
    }
}

/// A header as the traffic log keeps it: a bearer token by a placeholder, since anyone who can
/// read the log could sign in with it.
std::string loggedHeader(const std::string& value)
{
    // The size test leaves a value that is just the prefix, with no token after it, as it came.
    const std::string bearer = "Bearer ";
    return value.compare(0, bearer.size(), bearer) == 0 && value.size() > bearer.size() ? bearer + "<token>" : value;
}

/// Why a control call is refused, or nothing. Control routes move the clock, plant faults and
/// read the traffic log, so only a caller on this machine may use them: a web page can reach
/// loopback under a name of its own, or post a form here, but it can neither name this address
/// and port as the host nor send a JSON body without the browser asking first.
std::optional<Reply> refuseControl(const Call& call, const std::string& baseUrl)
{
    // The search for the last colon keeps the colon itself, so with port 8080 the second accepted
    // host is localhost:8080. A request without a Host header yields an empty string here and is
    // refused.
    const std::string address = baseUrl.substr(baseUrl.find("//") + 2); // 127.0.0.1:PORT
    const std::string host = call.header("Host");
    if (host != address && host != "localhost" + address.substr(address.rfind(':')))
        return Reply{403, errorBody("control routes answer only at " + address).dump(), "application/json"};
    // The comparison is exact, so a type with a charset parameter is refused here although
    // Call::json would accept it. A GET is exempt because it carries no body to declare.
    if (call.method != "GET" && call.header("Content-Type") != "application/json")
        return Reply{415, errorBody("a control request carries an application/json body").dump(), "application/json"};
    return std::nullopt;
}

// Counted in entries; once there are more, serve drops the oldest.
constexpr std::size_t kLogLimit = 50000;
// 64 shifted left by 20 bits is 64 MiB, or 67,108,864 bytes. A body of exactly that size is still
// accepted.
constexpr std::size_t kBodyLimit = 64u << 20;

// Patterns and request paths both go through this function, so their pieces can be compared index
// by index. The leading slash gives both an empty first piece, which counts as a literal match.
std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(path);
    while (std::getline(in, piece, '/'))
        out.push_back(piece);
    // "/a/b" gives "", "a", "b"; a trailing slash gives one more empty piece, kept as such.
    if (!path.empty() && path.back() == '/')
        out.emplace_back();
    return out;
}

// For the query string. A repeated name keeps its last value: "a=1&a=2" gives a = "2". Only the
// first '=' separates, so "a=b=c" gives a = "b=c", and a name without '=' gets an empty value.
std::map<std::string, std::string> parsePairs(const std::string& text)
{
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        const auto eq = pair.find('=');
        out[percentDecode(pair.substr(0, eq), true)] =
            eq == std::string::npos ? std::string() : percentDecode(pair.substr(eq + 1), true);
    }
    return out;
}

// Unlike parsePairs, this keeps repeated fields and their order, so a handler can walk a list sent
// under one name; Call::field then returns the first of them.
std::vector<std::pair<std::string, std::string>> parseForm(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> out;
    if (text.empty())
        return out;
    std::istringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        const auto eq = pair.find('=');
        out.emplace_back(percentDecode(pair.substr(0, eq), true),
                         eq == std::string::npos ? std::string() : percentDecode(pair.substr(eq + 1), true));
    }
    return out;
}

// The size test makes "{}" an ordinary literal, since it has no name to store a value under.
bool isPlaceholder(const std::string& segment)
{
    return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

/// "{*name}": the rest of the path, one segment or more.
bool isRest(const std::string& segment)
{
    return isPlaceholder(segment) && segment[1] == '*';
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// A '%' that is not followed by two hex digits is copied as it stands, so malformed input never
// throws. With form set, "a%20b+c" becomes "a b c"; without it the plus stays, as it is a plain
// character in a path.
std::string percentDecode(const std::string& text, bool form)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() + 0 && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (c == '+' && form) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// A code is appended to the message text rather than given a field of its own: "missing" with code
// "40001" reads "missing errorCode:40001".
Json errorBody(const std::string& message, const std::string& code)
{
    return Json{{"error", {{"message", code.empty() ? message : message + " errorCode:" + code}}}};
}

// ---- Call ------------------------------------------------------------------------------------------

const std::string& Call::param(const std::string& name) const
{
    // A name that the route's pattern does not declare makes at() throw, which dispatch reports as
    // a 500.
    return params.at(name);
}

std::optional<std::string> Call::query(const std::string& name) const
{
    const auto found = queryValues.find(name);
    return found == queryValues.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Call::field(const std::string& name) const
{
    for (const auto& [key, value] : form)
        if (key == name)
            return value;
    return std::nullopt;
}

// Only absence is an error; a field that was sent empty passes and returns an empty string.
std::string Call::require(const std::string& name) const
{
    auto value = field(name);
    if (!value)
        throw ApiError(400, "the form field \"" + name + "\" is missing", "40001");
    return *value;
}

Json Call::json() const
{
    // A substring search, so "application/json; charset=utf-8" passes too.
    if (header("Content-Type").find("application/json") == std::string::npos)
        throw ApiError(400, "the body must be JSON", "40002");
    try {
        return Json::parse(body);
    } catch (const Json::parse_error&) {
        throw ApiError(400, "the body is not valid JSON", "40002");
    }
}

Json& Call::me() const
{
    // On an open route memberId stays empty unless a valid token came along, so a handler there
    // that calls this answers 401 to an anonymous caller.
    Json* record = memberId.empty() ? nullptr : sb.member(memberId);
    if (!record)
        throw ApiError(401, "nobody is signed in", "40100");
    return *record;
}

// Names compare without regard to case, and the four-iterator form of equal also demands equal
// length. An absent header and an empty one both return an empty string.
std::string Call::header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    return {};
}

// ---- Router ----------------------------------------------------------------------------------------

void Router::add(const std::string& method, const std::string& pattern, Access access, Handler handler)
{
    // The pattern is split once here, and dispatch looks at its last segment, so it must not be
    // empty. A "{*name}" segment belongs at the end.
    m_Routes.push_back(Route{method, split(pattern), access, std::move(handler)});
}

void Router::attach(httplib::Server& server)
{
    // The handlers capture this, so the router must outlive the server's use of them.
    auto plain = [this](const httplib::Request& req, httplib::Response& res) { serve(req, res, req.body); };
    // Bodies are read here, not by the library, which refuses forms over 8 KiB (error logs are longer).
    auto reading = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        bool tooLarge = false;
        read([&](const char* data, std::size_t length) {
            // The size is checked after each chunk is added, and returning false ends the read. An
            // oversized upload therefore stops early instead of filling memory, and is answered
            // with 413 without reaching serve, so it is neither logged nor counted against a
            // fault.
            body.append(data, length);
            tooLarge = body.size() > kBodyLimit;
            return !tooLarge;
        });
        if (tooLarge) {
            res.status = 413;
            res.set_content(errorBody("the body is too large").dump(), "application/json");
            return;
        }
        serve(req, res, std::move(body));
    };
    server.Get(".*", plain);
    server.Post(".*", reading);
    server.Put(".*", reading);
    server.Delete(".*", reading);
    server.Patch(".*", reading);
}

void Router::serve(const httplib::Request& req, httplib::Response& res, std::string body)
{
    Call call{m_Sb, req.method, req.path, req.target, {}, std::move(body), {}, {}, {}, {}};
    // These four entries are put in by the library to describe the connection; the client did not
    // send them, so handlers and the log do not see them.
    for (const auto& [key, value] : req.headers)
        if (key != "REMOTE_ADDR" && key != "REMOTE_PORT" && key != "LOCAL_ADDR" && key != "LOCAL_PORT")
            call.headers.emplace(key, value);
    const auto q = req.target.find('?');
    if (q != std::string::npos)
        call.queryValues = parsePairs(req.target.substr(q + 1));
    if (call.header("Content-Type").find("application/x-www-form-urlencoded") != std::string::npos)
        call.form = parseForm(call.body);

    const bool control = startsWith(call.path, "/control/");
    std::int64_t seq = 0;
    std::optional<Fault> fault;
    // Lives on this thread's stack while m_Stalls holds a pointer to it. Every path that registers
    // it must go through waitForRelease, which takes the pointer out again before this function
    // returns.
    Stall held{call.path};
    if (!control) {
        // Numbering, logging and counting down faults share one lock, so the nth match of a fault
        // is also the nth in log order when requests arrive together. Status 0 marks a request
        // that has no reply yet.
        std::lock_guard lock(m_TrafficMutex);
        seq = ++m_Seq;
        Json headers = Json::object();
        for (const auto& [key, value] : call.headers)
            headers[key] = loggedHeader(value);
        m_Log.push_back(Json{{"seq", seq},
                             {"method", call.method},
                             {"path", call.target},
                             {"headers", headers},
                             {"body", loggedBody(call.body)},
                             {"status", 0}});
        if (m_Log.size() > kLogLimit)
            m_Log.pop_front();
        fault = takeFault(call.method, call.path);
        // Held from the moment it is logged: a test that sees the request arrive and releases
        // it then must find it held.
        if (fault && (fault->kind == "stall" || fault->kind == "delay"))
            m_Stalls.push_back(&held);
    }

    Reply reply;
    // The kinds differ in whether the handler runs. With "fail" and "stall" it never does, so
    // nothing is changed; with "delay" it runs after the release. "cut" and "pause" fall through
    // to a normal dispatch, and only the delivery of the finished reply is disturbed below.
    if (auto refused = control ? refuseControl(call, m_Sb.baseUrl) : std::nullopt) {
        reply = std::move(*refused);
    } else if (fault && fault->kind == "fail") {
        reply = Reply{fault->status, fault->body, fault->contentType};
    } else if (fault && fault->kind == "stall") {
        waitForRelease(held);
        reply = Reply{503, errorBody("stalled").dump(), "application/json"};
    } else if (fault && fault->kind == "delay") {
        // A slow server: the request waits for the release and is then acted on as usual.
        reply = waitForRelease(held) ? dispatch(call) : Reply{503, errorBody("stopping").dump(), "application/json"};
    } else {
        reply = dispatch(call);
    }
    if (!control) {
        std::lock_guard lock(m_TrafficMutex);
        // The entry is looked up by number because the log may have been cleared or trimmed while
        // the request was handled; in that case nothing is updated.
        for (Json& entry : m_Log)
            if (entry["seq"] == seq) {
                entry["status"] = reply.status;
                // A test that planted a fault sees whether a request met it.
                if (fault)
                    entry["fault"] = fault->kind;
            }
    }
    res.status = reply.status;
    if (fault && fault->kind == "cut") {
        // Announce the whole body and send half of it, then drop the connection.
        auto shared = std::make_shared<std::string>(std::move(reply.body));
        // The provider runs after serve has returned, so it shares ownership of the body. For 100
        // bytes it announces 116 and sends 50, then returns false to abort. The extra 16 keep the
        // announced length above what is sent even when the body is empty.
        res.set_content_provider(shared->size() + 16, reply.contentType,
                                 [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset == 0)
                                         sink.write(shared->data(), shared->size() / 2);
                                     return false;
                                 });
        return;
    }
    if (fault && fault->kind == "pause") {
        // The first half goes at once, the rest once released; a sandbox that stops drops it.
        auto shared = std::make_shared<std::string>(std::move(reply.body));
        res.set_content_provider(
            shared->size(), reply.contentType,
            [this, shared, path = call.path](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // For 101 bytes the first call sends 50 and the next, at offset 50, waits and
                // sends 51. The hold is registered only at that second call, so a release made
                // earlier does not free it. A one-byte body has a half of 0 and waits at once.
                const std::size_t half = shared->size() / 2;
                if (offset < half)
                    return sink.write(shared->data(), half);
                return stall(path) && sink.write(shared->data() + offset, shared->size() - offset);
            });
        return;
    }
    res.set_content(reply.body, reply.contentType);
}

Reply Router::dispatch(Call& call)
{
    // Held through the whole handler, so handlers run one at a time. Held requests wait outside
    // this lock and do not block others. The traffic mutex is free by now, which lets a handler
    // call plant, log or releaseStalls.
    std::lock_guard lock(m_Sb.mutex);
    try {
        m_Sb.runDueSteps();
        const std::vector<std::string> segments = split(call.path);
        const Route* best = nullptr;
        int bestScore = -1;
        bool pathKnown = false;
        for (const Route& route : m_Routes) {
            // A rest pattern needs at least as many segments as it has itself. "/content/{*file}"
            // has three, counting the empty first one, so it takes "/content/a/b" but not
            // "/content"; "/content/" fails below because its last segment is empty.
            const bool rest = isRest(route.segments.back());
            if (rest ? segments.size() < route.segments.size() : route.segments.size() != segments.size())
                continue;
            int score = 0;
            bool match = true;
            for (std::size_t i = 0; i < route.segments.size() && match; ++i) {
                const std::string& s = route.segments[i];
                if (isRest(s))
                    match = !segments[i].empty();
                else if (isPlaceholder(s))
                    match = !segments[i].empty();
                else if (s == segments[i])
                    ++score;
                else
                    match = false;
            }
            if (!match)
                continue;
            pathKnown = true;
            // The score counts literal segments, so the more specific route wins whatever the
            // order: for "/items/new", the pattern "/items/new" scores 3 and "/items/{id}" scores
            // 2. On a tie the route added first stays.
            if (route.method == call.method && score > bestScore) {
                best = &route;
                bestScore = score;
            }
        }
        // A path that fits some route under another method gives 405; one that fits none gives
        // 404.
        if (!best)
            throw ApiError(pathKnown ? 405 : 404,
                           (pathKnown ? "no such method for " : "no such route: ") + call.method + " " + call.path);
        for (std::size_t i = 0; i < best->segments.size(); ++i) {
            const std::string& s = best->segments[i];
            if (isRest(s)) {
                std::string joined;
                for (std::size_t j = i; j < segments.size(); ++j)
                    joined += (j == i ? "" : "/") + percentDecode(segments[j], false);
                // Cuts off the braces and the star: "{*file}" has 7 characters, and 4 from index 2
                // give "file".
                call.params[s.substr(2, s.size() - 3)] = joined;
            } else if (isPlaceholder(s)) {
                call.params[s.substr(1, s.size() - 2)] = percentDecode(segments[i], false);
            }
        }
        if (best->access == Access::Open || best->access == Access::Member) {
            const std::string bearer = call.header("Authorization-Quibix");
            const std::string token = startsWith(bearer, "Bearer ") ? bearer.substr(7) : std::string();
            // The token must be valid and its owner must still exist. An open route takes the
            // caller as signed in when both hold and otherwise carries on anonymously; only a
            // member route refuses.
            if (auto owner = m_Sb.tokenOwner(token, "access"); owner && m_Sb.member(*owner))
                call.memberId = *owner;
            else if (best->access == Access::Member)
                throw ApiError(401, token.empty() ? "sign in first" : "the access token is not valid or has expired",
                               "40101");
        }
        Reply reply = best->handler(call);
        m_Sb.saveIfChanged();
        return reply;
    } catch (const ApiError& e) {
        // Saved on failure too, because the due steps or the handler may have changed data before
        // the throw, and nothing here rolls that back.
        m_Sb.saveIfChanged();
        return Reply{e.status, errorBody(e.what(), e.code).dump(), "application/json"};
    } catch (const std::exception& e) {
        std::cerr << "sandbox: " << call.method << ' ' << call.path << " failed: " << e.what() << '\n';
        m_Sb.saveIfChanged();
        return Reply{500, errorBody(std::string("the sandbox failed: ") + e.what()).dump(), "application/json"};
    }
}

// ---- faults and the log ----------------------------------------------------------------------------

void Router::plant(Fault fault)
{
    if (fault.kind != "fail" && fault.kind != "stall" && fault.kind != "delay" && fault.kind != "cut" &&
        fault.kind != "pause")
        throw ApiError(400, "a fault is \"fail\", \"stall\", \"delay\", \"cut\" or \"pause\"");
    // takeFault counts down and fires on reaching exactly 0, so a start below 1 would pass it by
    // and never fire.
    if (fault.nth < 1)
        throw ApiError(400, "nth counts from 1");
    std::lock_guard lock(m_TrafficMutex);
    m_Faults.push_back(std::move(fault));
}

// The caller must hold the traffic mutex. An empty method or path in a fault matches any request,
// and "except" spares one path. A fault fires once: with nth 3 it lets two matching requests
// through, hits the third and is gone.
std::optional<Fault> Router::takeFault(const std::string& method, const std::string& path)
{
    std::optional<Fault> hit;
    for (auto it = m_Faults.begin(); it != m_Faults.end();) {
        const bool matches = (it->method.empty() || it->method == method) && (it->path.empty() || it->path == path) &&
                             it->except != path;
        if (matches && --it->nth == 0) {
            // Every matching fault counts down, even after one has hit. If two run out on the same
            // request, the one planted first applies and the other is used up without effect.
            if (!hit)
                hit = *it;
            it = m_Faults.erase(it);
        } else {
            ++it;
        }
    }
    return hit;
}

// Registers and waits in one go, for the paused reply, which has no hold of its own from serve.
bool Router::stall(const std::string& path)
{
    Stall held{path};
    {
        std::lock_guard lock(m_TrafficMutex);
        m_Stalls.push_back(&held);
    }
    return waitForRelease(held);
}

bool Router::waitForRelease(Stall& held)
{
    std::unique_lock lock(m_TrafficMutex);
    // The condition is tested before sleeping, so a release that came between registration and
    // this wait is not lost.
    m_StallEnded.wait(lock, [&] { return m_Stopping || held.released; });
    std::erase(m_Stalls, &held);
    // False means the sandbox is stopping, even if the hold was released as well; callers then
    // give up instead of going on.
    return !m_Stopping;
}

// Frees only requests held at this moment; later ones wait for another call. An empty path frees
// them all.
int Router::releaseStalls(const std::string& path)
{
    std::lock_guard lock(m_TrafficMutex);
    int released = 0;
    // Requests already released but not yet awake are still listed, so the flag is checked to
    // avoid counting them twice.
    for (Stall* held : m_Stalls)
        if (!held->released && (path.empty() || held->path == path)) {
            held->released = true;
            ++released;
        }
    m_StallEnded.notify_all();
    return released;
}

// The flag stays set, so a request that would be held after this returns from its wait at once.
void Router::stopping()
{
    std::lock_guard lock(m_TrafficMutex);
    m_Stopping = true;
    m_StallEnded.notify_all();
}

// The bound is exclusive and numbers start at 1, so 0 asks for everything kept. Passing the last
// number seen returns only newer entries, though not later status changes to older ones.
Json Router::log(std::int64_t afterSeq) const
{
    std::lock_guard lock(m_TrafficMutex);
    Json out = Json::array();
    for (const Json& entry : m_Log)
        if (entry["seq"].get<std::int64_t>() > afterSeq)
            out.push_back(entry);
    return out;
}

// The sequence counter is left alone, so a number remembered from before the clearing still works
// with log.
void Router::clearLog()
{
    std::lock_guard lock(m_TrafficMutex);
    m_Log.clear();
}

} // namespace sandbox
