/*
 * Keeps the whole state in one JSON document, loaded or created by the constructor and written
 * back when something has marked it changed. Clock, ids, stamps, jobs and tokens all live in that
 * document, so they survive a restart, while blobs are separate files beside it. Expiry and due
 * times are compared with the sandbox clock, so moving or holding that clock affects URLs, tokens
 * and jobs alike. Step actions are held in memory only, and have to be defined again after each
 * start before their saved jobs run.
 */
#include "Sandbox.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace sandbox {

namespace {

// A state file with another number, or with none (read as 0), is refused at load.
constexpr int kStateVersion = 1;

std::int64_t machineSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

void writeAtomically(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The temporary file sits in the target's own directory, so the rename stays within one file
    // system.
    const fs::path temp = path.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first lets a failed write show in the stream's state; the throw then leaves the
        // previous file untouched.
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temp.string());
    }
    // The block above has closed the stream by now, so the complete file is what takes the name.
    fs::rename(temp, path);
}

namespace {

// Gate for every object name before it becomes a file path or part of a signed text. ".." is
// refused anywhere, even inside a name such as "a..b", and the allowed characters leave out the
// newline that separates signed fields.
bool objectPathSafe(const std::string& object)
{
    if (object.empty() || object.front() == '/' || object.find("..") != std::string::npos)
        return false;
    for (const char c : object) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-' || c == '/';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        throw std::runtime_error("no random bytes");
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : raw) {
        // High half first, so byte 0xA7 becomes "a7" and the text is twice as long as `bytes`.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string hmacHex(const std::string& key, const std::string& text)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac, &length);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += digits[mac[i] >> 4];
        out += digits[mac[i] & 15];
    }
    return out;
}

std::string encipherForApp(const std::string& plain, const std::string& passphrase)
{
    // The key length in bytes picks the AES variant; the passphrase is used as it stands, not
    // decoded from hex.
    const EVP_CIPHER* cipher = passphrase.size() == 16   ? EVP_aes_128_ecb()
                               : passphrase.size() == 24 ? EVP_aes_192_ecb()
                               : passphrase.size() == 32 ? EVP_aes_256_ecb()
                                                         : nullptr;
    if (!cipher)
        throw std::invalid_argument("a passphrase must have 16, 24 or 32 bytes");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so even an empty text yields one full block; the extra room
    // covers that.
    std::vector<unsigned char> out(plain.size() + EVP_MAX_BLOCK_LENGTH);
    int n = 0, tail = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(passphrase.data()),
                           nullptr) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        throw std::runtime_error("enciphering failed");
    const int total = n + tail;
    // Base64 gives 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a terminating
    // zero. For 16 bytes that is 4 * 6 + 1 = 25, cut to 24 by the resize below.
    std::string base64(static_cast<std::size_t>(4 * ((total + 2) / 3)) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), out.data(), total);
    base64.resize(static_cast<std::size_t>(written));
    return base64;
}

Sandbox::Sandbox(fs::path stateDir) : m_Dir(std::move(stateDir))
{
    fs::create_directories(m_Dir / "blobs");
    const fs::path file = m_Dir / "state.json";
    if (fs::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        db = Json::parse(in);
        if (db.value("version", 0) != kStateVersion)
            throw std::runtime_error(file.string() + " was written by another version of the sandbox");
    } else {
        db = Json{{"version", kStateVersion}, {"clockOffset", 0}, {"lastStamp", 0}};
        makeKeys();
        changed();
    }
    // Fills in sections that the loaded or new document lacks, because later code reads some of
    // them with `at`, which throws on a missing key.
    for (const char* section : {"counters", "members", "tokens", "held"})
        if (!db.contains(section))
            db[section] = Json::object();
    if (!db.contains("jobs"))
        db["jobs"] = Json::array();
}

void Sandbox::makeKeys()
{
    // Passphrases are 32 hex digits: 32 bytes, an AES-256 key for the app's passphrase cipher.
    db["keys"] = Json{{"signing", randomHex(32)},    {"keyAvatar", randomHex(16)},
                      {"keyInvoice", randomHex(16)}, {"gifSearchKey", randomHex(16)},
                      {"scanApiKey", randomHex(16)}, {"googleClientId", "sandbox-" + randomHex(8)}};
}

void Sandbox::saveIfChanged()
{
    if (!m_Changed)
        return;
    writeAtomically(m_Dir / "state.json", db.dump(1));
    // Cleared only after the write succeeded: if it throws, the next call tries again.
    m_Changed = false;
}

std::int64_t Sandbox::now() const
{
    if (db.contains("clockHeldAt"))
        return db["clockHeldAt"].get<std::int64_t>();
    return machineSeconds() + db.value("clockOffset", std::int64_t{0});
}

void Sandbox::advanceClock(std::int64_t seconds)
{
    // Going back is refused, so a token or URL that has expired is not revived this way.
    if (seconds < 0)
        throw ApiError(400, "the clock only moves forward");
    if (db.contains("clockHeldAt"))
        db["clockHeldAt"] = db["clockHeldAt"].get<std::int64_t>() + seconds;
    else
        db["clockOffset"] = db.value("clockOffset", std::int64_t{0}) + seconds;
    changed();
}

void Sandbox::holdClock(bool held)
{
    // Repeating the current setting does nothing; in particular, a release without a held reading
    // has none to read below.
    if (held == db.contains("clockHeldAt"))
        return;
    if (held) {
        // The right side is evaluated first, so `now()` still finds no held reading. Creating the
        // entry beforehand would make `now()` read a null.
        db["clockHeldAt"] = now();
    } else {
        // Held at 1000 and released when the machine says 1600, the offset becomes -600, so the
        // clock goes on from 1000 without a jump.
        db["clockOffset"] = db["clockHeldAt"].get<std::int64_t>() - machineSeconds();
        db.erase("clockHeldAt");
    }
    changed();
}

std::int64_t Sandbox::newId(const std::string& counter)
{
    Json& counters = db["counters"];
    // A counter not used before starts at 1000, so its first id is 1001.
    const std::int64_t next = counters.value(counter, std::int64_t{1000}) + 1;
    // Checked before the counter is stored, so a refused request leaves it at its last valid id.
    if (next > std::numeric_limits<std::int32_t>::max())
        throw ApiError(500, "the id counter " + counter + " is exhausted");
    counters[counter] = next;
    changed();
    return next;
}

std::int64_t Sandbox::stamp()
{
    // Two stamps within second 5000 give 5000 and 5001. Many in a row can run ahead of the clock;
    // later ones then count on from the last until the clock catches up.
    const std::int64_t next = std::max(now(), db.value("lastStamp", std::int64_t{0}) + 1);
    db["lastStamp"] = next;
    changed();
    return next;
}

std::string Sandbox::key(const std::string& name) const
{
    return db.at("keys").at(name).get<std::string>();
}

// ---- signed storage ------------------------------------------------------------------------------

std::string Sandbox::signedUrl(const std::string& method, const std::string& object, std::int64_t lifetime) const
{
    if (!objectPathSafe(object))
        throw std::invalid_argument("unsafe object path: " + object);
    const std::string expires = std::to_string(now() + lifetime);
    // The signature covers method, object and expiry, so a GET link does not pass for PUT and its
    // expiry cannot be altered. The base URL is left out of it.
    return baseUrl + "/storage/" + object + "?expires=" + expires +
           "&signature=" + hmacHex(key("signing"), method + "\n" + object + "\n" + expires);
}

bool Sandbox::signatureValid(const std::string& method, const std::string& object, const std::string& expires,
                             const std::string& signature) const
{
    if (!objectPathSafe(object) || expires.empty() || expires.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The last second still counts: an expiry of 5000 passes at 5000 and fails at 5001.
    if (std::stoll(expires) < now())
        return false;
    return hmacHex(key("signing"), method + "\n" + object + "\n" + expires) == signature;
}

fs::path Sandbox::blobPath(const std::string& object) const
{
    if (!objectPathSafe(object))
        throw std::invalid_argument("unsafe object path: " + object);
    return m_Dir / "blobs" / object;
}

bool Sandbox::blobExists(const std::string& object) const
{
    return fs::exists(blobPath(object));
}

void Sandbox::writeBlob(const std::string& object, const std::string& bytes)
{
    writeAtomically(blobPath(object), bytes);
}

// ---- steps -----------------------------------------------------------------------------------------

void Sandbox::defineStep(const std::string& step, StepAction action)
{
    m_Steps[step] = std::move(action);
}

void Sandbox::schedule(const std::string& step, std::int64_t delay, Json job)
{
    // The due time is an absolute reading of the sandbox clock, so advancing the clock brings the
    // job closer.
    db["jobs"].push_back(Json{{"step", step}, {"due", now() + delay}, {"job", std::move(job)}});
    changed();
}

void Sandbox::runJob(const Json& entry)
{
    // Callers have already taken the entry off the list, so a job whose step has no action is
    // dropped without an error.
    const auto found = m_Steps.find(entry.at("step").get<std::string>());
    if (found != m_Steps.end())
        found->second(*this, entry.at("job"));
}

void Sandbox::runDueSteps()
{
    // A job may schedule more: take the due ones out first, then run them.
    std::vector<Json> due;
    Json waiting = Json::array();
    for (const Json& entry : db["jobs"]) {
        const bool held = db["held"].value(entry.at("step").get<std::string>(), false);
        if (!held && entry.at("due").get<std::int64_t>() <= now())
            due.push_back(entry);
        else
            waiting.push_back(entry);
    }
    // Leaves before `changed()`, so a request with nothing due causes no write of the state file.
    if (due.empty())
        return;
    // The list is replaced before any action runs; doing it afterwards would wipe out jobs that
    // the actions add. Such a job waits for a later call, even with a delay of 0.
    db["jobs"] = std::move(waiting);
    changed();
    for (const Json& entry : due)
        runJob(entry);
}

int Sandbox::forceStep(const std::string& step)
{
    std::vector<Json> chosen;
    Json waiting = Json::array();
    for (const Json& entry : db["jobs"]) {
        if (entry.at("step") == step)
            chosen.push_back(entry);
        else
            waiting.push_back(entry);
    }
    // As with due steps, the list is settled first, so a step that schedules itself again is not
    // run twice here.
    db["jobs"] = std::move(waiting);
    changed();
    for (const Json& entry : chosen)
        runJob(entry);
    return static_cast<int>(chosen.size());
}

void Sandbox::holdStep(const std::string& step, bool held)
{
    db["held"][step] = held;
    changed();
}

// ---- members and tokens ----------------------------------------------------------------------------

Json* Sandbox::member(const std::string& memberId)
{
    Json& members = db["members"];
    const auto found = members.find(memberId);
    if (found == members.end() || found->value("deleted", false))
        return nullptr;
    // Points into `db`: adding or erasing member records can move them, so fetch the pointer again
    // after such a change.
    return &*found;
}

Json Sandbox::issueTokens(const std::string& memberId)
{
    Json& tokens = db["tokens"];
    // Dead tokens are dropped as new ones are made, so the file does not grow without end.
    for (auto it = tokens.begin(); it != tokens.end();)
        it = it->at("expires").get<std::int64_t>() < now() ? tokens.erase(it) : std::next(it);
    // Earlier live tokens of the member stay valid, so several sign-ins can exist side by side.
    const std::string access = randomHex(24), refresh = randomHex(24);
    tokens[access] = Json{{"memberId", memberId}, {"kind", "access"}, {"expires", now() + kAccessLifetime}};
    tokens[refresh] = Json{{"memberId", memberId}, {"kind", "refresh"}, {"expires", now() + kRefreshLifetime}};
    changed();
    // The shared token is made for the answer only; it is not stored, so `tokenOwner` does not
    // recognise it.
    return Json{{"access_token", access}, {"refresh_token", refresh}, {"shared_token", randomHex(12)},
                {"memberId", memberId},   {"login_alert", ""},        {"login_content", ""}};
}

std::optional<std::string> Sandbox::tokenOwner(const std::string& token, const std::string& kind) const
{
    const Json& tokens = db.at("tokens");
    const auto found = tokens.find(token);
    // The kind must match too, so a refresh token is not accepted where an access token is asked
    // for.
    if (found == tokens.end() || found->at("kind") != kind || found->at("expires").get<std::int64_t>() < now())
        return std::nullopt;
    return found->at("memberId").get<std::string>();
}

void Sandbox::revokeTokens(const std::string& memberId)
{
    Json& tokens = db["tokens"];
    // Removes access and refresh tokens alike, which ends every sign-in of this member.
    for (auto it = tokens.begin(); it != tokens.end();)
        it = it->at("memberId") == memberId ? tokens.erase(it) : std::next(it);
    changed();
}

} // namespace sandbox
