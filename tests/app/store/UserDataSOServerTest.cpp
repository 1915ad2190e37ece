// Store paths that hang on the back end's answers: the avatar list and the status poll, a
// sticker order whose thumbnails fail once, the card progress check and the card readings that
// race it, and a sign-out while an answer is on its way.
#include "app/net/ApiClient.h"
#include "app/store/ServerFixture.h"
#include "app/ui/overlays/UIDialog.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {
const char* kAvatars = R"({"avatars":[
  {"id":"1","avatarType":"vrc","status":2,"updatedTime":"t1"},
  {"id":"2","avatarType":"meta","status":0,"metaAvatarId":"20","updatedTime":"t1"},
  {"id":"3","avatarType":"meta","status":0,"metaAvatarId":"30","updatedTime":"t1"}]})";
} // namespace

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
            res.set_content(req.matches[1] == "2" ? R"({"statusMeta":3})" : R"({"statusMeta":4})", "application/json");
        });
    start();
    int avatarEvents = 0;
    std::vector<bool> statusEvents;
    app().userAvatarUpdateEvent.add([&] { ++avatarEvents; });
    app().userMetaAvatarStatusUpdateEvent.add([&](bool finished) { statusEvents.push_back(finished); });

    EXPECT_TRUE(await(user().UpdateAvatars(true)));
    EXPECT_EQ(avatarEvents, 1);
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

TEST_F(ServerStoreTest, AStickerOrderWhoseUploadsFailIsRetriedOnceWithFreshAddressesAndStands)
{
    std::atomic<int> puts = 0;
    server.server.Post("/v1.10/user/stickerOrder", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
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
    EXPECT_EQ(count("PUT", "/put/old"), 1);
    EXPECT_EQ(count("PUT", "/put/fresh"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"orders", "credits"}));
    EXPECT_TRUE(user().IsSelectedStickerRecordExist(StickerType::LINE, QStringLiteral("7"), QStringLiteral("a1")));
}

TEST_F(ServerStoreTest, ACardCheckStopsThePollWhenNothingIsProducedAndAFailedCheckAsksAgain)
{
    std::atomic<int> round = 0;
    server.server.Get("/events/c1/allCardsStatus", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        if (round++ < 2)
            res.set_content(R"({"cards":[{"productCode":"p1","status":4},{"productCode":"p2","status":1}]})",
                            "application/json");
        else
            res.status = 500;
    });
    start();
    await(user().GetEventsAllCardStatus(QStringLiteral("c1")));
    app().StartProductionProgressStatus();

    // Finished before, finished now: no change, nothing to announce, the poll stops.
    await(user().CheckProductionProgress(QStringLiteral("c1")));
    EXPECT_FALSE(app().mStartCampaignProgressStatus);
    EXPECT_FALSE(user().AICardProgressCheck());
    EXPECT_FALSE(app().uiManager().dialog()->isShowing());

    app().StartProductionProgressStatus();
    await(user().CheckProductionProgress(QStringLiteral("c1"))); // the request fails
    EXPECT_TRUE(user().AICardProgressCheck());                   // the armed poll is not left idle
    EXPECT_TRUE(app().mStartCampaignProgressStatus);
}

// The home screen reads the cards beside a check of them, and the poll checks on its own; their
// answers may come in any order, or not at all. A card that finishes is announced once.
TEST_F(ServerStoreTest, AFinishedCardIsAnnouncedOnceWhicheverCardReadingAnswersFirst)
{
    std::atomic<int> status = 2; // uploaded
    std::atomic<int> asked = 0;
    std::mutex gate;
    std::condition_variable opened;
    int stalled = 0; // the request of this number reads the status, then waits until let through
    bool through = false;
    std::vector<int> scripted; // the statuses that the next requests read, in the order they come
    server.server.Get("/events/c1/allCardsStatus", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        std::unique_lock lock(gate);
        const int now = scripted.empty() ? status.load() : scripted.front();
        if (!scripted.empty())
            scripted.erase(scripted.begin());
        if (++asked == stalled)
            opened.wait_for(lock, std::chrono::seconds(20), [&] { return through; });
        res.set_content(R"({"cards":[{"productCode":"p1","isFree":1,"status":)" + std::to_string(now) + "}]}",
                        "application/json");
    });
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
        opened.notify_all();
    };
    start();
    const QString code = QStringLiteral("c1");
    UIDialog& dialog = *app().uiManager().dialog();
    auto heldStatus = [&] {
        const auto& held = user().ProductionProgress();
        return held && !held->empty() ? held->front().status : -1;
    };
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
    waitFor([&] { return asked == 2; });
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
    waitFor([&] { return asked == 5; });
    status = 4;
    await(user().CheckProductionProgress(code));
    EXPECT_TRUE(dialog.isShowing()) << "the card made from the new selfie is announced";
    closeDialog();
    letThrough();
    await(std::move(late));
    EXPECT_EQ(heldStatus(), 4) << "the late answer is not held";
    await(user().CheckProductionProgress(code));
    EXPECT_FALSE(dialog.isShowing()) << "announced once";

    // Retaken once more. A plain reading that gets no answer keeps the held list, so the card
    // that then finishes is still news to the check.
    status = 2;
    await(user().GetEventsAllCardStatus(code));
    app().api().setTimeoutMs(300);
    stallNext();
    await(user().GetEventsAllCardStatus(code));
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
        std::lock_guard lock(gate);
        scripted = {2, 4};
    }
    const int before = asked;
    stallNext(2);
    auto one = user().CheckProductionProgress(code);
    auto other = user().CheckProductionProgress(code);
    waitFor([&] { return asked == before + 2 && user().AICardProgressCheck(); });
    letThrough();
    await(std::move(one));
    await(std::move(other));
    EXPECT_TRUE(dialog.isShowing()) << "the made card is announced beside a check that found it in production";
    EXPECT_EQ(heldStatus(), 4);
}

TEST_F(ServerStoreTest, AnAnswerThatArrivesAfterASignOutDoesNotRefillTheStore)
{
    server.server.Get("/v1.10/user/avatar", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        server.waitForRelease();
        res.set_content(kAvatars, "application/json");
    });
    start();
    bool done = false;
    bool changed = true;
    auto refresh = [](UserDataSO* u, bool* out, bool* finished) -> QCoro::Task<> {
        *out = co_await u->UpdateAvatars(false);
        *finished = true;
    }(&user(), &changed, &done);
    waitFor([&] { return count("GET", "/v1.10/user/avatar") == 1; });
    await(user().ClearUserData());
    server.release();
    waitFor([&] { return done; });
    EXPECT_FALSE(changed);
    EXPECT_TRUE(user().remoteAvatars.empty());
}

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

TEST_F(ServerStoreTest, ABasicRefreshWhoseContentCatalogueFailsKeepsNoVersionSoTheNextOneLoadsIt)
{
    std::atomic<int> catalogues = 0;
    server.server.Get("/assets/catalog_Android_v2.json", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.status = ++catalogues == 1 ? 500 : 200;
        res.set_content("{}", "application/json");
    });
    start();
    AppDataSO& appData = app().AppData();
    GetResourcesBasicResponse basic;
    basic.version = appData.version + 1;
    basic.assetUrl = QStringLiteral("http://127.0.0.1:%1/assets/").arg(server.port);
    basic.assetVersion = QStringLiteral("v2");

    EXPECT_ANY_THROW(await(appData.updateAppData(basic, AppDataSource::Remote)));
    EXPECT_NE(appData.version, basic.version);
    EXPECT_NE(appData.assetVersion, basic.assetVersion);

    await(appData.updateAppData(basic, AppDataSource::Remote));
    EXPECT_EQ(catalogues, 2) << "the next refresh loads the catalogue again";
    EXPECT_EQ(appData.version, basic.version);
    EXPECT_EQ(appData.assetVersion, basic.assetVersion);
}

TEST_F(ServerStoreTest, AResourceAnswerWithoutAListKeepsTheStoredOneAndAnEmptyListEmptiesIt)
{
    std::atomic<int> round = 0;
    server.server.Get("/resources/ARVideo", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(round == 0 ? R"({"animations":[{"id":"1","bundleId":"idle"}],
                                         "characters":[{"id":"1","bundleId":"kestra_bill"}],
                                         "music":[{"id":"m1"}],"backgrounds":[{"id":"b1"}]})"
                                   : R"({"animations":[{"id":"2","bundleId":"look_around"}],
                                         "characters":[{"id":"2"}],"backgrounds":[]})",
                        "application/json");
    });
    server.server.Get("/resources/stickerTag", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(round == 0 ? R"({"stickerTag":[{"id":"t2","orders":2},{"id":"t1","orders":1},{"id":"t1"}]})"
                                   : "{}",
                        "application/json");
    });
    start();
    AppDataSO& appData = app().AppData();
    for (; round < 2; ++round) {
        SCOPED_TRACE(round.load());
        await(appData.UpdateARVideoResource(true));
        await(appData.UpdateStickerTags(true));
        ASSERT_TRUE(appData.music && appData.music->size() == 1);
        EXPECT_EQ(appData.music->front().id, QStringLiteral("m1"));
        ASSERT_TRUE(appData.stickerTags && appData.stickerTags->size() == 3);
        EXPECT_EQ(appData.stickerTags->front().id, QStringLiteral("t1"));
        EXPECT_EQ(appData.stickerTagsHash->size(), 2);
        EXPECT_TRUE(appData.CheckStickerTagsExist(QStringList{QStringLiteral("x"), QStringLiteral("t2")}));
    }
    // The lists the second answer carried replaced the stored ones, an empty one included.
    EXPECT_EQ(appData.animations->front().id, QStringLiteral("2"));
    EXPECT_EQ(appData.DefaultAnimation->id, QStringLiteral("2"));
    EXPECT_EQ(appData.AvatarDefaultAnimation->id, QStringLiteral("2")); // no "idle": the first motion
    EXPECT_TRUE(appData.backgrounds && appData.backgrounds->empty());
}
