// Store paths that hang on the back end's answers: the avatar list and the status poll, a
// sticker order whose thumbnails fail once, the card progress check and the card readings that
// race it, a sign-out while an answer is on its way, the member profile, and refused codes.
#include "app/net/API_Events.h"
#include "app/net/API_IPStore.h"
#include "app/net/API_Resources.h"
#include "app/net/ApiClient.h"
#include "app/store/ServerFixture.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {
// One scan and two selfie avatars. The selfie avatars have status 0 and a metaAvatarId, which
// together with the id forms the path of their status request, such as 2/20.
const char* kAvatars = R"({"avatars":[
  {"id":"1","avatarType":"vrc","status":2,"updatedTime":"t1"},
  {"id":"2","avatarType":"meta","status":0,"metaAvatarId":"20","updatedTime":"t1"},
  {"id":"3","avatarType":"meta","status":0,"metaAvatarId":"30","updatedTime":"t1"}]})";
} // namespace

// The list answer leads to status requests for the two selfie avatars, and these lead to one event
// and to the decision about the poll. The second half shows that an unchanged list starts none of
// this.
TEST_F(ServerStoreTest, AChangedAvatarListAsksEachAvatarInProductionAndKeepsThePollArmedWhileOneWaits)
{
    server.server.Get("/v1.10/user/avatar", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(kAvatars, "application/json");
    });
    // The first selfie avatar is still being produced, the last one has finished.
    server.server.Get(
        R"(/v1.10/user/avatar/metaAvatar/(\d+)/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            // matches[1] is the avatar's id. Avatar 2 gets 3, which the store reads as Producing;
            // avatar 3 gets 4.
            res.set_content(req.matches[1] == "2" ? R"({"statusMeta":3})" : R"({"statusMeta":4})", "application/json");
        });
    // The routes are set up before this call, since the app it creates may start asking at once
    // and the port is known only when the server runs.
    start();
    int avatarEvents = 0;
    std::vector<bool> statusEvents;
    app().userAvatarUpdateEvent.add([&] { ++avatarEvents; });
    app().userMetaAvatarStatusUpdateEvent.add([&](bool finished) { statusEvents.push_back(finished); });

    // The answer tells whether the list changed, which is why the same data give false the second
    // time.
    EXPECT_TRUE(await(user().UpdateAvatars(true)));
    EXPECT_EQ(avatarEvents, 1);
    // Two avatars were asked about in two passes, yet the listeners hear of it once.
    ASSERT_EQ(statusEvents.size(), 1u);
    EXPECT_TRUE(statusEvents.front());        // one finished
    EXPECT_TRUE(app().mStartCheckMetaStatus); // and one still waits
    EXPECT_EQ(user().DTempCreateMetaAvatarData.at(QStringLiteral("2"))->statusMeta, MetaAvatarStatus::Producing);
    EXPECT_EQ(count("GET", "/v1.10/user/avatar/metaAvatar/2/20"), 2); // the refresh's pass, then the full pass

    // The same answer again is no change: no request for the selfie avatars, no event.
    EXPECT_FALSE(await(user().UpdateAvatars(true)));
    EXPECT_EQ(avatarEvents, 1);
    EXPECT_EQ(count("GET", "/v1.10/user/avatar/metaAvatar/2/20"), 2);
}

// The order is already placed when its uploads run, so a failed upload must not turn it into a
// failed order. It asks for new addresses once and uploads again.
TEST_F(ServerStoreTest, AStickerOrderWhoseUploadsFailIsRetriedOnceWithFreshAddressesAndStands)
{
    std::atomic<int> puts = 0;
    server.server.Post("/v1.10/user/stickerOrder", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The address is put together when the request arrives, because the port is not known
        // before the server has started.
        res.set_content(R"({"stickerOrderId":"77","thumbnailUrl":{"7":")" + std::string("http://127.0.0.1:") +
                            std::to_string(server.port) + R"(/put/old"}})",
                        "application/json");
    });
    server.server.Get(
        "/v1.10/user/stickerOrder/77/thumbnailUploadUrl", [&](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(R"({"stickerOrderId":"77","thumbnailUrl":{"7":")" + std::string("http://127.0.0.1:") +
                                std::to_string(server.port) + R"(/put/fresh"}})",
                            "application/json");
        });
    server.server.Put("/put/(old|fresh)", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        ++puts;
        // The first address refuses with 403 and the fresh one accepts, so the order can get its
        // thumbnail through only by asking for a new address.
        res.status = req.matches[1] == "old" ? 403 : 200;
    });
    server.server.Get("/v1.10/user/stickerOrderVerify", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(R"({"multiRecords":{"7":["a1"]}})", "application/json");
    });
    start();
    std::vector<std::string> events;
    app().userStickerOrderNeedUpdateEvent.add([&] { events.push_back("orders"); });
    app().userStikcerCreditNeedUpdateEvent.add([&] { events.push_back("credits"); });
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->avatarIds = {QStringLiteral("a1")};
    order->stickerRecords.insert_or_assign(QStringLiteral("7"), QStringLiteral("a1"));
    order->thumbnails.insert_or_assign(QStringLiteral("7"), testPicture());

    const auto [ok, id] = await(user().AddStickerOrder(order));
    EXPECT_TRUE(ok);
    EXPECT_EQ(id, QStringLiteral("77"));
    // One upload to each address: the old one is not tried again after its refusal, and the fresh
    // one is enough.
    EXPECT_EQ(count("PUT", "/put/old"), 1);
    EXPECT_EQ(count("PUT", "/put/fresh"), 1);
    // Compared as a whole list, so the order of the two events and their number are both part of
    // the rule.
    EXPECT_EQ(events, (std::vector<std::string>{"orders", "credits"}));
    EXPECT_TRUE(user().IsSelectedStickerRecordExist(StickerType::LINE, QStringLiteral("7"), QStringLiteral("a1")));
}

// A check compares the new answer with the list held before. The two cases are an answer that
// shows nothing in production, which ends the poll, and no usable answer, which must not end it.
TEST_F(ServerStoreTest, ACardCheckStopsThePollWhenNothingIsProducedAndAFailedCheckAsksAgain)
{
    std::atomic<int> round = 0;
    server.server.Get("/events/c1/allCardsStatus", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The first two requests get the same list, one for the plain reading and one for the
        // check. From the third on the server fails.
        if (round++ < 2)
            res.set_content(R"({"cards":[{"productCode":"p1","status":4},{"productCode":"p2","status":1}]})",
                            "application/json");
        else
            res.status = 500;
    });
    start();
    // Without this reading the check would have no earlier list, and the finished card could not
    // be told from one that has just finished.
    await(user().GetEventsAllCardStatus(QStringLiteral("c1")));
    app().StartProductionProgressStatus();

    // Finished before, finished now: no change, nothing to announce, the poll stops.
    await(user().CheckProductionProgress(QStringLiteral("c1")));
    EXPECT_FALSE(app().mStartCampaignProgressStatus);
    EXPECT_FALSE(user().AICardProgressCheck());
    EXPECT_FALSE(app().uiManager().dialog()->isShowing());

    // The successful check stopped the poll, so it is armed again to see what a failed one does to
    // it.
    app().StartProductionProgressStatus();
    await(user().CheckProductionProgress(QStringLiteral("c1"))); // the request fails
    EXPECT_TRUE(user().AICardProgressCheck());                   // the armed poll is not left idle
    EXPECT_TRUE(app().mStartCampaignProgressStatus);
}

// The home screen reads the cards beside a check of them, and the poll checks on its own; their
// answers may come in any order, or not at all. A card that finishes is announced once.
TEST_F(ServerStoreTest, AFinishedCardIsAnnouncedOnceWhicheverCardReadingAnswersFirst)
{
    // Atomic because the test's thread writes it while the server's handlers read it. The value 2
    // stands for a card still to be produced; 4 and 5 are the two ways in which it finishes.
    std::atomic<int> status = 2; // uploaded
    std::atomic<int> asked = 0;
    std::mutex gate;
    std::condition_variable opened;
    int stalled = 0; // the request of this number reads the status, then waits until let through
    bool through = false;
    std::vector<int> scripted; // the statuses that the next requests read, in the order they come
    server.server.Get("/events/c1/allCardsStatus", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The status is read under the lock before the wait, so a held request carries the state
        // from when it arrived, however much later it is answered.
        std::unique_lock lock(gate);
        const int now = scripted.empty() ? status.load() : scripted.front();
        if (!scripted.empty())
            scripted.erase(scripted.begin());
        // wait_for() gives the lock back while it waits, so other requests are answered meanwhile.
        // The limit of 20 s keeps a failed test from blocking the server.
        if (++asked == stalled)
            opened.wait_for(lock, std::chrono::seconds(20), [&] { return through; });
        res.set_content(R"({"cards":[{"productCode":"p1","isFree":1,"status":)" + std::to_string(now) + "}]}",
                        "application/json");
    });
    // Picks the request to hold by its number, counted from those already received: after one
    // request, stallNext() holds number 2 and stallNext(2) number 3. It must be called before the
    // request is sent.
    auto stallNext = [&](int ahead = 1) {
        std::lock_guard lock(gate);
        stalled = asked + ahead;
        through = false;
    };
    auto letThrough = [&] {
        {
            std::lock_guard lock(gate);
            through = true;
        }
        // Told after the lock is released, so that the woken handler can take it at once.
        opened.notify_all();
    };
    start();
    const QString code = QStringLiteral("c1");
    UIDialog& dialog = *app().uiManager().dialog();
    // -1 stands for no list or an empty one, which keeps it apart from the real statuses compared
    // below.
    auto heldStatus = [&] {
        const auto& held = user().ProductionProgress();
        return held && !held->empty() ? held->front().status : -1;
    };
    // Closes the dialog by its button and steps 30 frames for it to go away. It must be gone
    // before the next part, or that part could take the old announcement for a new one.
    auto closeDialog = [&] {
        dialog.m_CloseBtn.click();
        t->frames(30);
        ASSERT_FALSE(dialog.isShowing());
    };
    await(user().GetEventsAllCardStatus(code));
    ASSERT_EQ(heldStatus(), 2);

    // The check's answer comes last: the plain reading before it must not tell the held list
    // of the finish, or the check would find nothing to announce.
    status = 5;
    stallNext();
    auto check = user().CheckProductionProgress(code);
    // The check's request must have reached the server before the plain reading is sent. Otherwise
    // the plain reading could become request 2 and be held in its place.
    waitFor([&] { return asked == 2; });
    // This is request 3 and it reads status 5 as well, but the held list has to stay at 2 while
    // the check is on its way.
    await(user().GetEventsAllCardStatus(code));
    EXPECT_EQ(heldStatus(), 2) << "the finish is the check's to announce";
    letThrough();
    await(std::move(check));
    EXPECT_TRUE(dialog.isShowing()) << "the failed card is announced";
    EXPECT_EQ(heldStatus(), 5);
    closeDialog();

    // The selfie is retaken. A plain reading from before the card finished again comes last:
    // it is out of date, and the next check has nothing new to announce.
    status = 2;
    await(user().GetEventsAllCardStatus(code));
    ASSERT_EQ(heldStatus(), 2);
    stallNext();
    auto late = user().GetEventsAllCardStatus(code);
    // Requests so far: 1 for the first reading, 2 and 3 for the overlap, 4 for the reading after
    // the retake. The late one is number 5, and it must have read status 2 before the status
    // becomes 4.
    waitFor([&] { return asked == 5; });
    status = 4;
    await(user().CheckProductionProgress(code));
    EXPECT_TRUE(dialog.isShowing()) << "the card made from the new selfie is announced";
    closeDialog();
    letThrough();
    await(std::move(late));
    EXPECT_EQ(heldStatus(), 4) << "the late answer is not held";
    // The held list already says 4, so the check sees no step from unfinished to finished and
    // stays silent.
    await(user().CheckProductionProgress(code));
    EXPECT_FALSE(dialog.isShowing()) << "announced once";

    // Retaken once more. A plain reading that gets no answer keeps the held list, so the card
    // that then finishes is still news to the check.
    status = 2;
    await(user().GetEventsAllCardStatus(code));
    // A short timeout makes the held reading give up after 300 ms instead of waiting for an
    // answer.
    app().api().setTimeoutMs(300);
    stallNext();
    await(user().GetEventsAllCardStatus(code));
    // Lets the abandoned request's handler finish, so it does not stay blocked while the next part
    // runs. Then the longer timeout is set, as the following checks need their answers.
    letThrough();
    app().api().setTimeoutMs(30000);
    EXPECT_EQ(heldStatus(), 2) << "no answer is no reading";
    status = 5;
    await(user().CheckProductionProgress(code));
    EXPECT_TRUE(dialog.isShowing()) << "the card that failed again is announced";
    closeDialog();

    // Two checks overlap once more: the first answer finds the card still in production, the
    // second finds it made. The second still announces it.
    status = 2;
    await(user().GetEventsAllCardStatus(code));
    {
        // This lock lives in a block of its own because stallNext() takes the same mutex, which
        // cannot be locked twice by one thread.
        std::lock_guard lock(gate);
        scripted = {2, 4};
    }
    const int before = asked;
    // The first request reads 2 and is answered at once; the second reads 4 and is held. The
    // answer "still in production" therefore comes first and the finish last.
    stallNext(2);
    auto one = user().CheckProductionProgress(code);
    auto other = user().CheckProductionProgress(code);
    // Both requests have to be at the server before the gate opens. Opened earlier, it would not
    // hold the second one and the order of the answers would be left to chance.
    waitFor([&] { return asked == before + 2 && user().AICardProgressCheck(); });
    letThrough();
    await(std::move(one));
    await(std::move(other));
    EXPECT_TRUE(dialog.isShowing()) << "the made card is announced beside a check that found it in production";
    EXPECT_EQ(heldStatus(), 4);
}

// The list is asked for, the member signs out while the answer is held, and then the answer
// arrives. It belongs to a member who is gone and has to be dropped.
TEST_F(ServerStoreTest, AnAnswerThatArrivesAfterASignOutDoesNotRefillTheStore)
{
    server.server.Get("/v1.10/user/avatar", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // Holds the answer back until server.release(), which the test calls after the sign-out is
        // complete.
        server.waitForRelease();
        res.set_content(kAvatars, "application/json");
    });
    start();
    bool done = false;
    // Starts as true so that the false expected at the end has to come from the task.
    bool changed = true;
    // The lambda captures nothing and gets pointers as parameters. The closure is destroyed at the
    // end of this statement while the coroutine goes on; parameters live in its frame, captures
    // would not.
    auto refresh = [](UserDataSO* u, bool* out, bool* finished) -> QCoro::Task<> {
        *out = co_await u->UpdateAvatars(false);
        *finished = true;
    }(&user(), &changed, &done);
    // Signing out before the request had arrived would test a refresh that was not yet under way.
    waitFor([&] { return count("GET", "/v1.10/user/avatar") == 1; });
    await(user().ClearUserData());
    server.release();
    waitFor([&] { return done; });
    EXPECT_FALSE(changed);
    EXPECT_TRUE(user().remoteAvatars.empty());
}

// The list does contain the relation that was just added, but its id is empty. Finding the
// relation is not enough, then: the call has to throw and not hand out a slot that cannot be
// addressed.
TEST_F(ServerStoreTest, AScanSlotListedWithoutAnIdIsNoSlotAndNoMainAvatar)
{
    server.server.Post("/v1.10/user/avatar", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content("ok", "text/plain");
    });
    server.server.Get("/v1.10/user/avatar", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(R"({"avatars":[{"id":"","avatarType":"vrc","relationId":"rel","status":1,"updatedTime":"t"}]})",
                        "application/json");
    });
    start();
    EXPECT_ANY_THROW(await(user().AddAvatar(false, QStringLiteral("rel"), QStringLiteral("qr"))));
    EXPECT_EQ(user().MainMenuAvatar(), nullptr);
}

// The version and the catalogue belong together. If the version were kept when the catalogue
// failed, a later refresh would see nothing new and leave the catalogue out.
TEST_F(ServerStoreTest, ABasicRefreshWhoseContentCatalogueFailsKeepsNoVersionSoTheNextOneLoadsIt)
{
    std::atomic<int> catalogues = 0;
    server.server.Get("/assets/catalog_Android_v2.json", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The first request for the catalogue fails with 500 and the later ones succeed.
        res.status = ++catalogues == 1 ? 500 : 200;
        res.set_content("{}", "application/json");
    });
    start();
    AppDataSO& appData = app().AppData();
    GetResourcesBasicResponse basic;
    // One above the version held now, so the answer counts as newer whatever the packaged data
    // say.
    basic.version = appData.version + 1;
    // The catalogue's address is this base followed by the asset version in the file name, which
    // with "v2" gives the route above.
    basic.assetUrl = QStringLiteral("http://127.0.0.1:%1/assets/").arg(server.port);
    basic.assetVersion = QStringLiteral("v2");

    EXPECT_ANY_THROW(await(appData.updateAppData(basic, AppDataSource::Remote)));
    EXPECT_NE(appData.version, basic.version);
    EXPECT_NE(appData.assetVersion, basic.assetVersion);

    // The very same answer is applied again. It loads the catalogue because neither version was
    // stored the first time.
    await(appData.updateAppData(basic, AppDataSource::Remote));
    EXPECT_EQ(catalogues, 2) << "the next refresh loads the catalogue again";
    EXPECT_EQ(appData.version, basic.version);
    EXPECT_EQ(appData.assetVersion, basic.assetVersion);
}

// Starting up must succeed without the remote catalogue, but the store has to remember that it
// stands on local data, because that decides whether the next refresh may be put off.
TEST_F(ServerStoreTest, AStartUpWhoseContentCatalogueFailsStaysLocalSoTheNextRefreshAsksAtOnce)
{
    server.server.Get("/resources/basic", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(QStringLiteral(R"({"version":3,"assetUrl":"http://127.0.0.1:%1/assets/","assetVersion":"v3"})")
                            .arg(server.port)
                            .toStdString(),
                        "application/json");
    });
    server.server.Get("/assets/catalog_Android_v3.json", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.status = 500;
    });
    start();
    AppDataSO& appData = app().AppData();
    EXPECT_TRUE(await(appData.InitData(&app()))) << "the packaged catalogue stands in";
    EXPECT_EQ(appData.Source(), AppDataSource::Local);
    await(appData.tryUpdateAppData());
    // One request came from InitData() and the second from tryUpdateAppData(), without any time
    // passing in between.
    EXPECT_EQ(count("GET", "/resources/basic"), 2) << "a refresh on the packaged catalogue asks at once";
}

// A list that is absent from the answer and a list that is empty mean different things: the first
// leaves the stored list alone, the second replaces it with nothing.
TEST_F(ServerStoreTest, AResourceAnswerWithoutAListKeepsTheStoredOneAndAnEmptyListEmptiesIt)
{
    std::atomic<int> round = 0;
    server.server.Get("/resources/ARVideo", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The second answer has no "music" at all but an empty "backgrounds", so both cases occur
        // in one reading.
        res.set_content(round == 0 ? R"({"animations":[{"id":"1","bundleId":"idle"}],
                                         "characters":[{"id":"1","bundleId":"kestra_bill"}],
                                         "music":[{"id":"m1"}],"backgrounds":[{"id":"b1"}]})"
                                   : R"({"animations":[{"id":"2","bundleId":"look_around"}],
                                         "characters":[{"id":"2"}],"backgrounds":[]})",
                        "application/json");
    });
    server.server.Get("/resources/stickerTag", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        // The tags come out of order and t1 comes twice. The second answer carries no list.
        res.set_content(round == 0 ? R"({"stickerTag":[{"id":"t2","orders":2},{"id":"t1","orders":1},{"id":"t1"}]})"
                                   : "{}",
                        "application/json");
    });
    start();
    AppDataSO& appData = app().AppData();
    // The same expectations hold in both rounds: in the first because the lists were delivered, in
    // the second because they were kept.
    for (; round < 2; ++round) {
        SCOPED_TRACE(round.load());
        await(appData.UpdateARVideoResource(true));
        await(appData.UpdateStickerTags(true));
        ASSERT_TRUE(appData.music && appData.music->size() == 1);
        EXPECT_EQ(appData.music->front().id, QStringLiteral("m1"));
        ASSERT_TRUE(appData.stickerTags && appData.stickerTags->size() == 3);
        EXPECT_EQ(appData.stickerTags->front().id, QStringLiteral("t1"));
        // The list keeps the repeated t1 and has 3 entries, while the hash of ids has 2.
        EXPECT_EQ(appData.stickerTagsHash->size(), 2);
        // One known tag is enough: "x" does not exist and t2 does.
        EXPECT_TRUE(appData.CheckStickerTagsExist(QStringList{QStringLiteral("x"), QStringLiteral("t2")}));
    }
    // The lists the second answer carried replaced the stored ones, an empty one included.
    EXPECT_EQ(appData.animations->front().id, QStringLiteral("2"));
    // The default follows the new list; a default left over from the first round would still be
    // "1".
    EXPECT_EQ(appData.DefaultAnimation->id, QStringLiteral("2"));
    EXPECT_EQ(appData.AvatarDefaultAnimation->id, QStringLiteral("2")); // no "idle": the first motion
    EXPECT_TRUE(appData.backgrounds && appData.backgrounds->empty());
}

namespace {
/// A body a handler answers, set by the test between calls.
class Answer {
public:
    void set(int status, std::string body)
    {
        // The test sets the answer on its own thread while handlers run on the server's, so status
        // and body are changed together under the lock and no reply can mix an old status with a
        // new body.
        std::lock_guard lock(m_Mutex);
        m_Status = status;
        m_Body = std::move(body);
    }
    void reply(httplib::Response& res) const
    {
        std::lock_guard lock(m_Mutex);
        res.status = m_Status;
        res.set_content(m_Body, "application/json");
    }

private:
    // Mutable because reply() is const and still has to lock.
    mutable std::mutex m_Mutex;
    int m_Status = 200;
    std::string m_Body;
};
} // namespace

TEST_F(ServerStoreTest, TheProfileGivesTheLanguageByTheServersNumberElseTheLocaleAndNoCouponsAtLevel199)
{
    Answer profile;
    server.server.Get("/v1.10/user/member", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        profile.reply(res);
    });
    start();
    struct Row {
        std::string fields;
        std::optional<int> locale;
        int language;
        bool coupons;
    };
    // The server's language counts from 1 and the store's from 0: "3" becomes 2 and "1" becomes 0,
    // even with locale 2 stored. Without a language the locale is taken, and without that 0.
    // Coupons are off at level 199 but on at 200, so this is one special level and not a
    // threshold.
    const Row rows[] = {
        {R"("language":"3","level":0)", std::nullopt, 2, true},
        {R"("language":"1","level":200)", 2, 0, true},
        {R"("level":199)", 2, 2, false},
        {R"("level":1)", std::nullopt, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fields);
        // The key is deleted when a row has no locale; otherwise the last row would still see the
        // 2 of the row before it.
        if (row.locale)
            app().prefs().SetInt(QStringLiteral("Locale"), *row.locale);
        else
            app().prefs().DeleteKey(QStringLiteral("Locale"));
        profile.set(200, R"({"memberId":"1001","name":"Ann",)" + row.fields + "}");
        int infoEvents = 0;
        const auto listening = app().userInfoUpdateEvent.add([&] { ++infoEvents; });
        await(user().UpdateMemberData());
        // The listener refers to this row's counter, so it must be removed before the counter goes
        // out of scope.
        app().userInfoUpdateEvent.remove(listening);
        EXPECT_EQ(user().language, row.language);
        EXPECT_EQ(user().CouponMechanism(), row.coupons);
        EXPECT_EQ(user().userName, QStringLiteral("Ann"));
        EXPECT_EQ(infoEvents, 1);
    }
}

// The same three refusals are put to four entry points. They differ in how far they rely on the
// server's message, so each has its own column of expected texts.
TEST_F(ServerStoreTest, ARefusedCodeShowsTheServersMessageOnlyWhereItsCodeIsTrusted)
{
    Answer answer;
    for (const char* path : {"/v1.10/user/coupon", "/v1.10/user/ipstore/coupon"})
        server.server.Post(path, [&](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            answer.reply(res);
        });
    server.server.Get(R"(/v1.10/user/coupon/codeValid/(\w+))",
                      [&](const httplib::Request& req, httplib::Response& res) {
                          server.record(req);
                          answer.reply(res);
                      });
    start();
    const QString promo = TextConst::PromoNumIsInvalid(),
                  storeSet = TextConst::IpStore_Goupon_RedemptionFailedDescription();
    // The three bodies vary what can be missing: a message with the code 13004, the same message
    // with another code, and that code without a message.
    const std::string known = R"({"error":{"message":"Used up","errorCode":"13004"}})";
    const std::string other = R"({"error":{"message":"Used up","errorCode":"20001"}})";
    const std::string silent = R"({"error":{"errorCode":"13004"}})";
    struct Row {
        std::string body;
        QString wallet, store, checkPromotion, checkStoreSet;
    };
    // The wallet and the promotion check show a message whatever its code is. The two store
    // columns do so for 13004 and use their own text for 20001. Without a message each falls back
    // to its own text.
    const Row rows[] = {
        {known, QStringLiteral("Used up"), QStringLiteral("Used up"), QStringLiteral("Used up"),
         QStringLiteral("Used up")},
        {other, QStringLiteral("Used up"), storeSet, QStringLiteral("Used up"), storeSet},
        {silent, promo, storeSet, promo, storeSet},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        answer.set(400, row.body);
        const auto redeemed = await(user().RedeemCoupon(QStringLiteral("code1"), false));
        EXPECT_FALSE(redeemed.ok);
        EXPECT_EQ(redeemed.text, row.wallet);
        const auto [text, set] = await(user().RedeemIpstoreCoupon(QStringLiteral("code1")));
        EXPECT_EQ(text, row.store);
        // A refusal must leave the set empty, so a caller can tell it from a redeemed code without
        // reading the text.
        EXPECT_FALSE(set.has_value());
        // The type that was asked for comes back beside the text, also when the code is refused.
        EXPECT_EQ(await(user().ValidateCouponCode(QStringLiteral("code1"), CouponType::Promotion)),
                  std::pair(CouponType::Promotion, row.checkPromotion));
        EXPECT_EQ(await(user().ValidateCouponCode(QStringLiteral("code1"), CouponType::IPStoreSetGif)),
                  std::pair(CouponType::IPStoreSetGif, row.checkStoreSet));
    }
    // Checked after all rows: none of the refused codes may have left a coupon in the store.
    EXPECT_TRUE(user().coupons.empty());
}

// The campaign screen shows what a refused card download says, and offers to try again.
TEST_F(ServerStoreTest, ACardDownloadRecordIsFoundByItsProductCodeAndARefusalGivesTheTextToShow)
{
    Answer answer;
    server.server.Get("/events/c1/cardsDownloadUrl", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        answer.reply(res);
    });
    start();
    // An error without a message; its raw body is then the text to show, so the user does not get
    // an empty one.
    const std::string silent = R"({"error":{"errorCode":"9"}})";
    struct Row {
        int status;
        std::string body;
        bool found;
        QString taskId, errorMessage;
    };
    // The wanted p1 is second in the first answer, so taking the first record would fail. A good
    // answer without p1 is "not found" with no error text, which sets it apart from the refusals
    // in the last two rows.
    const Row rows[] = {
        {200, R"({"cardsDownloadUrl":[{"productCode":"p0"},{"productCode":"p1","taskId":"t1"}]})", true,
         QStringLiteral("t1"), QString()},
        {200, R"({"cardsDownloadUrl":[{"productCode":"p0"}]})", false, QString(), QString()},
        {400, R"({"error":{"message":"Not ready"}})", false, QString(), QStringLiteral("Not ready")},
        {400, silent, false, QString(), QString::fromStdString(silent)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        answer.set(row.status, row.body);
        const auto [found, card] = await(user().GetEventsCardsDownloadUrl(QStringLiteral("c1"), QStringLiteral("p1")));
        EXPECT_EQ(found, row.found);
        EXPECT_EQ(card.taskId, row.taskId);
        EXPECT_EQ(card.errorMessage, row.errorMessage);
    }
}

// The confirmation screen re-reads its set before ordering and stops when the set changed since
// the user saw it; a set is cached once per coupon flag.
TEST_F(ServerStoreTest, AStoreSetIsCachedPerCouponFlagAndAForcedReadTellsWhetherItsPriceChanged)
{
    // Both routes read this value: it is the set's price on one, and on the other 0 turns the
    // order into a free one.
    std::atomic<int> price = 50;
    server.server.Post(R"(/v1.10/user/ipstore/stickerGroups/(\w+))",
                       [&](const httplib::Request& req, httplib::Response& res) {
                           server.record(req);
                           res.set_content(R"({"sGroup":{"sGroupId":"s1","originalIapPrice":90,"disIapPrice":)" +
                                               std::to_string(price.load()) + "}}",
                                           "application/json");
                       });
    server.server.Post("/v1.10/user/ipstore/stickerGroupOrder", [&](const httplib::Request& req,
                                                                    httplib::Response& res) {
        server.record(req);
        res.set_content(price == 0 ? R"({"orderNo":"free1","isFree":true})" : R"({"orderNo":"paid1","isFree":false})",
                        "application/json");
    });
    start();
    const QString set = QStringLiteral("s1");
    auto read = [&](bool coupon, bool force) {
        return await(user().GetIPStoreSingleGroupsStickers(set, coupon, force, nullptr));
    };
    const std::string route = "/v1.10/user/ipstore/stickerGroups/s1";
    struct Step {
        const char* what;
        bool coupon, force;
        int price;
        bool flag;
        int requests;
    };
    // The flag is false in two cases: for the cached answer, and for a forced read whose price
    // went from 50 to 40. The coupon read is the first of its kind, so it asks the server and
    // answers true although the price is the same 40.
    for (const Step& s :
         {Step{"first read", false, false, 50, true, 1}, Step{"cached", false, false, 50, false, 1},
          Step{"forced, unchanged", false, true, 50, true, 2}, Step{"forced, new price", false, true, 40, false, 3},
          Step{"with a coupon: its own entry", true, false, 40, true, 4}}) {
        SCOPED_TRACE(s.what);
        // Set before the read, so that a forced one sees the new price while a cached one does not
        // ask for it.
        price = s.price;
        const auto [group, flag] = read(s.coupon, s.force);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->disIapPrice, s.price);
        EXPECT_EQ(flag, s.flag);
        EXPECT_EQ(count("POST", route), s.requests);
    }

    // A priced set waits on the device for its payment; a free one is not held.
    auto order = std::make_shared<LocalTempStickerOrderData>();
    // The price is still 40 from the last step, which makes this a paid order. The first part of
    // the result is 0 for it and 1 for the free one below.
    EXPECT_EQ(await(user().PostIPStoreStickerGroupOrder(order, 40)), std::pair(0, QStringLiteral("paid1")));
    EXPECT_TRUE(user().DIpStoreTempStickerOrder.contains(QStringLiteral("paid1")));
    price = 0;
    EXPECT_EQ(await(user().PostIPStoreStickerGroupOrder(order, 0)), std::pair(1, QStringLiteral("free1")));
    EXPECT_FALSE(user().DIpStoreTempStickerOrder.contains(QStringLiteral("free1")));
    // The number of the latest order is remembered even when the order itself is not held.
    EXPECT_EQ(user().IPStoreOrderNo(), QStringLiteral("free1"));
    // A payment for an order that is not held has nothing to upload.
    const int before = int(server.seen().size());
    EXPECT_EQ(await(user().StickerOrderPaySuccessUploadThumbnail(QStringLiteral("other"))),
              std::pair(true, QStringLiteral("other")));
    // The number of requests is unchanged, so the payment was answered as done without asking the
    // server anything.
    EXPECT_EQ(int(server.seen().size()), before);
}

// The products come unsorted, with the amount 5 twice. The store has to make an ordered list of
// it, and to treat that list and the counts differently when a later read fails.
TEST_F(ServerStoreTest, GifCreditsAreOnePerAmountInAscendingOrderAndAFailedReadKeepsOnlyTheCounts)
{
    std::atomic<bool> fail = false;
    server.server.Get("/v1.10/user/stickerCreditByGif", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        if (fail) {
            res.status = 500;
            res.set_content(R"({"error":{"message":"down"}})", "application/json");
            return;
        }
        // A count of 0 for the free product does not matter, since its credit follows from the
        // countdown, which is over. For amount 5 the later record's 4 replaces the 2.
        res.set_content(R"({"countDownTime":0,"products":[
            {"amount":10,"productName":"gif_10","record":3},
            {"amount":1,"productName":"pack_gif_free_1","record":0},
            {"amount":5,"productName":"GIF_FREE_5","record":2},
            {"amount":5,"productName":"gif_5","record":4}]})",
                        "application/json");
    });
    start();
    await(user().UpdateStickerCreditGif());
    std::vector<int> amounts;
    for (const StickerCreditData& c : user().gifStickerCredit())
        amounts.push_back(c.amount);
    EXPECT_EQ(amounts, (std::vector<int>{1, 5, 10}));
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 1), 1) << "free, its countdown over";
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 5), 4) << "the later of two; capitals mark no free one";
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 10), 3);
    EXPECT_TRUE(user().RedPointShow());

    fail = true;
    // The failed read does not throw. It empties the product list, but the counts live apart from
    // it and still answer 3 for amount 10.
    await(user().UpdateStickerCreditGif());
    EXPECT_TRUE(user().gifStickerCredit().empty());
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 10), 3) << "the counts read before stay";
    EXPECT_EQ(user().GetStickerCreditCount(StickerType::GIF, 1), 0) << "without its product the free one is no credit";
}
