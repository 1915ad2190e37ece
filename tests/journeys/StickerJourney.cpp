// Personal stickers as a user meets them, against a sandbox of its own: from the store's entry
// to the package page, its tip, and the referral page with
// the user's code; then the GIF page with its free set; the preview of the catalogue; a set
// of eight begun: its avatars, and its stickers chosen; a set with a licensed character chosen
// in the character picker; a LINE set of eight with a friend made by taps from home to the order
// received; one left at its names, continued after a restart; and a free GIF set ordered
// through its order tip.
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/StickerOrders.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/UIStickerAvatarIPPanel.h"
#include "screens/sticker/orders/UIStickerOrderDetailPanel.h"
#include "screens/sticker/orders/UIStickerOrderPanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "screens/sticker/package/UIStickerOptionButton.h"
#include "screens/sticker/preview/UIStickerPreviewPanel.h"
#include "screens/sticker/wizard/UIStickerAvatarPanel.h"
#include "screens/sticker/wizard/UIStickerConfirmPanel.h"
#include "screens/sticker/wizard/UIStickerCoverPanel.h"
#include "screens/sticker/wizard/UIStickerNamePanel.h"
#include "screens/sticker/wizard/UIStickerSelectPanel.h"
#include "screens/sticker/wizard/UIStickerSucceedPanel.h"
#include "support/Journey.h"
#include "support/TextLooks.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {
/// Taps an order tab until the row shows on it. A data event rebuilds the tabs with the first one
/// on, for a user too; within a long journey the app data's half-hourly refresh can come due, as
/// every frame steps the clock by a thirtieth of a second. The tab is then tapped again.
::testing::AssertionResult showRowOnTab(Journey& j, UIStickerOrderPanel& list, const QString& tab, const QString& row)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        j.tap(QStringLiteral("tab_") + tab);
        // The pager slides to the tab: the row takes the tap once it has come to rest.
        const bool rests = j.waitUntil(
            [&] {
                return !list.pager()->isLerping() &&
                       (j.whyNotTappable(row).isEmpty() || list.pager()->CurrentTab() != tab);
            },
            3000);
        if (rests && j.whyNotTappable(row).isEmpty())
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << j.whyNotTappable(row).toStdString() << " on tab "
                                         << list.pager()->CurrentTab().toStdString() << " at " << j.app().loop().time()
                                         << " s";
}

/// Which step of how many the top bar's dashes of a wizard step show.
std::pair<int, int> dashes(const WizardPlace& place)
{
    return {place.step(), place.count()};
}

/// Signs in the furnished member and opens the LINE package page as the store's entry does.
void openLinePackagePage(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    j.app().openPanel(UIPanelType::UIStickerCreditPanel, false, {std::any(), std::any(StickerType::LINE)});
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
}

/// From the home screen's sticker entry to the package page that `maker` opens, by taps, until
/// its buttons have taken their places.
void openPackageByTaps(Journey& j, const QString& maker)
{
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerIpBtn"), 3000));
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(maker));
    j.tap(maker);
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    const QString last = maker == QLatin1String("m_StickerGifMakerBtn") ? QStringLiteral("option_gif_4")
                                                                        : QStringLiteral("option_line_8");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(last).isEmpty(); }, 60))
        << j.whyNotTappable(last).toStdString();
}

/// From the home screen's sticker entry to the LINE package page, by taps.
void openLinePackageByTaps(Journey& j)
{
    openPackageByTaps(j, QStringLiteral("m_StickerLineMakerBtn"));
}

/// Signs in and starts a LINE set of eight from the home screen, up to its avatar step.
void startLineSetOfEightByTaps(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_NO_FATAL_FAILURE(openLinePackageByTaps(j));
    j.tap(QStringLiteral("option_line_8"));
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarPanel", 3000));
}

/// Opens the sheet of the chosen stickers from the selection step and waits until it has settled.
UIEditStickerOptionList* openChosenSheet(Journey& j)
{
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    EXPECT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
    j.tap(QStringLiteral("m_NextBtn"));
    UIEditStickerOptionList* sheet = select->editSheet();
    // Up once its Next is on screen, and settled once nothing loads.
    EXPECT_TRUE(j.waitUntil(
        [&] {
            return j.whyNotTappable(QStringLiteral("m_NextBtn")).isEmpty() && !sheet->IsLoading() &&
                   !j.isShown(QStringLiteral("UILoadingMask"));
        },
        3000));
    return sheet;
}

int countChosen(const UIEditStickerOptionList* sheet)
{
    int n = 0;
    for (QObject* c : sheet->cells())
        n += static_cast<UIStickerThumbnailContent*>(c)->StickerId.has_value();
    return n;
}

/// Fills the free slots at random and waits until the sheet is full again.
void fillAtRandom(Journey& j, UIEditStickerOptionList* sheet)
{
    j.tap(QStringLiteral("m_RandomBtn"));
    ASSERT_TRUE(j.waitUntil(
        [&] { return countChosen(sheet) == 8 && !sheet->IsLoading() && !j.isShown(QStringLiteral("UILoadingMask")); },
        3000));
}

/// Waits until every cell of the confirm step shows its thumbnail: pictures load off the main
/// thread, so the step is photographed only then, and a thumbnail that cannot be shown fails.
void waitForConfirmPictures(Journey& j, int count)
{
    auto* confirm = j.app().GetCachedPanel<UIStickerConfirmPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return confirm->cells().size() == count; }, 3000));
    for (QObject* c : confirm->cells())
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("confirm_") + c->objectName(), 3000))
            << "a thumbnail of the set is not shown";
}

/// Names the set on the name step as the locale asks and goes on to the confirm step.
void nameTheSet(Journey& j, const QString& english)
{
    ASSERT_TRUE(j.waitForPanel("UIStickerNamePanel", 3000));
    j.type(QStringLiteral("m_InputEnglishName"), english);
    if (j.isShown(QStringLiteral("m_InputChineseName")))
        j.type(QStringLiteral("m_InputChineseName"), QStringLiteral("好日子"));
    ASSERT_TRUE(j.app().GetCachedPanel<UIStickerNamePanel>()->m_NextBtn.interactable());
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerConfirmPanel", 3000));
    ASSERT_NO_FATAL_FAILURE(waitForConfirmPictures(j, 8));
}

/// Places the order from the confirm step and waits for the order-received page.
void placeTheOrder(Journey& j)
{
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_BuyBtn")).isEmpty(); }, 60));
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSucceedPanel", 3000));
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    EXPECT_EQ(j.app().GetCachedPanel<UIStickerSucceedPanel>()->m_Content.text(),
              TextConst::Sticker_ConfirmLineSucceed());
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_SucceedMochi")));
}

/// The user's LINE order named `english`, as the back end lists it, once it is there.
std::optional<StickerOrderData> placedOrder(Journey& j, const QString& english)
{
    UserDataSO& user = j.app().UserData();
    std::optional<StickerOrderData> found;
    engine::forget(user.UpdateStickerOrders());
    j.waitUntil([&] {
        for (const StickerOrderData& o : user.StickerOrders())
            if (o.englishTitle == english)
                found = o;
        return found.has_value();
    });
    return found;
}

/// Loads the member's GIF orders from the back end again and says when they are in.
QCoro::Task<> reloadGifOrders(UserDataSO* user, bool* loaded)
{
    co_await user->UpdateGifStickerOrders(true);
    *loaded = true;
}

/// Waits until `name` has kept its place for a while: the store's rows move as its banner arrives.
void waitUntilStill(Journey& j, const QString& name)
{
    QPointF last(-1, -1);
    int still = 0;
    ASSERT_TRUE(j.waitUntil(
        [&] {
            const QPointF now = j.find(name)->mapToScene(QPointF());
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 30;
        },
        3000));
}
} // namespace

TEST(StickerJourney, ReachesThePackagePageFromTheStoreAndMeetsItsPackagesTipAndReferralCode)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.signInFurnished();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerIpBtn")));
    j.tap(QStringLiteral("m_StickerIpBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_StickerIpLineBtn")));
    j.tap(QStringLiteral("m_StickerIpLineBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 3000));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_PersonalEntryBtn"), 3000));
    waitUntilStill(j, QStringLiteral("m_PersonalEntryBtn"));
    j.tap(QStringLiteral("m_PersonalEntryBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    for (const char* option : {"option_line_8", "option_line_16", "option_line_24"})
        EXPECT_TRUE(j.isShown(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ReferralBanner"))) << "a member with an avatar is invited to invite";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_PreviewAvatarBtn")));
    // The two previews pose different figures, and say which.
    const auto* page = j.app().GetCachedPanel<UIStickerCreditPanel>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_PreviewAvatarBtn.text(), TextConst::Button_PreviewSticker_MyAvatar());
    EXPECT_EQ(page->m_PreviewDefaultBtn.text(), TextConst::Button_PreviewSticker());
    j.screenshot();

    j.tap(QStringLiteral("m_DetailBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("UIStickerCreditPanel_Tip"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));

    j.tap(QStringLiteral("m_ReferralBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerReferralPanel"));
    EXPECT_TRUE(j.app().UserData().SharedToken().startsWith(QStringLiteral("QBX")));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_SharedTokenText")));
    j.screenshot();
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));

    // The GIF page, as the store's GIF entry opens it: the free set ready now, and the paid one.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel"));
    j.app().openPanel(UIPanelType::UIStickerCreditPanel, false, {std::any(), std::any(StickerType::GIF)});
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    EXPECT_TRUE(j.isShown(QStringLiteral("option_gif_free")));
    EXPECT_TRUE(j.isShown(QStringLiteral("option_gif_4")));
    // The cards take their places in the next layout pass.
    EXPECT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("option_gif_free")).isEmpty(); }, 60))
        << "a new member's free set is ready: " << j.whyNotTappable(QStringLiteral("option_gif_free")).toStdString();
    const QImage shot = j.screenshot(QStringLiteral("UIStickerCreditPanel_Gif"));
    // The free tag's word reads at the badge's size on what it stands on.
    const QQuickItem* tag = j.find(QStringLiteral("option_gif_free_free"));
    ASSERT_NE(tag, nullptr);
    EXPECT_GE(looks::shownContrast(tag, shot), 4.5);
    EXPECT_TRUE(j.tapBackHome());
    expectNoQmlWarnings();
}

TEST(StickerJourney, PreviewsTheCatalogueTagByTagAndOpensOnAnAnnouncedSticker)
{
    Journey j;
    openLinePackagePage(j);
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_PreviewDefaultBtn")).isEmpty(); }, 60));
    j.tap(QStringLiteral("m_PreviewDefaultBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerPreviewPanel", 3000))
        << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "none");
    auto* preview = j.app().GetCachedPanel<UIStickerPreviewPanel>();
    ASSERT_TRUE(preview);

    // The first tab previews its first sticker, played by the default character.
    ASSERT_TRUE(j.waitUntil([&] { return !preview->CurrentStickerId().isEmpty() && !preview->IsLoading(); }, 3000));
    ASSERT_GE(preview->tags().size(), 2) << "the sample catalogue has several tags";
    EXPECT_TRUE(preview->AvatarIds().isEmpty());
    const QString first = preview->CurrentStickerId();
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_PreviewImage")));
    j.screenshot();

    // Another tab keeps the preview; a tapped sticker there becomes the previewed one.
    const QString second = preview->tags().at(1)->objectName();
    j.tap(second);
    ASSERT_TRUE(j.waitUntil([&] { return QStringLiteral("tag_") + preview->CurrentTab() == second; }));
    EXPECT_EQ(preview->CurrentStickerId(), first);
    ASSERT_FALSE(preview->cells().isEmpty());
    const QString tapped = preview->cells().constLast()->objectName();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("sticker_") + tapped));
    j.tap(QStringLiteral("sticker_") + tapped);
    ASSERT_TRUE(j.waitUntil([&] { return preview->CurrentStickerId() == tapped && !preview->IsLoading(); }, 3000));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));

    // An announced sticker opens its own tab, previewed, whichever place it has there.
    j.app().openPanel(UIPanelType::UIStickerPreviewPanel, false,
                      {std::shared_ptr<AvatarData>(), tapped, QString(), StickerType::LINE});
    ASSERT_TRUE(j.waitForPanel("UIStickerPreviewPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return preview->CurrentStickerId() == tapped && !preview->IsLoading(); }, 3000));
    EXPECT_FALSE(preview->CurrentTab().isEmpty());

    // A data event while the GIF catalogue shows rebuilds the GIF catalogue, not the default one.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel"));
    j.app().openPanel(UIPanelType::UIStickerPreviewPanel, false,
                      {std::shared_ptr<AvatarData>(), QString(), QString(), StickerType::GIF});
    ASSERT_TRUE(j.waitUntil([&] { return !preview->CurrentStickerId().isEmpty() && !preview->IsLoading(); }, 3000));
    j.app().appDataUpdateEvent.raise();
    ASSERT_TRUE(j.waitUntil([&] { return preview->CurrentTab().isEmpty() && !preview->tags().isEmpty(); }, 3000));
    const QString gifTag = preview->tags().front()->objectName();
    ASSERT_TRUE(j.waitForControl(gifTag));
    j.tap(gifTag);
    ASSERT_TRUE(j.waitUntil([&] { return !preview->cells().isEmpty(); }, 3000));
    for (const QObject* cell : preview->cells())
        EXPECT_TRUE(std::ranges::any_of(j.app().AppData().gifStickers,
                                        [&](const StickerData& s) { return s.id == cell->objectName(); }))
            << cell->objectName().toStdString() << " is not a GIF sticker";
    expectNoQmlWarnings();
}

TEST(StickerJourney, ChoosesTheAvatarsOfASetOfEightWithAFriendAndPicksItsStickers)
{
    Journey j;
    openLinePackagePage(j);
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("option_line_8")).isEmpty(); }, 60));
    j.tap(QStringLiteral("option_line_8"));
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarPanel", 3000));
    auto* avatars = j.app().GetCachedPanel<UIStickerAvatarPanel>();
    ASSERT_TRUE(avatars);

    // The home screen's avatar is the main one; companions are numbered in the order chosen.
    ASSERT_TRUE(avatars->MainAvatar()) << "the furnished member's home avatar is preselected";
    const QList<QObject*> subs = avatars->subCells();
    QObject* friendCell = nullptr;
    QObject* ownCell = nullptr;
    for (QObject* o : subs) {
        auto* cell = static_cast<UISubAvatarContent*>(o);
        if (cell->IsFriend && !friendCell)
            friendCell = cell;
        else if (!cell->IsFriend && cell->AvatarId != avatars->MainAvatar()->id && !ownCell)
            ownCell = cell;
    }
    ASSERT_TRUE(friendCell) << "the sample friend shares an avatar";
    for (QObject* o : avatars->mainCells())
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("avatar_") + o->objectName())) << o->objectName().toStdString();
    for (QObject* o : subs)
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("companion_") + o->objectName())) << o->objectName().toStdString();
    j.screenshot();
    const QString friendTile = QStringLiteral("companion_") + friendCell->objectName();
    j.tap(friendTile);
    ASSERT_EQ(avatars->RequestBody().size(), 1u);
    if (ownCell) {
        j.tap(QStringLiteral("companion_") + ownCell->objectName());
        EXPECT_EQ(static_cast<UISubAvatarContent*>(ownCell)->m_Count.text(), QStringLiteral("2"));
        // Dropping the first renumbers the other, and takes the friend out of the fetch.
        j.tap(friendTile);
        EXPECT_EQ(static_cast<UISubAvatarContent*>(ownCell)->m_Count.text(), QStringLiteral("1"));
        EXPECT_TRUE(avatars->RequestBody().empty());
        j.tap(QStringLiteral("companion_") + ownCell->objectName());
        j.tap(friendTile);
    }
    EXPECT_EQ(static_cast<UISubAvatarContent*>(friendCell)->m_Count.text(), QStringLiteral("1"));

    // An avatar event while the step shows builds its cells again and keeps the choice.
    const QString mainId = avatars->MainAvatar()->id;
    const QString friendId = static_cast<UISubAvatarContent*>(friendCell)->AvatarId;
    int rebuilt = 0;
    QObject watcher;
    QObject::connect(avatars, &UIStickerAvatarPanel::cellsChanged, &watcher, [&] { ++rebuilt; });
    j.app().userAvatarUpdateEvent.raise();
    ASSERT_TRUE(j.waitUntil([&] { return rebuilt >= 2; }, 3000)) << "emptied, then filled";
    ASSERT_TRUE(avatars->MainAvatar());
    EXPECT_EQ(avatars->MainAvatar()->id, mainId);
    const QList<QObject*> again = avatars->subCells();
    const auto refilled = std::ranges::find_if(
        again, [&](QObject* o) { return static_cast<UISubAvatarContent*>(o)->AvatarId == friendId; });
    ASSERT_NE(refilled, again.end());
    EXPECT_EQ(static_cast<UISubAvatarContent*>(*refilled)->m_Count.text(), QStringLiteral("1"));
    EXPECT_EQ(avatars->RequestBody().size(), 1u);

    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    const auto order = j.app().UserData().CurrentStickerOrder();
    ASSERT_TRUE(order);
    ASSERT_EQ(order->avatarIds.size(), 2);
    EXPECT_EQ(order->avatarIds.at(1), friendId);

    // Opening previews the first sticker without choosing it; taps choose and unchoose.
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    ASSERT_TRUE(select);
    ASSERT_TRUE(j.waitUntil([&] { return !select->CurrentStickerId().isEmpty() && !select->IsLoading(); }, 3000));
    EXPECT_EQ(order->stickerRecords.size(), 0u);
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_StickerPreview")));
    j.screenshot();
    const QString first = select->CurrentStickerId();
    j.tap(QStringLiteral("sticker_") + first);
    ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
    EXPECT_TRUE(order->stickerRecords.contains(first)) << "a tap on the previewed sticker chooses it";
    j.tap(QStringLiteral("sticker_") + first);
    ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
    EXPECT_FALSE(order->stickerRecords.contains(first)) << "a second tap unchooses it";

    // With a friend in the cast, a sticker for two can swap who stands where.
    for (QObject* o : select->cells()) {
        if (order->stickerRecords.size() >= 8)
            break;
        const QString id = o->objectName();
        j.tap(QStringLiteral("sticker_") + id);
        ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
        if (select->AvatarCombs().size() > 1 && order->stickerRecords.contains(id)) {
            const QString before = *order->stickerRecords.find(id);
            j.tap(QStringLiteral("m_SwapAvatarBtn"));
            ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
            EXPECT_NE(*order->stickerRecords.find(id), before) << "the record follows the arrangement shown";
        }
    }
    for (int t = 1; order->stickerRecords.size() < 8 && t < select->tags().size(); ++t) {
        j.tap(select->tags().at(t)->objectName());
        ASSERT_TRUE(j.waitUntil([&] { return !select->cells().isEmpty() && !select->IsLoading(); }, 3000));
        for (QObject* o : select->cells()) {
            if (order->stickerRecords.size() >= 8)
                break;
            if (order->stickerRecords.contains(o->objectName()))
                continue;
            j.tap(QStringLiteral("sticker_") + o->objectName());
            ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
        }
    }
    ASSERT_EQ(order->stickerRecords.size(), 8u);
    EXPECT_EQ(order->stickerDatas.size(), 8u);
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_StickerPreview")));
    j.screenshot(QStringLiteral("UIStickerSelectPanel_Full"));

    // Back to the avatars: the choice is restored from the order.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarPanel"));
    EXPECT_EQ(static_cast<UISubAvatarContent*>(friendCell)->m_Count.text(), QStringLiteral("1"));
    EXPECT_TRUE(avatars->MainAvatar());
    expectNoQmlWarnings();
}

TEST(StickerJourney, ASetWithALicensedCharacterIsChosenInThePickerAndPosedWithIt)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    UserDataSO& user = j.app().UserData();
    // The picker opens without parameters, as remaking an order of a withdrawn character opens it.
    j.app().OpenPanel<UIStickerAvatarIPPanel>();
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarIPPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    auto* picker = j.app().GetCachedPanel<UIStickerAvatarIPPanel>();
    EXPECT_EQ(picker->CurrentStickerType(), StickerType::LINE);
    EXPECT_TRUE(j.isShown(QStringLiteral("tag_2101")));
    EXPECT_TRUE(j.isShown(QStringLiteral("tag_2102")));
    EXPECT_FALSE(j.find(QStringLiteral("tag_2103"))) << "the classics' only character has withdrawn";
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("ip_8001")).isEmpty(); }, 90));
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("page-2101")));
    j.screenshot();

    // Comet is on the seasonal page too; choosing it opens its package page.
    j.tap(QStringLiteral("tag_2102"));
    ASSERT_TRUE(j.waitUntil([&] { return picker->pager()->CurrentTab() == QStringLiteral("2102"); }));
    const QString comet = QStringLiteral("ip_8002");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(comet).isEmpty(); }, 90))
        << j.whyNotTappable(comet).toStdString();
    j.tap(comet);
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("UILoadingMask")); }, 3000));
    const AvatarIpData ip = picker->Characters(QStringLiteral("2102")).front();
    ASSERT_EQ(ip.AvatarId(), QStringLiteral("8002"));

    // The character's stickers in the preview wait for a tap, then pose the shopper's avatar
    // first and the character with it.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_PreviewAvatarBtn")).isEmpty(); }, 60));
    j.tap(QStringLiteral("m_PreviewAvatarBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerPreviewPanel", 3000));
    auto* preview = j.app().GetCachedPanel<UIStickerPreviewPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !preview->cells().isEmpty(); }, 3000));
    j.frames(3);
    EXPECT_TRUE(preview->tags().isEmpty());
    EXPECT_TRUE(preview->CurrentStickerId().isEmpty()) << "nothing is previewed before a tap";
    const QString posed = preview->cells().front()->objectName();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("sticker_") + posed));
    j.tap(QStringLiteral("sticker_") + posed);
    ASSERT_TRUE(j.waitUntil([&] { return preview->CurrentStickerId() == posed && !preview->IsLoading(); }, 3000));
    const QStringList cast = preview->AvatarIds().split(QLatin1Char(','));
    EXPECT_EQ(cast.front(), user.MainMenuAvatarId());
    EXPECT_TRUE(cast.contains(ip.AvatarId())) << preview->AvatarIds().toStdString();
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    const QString option = QStringLiteral("option_line_8");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(option).isEmpty(); }, 60))
        << j.whyNotTappable(option).toStdString();
    j.tap(option);
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarPanel", 3000));
    auto* avatars = j.app().GetCachedPanel<UIStickerAvatarPanel>();
    ASSERT_TRUE(avatars->ipCell()->Enabled()) << "the character stands among the companions";
    EXPECT_TRUE(avatars->ipCell()->ContentToggle()->checked());
    EXPECT_FALSE(avatars->ipCell()->ContentToggle()->interactable()) << "and cannot be taken out";

    const QList<QObject*> subs = avatars->subCells();
    ASSERT_GE(subs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString tile = QStringLiteral("companion_") + subs.at(i)->objectName();
        ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(tile).isEmpty(); }, 60))
            << "the grid takes the character in";
        j.tap(tile);
    }
    EXPECT_TRUE(static_cast<UISubAvatarContent*>(subs.at(1))->ContentToggle()->checked());
    EXPECT_FALSE(static_cast<UISubAvatarContent*>(subs.at(2))->ContentToggle()->checked()) << "a third is refused";
    EXPECT_EQ(avatars->m_SubAvatarTitle.text(), TextConst::Format(TextConst::Sticker_SupportingAvatarIPTitle(), {"3"}));
    for (QObject* o : subs)
        ASSERT_TRUE(j.waitForPictures(QStringLiteral("companion_") + o->objectName())) << o->objectName().toStdString();
    j.screenshot(QStringLiteral("UIStickerAvatarPanel_Licensed"));

    // Next casts the main avatar, the character, then the companions; the selection shows one page.
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    const auto order = user.CurrentStickerOrder();
    ASSERT_EQ(order->avatarIds.size(), 4);
    EXPECT_EQ(order->avatarIds.at(1), ip.AvatarId());
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    ASSERT_TRUE(j.waitUntil([&] { return !select->CurrentStickerId().isEmpty() && !select->IsLoading(); }, 3000));
    EXPECT_TRUE(select->tags().isEmpty());
    EXPECT_EQ(select->CurrentTab(), StickerTabs::IPStickerTag);
    EXPECT_TRUE(select->AvatarCombs().front().split(',').contains(ip.AvatarId()));

    // Each of the character's stickers poses with its model, and is chosen with it.
    for (QObject* o : select->cells()) {
        j.tap(QStringLiteral("sticker_") + o->objectName());
        ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
        EXPECT_TRUE(order->stickerRecords.contains(o->objectName()));
        EXPECT_TRUE(order->stickerRecords.find(o->objectName())->split(',').contains(ip.AvatarId()));
    }
    EXPECT_EQ(order->stickerRecords.size(), std::size_t(select->cells().size()));
    EXPECT_TRUE(j.app().avatarManager().IsAvatarLoaded(ip.AvatarId())) << "the character's own model was posed";
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_StickerPreview")));
    j.screenshot(QStringLiteral("UIStickerSelectPanel_Licensed"));
    expectNoQmlWarnings();
}

TEST(StickerJourney, MakesALineSetOfEightWithAFriendByTapsFromHomeToTheOrderReceived)
{
    Journey j;
    ASSERT_NO_FATAL_FAILURE(startLineSetOfEightByTaps(j));
    auto* avatars = j.app().GetCachedPanel<UIStickerAvatarPanel>();
    QString friendId;
    for (QObject* o : avatars->subCells())
        if (static_cast<UISubAvatarContent*>(o)->IsFriend) {
            friendId = static_cast<UISubAvatarContent*>(o)->AvatarId;
            j.tap(QStringLiteral("companion_") + o->objectName());
            break;
        }
    ASSERT_FALSE(friendId.isEmpty()) << "the sample friend shares an avatar";
    // A LINE set goes through five steps, which the top bar counts off.
    EXPECT_EQ(dashes(avatars->m_Steps), std::pair(1, 5));
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    const auto order = j.app().UserData().CurrentStickerOrder();
    ASSERT_TRUE(order);
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    EXPECT_EQ(dashes(select->m_Steps), std::pair(2, 5));
    ASSERT_TRUE(j.waitUntil([&] { return !select->CurrentStickerId().isEmpty() && !select->IsLoading(); }, 3000));

    // Three chosen by taps; one for two swapped so that the friend stands first.
    bool swapped = false;
    for (QObject* o : select->cells()) {
        if (order->stickerRecords.size() >= 3)
            break;
        const QString id = o->objectName();
        j.tap(QStringLiteral("sticker_") + id);
        ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
        if (!swapped && select->AvatarCombs().size() > 1 && order->stickerRecords.contains(id)) {
            j.tap(QStringLiteral("m_SwapAvatarBtn"));
            ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
            swapped = true;
        }
    }
    ASSERT_EQ(order->stickerRecords.size(), 3u);

    // The sheet: three chosen and five free slots, the first selected and made the cover.
    UIEditStickerOptionList* sheet = openChosenSheet(j);
    ASSERT_EQ(sheet->cells().size(), 8);
    EXPECT_EQ(countChosen(sheet), 3);
    const QString first = order->stickerDatas.front().id;
    const QString second = order->stickerDatas.at(1).id;
    EXPECT_EQ(order->coverSticker, first);
    EXPECT_FALSE(sheet->m_NextBtn.interactable()) << "the package is not full";
    EXPECT_TRUE(sheet->m_RandomBtn.interactable());
    EXPECT_EQ(order->thumbnails.size(), 3u);
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_StickerPreview")));
    j.screenshot(QStringLiteral("UIStickerSelectPanel_Chosen"));

    // Removing the selected one selects the one that moved into its place and frees a slot.
    j.tap(QStringLiteral("m_RemoveBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !sheet->IsLoading(); }, 3000));
    EXPECT_EQ(countChosen(sheet), 2);
    EXPECT_EQ(sheet->cells().size(), 8);
    EXPECT_FALSE(order->stickerRecords.contains(first));
    EXPECT_FALSE(order->thumbnails.find(first));
    ASSERT_TRUE(sheet->SelectedContent());
    EXPECT_EQ(sheet->SelectedContent()->StickerId, second);

    // The random fill takes the free slots with stickers and arrangements never ordered.
    ASSERT_NO_FATAL_FAILURE(fillAtRandom(j, sheet));
    ASSERT_EQ(order->stickerRecords.size(), 8u);
    EXPECT_EQ(order->stickerDatas.size(), 8u);
    EXPECT_EQ(order->thumbnails.size(), 8u);
    for (const auto& [id, comb] : order->stickerRecords)
        EXPECT_FALSE(j.app().UserData().IsSelectedStickerRecordExist(StickerType::LINE, id, comb)) << id.toStdString();
    EXPECT_TRUE(sheet->m_NextBtn.interactable());
    EXPECT_FALSE(sheet->m_RandomBtn.interactable());
    const QString fourth = sheet->cells().at(3)->objectName();
    j.tap(QStringLiteral("chosen_") + fourth);
    ASSERT_TRUE(j.waitUntil([&] { return !sheet->IsLoading(); }, 3000));
    EXPECT_EQ(order->coverSticker, fourth) << "the sticker selected last is the cover";
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_StickerPreview")));
    j.screenshot(QStringLiteral("UIStickerSelectPanel_ChosenFull"));

    // The cover step shows the same eight with the fourth as cover; another is chosen.
    ASSERT_TRUE(sheet->m_NextBtn.interactable());
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCoverPanel", 3000))
        << (j.settledPanel() ? j.settledPanel()->metaObject()->className() : "none");
    auto* coverStep = j.app().GetCachedPanel<UIStickerCoverPanel>();
    EXPECT_EQ(dashes(coverStep->m_Steps), std::pair(3, 5));
    ASSERT_TRUE(j.waitUntil([&] { return coverStep->cells().size() == 8; }, 3000));
    const auto* fourthCell = static_cast<UIStickerThumbnailContent*>(coverStep->cells().at(3));
    ASSERT_TRUE(j.waitUntil([&] { return fourthCell->m_SelectedMark.visible(); }, 60));
    EXPECT_EQ(fourthCell->StickerId, fourth);
    const QString cover = coverStep->cells().at(1)->objectName();
    // The grid places its cells in the next layout pass.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("cover_") + cover).isEmpty(); }, 60));
    j.tap(QStringLiteral("cover_") + cover);
    EXPECT_EQ(order->coverSticker, cover);
    EXPECT_FALSE(fourthCell->m_SelectedMark.visible()) << "one cover only";
    j.tap(QStringLiteral("m_LineStoreToggle"));
    EXPECT_TRUE(order->lineStore);
    j.screenshot();

    // Names: one letter is refused, a real name passes.
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerNamePanel", 3000));
    auto* names = j.app().GetCachedPanel<UIStickerNamePanel>();
    EXPECT_EQ(dashes(names->m_Steps), std::pair(4, 5));
    j.type(QStringLiteral("m_InputEnglishName"), QStringLiteral("A"));
    EXPECT_EQ(names->m_InputEnglishName.error(), TextConst::EnterNameError_Length());
    EXPECT_FALSE(names->m_NextBtn.interactable());
    j.screenshot(QStringLiteral("UIStickerNamePanel_Refused"));
    ASSERT_NO_FATAL_FAILURE(nameTheSet(j, QStringLiteral("ny day with Mochi")));
    EXPECT_EQ(order->englishTitle, QStringLiteral("Any day with Mochi"));

    // The confirm step shows the names, the count and the cover, and places the order.
    auto* confirm = j.app().GetCachedPanel<UIStickerConfirmPanel>();
    EXPECT_EQ(dashes(confirm->m_Steps), std::pair(5, 5));
    EXPECT_TRUE(confirm->m_InfoObj.visible());
    EXPECT_EQ(confirm->m_EnglishNameText.text(), QStringLiteral("Any day with Mochi"));
    EXPECT_EQ(confirm->m_EnglishNameText.visible(), order->title != order->englishTitle)
        << "a set with one name shows it once";
    EXPECT_EQ(confirm->m_StickerCountText.text(), TextConst::Format(TextConst::StickersCount(), {"8"}));
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_CoverStickerImage")));
    j.screenshot();
    // The sandbox reviews an order some seconds after it is placed; held, the review waits
    // however long a loaded machine takes to reach the order list.
    j.sandbox()->call("POST", QStringLiteral("/control/hold"), R"({"step":"review"})");
    ASSERT_NO_FATAL_FAILURE(placeTheOrder(j));
    j.screenshot();
    const std::optional<StickerOrderData> placed = placedOrder(j, QStringLiteral("Any day with Mochi"));
    ASSERT_TRUE(placed) << "the back end lists the new order";
    EXPECT_EQ(placed->coverSticker, cover);
    EXPECT_TRUE(placed->lineStore);
    ASSERT_TRUE(placed->recordsDetail);
    EXPECT_EQ(placed->recordsDetail->size(), 8u);

    // Closing the page goes home, with the wizard left behind.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));

    // The new order waits for review among the LINE orders, and its detail shows the set.
    j.tap(QStringLiteral("m_MyStickerBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyStickerPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_LineBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_LineBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderPanel", 3000));
    EXPECT_EQ(placed->state, StickerOrderState::Checking);
    auto* list = static_cast<UIStickerOrderPanel*>(j.settledPanel());
    const QString row = QStringLiteral("order_") + placed->id;
    ASSERT_TRUE(showRowOnTab(j, *list, QStringLiteral("Checking"), row));
    j.tap(row);
    ASSERT_TRUE(j.waitForPanel("UIStickerOrderDetailPanel", 3000));
    auto* detail = static_cast<UIStickerOrderDetailPanel*>(j.settledPanel());
    EXPECT_EQ(detail->m_Title.text(), placed->title) << "the title for the language the app speaks";
    ASSERT_TRUE(j.waitUntil([&] { return detail->thumbnails().size() == 8; }, 3000));
    expectNoQmlWarnings();
}

TEST(StickerJourney, ASetLeftAtItsNamesIsContinuedAfterARestartAndOrdered)
{
    Journey j;
    ASSERT_NO_FATAL_FAILURE(startLineSetOfEightByTaps(j));
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    UIEditStickerOptionList* sheet = openChosenSheet(j);
    EXPECT_EQ(countChosen(sheet), 0);
    EXPECT_FALSE(sheet->m_StickerPreview.visible()) << "nothing is selected";
    EXPECT_EQ(sheet->m_NullTip.text(), TextConst::StickersSelect_NotSelect());
    ASSERT_NO_FATAL_FAILURE(fillAtRandom(j, sheet));
    const auto order = j.app().UserData().CurrentStickerOrder();
    const QString cover = order->coverSticker;
    EXPECT_FALSE(cover.isEmpty());
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCoverPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_NextBtn")).isEmpty(); }, 3000));
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerNamePanel", 3000));
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_NoBtn")));
    j.tap(QStringLiteral("m_NoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);

    // After a restart the package offers to continue, and the order goes on at its names.
    j.restart();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_NO_FATAL_FAILURE(openLinePackageByTaps(j));
    j.tap(QStringLiteral("option_line_8"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_NO_FATAL_FAILURE(nameTheSet(j, QStringLiteral("Back again")));
    const auto continued = j.app().UserData().CurrentStickerOrder();
    ASSERT_TRUE(continued);
    EXPECT_EQ(continued->stickerRecords.size(), 8u);
    EXPECT_EQ(continued->thumbnails.size(), 8u) << "the confirm step draws the thumbnails a stored order lacks";
    EXPECT_EQ(continued->coverSticker, cover);

    // Buy with no network: the order stays as it was and is sent again once the network is back.
    const int port = QUrl(j.sandbox()->baseUrl()).port();
    ASSERT_TRUE(j.sandbox()->stop());
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_BuyBtn")).isEmpty(); }, 60));
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 3000));
    UIDialog* failed = j.app().uiManager().dialog();
    EXPECT_EQ(failed->m_Title.text(), TextConst::Dialog_Error_Title());
    EXPECT_EQ(failed->m_YesBtn.text(), TextConst::DialogBtn_ResendOrder());
    EXPECT_EQ(failed->m_NoBtn.text(), TextConst::DialogBtn_CancelOrder());
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), continued);
    j.screenshot(QStringLiteral("UIStickerConfirmPanel_Offline"));
    QString error;
    ASSERT_TRUE(j.sandbox()->start(&error, port)) << error.toStdString();
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSucceedPanel", 3000));
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    const std::optional<StickerOrderData> placed = placedOrder(j, QStringLiteral("Back again"));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->coverSticker, cover);
    expectNoQmlWarnings();
}

TEST(StickerJourney, AFreeGifSetIsOrderedThroughItsTipAndItsPackageWaitsForTheNextOne)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    ASSERT_NO_FATAL_FAILURE(openPackageByTaps(j, QStringLiteral("m_StickerGifMakerBtn")));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("option_gif_free")).isEmpty(); }, 60))
        << j.whyNotTappable(QStringLiteral("option_gif_free")).toStdString();
    j.tap(QStringLiteral("option_gif_free"));
    ASSERT_TRUE(j.waitForPanel("UIStickerAvatarPanel", 3000));
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    const auto order = j.app().UserData().CurrentStickerOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->stickerType, StickerType::GIF);
    EXPECT_TRUE(order->isGifFree);
    ASSERT_EQ(order->credit, 1);
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    EXPECT_EQ(dashes(select->m_Steps), std::pair(2, 3)) << "a GIF set has neither cover nor names";
    ASSERT_TRUE(j.waitUntil([&] { return !select->CurrentStickerId().isEmpty() && !select->IsLoading(); }, 3000));
    for (QObject* o : select->cells()) {
        if (!order->stickerRecords.empty())
            break;
        j.tap(QStringLiteral("sticker_") + o->objectName());
        ASSERT_TRUE(j.waitUntil([&] { return !select->IsLoading(); }, 3000));
    }
    ASSERT_EQ(order->stickerRecords.size(), 1u);

    // A GIF set goes from its stickers straight to the confirm step: no cover, no names.
    UIEditStickerOptionList* sheet = openChosenSheet(j);
    ASSERT_TRUE(sheet->m_NextBtn.interactable());
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerConfirmPanel", 3000));
    auto* confirm = j.app().GetCachedPanel<UIStickerConfirmPanel>();
    EXPECT_EQ(dashes(confirm->m_Steps), std::pair(3, 3));
    ASSERT_NO_FATAL_FAILURE(waitForConfirmPictures(j, 1));
    EXPECT_FALSE(confirm->m_InfoObj.visible());
    EXPECT_FALSE(confirm->m_RemainCount.visible()) << "a free set uses no making";
    EXPECT_EQ(confirm->m_BuyBtn.text(), TextConst::Format(TextConst::Sticker_CreateInfo_Free_Hint2(), {"1"}));
    EXPECT_EQ(confirm->m_TermsText.text(), TextConst::Sticker_ConfirmPageGifTerms());
    j.screenshot(QStringLiteral("UIStickerConfirmPanel_Gif"));

    // Buy asks through the order tip first.
    UserDataSO& user = j.app().UserData();
    const auto listedOrders = [&] {
        bool loaded = false;
        engine::forget(reloadGifOrders(&user, &loaded));
        EXPECT_TRUE(j.waitUntil([&] { return loaded; }));
        return user.StickerGifOrders().size();
    };
    const std::size_t ordersBefore = listedOrders();
    ASSERT_GT(ordersBefore, 0u) << "the furnished member's GIF orders are listed";
    ASSERT_TRUE(j.waitUntil([&] { return confirm->m_BuyBtn.interactable(); }, 3000));
    j.tap(QStringLiteral("m_BuyBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    UIDialog* tip = j.app().uiManager().dialog();
    EXPECT_EQ(tip->m_Title.text(), TextConst::Sticker_ConfirmGifOrderTipTitle());
    EXPECT_EQ(tip->m_YesBtn.text(), TextConst::Sticker_ConfirmGifFreeBtn());
    j.screenshot(QStringLiteral("UIStickerConfirmPanel_GifTip"));
    // Confirmed, the set is ordered and the order-received page says so.
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSucceedPanel", 3000));
    EXPECT_EQ(j.app().GetCachedPanel<UIStickerSucceedPanel>()->m_Content.text(),
              TextConst::Sticker_ConfirmGifSucceed());
    EXPECT_EQ(j.app().UserData().CurrentStickerOrder(), nullptr);
    EXPECT_EQ(j.app().UserData().StickerGifOrders().size(), ordersBefore + 1) << "the new order is listed";
    ASSERT_TRUE(j.waitForPictures(QStringLiteral("m_SucceedMochi")));
    j.screenshot(QStringLiteral("UIStickerSucceedPanel_Gif"));

    // Home again, the free package counts down to the next free set and takes no tap meanwhile.
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel", 3000));
    ASSERT_NO_FATAL_FAILURE(openPackageByTaps(j, QStringLiteral("m_StickerGifMakerBtn")));
    EXPECT_TRUE(j.isShown(QStringLiteral("option_gif_free")));
    const auto& buttons = j.app().GetCachedPanel<UIStickerCreditPanel>()->activeButtons();
    const auto free = std::ranges::find(buttons, QStringLiteral("option_gif_free"), &UIStickerOptionButton::name);
    ASSERT_NE(free, buttons.end());
    EXPECT_FALSE((*free)->button()->interactable());
    EXPECT_TRUE((*free)->m_Detail.text().startsWith(TextConst::StickersCreditTip_WeekRemaining()));
    expectNoQmlWarnings();
}
