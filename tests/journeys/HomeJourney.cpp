// The home issue's screens as a user meets them.
#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

namespace {
void expectNoQmlWarnings()
{
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}
} // namespace

TEST(HomeJourney, StartsSignedOutAndShowsTheTermsPage)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_FALSE(j.app().isDialogCatche()) << "the hold ends with the home screen";
    j.app().OpenTerms();
    ASSERT_TRUE(j.waitForPanel("UITermsPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_WebView")));
    j.screenshot(QStringLiteral("UITermsPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}

TEST(HomeJourney, WithTheServerDownStartUpAsksToRetryAndSaysLoadingFailedWhenDeclined)
{
    JourneyOptions offline;
    offline.sandbox = false;
    offline.settingsPath = QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json");
    Journey j(offline);
    // The retry dialog is readable although start-up has not reached its language step.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.screenshot(QStringLiteral("StartRetry"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().startFailed(); }));
    EXPECT_TRUE(j.app().uiManager().loadingMask()->Enabled()) << "the start screen says that loading failed";
    EXPECT_EQ(j.app().uiManager().CurrentPanel(), nullptr) << "no home screen without resources";
    j.screenshot(QStringLiteral("StartFailed"));
    expectNoQmlWarnings();
}
