// The store as a shopper meets it, by taps on screen against a sandbox of its own: both channels
// with their tabs, banners, categories and events; a category page; a set off sale; buying by
// card, by points and by both, with each kind of invoice; promotion codes; the wallet and the
// purchases.
#include "app/AppWindow.h"
#include "app/FirebaseConst.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/Task.h"
#include "journeys/StoreOrders.h"
#include "platform/Clipboard.h"
#include "screens/shop/coupons/UICouponDetailPanel.h"
#include "screens/shop/coupons/UICouponHistoryPanel.h"
#include "screens/shop/coupons/UICouponPanel.h"
#include "screens/shop/history/UITransactionListPanel.h"
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerConfirmPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerOptionPanel.h"
#include "screens/shop/purchase/UIIPStoreStickerSucceedPanel.h"
#include "screens/shop/purchase/UIInvoiceInfoPanel.h"
#include "screens/shop/purchase/UIPaymentResultPanel.h"
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "support/AnalyticsEvents.h"
#include "support/Journey.h"
#include "support/TextLooks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

/// Gives the furnished member of `provider` a scanned avatar before they sign in, so that a set
/// can star them.
void giveAvatarBeforeSignIn(Journey& j, const QString& provider)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("account"), QStringLiteral("regular")},
                                                      {QStringLiteral("provider"), provider}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/avatar"), body).status, 200);
}

/// Signs in on screen through the member login as the furnished member, whose level turns the
/// coupons and points on, holding a scanned avatar.
void signInAsMember(Journey& j)
{
    ASSERT_NO_FATAL_FAILURE(giveAvatarBeforeSignIn(j, QStringLiteral("member")));
    ASSERT_NO_FATAL_FAILURE(j.signInByMemberLogin());
    // The member's level, which turns the coupons on, arrives after the sign-in itself.
    ASSERT_TRUE(j.waitUntil([&] { return j.app().checkCouponMechanism(); }, 300));
}

/// Signs in on screen with another provider as the furnished member, holding a scanned avatar.
void signInByGoogle(Journey& j)
{
    ASSERT_NO_FATAL_FAILURE(giveAvatarBeforeSignIn(j, QStringLiteral("google")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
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

QString dialogTitle(Journey& j)
{
    return j.app().uiManager().dialog()->m_Title.text();
}

/// Waits until every picture of the store list `list` has loaded, each set tile shown with its
/// own: a tile shows the default picture while its own downloads.
void waitForStorePictures(Journey& j, const QString& list)
{
    ASSERT_TRUE(j.waitForPictures(list));
    const auto downloaded = [&] {
        for (const Journey::Reachable& control : j.reachableControls()) {
            if (!control.name.startsWith(u"setTile_") && !control.name.startsWith(u"setCard_"))
                continue;
            const auto* cell = qobject_cast<UIListContent*>(j.find(control.name)->property("cell").value<QObject*>());
            if (cell && cell->m_IconDownloading.visible())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(j.waitUntil(downloaded)) << "a set's picture never came";
}
} // namespace

TEST(ShopJourney, BrowsesBothChannelsTheirTabsAndACategory)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    UIStickerIpStorePanel* store = openStore(j);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Main_Line);
    // Banner, entry, and the two categories with sets; the empty one is dropped.
    EXPECT_EQ(store->rowCount(IPStoreTabs::Main_Line), 4);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("storeBanner")));
    ASSERT_NO_FATAL_FAILURE(waitForStorePictures(j, QStringLiteral("storeHomeList")));
    const QImage shot = j.screenshot(QStringLiteral("UIStickerIpStorePanel"));
    // The chosen tab is a filled ink chip, its name in the store's orange, readable on it.
    const QQuickItem* chosen = j.find(QStringLiteral("m_ListTagContentHome"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->property("color").value<QColor>(), j.themeColour("ink"));
    EXPECT_GE(looks::shownContrast(chosen, shot), 4.5);
    // The banner's picture keeps its card's rounded corner: the page shows at the very corner.
    const QPointF corner =
        (j.sceneRect(QStringLiteral("storeBanner")).topLeft() + QPointF(2, 2)) * shot.devicePixelRatio();
    EXPECT_EQ(shot.pixelColor(corner.toPoint()), j.themeColour("page"));

    j.tap(QStringLiteral("m_ListTagContent"));
    ASSERT_TRUE(j.waitUntil([&] { return store->curIpStoreTab == IPStoreTabs::Event_Line; }));
    ASSERT_TRUE(j.waitUntil([&] { return store->rowCount(IPStoreTabs::Event_Line) == 2; }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_9003")));
    ASSERT_NO_FATAL_FAILURE(waitForStorePictures(j, QStringLiteral("storeEventList")));
    j.screenshot(QStringLiteral("UIStickerIpStorePanel-events"));
    EXPECT_GT(j.find(QStringLiteral("m_PromocodeInput-box"))->property("boxY").toReal(), 0)
        << "the code field has its label above it";

    j.tap(QStringLiteral("m_ListTagContentCategory"));
    ASSERT_TRUE(j.waitUntil([&] { return store->rowCount(IPStoreTabs::Category_Line) == 2; }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("category_2")));
    j.tap(QStringLiteral("category_2"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStoreGroupPanel"));
    auto* group = j.app().GetCachedPanel<UIStickerIpStoreGroupPanel>();
    EXPECT_TRUE(group->m_PanelTitle.text().endsWith(QStringLiteral("(2)"))) << "the category's name and its count";
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_9005")));
    ASSERT_NO_FATAL_FAILURE(waitForStorePictures(j, QStringLiteral("groupList")));
    j.screenshot(QStringLiteral("UIStickerIpStoreGroupPanel"));

    // A set past its sale window answers with a dialog and opens nothing.
    j.tap(QStringLiteral("setCard_9005"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));
    EXPECT_EQ(j.settledPanel(), group);

    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel"));
    // Coming back keeps the channel and the tab.
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Category_Line);

    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    store = openStore(j, QStringLiteral("m_StickerIpGifBtn"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Main_Gif);
    // The GIF banner is current: banner, entry and two categories.
    EXPECT_EQ(store->rowCount(IPStoreTabs::Main_Gif), 4);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setTile_9101")));
    ASSERT_NO_FATAL_FAILURE(waitForStorePictures(j, QStringLiteral("storeHomeList")));
    j.screenshot(QStringLiteral("UIStickerIpStorePanel-gif"));
    expectNoQmlWarnings();
}

TEST(ShopJourney, PreviewsASetStarringTheShoppersAvatar)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    UIStickerIpStorePanel* store = openStore(j);
    ASSERT_NE(store, nullptr);
    j.tap(QStringLiteral("m_ListTagContent"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setCard_9002")));
    j.tap(QStringLiteral("setCard_9002"));

    // The avatar, templates and thumbnails load behind the mask; no failure dialog follows.
    ASSERT_TRUE(waitForPreview(j));
    auto* preview = j.app().GetCachedPanel<UIIPStoreStickerOptionPanel>();
    EXPECT_EQ(preview->m_PanelTitle.text(), TextConst::Format(TextConst::IpStore_PreviewStickers(), {"LINE"}));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_YesBtn")));
    StickerGroupBase mia;
    mia.groupName = QStringLiteral("米亞打招呼");
    mia.groupNameEn = QStringLiteral("Mia Says Hi");
    mia.groupNameJp = QStringLiteral("ミアのあいさつ");
    EXPECT_EQ(preview->m_StickerTitle.text(), mia.GetName(j.app().GetLocale()));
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
    ASSERT_NO_FATAL_FAILURE(signInByGoogle(j));
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9002"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::IpStore_BtnFree());
    EXPECT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::Free);
    j.screenshot(QStringLiteral("UIIPStoreStickerConfirmPanel"));
    // The page reads as finished: the cover takes the room that the rest leaves, so the terms
    // end just above the pay button instead of over a half-empty page.
    EXPECT_LT(j.sceneRect(QStringLiteral("m_HyperText")).top() - j.sceneRect(QStringLiteral("m_TermsText")).bottom(),
              0.15 * j.window().height());

    const std::size_t stickers = j.app().UserData().CurrentStickerOrder()->stickerDatas.size();
    ASSERT_GT(stickers, 0U);
    j.tap(QStringLiteral("m_CheckStickerBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return confirm->stickerContent()->StickerCells().size() == stickers; }, 5000));
    UIIPStoreStickerContent* sheet = confirm->stickerContent();
    ASSERT_TRUE(j.waitUntil(
        [&] { return !j.isShown(QStringLiteral("UILoadingMask")) && sheet->Interactable() && sheet->contentY() == 0; },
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
    EXPECT_EQ(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size(), 1);
    j.screenshot(QStringLiteral("UIIPStoreStickerSucceedPanel"));
    // The order is placed: closing the page goes home, not back to an empty confirmation.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 5000));
    expectNoQmlWarnings();
}

namespace {

/// The confirmation of the priced set for a shopper signed in with another provider: no
/// points, and no card option.
UIIPStoreStickerConfirmPanel* openNotMemberConfirm(Journey& j)
{
    signInByGoogle(j);
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    if (confirm) {
        EXPECT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::NotMember);
        EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::Format(TextConst::StickersPay(), {"90"}));
    }
    return confirm;
}

} // namespace

TEST(ShopJourney, APriceChangedOnTheServerIsCheckedBeforeOrdering)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NE(openNotMemberConfirm(j), nullptr);
    const QByteArray body = R"({"sGroupId":"9001","originalIapPrice":120})";
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/price"), body).status, 200);
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 5000));
    EXPECT_FALSE(j.isShown(QStringLiteral("UILoadingMask")));
    EXPECT_NE(j.app().UserData().CurrentStickerOrder(), nullptr);
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 5000));
    EXPECT_TRUE(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).isEmpty());
    expectNoQmlWarnings();
}

// A price that changes while the shopper looks at the set's preview is the one the confirmation
// asks: the pages after the preview read the set again.
TEST(ShopJourney, TheConfirmationAsksThePriceTheServerHoldsWhenItOpens)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    signInByGoogle(j);
    ASSERT_NE(openStore(j), nullptr);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("setTile_9001")));
    j.tap(QStringLiteral("setTile_9001"));
    ASSERT_TRUE(waitForPreview(j));
    const QByteArray body = R"({"sGroupId":"9001","originalIapPrice":120})";
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/price"), body).status, 200);
    j.tap(QStringLiteral("m_OrangeBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ConfirmBtn")));
    j.tap(QStringLiteral("m_ConfirmBtn"));
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerConfirmPanel", 3000));
    auto* confirm = j.app().GetCachedPanel<UIIPStoreStickerConfirmPanel>();
    j.waitUntil([&] { return !confirm->m_BuyBtn.text().isEmpty(); }, 3000);
    EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::Format(TextConst::StickersPay(), {"120"}));
    expectNoQmlWarnings();
}

TEST(ShopJourney, APricedSetWithoutTheCardOptionIsLeftToTheServer)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NE(openNotMemberConfirm(j), nullptr);
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerSucceedPanel", 10000));
    const QStringList posted = bodiesPosted(j, API::Url_IPStore_StickerGroupOrder);
    ASSERT_EQ(posted.size(), 1);
    const QJsonObject order = QJsonDocument::fromJson(posted.front().toUtf8()).object();
    EXPECT_EQ(order[QStringLiteral("transMode")].toInt(), 3) << posted.front().toStdString();
    EXPECT_EQ(order[QStringLiteral("vexPrice")].toInt(), 0);
    // What the app shows as received, the server holds as placed.
    EXPECT_EQ(placedOrders(j), std::make_pair(0, 1));
}

namespace {

void setPoints(Journey& j, int points)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("memberId"), j.app().UserData().MemberId()},
                                                      {QStringLiteral("points"), points}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/shop/points"), body).status, 200);
}

/// Makes the server answer the next `method` request to `path` only when released.
void delayNext(Journey& j, const char* method, const QString& path)
{
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("delay")},
                                                      {QStringLiteral("method"), QString::fromLatin1(method)},
                                                      {QStringLiteral("path"), path}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), body).status, 200);
}

void releaseDelayed(Journey& j)
{
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/release")).json()[QStringLiteral("released")].toInt(),
              1);
}

/// The page of a failed payment, by card or by points only, whose button leads back to the
/// confirmation with the order being paid kept.
void expectFailurePageLeadingBack(Journey& j, UIIPStoreStickerConfirmPanel* confirm, bool pointsOnly)
{
    ASSERT_TRUE(j.waitForPanel("UIPaymentResultPanel", 10000)) << j.settledPanel()->metaObject()->className();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    auto* result = j.app().GetCachedPanel<UIPaymentResultPanel>();
    EXPECT_EQ(result->m_PanelTitle.text(),
              pointsOnly ? TextConst::Title_UIPaymentResultPanel_pelko() : TextConst::Title_UIPaymentResultPanel());
    EXPECT_EQ(result->m_ResultText.text(),
              pointsOnly ? TextConst::PaymentResult_Fail_pelko() : TextConst::PaymentResult_Fail());
    EXPECT_EQ(result->m_DetailText.text(),
              pointsOnly ? TextConst::PaymentReason_Fail_pelko() : TextConst::PaymentReason_Fail());
    EXPECT_EQ(result->m_OrangeBtn.text(), TextConst::Button_Invoice_Repay());
    j.screenshot(pointsOnly ? QStringLiteral("UIPaymentResultPanel-points") : QStringLiteral("UIPaymentResultPanel"));
    j.tap(QStringLiteral("m_OrangeBtn"));
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerConfirmPanel", 5000));
    EXPECT_EQ(j.settledPanel(), confirm);
    ASSERT_NE(j.app().UserData().CurrentStickerOrder(), nullptr) << "the order being paid stays";
}

/// A list of the account page, reached from home by its `button`, once it has loaded.
template <typename Panel> Panel* openFromAccountPage(Journey& j, const QString& button, const char* panel)
{
    // Once a dialog closing over home has slid away, as a user waits for it.
    if (!j.waitForControl(QStringLiteral("m_PersonalInfoBtn")))
        return nullptr;
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    if (!j.waitForPanel("UIMyPanel"))
        return nullptr;
    j.tap(button);
    if (!j.waitForPanel(panel, 3000) || !j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000))
        return nullptr;
    return j.app().GetCachedPanel<Panel>();
}

/// The purchase list, reached from home by the account page.
UITransactionListPanel* openPurchases(Journey& j)
{
    return openFromAccountPage<UITransactionListPanel>(j, QStringLiteral("m_TransactionButton"),
                                                       "UITransactionListPanel");
}

QCoro::Task<> readStickerOrders(QuibixApp* app, bool* done)
{
    co_await app->UserData().UpdateStickerOrders();
    *done = true;
}

} // namespace

TEST(ShopJourney, TheInvoiceFormChecksItsFieldsThenTheCardIsDeclinedAndPaidAgain)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    // Nothing bought yet.
    auto* purchases = openPurchases(j);
    ASSERT_NE(purchases, nullptr);
    EXPECT_TRUE(purchases->m_NoRecent.visible());
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel", 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    // The sample member's points cover part of the price; the card pays the rest.
    ASSERT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::Partial);
    ASSERT_TRUE(confirm->m_CreditCardToggle.checked());
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    auto* form = j.app().GetCachedPanel<UIInvoiceInfoPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    EXPECT_TRUE(form->IsElectronic());
    EXPECT_TRUE(form->IsQuibixCarrier());
    EXPECT_FALSE(form->m_DistrictBtn.interactable()) << "no county is chosen yet";
    // Every field says above it what goes in; the placeholder only gives an example.
    EXPECT_EQ(form->m_BuyerNameInput.label(), TextConst::InvoiceLabel_Name());
    EXPECT_EQ(form->m_EmailInput.label(), TextConst::InvoiceLabel_Email());
    EXPECT_EQ(form->m_AddressInput.label(), TextConst::InvoiceLabel_Address());
    j.screenshot(QStringLiteral("UIInvoiceInfoPanel"));

    // Every field that fails shows its error at once, and nothing is sent.
    j.tap(QStringLiteral("m_NextBtn"));
    EXPECT_EQ(form->m_BuyerNameInput.error(), TextConst::InvoiceInfo_Mismatch_3());
    EXPECT_EQ(form->m_EmailInput.error(), TextConst::InvoiceInfo_Mismatch_4());
    EXPECT_EQ(form->m_AddressInput.error(), TextConst::InvoiceInfo_Mismatch_7());
    EXPECT_FALSE(j.isShown(QStringLiteral("UILoadingMask")));
    EXPECT_TRUE(bodiesPosted(j, API::Url_AvatarOrderPayment).isEmpty());

    // A field the user has changed since drops its message; the others keep theirs until
    // they are changed too.
    j.type(QStringLiteral("m_BuyerNameInput"), QStringLiteral("Mia Chen"));
    EXPECT_TRUE(form->m_BuyerNameInput.error().isEmpty());
    EXPECT_EQ(form->m_EmailInput.error(), TextConst::InvoiceInfo_Mismatch_4());
    EXPECT_EQ(form->m_AddressInput.error(), TextConst::InvoiceInfo_Mismatch_7());
    j.type(QStringLiteral("m_EmailInput"), QStringLiteral("mia@example.com"));
    EXPECT_TRUE(form->m_EmailInput.error().isEmpty());
    ASSERT_TRUE(pick(j, QStringLiteral("m_CountyBtn")));
    ASSERT_TRUE(pick(j, QStringLiteral("m_DistrictBtn")));
    EXPECT_TRUE(form->m_AddressInput.error().isEmpty()) << "the place is chosen";
    j.type(QStringLiteral("m_AddressInput"), QStringLiteral("12 Harbour Road, 3F"));
    // A long press on an input offers the clipboard's other text in its place; a tap elsewhere
    // withdraws the offer, a tap on it pastes into that input. The field times its long press on
    // the wall clock, so the press is reported as the field reports it.
    const QString paste = QStringLiteral("m_PasteBtn");
    const auto longPress = [&](const QString& input) {
        j.tap(input);
        form->OnInputFieldOld();
        j.frames(2);
    };
    j.app().phone().clipboard().setText(QStringLiteral("mia.chen@example.com"));
    longPress(QStringLiteral("m_EmailInput"));
    ASSERT_TRUE(j.isShown(paste));
    EXPECT_EQ(form->pasteTarget(), QStringLiteral("m_EmailInput"));
    EXPECT_TRUE(form->m_EmailInput.text().isEmpty());
    j.screenshot(QStringLiteral("UIInvoiceInfoPanel-paste"));
    j.tap(QStringLiteral("m_PasteBackdrop"));
    j.frames(2);
    EXPECT_FALSE(j.isShown(paste));
    longPress(QStringLiteral("m_EmailInput"));
    ASSERT_TRUE(j.isShown(paste));
    j.tap(paste);
    j.frames(2);
    EXPECT_FALSE(j.isShown(paste));
    EXPECT_EQ(form->m_EmailInput.text(), QStringLiteral("mia.chen@example.com"));
    EXPECT_EQ(form->m_BuyerNameInput.text(), QStringLiteral("Mia Chen")) << "only the pressed input takes the paste";
    // A clipboard that holds the input's own text offers nothing.
    longPress(QStringLiteral("m_EmailInput"));
    EXPECT_FALSE(j.isShown(paste));
    EXPECT_EQ(form->m_EmailInput.text(), QStringLiteral("mia.chen@example.com"));
    // A second press while the payment is on its way pays nothing more.
    j.tap(QStringLiteral("m_NextBtn"));
    form->OnNextBtnClick();
    UICreditWebviewPanel* card = waitForCardForm(j);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->m_WebView.url().toString().contains(card->mCreditWebviewData.orderNo));
    QStringList posted = bodiesPosted(j, API::Url_AvatarOrderPayment);
    ASSERT_EQ(posted.size(), 1);
    const QJsonObject payment = QJsonDocument::fromJson(posted.front().toUtf8()).object();
    EXPECT_EQ(payment[QStringLiteral("issueType")].toString(), QStringLiteral("2"));
    EXPECT_EQ(payment[QStringLiteral("carrierType")].toString(), QStringLiteral("A"));
    EXPECT_EQ(payment[QStringLiteral("buyerType")].toString(), QStringLiteral("C"));
    EXPECT_EQ(payment[QStringLiteral("buyerTitle")].toString(), QStringLiteral("M"));
    EXPECT_EQ(payment[QStringLiteral("donee")].toString(), QStringLiteral("N"));
    EXPECT_EQ(payment[QStringLiteral("printOutFlag")].toString(), QStringLiteral("N"));
    EXPECT_FALSE(payment.contains(QStringLiteral("carrierId"))) << posted.front().toStdString();
    EXPECT_TRUE(payment[QStringLiteral("address")].toString().endsWith(QStringLiteral("12 Harbour Road, 3F")));
    EXPECT_EQ(payment[QStringLiteral("orderNo")].toString(), j.app().UserData().IPStoreOrderNo());
    j.screenshot(QStringLiteral("UICreditWebviewPanel"));

    // Declined: the result page offers to pay again, which leads back to the confirmation.
    ASSERT_TRUE(tapCardButton(j, card, kDeclineButton));
    ASSERT_NO_FATAL_FAILURE(expectFailurePageLeadingBack(j, confirm, false));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")) && confirm->Interactable(); }));

    // Paid: the order is received and lands in the order list and the purchases.
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    // The form comes back filled with what the first payment stored.
    EXPECT_EQ(form->m_BuyerNameInput.text(), QStringLiteral("Mia Chen"));
    EXPECT_TRUE(form->m_DistrictBtn.interactable());
    j.tap(QStringLiteral("m_NextBtn"));
    card = waitForCardForm(j);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(tapCardButton(j, card, kPayButton));
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerSucceedPanel", 10000)) << j.settledPanel()->metaObject()->className();
    auto* done = j.app().GetCachedPanel<UIIPStoreStickerSucceedPanel>();
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    EXPECT_EQ(bodiesPosted(j, API::Url_AvatarOrderPayment).size(), 2);
    bool read = false;
    engine::forget(readStickerOrders(&j.app(), &read));
    ASSERT_TRUE(j.waitUntil([&] { return read; }, 3000));
    const auto& orders = j.app().UserData().StickerOrders();
    EXPECT_TRUE(std::ranges::any_of(orders, [&](const StickerOrderData& o) { return o.orderNo == done->value; }))
        << done->value.toStdString();

    // The purchase list shows the set by its name, with its day and price.
    j.tap(QStringLiteral("m_CheckMyStickerBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderPanel", 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_EQ(openPurchases(j), purchases);
    ASSERT_TRUE(j.waitUntil([&] { return !purchases->TransactionContents().empty(); }, 3000));
    EXPECT_FALSE(purchases->m_NoRecent.visible());
    const UITransactionContent& row = *purchases->TransactionContents().front();
    EXPECT_EQ(row.Data.channel, TransactionData::CHANNEL_IPSTORE);
    EXPECT_EQ(row.m_Title.text(), row.Data.productName);
    EXPECT_EQ(row.m_Price.text(), QStringLiteral("$") + QString::number(row.Data.price));
    EXPECT_NE(row.m_Date.text(), TextConst::Date_None());
    j.screenshot(QStringLiteral("UITransactionListPanel"));
    expectNoQmlWarnings();
}

TEST(ShopJourney, APaymentByPointsOnlyThatFailsShowsItsFailurePage)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    setPoints(j, 500);
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::CoverAll);
    Events events(j.dataDir());
    const QString titleEvent = QStringLiteral("主題商店_click_Line折抵交易確認");
    const QString titleValue = QStringLiteral("折抵交易確認");
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    auto* form = j.app().GetCachedPanel<UIInvoiceInfoPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    ASSERT_TRUE(form->IsPointsOnly());
    EXPECT_EQ(form->m_PanelTitle.text(), TextConst::IpStorePay_ZeroInvoiceTitle());
    EXPECT_TRUE(events.found(titleEvent, titleValue));
    EXPECT_EQ(form->m_BuyerNameInput.label(), TextConst::InvoiceLabel_Name());
    EXPECT_EQ(form->m_EmailInput.label(), TextConst::InvoiceLabel_Email());
    EXPECT_FALSE(j.isShown(QStringLiteral("m_TipText"))) << "the points tip shows once, under the stage";
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("pointsMochi")));
    j.screenshot(QStringLiteral("UIInvoiceInfoPanel-points"));
    j.type(QStringLiteral("m_BuyerNameInput"), QStringLiteral("Mia Chen"));
    j.type(QStringLiteral("m_EmailInput"), QStringLiteral("mia@example.com"));

    // The points pay for the order; finishing it fails.
    const QString orderNo = j.app().UserData().IPStoreOrderNo();
    const QByteArray fault =
        QJsonDocument(QJsonObject{{QStringLiteral("kind"), QStringLiteral("fail")},
                                  {QStringLiteral("method"), QStringLiteral("GET")},
                                  {QStringLiteral("path"), QStringLiteral("/v1.10/user/ipstore/") + orderNo +
                                                               QStringLiteral("/thumbnailUploadUrl")}})
            .toJson(QJsonDocument::Compact);
    ASSERT_EQ(j.sandbox()->call("POST", QStringLiteral("/control/fault"), fault).status, 200);
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_NO_FATAL_FAILURE(expectFailurePageLeadingBack(j, confirm, true));
    const QJsonObject payment =
        QJsonDocument::fromJson(bodiesPosted(j, API::Url_AvatarOrderPayment).value(0).toUtf8()).object();
    EXPECT_EQ(payment[QStringLiteral("issueType")].toString(), QStringLiteral("1"));

    // Paying again opens the form in the same mode: its title is counted once, as at first.
    ASSERT_TRUE(j.waitUntil([&] { return confirm->m_BuyBtn.interactable(); }));
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    EXPECT_TRUE(events.found(titleEvent, titleValue));
    EXPECT_FALSE(events.found(titleEvent, titleValue));
    expectNoQmlWarnings();
}

namespace {

/// The body of the one store order posted so far.
QJsonObject postedOrder(Journey& j)
{
    const QStringList posted = bodiesPosted(j, API::Url_IPStore_StickerGroupOrder);
    EXPECT_EQ(posted.size(), 1);
    return QJsonDocument::fromJson(posted.value(0).toUtf8()).object();
}

/// Buys the priced set holding `points` points and waits for the order received.
void buyHolding(Journey& j, int points, UIIPStoreStickerConfirmPanel::Presentation presentation)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    ASSERT_NO_FATAL_FAILURE(setPoints(j, points));
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->presentation(), presentation);
    using P = UIIPStoreStickerConfirmPanel::Presentation;
    if (presentation == P::Partial || presentation == P::CoverAll)
        EXPECT_EQ(confirm->m_AllPointText.text(), QStringLiteral("$%1").arg(points));
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    auto* form = j.app().GetCachedPanel<UIInvoiceInfoPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    if (form->IsPointsOnly()) {
        j.type(QStringLiteral("m_BuyerNameInput"), QStringLiteral("Mia Chen"));
        j.type(QStringLiteral("m_EmailInput"), QStringLiteral("mia@example.com"));
        j.tap(QStringLiteral("m_NextBtn"));
    } else {
        ASSERT_TRUE(fillInvoice(j));
        j.tap(QStringLiteral("m_NextBtn"));
        UICreditWebviewPanel* card = waitForCardForm(j);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(tapCardButton(j, card, kPayButton));
    }
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerSucceedPanel", 10000)) << j.settledPanel()->metaObject()->className();
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    EXPECT_EQ(bodiesPosted(j, API::Url_AvatarOrderPayment).size(), 1);
}

} // namespace

TEST(ShopJourney, BuysASetByCardAlone)
{
    Journey j;
    // With no points the card pays the whole price.
    ASSERT_NO_FATAL_FAILURE(buyHolding(j, 0, UIIPStoreStickerConfirmPanel::Presentation::Partial));
    const QJsonObject order = postedOrder(j);
    EXPECT_EQ(order[QStringLiteral("transMode")].toInt(), 4);
    EXPECT_EQ(order[QStringLiteral("vexPrice")].toInt(), 0);
    expectNoQmlWarnings();
}

TEST(ShopJourney, BuysASetByPointsAlone)
{
    Journey j;
    ASSERT_NO_FATAL_FAILURE(buyHolding(j, 500, UIIPStoreStickerConfirmPanel::Presentation::CoverAll));
    const QJsonObject order = postedOrder(j);
    EXPECT_EQ(order[QStringLiteral("transMode")].toInt(), 5);
    EXPECT_EQ(order[QStringLiteral("vexPrice")].toInt(), 90);
    EXPECT_FALSE(j.app().GetCachedPanel<UICreditWebviewPanel>()) << "no card page";
    expectNoQmlWarnings();
}

TEST(ShopJourney, TappingBuyOrNextRepeatedlyAgainstASlowServerMakesOneOrderAndOnePayment)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    UIIPStoreStickerConfirmPanel* confirm = openConfirm(j, QStringLiteral("9001"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->presentation(), UIIPStoreStickerConfirmPanel::Presentation::Partial);

    // Buy, again and again while the order is on its way.
    delayNext(j, "POST", API::Url_IPStore_StickerGroupOrder);
    j.tap(QStringLiteral("m_BuyBtn"), 3);
    ASSERT_TRUE(j.waitUntil([&] { return bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size() == 1; }, 3000));
    confirm->OnBuyBtnClick();
    j.frames(10);
    confirm->OnBuyBtnClick();
    releaseDelayed(j);
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    EXPECT_EQ(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size(), 1);
    auto* form = j.app().GetCachedPanel<UIInvoiceInfoPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    ASSERT_TRUE(fillInvoice(j));

    // Next, again and again while the payment is on its way.
    delayNext(j, "POST", API::Url_AvatarOrderPayment);
    j.tap(QStringLiteral("m_NextBtn"), 3);
    ASSERT_TRUE(j.waitUntil([&] { return bodiesPosted(j, API::Url_AvatarOrderPayment).size() == 1; }, 3000));
    form->OnNextBtnClick();
    j.frames(10);
    form->OnNextBtnClick();
    releaseDelayed(j);
    ASSERT_NE(waitForCardForm(j), nullptr);
    EXPECT_EQ(bodiesPosted(j, API::Url_IPStore_StickerGroupOrder).size(), 1);
    EXPECT_EQ(bodiesPosted(j, API::Url_AvatarOrderPayment).size(), 1);
    expectNoQmlWarnings();
}

namespace {

/// Types `code` into the wallet's box and presses Redeem; true once the redemption has ended.
bool redeem(Journey& j, const QString& code)
{
    // A redemption refreshes the wallet behind the mask; the next code waits for it.
    const auto masked = [&] { return j.app().uiManager().loadingMask()->Enabled(); };
    if (!j.waitUntil([&] { return !masked(); }, 3000))
        return false;
    j.app().GetCachedPanel<UICouponPanel>()->m_PromoCodeInputField.setText({});
    j.type(QStringLiteral("m_PromoCodeInputField"), code);
    j.tap(QStringLiteral("m_RedeemBtn"));
    return j.waitUntil([&] { return !masked(); }, 3000);
}

/// The wallet, reached from home by the account page.
UICouponPanel* openWallet(Journey& j)
{
    return openFromAccountPage<UICouponPanel>(j, QStringLiteral("m_CouponBtn"), "UICouponPanel");
}

bool walletHolds(UICouponPanel* wallet, const QString& code)
{
    return std::ranges::any_of(wallet->CouponContents(), [&](const auto& c) { return c->Data.code == code; });
}

} // namespace

TEST(ShopJourney, RedeemsCodesIntoTheWalletAndSeesTheirDetailsAndHistory)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    auto* wallet = openWallet(j);
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(wallet->m_EmptyText.visible());
    EXPECT_EQ(wallet->m_EmptyLine.text(), TextConst::Coupon_EmptyLine());
    EXPECT_EQ(wallet->m_PromoCodeInputField.label(), TextConst::Coupon_CodeLabel());
    j.screenshot(QStringLiteral("UICouponPanel-empty"));

    // A code typed in any case is sent lower-cased and joins the wallet.
    ASSERT_TRUE(redeem(j, QStringLiteral("Promo1")));
    ASSERT_TRUE(j.waitUntil([&] { return walletHolds(wallet, QStringLiteral("PROMO1")); }, 3000));
    EXPECT_TRUE(wallet->m_RedeemResultText.text().isEmpty());
    // Each other kind of plain coupon waits in the wallet too.
    for (const char* code : {"exclusive1", "Shared1", "SORRY1"}) {
        ASSERT_TRUE(redeem(j, QString::fromLatin1(code))) << code;
        ASSERT_TRUE(j.waitUntil([&] { return walletHolds(wallet, QString::fromLatin1(code).toUpper()); }, 3000))
            << code;
        EXPECT_TRUE(wallet->m_RedeemResultText.text().isEmpty()) << code;
    }
    EXPECT_FALSE(wallet->m_EmptyText.visible());
    j.screenshot(QStringLiteral("UICouponPanel"));

    // An empty box and a code used already answer in the line under the box.
    ASSERT_TRUE(redeem(j, QString()));
    EXPECT_EQ(wallet->m_RedeemResultText.text(), TextConst::PromoCodeIsNull());
    ASSERT_TRUE(redeem(j, QStringLiteral("promo1")));
    EXPECT_FALSE(wallet->m_RedeemResultText.text().isEmpty());
    EXPECT_EQ(std::ranges::count_if(wallet->CouponContents(),
                                    [](const auto& c) { return c->Data.code == QStringLiteral("PROMO1"); }),
              1);

    // A coupon's details.
    const QString first = wallet->CouponContents().front()->objectName();
    j.tap(first + QStringLiteral("_btn"));
    ASSERT_TRUE(j.waitForPanel("UICouponDetailPanel", 3000));
    auto* detail = j.app().GetCachedPanel<UICouponDetailPanel>();
    ASSERT_TRUE(detail->Data().has_value());
    EXPECT_EQ(detail->m_Title.text(), detail->Data()->title);
    EXPECT_EQ(detail->m_EndTime.text(), detail->Data()->FormatedEndTime());
    j.screenshot(QStringLiteral("UICouponDetailPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UICouponPanel", 3000));

    // Nothing used or expired yet: the history opens on the used page, empty.
    j.tap(QStringLiteral("m_HistoryCouponBtn"));
    ASSERT_TRUE(j.waitForPanel("UICouponHistoryPanel", 3000));
    auto* history = j.app().GetCachedPanel<UICouponHistoryPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    EXPECT_TRUE(history->m_IsUsedTag.checked());
    EXPECT_EQ(history->pager()->CurrentTab(), UICouponHistoryPanel::m_IsUsedTabKey);
    EXPECT_TRUE(history->Coupons(UICouponHistoryPanel::m_IsUsedTabKey).empty());
    ASSERT_TRUE(j.waitUntil([&] { return j.isShown(QStringLiteral("emptyList-IsUsed")); }));
    j.screenshot(QStringLiteral("UICouponHistoryPanel-empty"));
    j.tap(QStringLiteral("m_IsExpireTag"));
    ASSERT_TRUE(j.waitUntil([&] { return history->pager()->CurrentTab() == UICouponHistoryPanel::m_IsExpireTabKey; }));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UICouponPanel", 3000));

    // A credit is used up by redeeming it and offers the way to the package page.
    Events events(j.dataDir());
    ASSERT_TRUE(redeem(j, QStringLiteral("welcome8")));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(dialogTitle(j), TextConst::Dialog_RedeemCredit_Title());
    EXPECT_TRUE(wallet->m_RedeemResultText.text().isEmpty());
    EXPECT_FALSE(walletHolds(wallet, QStringLiteral("WELCOME8")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 5000));
    EXPECT_TRUE(
        events.waitFor(FirebaseConst::Event_CouponPanel_Click_Exchang, FirebaseConst::Value_CouponPanel_CheckCredit));

    // The redemption marked the history for refresh: the credit is on its used page now.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_CloseBtn")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_EQ(openWallet(j), wallet);
    j.tap(QStringLiteral("m_HistoryCouponBtn"));
    ASSERT_TRUE(j.waitForPanel("UICouponHistoryPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    const auto& used = history->Coupons(UICouponHistoryPanel::m_IsUsedTabKey);
    ASSERT_EQ(used.size(), 1U);
    EXPECT_EQ(used.front().code, QStringLiteral("WELCOME8"));
    j.screenshot(QStringLiteral("UICouponHistoryPanel"));
    expectNoQmlWarnings();
}

namespace {

/// Redeems a store-set code and confirms the success dialog, whose text names `channel`.
void redeemStoreSet(Journey& j, const QString& code, const QString& channel)
{
    ASSERT_TRUE(redeem(j, code));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_EQ(dialogTitle(j), TextConst::IpStore_Goupon_RedemptionSuccessful());
    EXPECT_EQ(j.app().uiManager().dialog()->m_Description.text(),
              TextConst::Format(TextConst::IpStore_Goupon_Redeem_Description(), {channel}));
    j.tap(QStringLiteral("m_YesBtn"));
}

} // namespace

TEST(ShopJourney, AStoreSetCodeGrantsTheSetAndLeadsToItInTheStore)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // A member new to the sandbox, with no avatar yet.
    ASSERT_NO_FATAL_FAILURE(j.signInAsNewMember());
    ASSERT_FALSE(j.app().UserData().HasScannedAvatar());
    ASSERT_NE(openWallet(j), nullptr);

    // Without an avatar the set cannot star anyone: the way to make one is offered instead.
    ASSERT_NO_FATAL_FAILURE(redeemStoreSet(j, QStringLiteral("YunaThanks"), QStringLiteral("LINE")));
    ASSERT_TRUE(j.waitUntil([&] { return dialogTitle(j) == TextConst::IpStore_NoAvatarTipsTitle(); }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("UICouponPanel-noAvatar"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAvatarPreviewPanel", 3000));
    // Leaving the avatar start, the shopper comes back to the wallet from home.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("exitBtn")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("exitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_NE(openWallet(j), nullptr);

    // A set past its sale window is granted but not opened.
    giveAvatar(j);
    ASSERT_NO_FATAL_FAILURE(redeemStoreSet(j, QStringLiteral("niaparty"), QStringLiteral("LINE")));
    ASSERT_TRUE(j.waitUntil([&] { return dialogTitle(j) == TextConst::IpStore_StickerExpiredTitle(); }));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));

    // A GIF set: the store opens on the GIF events with the granted set in preview.
    ASSERT_NO_FATAL_FAILURE(redeemStoreSet(j, QStringLiteral("miagif"), QStringLiteral("GIF")));
    // The store reads its tabs, the GIF catalogue and the events before it slides in.
    ASSERT_TRUE(j.waitForPanel("UIIPStoreStickerOptionPanel", 5000));
    auto* store = j.app().GetCachedPanel<UIStickerIpStorePanel>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->curIpStoreTab, IPStoreTabs::Event_Gif);
    const auto order = j.app().UserData().CurrentStickerOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->sGroupId, QStringLiteral("9102"));
    EXPECT_TRUE(order->isIPStoreCoupon);
    auto* preview = j.app().GetCachedPanel<UIIPStoreStickerOptionPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")) && preview->Interactable(); }));
    j.screenshot(QStringLiteral("UIIPStoreStickerOptionPanel-granted"));
    expectNoQmlWarnings();
}

namespace {

/// One kind of invoice as the form posts it with the card payment.
struct InvoiceKind {
    const char* name;
    int kind;    ///< its place in the form's list of kinds
    int carrier; ///< its place in the list of carriers, or -1 when the kind has none
    /// Every field posted beside the order number and the address, exactly.
    QJsonObject fields;
    bool address; ///< posts an address and its zip code
};

void PrintTo(const InvoiceKind& k, std::ostream* os)
{
    *os << k.name;
}

/// `fields` with the contact that every kind posts; a company's name is its title, in ideographs.
QJsonObject withContact(QJsonObject fields, const char* name = "Mia Chen")
{
    fields.insert(QStringLiteral("buyerName"), QString::fromUtf8(name));
    fields.insert(QStringLiteral("email"), QStringLiteral("mia@example.com"));
    fields.insert(QStringLiteral("orderType"), 2);
    return fields;
}

const InvoiceKind kInvoiceKinds[] = {
    {"personal", 0, 0,
     withContact({{"issueType", "2"},
                  {"carrierType", "A"},
                  {"buyerType", "C"},
                  {"buyerTitle", "M"},
                  {"buyerId", ""},
                  {"donee", "N"},
                  {"printOutFlag", "N"}}),
     true},
    {"barcode", 0, 1,
     withContact({{"issueType", "2"},
                  {"carrierType", "B"},
                  {"carrierId", "/AB+1.-9"},
                  {"buyerType", "C"},
                  {"buyerTitle", "M"},
                  {"buyerId", ""},
                  {"donee", "N"},
                  {"printOutFlag", "N"}}),
     true},
    {"company", 1, -1,
     withContact({{"issueType", "3"},
                  {"buyerType", "B"},
                  {"buyerTitle", "B"},
                  {"buyerId", "10000004"},
                  {"donee", "N"},
                  {"printOutFlag", "Y"}},
                 "奇比斯科技有限公司"),
     true},
    {"donation", 2, -1, withContact({{"donee", "Y"}, {"printOutFlag", "N"}}), false},
};

class InvoiceKinds : public testing::TestWithParam<InvoiceKind> {};

} // namespace

TEST_P(InvoiceKinds, EachKindPostsExactlyItsFields)
{
    const InvoiceKind& k = GetParam();
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(signInAsMember(j));
    ASSERT_NE(openConfirm(j, QStringLiteral("9001")), nullptr);
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIInvoiceInfoPanel", 10000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }));
    if (k.kind != 0)
        ASSERT_TRUE(pick(j, QStringLiteral("m_InvoiceTypeBtn"), k.kind));
    if (k.carrier > 0) {
        ASSERT_TRUE(pick(j, QStringLiteral("m_CarrierTypeBtn"), k.carrier));
        j.type(QStringLiteral("m_CarrierIdInput"), k.fields[QStringLiteral("carrierId")].toString());
    }
    if (k.fields.contains(QStringLiteral("buyerId")) && !k.fields[QStringLiteral("buyerId")].toString().isEmpty())
        j.type(QStringLiteral("m_BuyerIdInput"), k.fields[QStringLiteral("buyerId")].toString());
    j.type(QStringLiteral("m_BuyerNameInput"), k.fields[QStringLiteral("buyerName")].toString());
    j.type(QStringLiteral("m_EmailInput"), k.fields[QStringLiteral("email")].toString());
    if (k.address) {
        ASSERT_TRUE(pick(j, QStringLiteral("m_CountyBtn")));
        ASSERT_TRUE(pick(j, QStringLiteral("m_DistrictBtn")));
        j.type(QStringLiteral("m_AddressInput"), QStringLiteral("12 Harbour Road, 3F"));
    }
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_NE(waitForCardForm(j), nullptr);

    const QStringList posted = bodiesPosted(j, API::Url_AvatarOrderPayment);
    ASSERT_EQ(posted.size(), 1);
    QJsonObject payment = QJsonDocument::fromJson(posted.front().toUtf8()).object();
    EXPECT_EQ(payment.take(QStringLiteral("orderNo")).toString(), j.app().UserData().IPStoreOrderNo());
    if (k.address) {
        EXPECT_TRUE(payment.take(QStringLiteral("address")).toString().endsWith(QStringLiteral("12 Harbour Road, 3F")));
        EXPECT_FALSE(payment.take(QStringLiteral("zipCode")).toString().isEmpty());
    }
    EXPECT_EQ(payment, k.fields) << posted.front().toStdString();
    expectNoQmlWarnings();
}

INSTANTIATE_TEST_SUITE_P(ShopJourney, InvoiceKinds, testing::ValuesIn(kInvoiceKinds),
                         [](const testing::TestParamInfo<InvoiceKind>& info) { return std::string(info.param.name); });
