// The home issue's screens as a user meets them.
#include "app/QuibixApp.h"
#include "support/Journey.h"

#include <gtest/gtest.h>

TEST(HomeJourney, TermsPageLoadsTheWebViewAndAnswersAMissingSite)
{
    Journey j({.sandbox = false,
               .settingsPath = QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json"),
               .extraPanels = {}});
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.app().OpenTerms();
    ASSERT_TRUE(j.waitForPanel("UITermsPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_WebView")));
    // Nothing serves the site here: the page fails and the network dialog answers.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"), 3000));
    j.screenshot(QStringLiteral("UITermsPanel"));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(Journey::qmlWarnings().isEmpty()) << Journey::qmlWarnings().join('\n').toStdString();
}
