#pragma once
// The sandbox's one door: every request passes through `Router`, which logs it, applies the
// faults that control routes planted (fail, stall, delay, cut or pause the Nth request), runs the steps that
// are due, checks the bearer token, finds the route and turns failures into error bodies.
// Topics add their routes with `add`; see Topics.h.
#include "Sandbox.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace sandbox {

/// Who may call a route.
enum class Access {
    Open,   ///< anybody; a live bearer names the member, a stale one is ignored
    Member, ///< a live access token in "Authorization-Quibix", else 401 with an error body
    Plain,  ///< no bearer is read (storage, sign-in chooser, pages)
    Control ///< test and developer controls: never logged, never faulted
};

/// One request as a handler sees it.
struct Call {
    Sandbox& sb;
    std::string method;
    std::string path;   ///< without the query
    std::string target; ///< as sent, query included
    std::map<std::string, std::string> headers;
    std::string body;
    std::map<std::string, std::string> params; ///< the {name} segments of the route, decoded
    std::map<std::string, std::string> queryValues;
    std::vector<std::pair<std::string, std::string>> form;
    std::string memberId; ///< the signed-in member; empty when none

    const std::string& param(const std::string& name) const;
    std::optional<std::string> query(const std::string& name) const;
    /// A form field; nothing when absent.
    std::optional<std::string> field(const std::string& name) const;
    /// A form field that must be present (400 otherwise).
    std::string require(const std::string& name) const;
    /// The body as JSON (400 when it is not JSON).
    Json json() const;
    /// The signed-in member's record (401 when nobody is signed in).
    Json& me() const;
    std::string header(const std::string& name) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    static Reply of(const Json& json) { return {200, json.dump(), "application/json"}; }
    static Reply text(std::string text, std::string type = "text/plain; charset=utf-8")
    {
        return {200, std::move(text), std::move(type)};
    }
    /// A plain success with no record of its own.
    static Reply ok() { return of(Json{{"msg", "success"}}); }
};

using Handler = std::function<Reply(Call&)>;

/// What a control route planted: the `nth` next request matching `method` and `path` (empty
/// matches any; a request to `except` never matches) fails before it is acted on, stalls
/// unanswered until released, is delayed until released and then acted on, is acted on and
/// its answer is cut short, or is acted on and half its answer sent, the rest waiting for the
/// release (a transfer caught midway).
struct Fault {
    std::string kind; ///< "fail", "stall", "delay", "cut" or "pause"
    std::string method;
    std::string path;
    std::string except; ///< for a fault on any path: the app's own reports go through untouched
    int nth = 1;
    int status = 500;
    std::string body;
    std::string contentType = "application/json";
};

class Router {
public:
    explicit Router(Sandbox& sb) : m_Sb(sb) {}

    /// `pattern` is a path with {name} segments, and a last {*name} segment for the rest of the
    /// path; a literal segment beats a {name} one.
    void add(const std::string& method, const std::string& pattern, Access access, Handler handler);
    /// Serves every method on `server` through this router.
    void attach(httplib::Server& server);

    void plant(Fault fault);
    /// Lets every stalled, delayed or paused request go (a stalled one is answered 503, not acted
    /// on; a delayed one is acted on; a paused one sends the rest of its answer), or only those
    /// to `path` when it is given. Returns how many.
    int releaseStalls(const std::string& path = {});
    /// The logged requests after `afterSeq`, oldest first.
    Json log(std::int64_t afterSeq) const;
    void clearLog();
    /// Ends every stall at once, for shutting down.
    void stopping();

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Access access;
        Handler handler;
    };
    void serve(const httplib::Request& req, httplib::Response& res, std::string body);
    Reply dispatch(Call& call);
    struct Stall {
        std::string path;
        bool released = false;
    };
    /// The fault planted for this request, if any, taken from the list; `m_TrafficMutex` is held.
    std::optional<Fault> takeFault(const std::string& method, const std::string& path);
    /// Holds a request to `path` until a release lets it go; false when the sandbox stops instead.
    bool stall(const std::string& path);
    /// Waits until `held`, already counted among the held requests, is released; false when the
    /// sandbox stops instead.
    bool waitForRelease(Stall& held);

    Sandbox& m_Sb;
    std::vector<Route> m_Routes;

    mutable std::mutex m_TrafficMutex; ///< guards what follows; never held with the state's
    std::condition_variable m_StallEnded;
    std::deque<Json> m_Log;
    std::int64_t m_Seq = 0;
    std::vector<Fault> m_Faults;
    std::vector<Stall*> m_Stalls; ///< the requests held now, each on its own handler's stack
    bool m_Stopping = false;
};

/// `text` with %XX (and, for forms, '+') decoded.
std::string percentDecode(const std::string& text, bool form);
/// The body of an error answer.
Json errorBody(const std::string& message, const std::string& code = {});

} // namespace sandbox
