// The fault sweep: the main road replayed against a sandbox that fails one request of the replay
// in turn, by a dropped connection, an error body or a body that is not JSON. The road signs in
// through the member login, makes a selfie avatar, orders a free sticker set, saves a GIF set
// and buys a priced set by card up to the page of the declined payment. Each replay ends with no
// crash, no loading mask left up, the screen taking taps, no success shown that the sandbox did
// not record, and no order or payment posted but by a tap that asked for it. CI replays a seeded
// sample; QUIBIX_FULL_SWEEP=1 replays every request with every fault (QUIBIX_SWEEP_PLACES=FIRST-LAST
// keeps to those requests of the road, counted from 1).
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "journeys/StoreOrders.h"
#include "journeys/Sweeps.h"
#include "screens/avatar/create/UICameraPanel.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/WebViewState.h"
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/sticker/orders/UIStickerGifContent.h"
#include "screens/sticker/orders/UIStickerOrderGifPanel.h"
#include "support/Journey.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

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

/// A request of the road, by its method and path; the sweep fails its first ask. Later asks
/// of one request are no steady part of the road: a poll asks as often as the loop's clock and
/// the answers allow, and a screen may read again what an earlier answer changed, so the
/// number of asks, and which caller a later ask comes from, vary from run to run.
struct Request {
    QString method, path;
    int asks = 1; ///< in the replay with no fault
    std::string name() const { return method.toStdString() + ' ' + path.toStdString(); }
};

/// Requests that are no part of the road. The push poll asks on the loop's clock, which a
/// journey steps as fast as the answers come, so how often it asks depends on the machine. The
/// error log carries the app's own reports, which come only when something failed (and a
/// failing report never reports itself). Without them the road is the same from run to run.
bool offTheRoad(const QString& path)
{
    return path == QLatin1String("/messaging/pushes") || path == API::Url_ErrorLog;
}

QJsonObject plantOf(Fault f, const Request& r)
{
    QJsonObject plant{
        {QStringLiteral("method"), r.method}, {QStringLiteral("path"), r.path}, {QStringLiteral("nth"), 1}};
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

constexpr const char* FreeSet = "9002";
constexpr const char* PricedSet = "9001";

/// What a replay did that the checks compare with the sandbox's record.
struct Replay {
    AskedByTaps asked;
    bool freeSetReceived = false;
};

/// Taps `name` once it can be tapped; false when it never can.
bool tapWhenReady(Journey& j, const QString& name)
{
    if (!j.waitForControl(name, StepFrames)) {
        std::fprintf(stderr, "sweep: %s never takes the tap: %s\n", qPrintable(name),
                     qPrintable(j.whyNotTappable(name)));
        return false;
    }
    j.tap(name);
    return true;
}

/// Taps `name` if it comes within a few frames: a question that only the first time asks.
void tapIfAsked(Journey& j, const QString& name)
{
    if (j.waitForControl(name, 30))
        j.tap(name);
}

bool signIn(Journey& j)
{
    if (!tapWhenReady(j, QStringLiteral("m_LoginBtn")) || !j.waitForPanel("UILoginPanel", StepFrames) ||
        !tapWhenReady(j, QStringLiteral("m_OvtBtn")) || !j.waitForPanel("UIOVTLoginPanel", StepFrames))
        return false;
    WebViewState& page = j.app().GetCachedPanel<UIOVTLoginPanel>()->m_WebView;
    return j.waitForPage(page, QStringLiteral("id=\"regular\"")) && j.tapMemberAccount(page, 1) &&
           j.waitUntil([&] { return j.app().UserData().IsLogin(); }, StepFrames) &&
           j.waitForPanel("UIMainPanel", StepFrames);
}

/// From home through the consents to the selfie sent, on until the poll sees the avatar made,
/// and through the editor, whose confirmation lets the avatar out.
bool makeSelfieAvatar(Journey& j)
{
    UserDataSO& user = j.app().UserData();
    std::set<QString> before;
    for (const auto& meta : user.MetaAvatars())
        before.insert(meta->id);
    for (const char* step : {"m_SmallAddAvatarBtn", "m_MetaBtn", "createNewAvatarBtn", "useSelfPhotoToggle",
                             "agreeTermsToggle", "confirmBtn", "femaleBtn", "genderConfirmBtn"})
        if (!tapWhenReady(j, QString::fromLatin1(step)))
            return false;
    if (!j.waitForPanel("UICameraPanel", StepFrames) || !tapWhenReady(j, QStringLiteral("m_AllowBtn")))
        return false;
    auto* camera = j.app().GetCachedPanel<UICameraPanel>();
    if (!j.waitUntil([&] { return camera->cameraReady(); }, StepFrames) ||
        !tapWhenReady(j, QStringLiteral("capturePhotoButton")))
        return false;
    // The first shot asks for the album, and is taken again once allowed.
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        j.tap(QStringLiteral("m_AllowBtn"));
        if (!tapWhenReady(j, QStringLiteral("capturePhotoButton")))
            return false;
    }
    if (!j.waitForPanel("UIConfirmPhotoPanel", StepFrames))
        return false;
    tapIfAsked(j, QStringLiteral("m_InstructionKnowBtn"));
    if (!tapWhenReady(j, QStringLiteral("confirmButton")) || !j.waitForPanel("UIMainPanel", StepFrames))
        return false;
    const auto reached = [&](AvatarStatus status) {
        return std::ranges::any_of(
            user.MetaAvatars(), [&](const auto& meta) { return !before.contains(meta->id) && meta->status >= status; });
    };
    // The sandbox makes the avatar at once when told, as often as its steps come due, and the
    // app's poll then sees it made.
    if (!j.waitUntil(
            [&] {
                j.sandbox()->call("POST", QStringLiteral("/control/force"), R"({"step":"production"})");
                return reached(AvatarStatus::Scaned);
            },
            StepFrames))
        return false;
    // Its look is set up before anything else: home's reminder opens the editor, where a new
    // haircut is fitted, and the confirmation lets the avatar out.
    if (!tapWhenReady(j, QStringLiteral("m_ARBtn")) || !tapWhenReady(j, QStringLiteral("m_YesBtn")) ||
        !j.waitForPanel("UIMetaEditPanel", StepFrames))
        return false;
    auto* editor = j.app().GetCachedPanel<UIMetaEditPanel>();
    if (!j.waitUntil([&] { return !editor->chosenIds().empty(); }, StepFrames) ||
        !tapWhenReady(j, QStringLiteral("TagHair")) ||
        !j.waitUntil([&] { return !editor->hairCells().isEmpty(); }, StepFrames) ||
        !tapWhenReady(j, editor->hairCells().back()->objectName()) ||
        // A change of hair holds input until the avatar wears it.
        !tapWhenReady(j, QStringLiteral("m_NextBtn")) || !tapWhenReady(j, QStringLiteral("m_YesBtn")) ||
        !j.waitForPanel("UIMainPanel", StepFrames))
        return false;
    return j.waitUntil([&] { return reached(AvatarStatus::ThumbnailUploaded); }, StepFrames);
}

bool orderFreeSet(Journey& j, Replay& replay)
{
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QString::fromLatin1(FreeSet));
    if (!confirm || confirm->m_BuyBtn.text().isEmpty() || !tapWhenReady(j, QStringLiteral("m_BuyBtn")))
        return false;
    ++replay.asked.orders;
    if (!j.waitForPanel("UIIPStoreStickerSucceedPanel", StepFrames))
        return false;
    replay.freeSetReceived = true;
    return j.tapBackHome();
}

/// From the GIF orders of "My stickers": one sticker saved into the album, and home again.
bool saveGif(Journey& j)
{
    if (!tapWhenReady(j, QStringLiteral("m_MyStickerBtn")) || !tapWhenReady(j, QStringLiteral("m_GifBtn")) ||
        !j.waitForPanel("UIStickerOrderGifPanel", StepFrames))
        return false;
    auto* gifs = j.app().GetCachedPanel<UIStickerOrderGifPanel>();
    QString cell;
    const bool drawn = j.waitUntil(
        [&] {
            for (QObject* o : gifs->stickerCells())
                if (!static_cast<UIStickerGifContent*>(o)->ShowsPlaceholder()) {
                    cell = QStringLiteral("gif_") + o->objectName();
                    return true;
                }
            return false;
        },
        StepFrames);
    if (!drawn || !tapWhenReady(j, cell) || !tapWhenReady(j, QStringLiteral("m_GenerateGifsBtn")))
        return false;
    // The first save asks for the album, and is tapped again once allowed.
    if (j.waitForControl(QStringLiteral("m_AllowBtn"), 30)) {
        j.tap(QStringLiteral("m_AllowBtn"));
        if (!tapWhenReady(j, QStringLiteral("m_GenerateGifsBtn")))
            return false;
    }
    return tapWhenReady(j, QStringLiteral("m_YesBtn")) && j.tapBackHome();
}

/// The priced set by card, the card declined: the road ends on the failed payment's page.
bool declineCardPayment(Journey& j, Replay& replay)
{
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QString::fromLatin1(PricedSet));
    if (!confirm || !confirm->m_CreditCardToggle.checked() || !tapWhenReady(j, QStringLiteral("m_BuyBtn")))
        return false;
    ++replay.asked.orders;
    if (!j.waitForPanel("UIInvoiceInfoPanel", StepFrames) || !fillInvoice(j) ||
        !tapWhenReady(j, QStringLiteral("m_NextBtn")))
        return false;
    ++replay.asked.payments;
    // A failed payment brings no card page: the wait is a step's, not the shop journeys' long one.
    UICreditWebviewPanel* card = waitForCardForm(j, StepFrames);
    return card && tapCardButton(j, card, kDeclineButton) && j.waitForPanel("UIPaymentResultPanel", StepFrames);
}

/// The road; false at the first step that does not come, which the fault stopped there. A tap
/// refused because what the fault brought covers its control stops it too.
bool replay(Journey& j, Replay& done)
{
    const std::pair<const char*, std::function<bool()>> legs[] = {
        {"the sign-in", [&] { return signIn(j); }},
        {"the selfie avatar", [&] { return makeSelfieAvatar(j); }},
        {"the free set's order", [&] { return orderFreeSet(j, done); }},
        {"the GIF set", [&] { return saveGif(j); }},
        {"the card payment", [&] { return declineCardPayment(j, done); }},
    };
    const char* leg = legs[0].first;
    try {
        for (const auto& [name, run] : legs) {
            leg = name;
            if (!run()) {
                std::fprintf(stderr, "sweep: the replay stops in %s\n", leg);
                return false;
            }
        }
        return true;
    } catch (const ::testing::AssertionException&) {
        throw;
    } catch (const std::runtime_error& refused) {
        std::fprintf(stderr, "sweep: the replay stops in %s at a refused tap: %s\n", leg, refused.what());
        return false;
    }
}

QJsonArray requestLog(Journey& j)
{
    return j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array();
}

/// The last request the sandbox has logged (control routes are not logged).
int lastSeq(Journey& j)
{
    const QJsonArray log = requestLog(j);
    return log.isEmpty() ? 0 : log.last().toObject().value(QStringLiteral("seq")).toInt();
}

/// The requests of a replay with no fault, but for those off the road: the sweep fails each in
/// turn. Listed by path, as requests sent side by side arrive in either order.
std::vector<Request> road()
{
    Journey j;
    QTemporaryDir album;
    useAlbumIn(j, album);
    EXPECT_TRUE(j.waitForPanel("UIMainPanel"));
    const int before = lastSeq(j);
    Replay done;
    EXPECT_TRUE(replay(j, done)) << "the road itself does not pass";
    std::map<std::pair<QString, QString>, int> asks; // by path, then method
    for (const QJsonValue& v : requestLog(j)) {
        const QJsonObject entry = v.toObject();
        const QString path = entry.value(QStringLiteral("path")).toString().section(QLatin1Char('?'), 0, 0);
        if (entry.value(QStringLiteral("seq")).toInt() > before && !offTheRoad(path))
            ++asks[{path, entry.value(QStringLiteral("method")).toString()}];
    }
    std::vector<Request> out;
    for (const auto& [request, count] : asks) {
        out.push_back({request.second, request.first, count});
        std::fprintf(stderr, "sweep: request %zu of the road: %s, asked %d times\n", out.size(),
                     out.back().name().c_str(), count);
    }
    return out;
}

/// Whether the sandbox met the planted fault: a replay that never asks the request tests nothing.
bool faultMet(Journey& j)
{
    const QJsonArray log = requestLog(j);
    return std::ranges::any_of(log, [](const QJsonValue& v) { return v.toObject().contains(QStringLiteral("fault")); });
}

void sweepOne(Fault fault, int place, const Request& request)
{
    const std::string which =
        std::string(nameOf(fault)) + " at request " + std::to_string(place) + " (" + request.name() + ")";
    SCOPED_TRACE(which);
    std::fprintf(stderr, "sweep: %s\n", which.c_str()); // a long sweep says where it is
    Journey j;
    QTemporaryDir album;
    useAlbumIn(j, album);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QByteArray plant = QJsonDocument(plantOf(fault, request)).toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), plant).status, 200);
    Replay done;
    const bool finished = replay(j, done);
    EXPECT_TRUE(faultMet(j)) << "the replay never asked the request";

    // Whatever the replay reached, the app settles with no mask up and takes taps again. The
    // settling's own Retry sends the failed request again: a payment or an order it resends was
    // asked for by that tap. (Its body may reach the sandbox before or after the count below.)
    bool retried = false;
    expectSettles(j, &retried);
    if (retried && request.path == API::Url_AvatarOrderPayment)
        ++done.asked.payments;
    if (retried && request.path.startsWith(API::Url_IPStore_StickerGroupOrder))
        ++done.asked.orders;
    expectNothingFalse(j, done.asked);
    const auto [free, priced] = placedOrders(j);
    if (done.freeSetReceived)
        EXPECT_EQ(free, 1) << "the free set shows as received, the sandbox has it not placed";
    EXPECT_EQ(priced, 0) << "a declined card paid for the priced set";
    EXPECT_FALSE(finished && j.isShown(QStringLiteral("UIIPStoreStickerSucceedPanel")))
        << "the declined payment shows as received";
    expectNoQmlWarnings();
}

/// Fails each request of the road in turn by `fault`; CI's sample is one request, by a fixed seed.
void sweep(Fault fault)
{
    const std::vector<Request> requests = road();
    const int length = int(requests.size());
    ASSERT_GT(length, 0);
    std::vector<int> places;
    if (qEnvironmentVariableIntValue("QUIBIX_FULL_SWEEP") == 1) {
        // QUIBIX_SWEEP_PLACES=FIRST-LAST keeps to part of the road, so that the whole sweep can be
        // shared between programs run side by side.
        const QStringList range = qEnvironmentVariable("QUIBIX_SWEEP_PLACES").split(QLatin1Char('-'));
        const int first = range.size() == 2 ? std::max(1, range[0].toInt()) : 1;
        const int last = range.size() == 2 ? std::min(length, range[1].toInt()) : length;
        for (int place = first; place <= last; ++place)
            places.push_back(place);
    } else {
        // The request whose name hashes lowest under a fixed seed: CI replays the same one each
        // run, and a request that comes or goes elsewhere on the road changes nothing. (Qt's
        // own hash mixes in a seed of the process.)
        const auto hashed = [&](const Request& r) {
            return QCryptographicHash::hash(QByteArray::number(14 + int(fault)) + ' ' +
                                                QByteArray::fromStdString(r.name()),
                                            QCryptographicHash::Sha1);
        };
        places.push_back(1 + int(std::ranges::min_element(requests, {}, hashed) - requests.begin()));
    }
    int passed = 0;
    for (int place : places) {
        const int before = failuresSoFar();
        sweepOne(fault, place, requests[std::size_t(place - 1)]);
        passed += failuresSoFar() == before;
    }
    std::fprintf(stderr, "sweep: %d of %zu cases passed (%s)\n", passed, places.size(), nameOf(fault));
}

} // namespace

TEST(Sweep, EveryRequestOfTheMainRoadFailsSafelyByADroppedConnection)
{
    sweep(Fault::Dropped);
}

TEST(Sweep, EveryRequestOfTheMainRoadFailsSafelyByAnErrorBody)
{
    sweep(Fault::ErrorBody);
}

TEST(Sweep, EveryRequestOfTheMainRoadFailsSafelyByABodyThatIsNotJson)
{
    sweep(Fault::NotJson);
}
