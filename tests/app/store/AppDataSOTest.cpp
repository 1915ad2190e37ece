// The app data store: the packaged county table, taking in basic data, and the GIF search.
#include "app/files/FilesTestKit.h"
#include "app/net/API_Resources.h"
#include "app/store/StoreFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

TEST_F(StoreTest, TheCountyTableHoldsTaiwansCountiesWithTheirDistrictsAndPostalCodes)
{
    // The table is filled by this task, so it has to finish before anything is read from it.
    t.await(appData().InitCountyDistrictsData());
    const CountyDistrictsData& table = appData().CountyDistrictsData();
    EXPECT_EQ(table.countiesDict.size(), 22);
    qsizetype districts = 0;
    for (const auto& list : table.districtsDict)
        districts += static_cast<qsizetype>(list.size());
    EXPECT_EQ(districts, 371); // 368 districts and the three island areas
    // Every district list must hang on a county that exists, or its districts could never be
    // reached by way of a county. Postal codes are the three-digit kind.
    for (auto it = table.districtsDict.begin(); it != table.districtsDict.end(); ++it) {
        EXPECT_TRUE(table.countiesDict.contains(it.key())) << it.key().toStdString();
        for (const CountyRawData& d : it.value())
            EXPECT_EQ(d.Code.size(), 3) << d.Name.toStdString();
    }
    ASSERT_TRUE(table.countiesDict.contains(QStringLiteral("A")));
    EXPECT_EQ(table.countiesDict.find(QStringLiteral("A"))->Name, QStringLiteral("臺北市"));
    // One code can stand for several districts, so each entry holds a list and not a single
    // record.
    EXPECT_EQ(table.allCountyRawDict.value(QStringLiteral("100")).front().Name, QStringLiteral("中正區"));
    // Hsinchu City's three districts share one postal code.
    EXPECT_EQ(table.allCountyRawDict.value(QStringLiteral("300")).size(), 3u);
    EXPECT_EQ(table.districtsDict.value(QStringLiteral("O")).size(), 3u);
}

TEST_F(StoreTest, BasicDataIsTakenOnlyWhenNewerAndSwitchesCouponsOffForListedVersions)
{
    // The application version belongs to the whole process. It is kept here and put back at the
    // end so that later tests do not run as 1.0.2.
    const QString appVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.2"));
    int events = 0;
    // The counter shows whether a call took the data in: the event fires for accepted data and
    // stays quiet for data that is skipped.
    app().appDataUpdateEvent.add([&] { ++events; });
    GetResourcesBasicResponse res;
    res.version = 3;
    res.appCheckMetaStatusTime = 20;
    // The running version 1.0.2 is one of the entries between the commas, so coupons are switched
    // off.
    res.app_version_a = QStringLiteral("1.0.1,1.0.2");
    t.await(appData().updateAppData(res, AppDataSource::Local));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(appData().CheckMetaStatusTime(), 20);
    EXPECT_FALSE(appData().CouponMechanism());

    // The list changes but the version stays at 3, so this call must have no effect; the event
    // count below stays at 1.
    res.app_version_a = QStringLiteral("1.0.1, 1.0.2"); // a blank after the comma is another version
    t.await(appData().updateAppData(res, AppDataSource::Local));
    EXPECT_EQ(events, 1); // the same version is not taken again
    // Version 4 is newer, so the changed list is taken in. Its second entry starts with a blank
    // and no longer equals 1.0.2, which switches coupons back on.
    res.version = 4;
    t.await(appData().updateAppData(res, AppDataSource::Local));
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(appData().CouponMechanism());

    // The answer named no default clothes, so the stored value stays absent and the reading side
    // falls back to a built-in outfit name.
    EXPECT_EQ(appData().DefaultClothes.female, QStringLiteral("outfit_meta_0_lowpoly"));
    EXPECT_FALSE(appData().defaultClothes.has_value());
    QCoreApplication::setApplicationVersion(appVersion);
}

TEST(AppDataGifSearch, AskTrendingForNoTextAndSendsTheTextAsOneQueryValue)
{
    TestServer server;
    // One handler answers both paths with the same sticker and records each request, so the checks
    // below can tell which path was asked and with what.
    server.server.Get("/gif/v1/stickers/(trending|search)", [&](const httplib::Request& req, httplib::Response& res) {
        server.record(req);
        res.set_content(R"({"data":[{"id":"g1","images":{"fixed_width":{"url":"http://x/g1.gif"}}}]})",
                        "application/json");
    });
    server.start();
    QTemporaryDir dir;
    QFile in(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The shared settings are copied with just the search address turned to the local server. The
    // file has to be complete before TestApp is built from it.
    QJsonObject settings = QJsonDocument::fromJson(in.readAll()).object();
    settings[QStringLiteral("gifSearchUrl")] = server.url("/gif");
    QFile out(dir.filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(settings).toJson());
    out.close();
    TestApp t({}, out.fileName());

    // A null search text asks for the trending list. The returned list is optional, so its
    // presence is checked before its size.
    const auto trending = awaitReal(t, t.app().AppData().GetGiphyData(QString()));
    ASSERT_TRUE(trending && trending->size() == 1);
    EXPECT_EQ(trending->front().id, QStringLiteral("g1"));
    // The ampersand is the point of this text: sent unescaped, it would end the value, and the
    // server would see q as "cats " followed by another parameter.
    awaitReal(t, t.app().AppData().GetGiphyData(QStringLiteral("cats & dogs")));

    const auto requests = server.seen();
    // One request for each search, in the order they were made; the indexes below rely on that.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/gif/v1/stickers/trending");
    EXPECT_EQ(requests[0].get_param_value("limit"), "24");
    // The trending request carries no q at all, not even an empty one.
    EXPECT_FALSE(requests[0].has_param("q"));
    EXPECT_EQ(requests[1].path, "/gif/v1/stickers/search");
    EXPECT_EQ(requests[1].get_param_value("q"), "cats & dogs");
    EXPECT_EQ(requests[1].get_param_value("api_key"), "k");
    EXPECT_EQ(requests[1].get_header_value("Cache-Control"), "no-store");
}
