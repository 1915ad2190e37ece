// Personal stickers as a user meets them, against a sandbox of its own: from the store's entry
// to the package page, its tip, and the referral page with
// the user's code; then the GIF page with its free set; the preview of the catalogue; a set
// of eight begun: its avatars, and its stickers chosen; and a set with a licensed character
// chosen in the character picker.
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/records/StickerOrders.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/UIStickerAvatarIPPanel.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "screens/sticker/preview/UIStickerPreviewPanel.h"
#include "screens/sticker/wizard/UIStickerAvatarPanel.h"
#include "screens/sticker/wizard/UIStickerSelectPanel.h"
#include "support/Journey.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
/// Signs in the furnished member and opens the LINE package page as the store's entry does.
void openLinePackagePage(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    j.app().openPanel(UIPanelType::UIStickerCreditPanel, false, {std::any(), std::any(StickerType::LINE)});
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")); }, 3000));
}

/// Waits until the picture `name` has loaded what it shows: pictures load off the main thread.
void waitForPicture(Journey& j, const QString& name)
{
    ASSERT_TRUE(j.waitUntil([&] {
        QQuickItem* item = j.find(name);
        return item && item->isVisible() && item->property("status").toInt() == 1; // Image.Ready
    }));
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
    // The home screen's entries are not wired yet: the store opens as its entry would open it.
    j.app().OpenPanel<UIStickerIpStorePanel>({std::any(StickerType::LINE)});
    ASSERT_TRUE(j.waitForPanel("UIStickerIpStorePanel", 3000));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_PersonalEntryBtn"), 3000));
    waitUntilStill(j, QStringLiteral("m_PersonalEntryBtn"));
    j.tap(QStringLiteral("m_PersonalEntryBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")); }, 3000));
    for (const char* option : {"option_line_8", "option_line_16", "option_line_24"})
        EXPECT_TRUE(j.isShown(QString::fromLatin1(option))) << option;
    EXPECT_TRUE(j.isShown(QStringLiteral("m_ReferralBanner"))) << "a member with an avatar is invited to invite";
    EXPECT_TRUE(j.isShown(QStringLiteral("m_PreviewAvatarBtn")));
    j.screenshot();

    j.tap(QStringLiteral("m_DetailBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("UIStickerCreditPanel_Tip"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));

    j.app().openPanel(UIPanelType::UIStickerReferralPanel, false, {});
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
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")); }, 3000));
    EXPECT_TRUE(j.isShown(QStringLiteral("option_gif_free")));
    EXPECT_TRUE(j.isShown(QStringLiteral("option_gif_4")));
    // The cards take their places in the next layout pass.
    EXPECT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("option_gif_free")).isEmpty(); }, 60))
        << "a new member's free set is ready: " << j.whyNotTappable(QStringLiteral("option_gif_free")).toStdString();
    j.screenshot(QStringLiteral("UIStickerCreditPanel_Gif"));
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
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("UIStickerSelectPanel", 3000));
    const auto order = j.app().UserData().CurrentStickerOrder();
    ASSERT_TRUE(order);
    ASSERT_EQ(order->avatarIds.size(), 2);
    EXPECT_EQ(order->avatarIds.at(1), static_cast<UISubAvatarContent*>(friendCell)->AvatarId);

    // Opening previews the first sticker without choosing it; taps choose and unchoose.
    auto* select = j.app().GetCachedPanel<UIStickerSelectPanel>();
    ASSERT_TRUE(select);
    ASSERT_TRUE(j.waitUntil([&] { return !select->CurrentStickerId().isEmpty() && !select->IsLoading(); }, 3000));
    EXPECT_EQ(order->stickerRecords.size(), 0u);
    waitForPicture(j, QStringLiteral("m_StickerPreview"));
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
    waitForPicture(j, QStringLiteral("m_StickerPreview"));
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
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")); }, 3000));
    auto* picker = j.app().GetCachedPanel<UIStickerAvatarIPPanel>();
    EXPECT_EQ(picker->CurrentStickerType(), StickerType::LINE);
    EXPECT_TRUE(j.isShown(QStringLiteral("tag_2101")));
    EXPECT_TRUE(j.isShown(QStringLiteral("tag_2102")));
    EXPECT_FALSE(j.find(QStringLiteral("tag_2103"))) << "the classics' only character has withdrawn";
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("ip_8001")).isEmpty(); }, 90));
    j.screenshot();

    // Comet is on the seasonal page too; choosing it opens its package page.
    j.tap(QStringLiteral("tag_2102"));
    ASSERT_TRUE(j.waitUntil([&] { return picker->pager()->CurrentTab() == QStringLiteral("2102"); }));
    const QString comet = QStringLiteral("ip_8002");
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(comet).isEmpty(); }, 90))
        << j.whyNotTappable(comet).toStdString();
    j.tap(comet);
    ASSERT_TRUE(j.waitForPanel("UIStickerCreditPanel", 3000));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("loadingMask")); }, 3000));
    const AvatarIpData ip = picker->Characters(QStringLiteral("2102")).front();
    ASSERT_EQ(ip.AvatarId(), QStringLiteral("8002"));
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
    waitForPicture(j, QStringLiteral("m_StickerPreview"));
    j.screenshot(QStringLiteral("UIStickerSelectPanel_Licensed"));
    expectNoQmlWarnings();
}
