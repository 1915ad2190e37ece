// The store as a shopper meets it, against a sandbox of its own: both channels with their tabs,
// banners, categories and events; a category page; a set off sale; promotion codes.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "support/Journey.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

/// The token the sandbox's stand-in provider hands out for `account`.
QString providerToken(SandboxProcess& sandbox, const QString& account)
{
    QNetworkAccessManager net;
    QNetworkRequest req(QUrl(sandbox.baseUrl() + QStringLiteral("/signin/token")));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("provider"), QStringLiteral("google"));
    form.addQueryItem(QStringLiteral("account"), account);
    QNetworkReply* reply = net.post(req, form.toString(QUrl::FullyEncoded).toUtf8());
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("token")).toString();
}

QCoro::Task<> signInWith(QuibixApp* app, QString token, bool* done)
{
    auto res = co_await API::GoogleLogin(token);
    if (res)
        co_await app->UserData().UpdateUserDatas(*res);
    *done = true;
}

void signIn(Journey& j)
{
    bool done = false;
    engine::forget(signInWith(&j.app(), providerToken(*j.sandbox(), QStringLiteral("regular")), &done));
    ASSERT_TRUE(j.waitUntil([&] { return done; }, 3000));
    ASSERT_TRUE(j.app().UserData().IsLogin());
}

UIStickerIpStorePanel* openStore(Journey& j, UIParams params)
{
    j.app().OpenPanel<UIStickerIpStorePanel>(std::move(params));
    if (!j.waitForPanel("UIStickerIpStorePanel", 3000))
        return nullptr;
    auto* store = j.app().GetCachedPanel<UIStickerIpStorePanel>();
    j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")) && store->rowCount(store->curIpStoreTab) > 0; },
                3000);
    return store;
}

} // namespace

TEST(ShopJourney, BrowsesBothChannelsTheirTabsAndACategory)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signIn(j);
    UIStickerIpStorePanel* store = openStore(j, {std::any(StickerType::LINE)});
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Main_Line);
    // Banner, entry, and the two categories with sets; the empty one is dropped.
    EXPECT_EQ(store->rowCount(IPStoreTabs::Main_Line), 4);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("storeBanner")));
    j.screenshot(QStringLiteral("UIStickerIpStorePanel"));

    j.tap(QStringLiteral("m_ListTagContent"));
    ASSERT_TRUE(j.waitUntil([&] { return store->curIpStoreTab == IPStoreTabs::Event_Line; }));
    ASSERT_TRUE(j.waitUntil([&] { return store->rowCount(IPStoreTabs::Event_Line) == 2; }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_Leo Powers Up")));
    j.screenshot(QStringLiteral("UIStickerIpStorePanel-events"));

    j.tap(QStringLiteral("m_ListTagContentCategory"));
    ASSERT_TRUE(j.waitUntil([&] { return store->rowCount(IPStoreTabs::Category_Line) == 2; }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_Title_New (2)")));
    j.tap(QStringLiteral("m_Title_New (2)"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStoreGroupPanel"));
    auto* group = j.app().GetCachedPanel<UIStickerIpStoreGroupPanel>();
    EXPECT_EQ(group->m_PanelTitle.text(), QStringLiteral("New (2)"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_Nia's Party")));
    j.screenshot(QStringLiteral("UIStickerIpStoreGroupPanel"));

    // A set past its sale window answers with a dialog and opens nothing.
    j.tap(QStringLiteral("setCard_Nia's Party"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));
    EXPECT_EQ(j.settledPanel(), group);

    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel"));
    // Coming back keeps the channel and the tab.
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Category_Line);

    j.app().ClosePanel(store);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    store = openStore(j, {std::any(StickerType::GIF)});
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Main_Gif);
    // The GIF banner is current: banner, entry and two categories.
    EXPECT_EQ(store->rowCount(IPStoreTabs::Main_Gif), 4);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setTile_Mochi Hops")));
    j.screenshot(QStringLiteral("UIStickerIpStorePanel-gif"));
    expectNoQmlWarnings();
}
