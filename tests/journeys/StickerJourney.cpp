// Personal stickers as a user meets them, against a sandbox of its own: from the store's entry
// to the package page, its tip, and the referral page with
// the user's code; then the GIF page with its free set.
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"
#include "support/Journey.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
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
