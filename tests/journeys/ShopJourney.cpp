// The store as a shopper meets it, against a sandbox of its own: both channels with their tabs,
// banners, categories and events; a category page; a set off sale; promotion codes.
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "engine/loop/Task.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "support/Journey.h"

#include <QEventLoop>
#include <QJsonArray>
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

/// Gives the signed-in shopper a scanned avatar and has the app read its avatars again.
QCoro::Task<> refreshAvatars(QuibixApp* app, bool* done)
{
    co_await app->UserData().UpdateAvatars(false);
    *done = true;
}

void giveAvatar(Journey& j)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("memberId"), j.app().UserData().MemberId()}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/avatar"), body).status, 200);
    bool done = false;
    engine::forget(refreshAvatars(&j.app(), &done));
    ASSERT_TRUE(j.waitUntil([&] { return done; }, 3000));
}

/// A pending order of `sGroupId` as the preview leaves it: two stickers with their pictures.
void preparePendingOrder(Journey& j, const QString& sGroupId)
{
    auto order = std::make_shared<LocalTempStickerOrderData>();
    order->stickerType = StickerType::LINE;
    order->sGroupId = sGroupId;
    order->tabType = IPStoreTabs::Main_Line;
    order->avatarIds = {QStringLiteral("1")};
    order->englishTitle = order->title = QStringLiteral("Quibix_") + j.app().UserData().MemberId();
    for (const char* id : {"3001", "3002"}) {
        StickerData sticker;
        sticker.id = QString::fromLatin1(id);
        order->stickerDatas.push_back(sticker);
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(order->thumbnails.empty() ? Qt::yellow : Qt::cyan);
        order->thumbnails.insert_or_assign(sticker.id, picture);
        order->stickerRecords.insert_or_assign(sticker.id, QStringLiteral("1"));
    }
    j.app().UserData().SetCurrentStickerOrder(order);
}

/// The bodies of the store orders the app has posted.
QStringList ordersPosted(Journey& j)
{
    QStringList bodies;
    for (const QJsonValue& entry : j.sandbox()->call("GET", QStringLiteral("/control/log")).json().array())
        if (entry[QStringLiteral("method")] == QStringLiteral("POST") &&
            entry[QStringLiteral("path")].toString().startsWith(API::Url_IPStore_StickerGroupOrder))
            bodies.push_back(entry[QStringLiteral("body")].toString());
    return bodies;
}

UIIPStoreStickerConfirmPanel* openConfirm(Journey& j, const QString& sGroupId)
{
    preparePendingOrder(j, sGroupId);
    j.app().OpenPanel<UIIPStoreStickerConfirmPanel>();
    if (!j.waitForPanel("UIIPStoreStickerConfirmPanel", 3000))
        return nullptr;
    auto* confirm = j.app().GetCachedPanel<UIIPStoreStickerConfirmPanel>();
    j.waitUntil([&] { return !confirm->m_BuyBtn.text().isEmpty(); }, 3000);
    return confirm;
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

TEST(ShopJourney, PreviewsASetStarringTheShoppersAvatar)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signIn(j);
    giveAvatar(j);
    UIStickerIpStorePanel* store = openStore(j, {std::any(StickerType::LINE)});
    ASSERT_NE(store, nullptr);
    j.tap(QStringLiteral("m_ListTagContent"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_Mia Says Hi")));
    j.tap(QStringLiteral("setCard_Mia Says Hi"));

    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerOptionPanel", 5000));
    auto* preview = j.app().GetCachedPanel<UIIPStoreStickerOptionPanel>();
    EXPECT_EQ(preview->m_PanelTitle.text(), TextConst::Format(TextConst::IpStore_PreviewStickers(), {"LINE"}));
    // The avatar, templates and thumbnails load behind the mask; no failure dialog follows.
    ASSERT_TRUE(j.waitUntil([&] {
        return preview->m_StickerPreview.visible() && !j.isShown(QStringLiteral("loadingMask")) &&
               preview->Interactable();
    }));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(preview->m_StickerTitle.text(), QStringLiteral("Mia Says Hi"));
    EXPECT_FALSE(preview->m_StickerLimit.text().isEmpty());
    j.screenshot(QStringLiteral("UIIPStoreStickerOptionPanel"));
    j.tap(QStringLiteral("m_Exit"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 300));
    expectNoQmlWarnings();
}

TEST(ShopJourney, ConfirmsAFreeSetShowsItsStickersAndOrdersItOnce)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signIn(j);
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9002"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::IpStore_BtnFree());
    EXPECT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::Free);
    j.screenshot(QStringLiteral("UIIPStoreStickerConfirmPanel"));

    j.tap(QStringLiteral("m_CheckStickerBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return confirm->stickerContent()->StickerCells().size() == 2; }, 5000));
    UIIPStoreStickerContent* sheet = confirm->stickerContent();
    ASSERT_TRUE(j.waitUntil(
        [&] { return !j.isShown(QStringLiteral("loadingMask")) && sheet->Interactable() && sheet->contentY() == 0; },
        3000));
    j.screenshot(QStringLiteral("UIIPStoreStickerContent"));
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !confirm->stickerContent()->Enabled(); }, 3000));

    // Taps while the order is on its way start no second order.
    j.tap(QStringLiteral("m_BuyBtn"));
    confirm->OnBuyBtnClick();
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerSucceedPanel", 10000));
    auto* done = j.app().GetCachedPanel<UIIPStoreStickerSucceedPanel>();
    EXPECT_FALSE(done->value.isEmpty());
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    EXPECT_EQ(ordersPosted(j).size(), 1);
    j.screenshot(QStringLiteral("UIIPStoreStickerSucceedPanel"));
    expectNoQmlWarnings();
}

TEST(ShopJourney, APriceChangedOnTheServerIsCheckedBeforeOrdering)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signIn(j);
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    // Signed in with another provider: no points, and no card option.
    EXPECT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::NotMember);
    EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::Format(TextConst::StickersPay(), {"90"}));
    const QByteArray body = R"({"sGroupId":"9001","originalIapPrice":120})";
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/price"), body).status, 200);
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 5000));
    EXPECT_FALSE(j.isShown(QStringLiteral("loadingMask")));
    EXPECT_NE(j.app().UserData().CurrentStickerOrder(), nullptr);
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 5000));
    EXPECT_TRUE(ordersPosted(j).isEmpty());
    expectNoQmlWarnings();
}

TEST(ShopJourney, APricedSetWithoutTheCardOptionIsLeftToTheServer)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signIn(j);
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::NotMember);
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerSucceedPanel", 10000));
    const QStringList posted = ordersPosted(j);
    ASSERT_EQ(posted.size(), 1);
    const QJsonObject order = QJsonDocument::fromJson(posted.front().toUtf8()).object();
    EXPECT_EQ(order[QStringLiteral("transMode")].toInt(), 3) << posted.front().toStdString();
    EXPECT_EQ(order[QStringLiteral("vexPrice")].toInt(), 0);
}
