// The fault sweep: the sign-in and a free sticker set's order replayed against a sandbox that
// fails one request of the replay in turn, by a dropped connection, an error body or a body
// that is not JSON. Each replay ends with no crash, no loading mask left up, the screen taking
// taps, no success shown that the sandbox did not record and no order posted twice. CI replays
// a seeded sample; QUIBIX_FULL_SWEEP=1 replays every request with every fault.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/records/AES.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "journeys/StoreOrders.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "support/Journey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>

namespace {

enum class Fault { Dropped, ErrorBody, NotJson };

const char* nameOf(Fault f)
{
    switch (f) {
    case Fault::Dropped:
        return "dropped connection";
    case Fault::ErrorBody:
        return "error body";
    case Fault::NotJson:
        return "body that is not JSON";
    }
    return "";
}

/// A request of the road, named as a planted fault finds it: its method, its path, and which
/// of the requests with both it is.
struct Request {
    QString method, path;
    int nth = 1;
};

/// The push poll asks on the loop's clock, which a journey steps as fast as the answers come:
/// how often it asks during a replay depends on the machine, so it is no part of the road, and
/// the road's length and a sample's requests stay the same from run to run.
const QString PushPoll = QStringLiteral("/messaging/pushes");

QJsonObject plantOf(Fault f, const Request& r)
{
    QJsonObject plant{
        {QStringLiteral("method"), r.method}, {QStringLiteral("path"), r.path}, {QStringLiteral("nth"), r.nth}};
    switch (f) {
    case Fault::Dropped:
        plant[QStringLiteral("kind")] = QStringLiteral("cut");
        break;
    case Fault::ErrorBody:
        plant[QStringLiteral("kind")] = QStringLiteral("fail");
        break;
    case Fault::NotJson:
        plant[QStringLiteral("kind")] = QStringLiteral("fail");
        plant[QStringLiteral("status")] = 200;
        plant[QStringLiteral("body")] = QStringLiteral("<html><body>Service unavailable</body></html>");
        plant[QStringLiteral("contentType")] = QStringLiteral("text/html");
        break;
    }
    return plant;
}

/// How long a step of a faulted replay waits for what a sound answer would bring.
constexpr int StepFrames = 600;
constexpr const char* FreeSet = "9002";

/// Taps `name` once it can be tapped; false when it never can.
bool tapWhenReady(Journey& j, const char* name)
{
    const QString control = QString::fromLatin1(name);
    if (!j.waitUntil([&] { return j.whyNotTappable(control).isEmpty(); }, StepFrames))
        return false;
    j.tap(control);
    return true;
}

/// The road: sign in by taps as the furnished member, then order the free set from its
/// confirmation page. False at the first step that does not come; the fault stopped it there.
bool replay(Journey& j)
{
    if (!tapWhenReady(j, "m_LoginBtn") || !j.waitForPanel("UILoginPanel", StepFrames) ||
        !tapWhenReady(j, "m_GoogleBtn") || !tapWhenReady(j, "m_FurnishedMemberBtn") ||
        !j.waitUntil([&] { return j.app().UserData().IsLogin(); }, StepFrames) ||
        !j.waitForPanel("UIMainPanel", StepFrames))
        return false;
    preparePendingOrder(j, QString::fromLatin1(FreeSet));
    j.app().OpenPanel<UIIPStoreStickerConfirmPanel>();
    if (!j.waitForPanel("UIIPStoreStickerConfirmPanel", StepFrames))
        return false;
    auto* confirm = j.app().GetCachedPanel<UIIPStoreStickerConfirmPanel>();
    return j.waitUntil([&] { return !confirm->m_BuyBtn.text().isEmpty(); }, StepFrames) &&
           tapWhenReady(j, "m_BuyBtn") && j.waitForPanel("UIIPStoreStickerSucceedPanel", StepFrames);
}

/// The last request the sandbox has logged (control routes are not logged).
int lastSeq(Journey& j)
{
    const QJsonArray log = j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array();
    return log.isEmpty() ? 0 : log.last().toObject().value(QStringLiteral("seq")).toInt();
}

bool orderPlaced(Journey& j)
{
    const QJsonObject orders = j.sandbox()->call("GET", QStringLiteral("/control/state/stickerOrders")).json().object();
    for (const QJsonValue& order : orders)
        if (order.toObject().value(QStringLiteral("placed")).toBool())
            return true;
    return false;
}

/// The requests of a replay with no fault, but for the push poll: the sweep fails each in turn.
std::vector<Request> road()
{
    Journey j;
    EXPECT_TRUE(j.waitForPanel("UIMainPanel"));
    const int before = lastSeq(j);
    EXPECT_TRUE(replay(j)) << "the road itself does not pass";
    std::vector<Request> out;
    std::map<std::pair<QString, QString>, int> seen;
    for (const QJsonValue& v : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array()) {
        const QJsonObject entry = v.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString().section(QLatin1Char('?'), 0, 0);
        if (entry.value(QStringLiteral("seq")).toInt() <= before || path == PushPoll)
            continue;
        const QString method = entry.value(QStringLiteral("method")).toString();
        out.push_back({method, path, ++seen[{method, path}]});
    }
    // Requests sent side by side arrive in either order: the road is listed by name instead.
    std::ranges::sort(out, {}, [](const Request& r) { return std::tuple(r.path, r.method, r.nth); });
    return out;
}

void sweepOne(Fault fault, int place, const Request& request)
{
    const std::string which = std::string(nameOf(fault)) + " at request " + std::to_string(place) + " (" +
                              request.method.toStdString() + ' ' + request.path.toStdString() + " #" +
                              std::to_string(request.nth) + ")";
    SCOPED_TRACE(which);
    std::fprintf(stderr, "sweep: %s\n", which.c_str()); // a long sweep says where it is
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QByteArray plant = QJsonDocument(plantOf(fault, request)).toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), plant).status, 200);
    const bool succeeded = replay(j);

    // Whatever the replay reached, the app settles with no mask up and takes taps again.
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, StepFrames))
        << "the loading mask stays up";
    if (j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty())
        j.tap(QStringLiteral("m_YesBtn"));
    EXPECT_TRUE(j.waitUntil([&] { return j.settledPanel() != nullptr; }, StepFrames)) << "no panel settles";
    // The screen that the answer uncovers may refresh under its mask first.
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, StepFrames))
        << "the loading mask stays up after the answer";

    if (j.app().UserData().IsLogin()) {
        const UserDataSO& user = j.app().UserData();
        const QString token = AES::DecryptStringcbc(user.AccessToken(), user.MemberId());
        EXPECT_TRUE(j.sandbox()->call("GET", QStringLiteral("/control/state/tokens")).json().object().contains(token))
            << "signed in with a token the sandbox did not issue";
    }
    if (succeeded || j.isShown(QStringLiteral("UIIPStoreStickerSucceedPanel")))
        EXPECT_TRUE(orderPlaced(j)) << "the order shows as received, the sandbox has none placed";
    EXPECT_LE(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size(), 1) << "one tap posted more than one order";
    expectNoQmlWarnings();
}

} // namespace

TEST(Sweep, EveryRequestOfTheSignInAndAStickerOrderFailsSafely)
{
    const std::vector<Request> requests = road();
    const int length = int(requests.size());
    ASSERT_GT(length, 0);
    const bool full = qEnvironmentVariableIntValue("QUIBIX_FULL_SWEEP") == 1;
    std::vector<std::pair<Fault, int>> cases;
    for (Fault fault : {Fault::Dropped, Fault::ErrorBody, Fault::NotJson}) {
        if (full) {
            for (int place = 1; place <= length; ++place)
                cases.emplace_back(fault, place);
        } else {
            // A fixed seed over a road of fixed length: CI replays the same requests each run.
            std::mt19937 random(14 + int(fault));
            cases.emplace_back(fault, 1 + int(random() % unsigned(length)));
        }
    }
    for (const auto& [fault, place] : cases)
        sweepOne(fault, place, requests[std::size_t(place - 1)]);
}
