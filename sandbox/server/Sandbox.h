#pragma once
// The sandbox back end's state and the services that every topic shares: the one state
// document (kept in one file across restarts), the clock that control routes move, ids and
// update stamps, keys, signed storage URLs, the steps that move things on by themselves, and
// the members' tokens.
//
// Everything here is guarded by `mutex`; the router holds it while a handler runs, so a
// handler reads and writes `db` freely and never locks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace sandbox {

using Json = nlohmann::ordered_json;

/// A failure answered with an error body: {"error":{"message":"... errorCode:CODE"}}.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, const std::string& message, std::string code = {})
        : std::runtime_error(message), status(status), code(std::move(code))
    {}
    int status;
    std::string code;
};

class Sandbox {
public:
    explicit Sandbox(std::filesystem::path stateDir);

    std::mutex mutex;
    /// The whole persistent state. Topics keep their records under keys of their own.
    Json db;
    /// Marks `db` as changed: it is written (atomically) when the request ends.
    void changed() { m_Changed = true; }
    void saveIfChanged();

    /// Seconds since 1970 on the sandbox clock: the machine's clock plus what control moved, or
    /// the reading it was held at.
    std::int64_t now() const;
    void advanceClock(std::int64_t seconds);
    /// Stops the clock at its current reading, or lets it run on from there. A held clock only
    /// moves when advanced, so a test can reach a lifetime's last second without racing the machine.
    void holdClock(bool held);

    /// A fresh decimal id from the named counter; ids stay within 32 bits.
    std::int64_t newId(const std::string& counter);
    /// An update stamp: seconds on the sandbox clock, always later than the last one given, so
    /// that a record's `updatedTime` moves on every visible change.
    std::int64_t stamp();

    /// A key made at first start and kept with the state.
    std::string key(const std::string& name) const;

    /// Where the server answers, "http://127.0.0.1:PORT"; set once it listens.
    std::string baseUrl;

    // ---- signed storage --------------------------------------------------------------------------
    /// A URL that allows `method` ("GET" or "PUT") on one stored object for `lifetime` seconds.
    /// Object paths hold only [A-Za-z0-9._/-], so the URL needs no percent-escapes.
    std::string signedUrl(const std::string& method, const std::string& object, std::int64_t lifetime = 3600) const;
    bool signatureValid(const std::string& method, const std::string& object, const std::string& expires,
                        const std::string& signature) const;
    std::filesystem::path blobPath(const std::string& object) const;
    bool blobExists(const std::string& object) const;
    void writeBlob(const std::string& object, const std::string& bytes);

    // ---- steps that move on by themselves ------------------------------------------------------
    using StepAction = std::function<void(Sandbox&, const Json& job)>;
    /// Names what a job of `step` does when it is due (or forced).
    void defineStep(const std::string& step, StepAction action);
    /// Runs `job` through its step `delay` seconds from now, unless the step is held.
    void schedule(const std::string& step, std::int64_t delay, Json job);
    /// Runs every job that is due and not held; the router calls it before each request.
    void runDueSteps();
    /// Runs every waiting job of `step` now, held or not, due or not. Returns how many ran.
    int forceStep(const std::string& step);
    void holdStep(const std::string& step, bool held);

    // ---- members and tokens ----------------------------------------------------------------------
    /// The member record, or nothing for an unknown or deleted member.
    Json* member(const std::string& memberId);
    /// New access and refresh tokens for a member, as the sign-in answer carries them.
    Json issueTokens(const std::string& memberId);
    /// The member that a live token of `kind` ("access" or "refresh") belongs to.
    std::optional<std::string> tokenOwner(const std::string& token, const std::string& kind) const;
    void revokeTokens(const std::string& memberId);
    static constexpr std::int64_t kAccessLifetime = 3600;
    static constexpr std::int64_t kRefreshLifetime = 30 * 24 * 3600;

private:
    void makeKeys();
    void runJob(const Json& job);
    std::filesystem::path m_Dir;
    bool m_Changed = false;
    std::map<std::string, StepAction> m_Steps;
};

/// Writes `bytes` to `path` through a neighbour and a rename, so a reader never sees half a file.
void writeAtomically(const std::filesystem::path& path, const std::string& bytes);
/// Random bytes as lower-case hex.
std::string randomHex(std::size_t bytes);
/// HMAC-SHA256 of `text` as lower-case hex.
std::string hmacHex(const std::string& key, const std::string& text);
/// The passphrase cipher the app reads shared credentials and invoice fields with:
/// AES-ECB, PKCS7, key = the passphrase's bytes, Base64 text.
std::string encipherForApp(const std::string& plain, const std::string& passphrase);

} // namespace sandbox
