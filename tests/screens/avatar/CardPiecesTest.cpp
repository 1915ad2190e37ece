// The campaign page's pure pieces: where the page scrolls to show a card, how a download
// address is cleaned, which buttons a tile shows for each production state, and when the
// consent sheet lets the user go on.
#include "screens/avatar/card/AICardTiles.h"
#include "screens/avatar/card/UIAICardAgreePanel.h"
#include "screens/avatar/card/UIAICardCampaignPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

// Runs the campaign page's calculations and small widgets directly and compares them with fixed
// results. The scroll, address and tile tests pass plain values and need no running app, while the
// consent test binds its sheet to a TestApp. Clicks go through the buttons' own state objects, and
// counters captured by reference show whether a click reached its callback.
TEST(CardScrollOffset, FollowsTheTilesAndTheirGaps)
{
    // A card area 300 wide, nothing listed above the tiles.
    EXPECT_FLOAT_EQ(cardScrollOffset({}, 300, 2, 16 + 20), 672);
    // Each tile before the wanted one counts the area's width plus 24, then the last argument is
    // added and 12 taken off: 2 * 324 + 4 - 12 = 640.
    EXPECT_FLOAT_EQ(cardScrollOffset({}, 300, 2, 4), 640);
    EXPECT_FLOAT_EQ(cardScrollOffset({}, 300, 0, 16 + 20), 24);
    // The result is not clamped at zero: 0 * 324 + 4 - 12 = -8.
    EXPECT_FLOAT_EQ(cardScrollOffset({}, 300, 0, 4), -8) << "the page does not move for it";
    EXPECT_FLOAT_EQ(cardScrollOffset({100.f, std::nullopt, 50.f}, 300, 1, 4), 150 + 4 + 324 - 12)
        << "empty entries count nothing";
}

TEST(CardScrollOffset, TheFreeCardAndUnknownCardsDoNotMoveThePage)
{
    UIAICardAllCardsStatus section;
    // No heights are listed, so a code that matched a real tile would give a height other than 0.
    section.setMetrics({}, 300);
    EXPECT_EQ(section.GetHeight(QStringLiteral("nothing")), 0);
    EXPECT_EQ(section.GetHeight(QString()), 0) << "an empty code matches the empty free tile";
}

// Only an escape cut short at the end is dropped: "%2" and "%" go, while the complete "%20" at the
// end of the third address stays and becomes a space.
TEST(CardDownloadUrl, DropsACutEscapeBeforeDecoding)
{
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"http://h/a.zip?x=%2", "http://h/a.zip?x="},
        {"http://h/a.zip?x=%", "http://h/a.zip?x="},
        {"http://h/a%20b.zip%20", "http://h/a b.zip "},
        {"http://h/a.zip", "http://h/a.zip"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIAICardCampaignPanel::decodedDownloadUrl(QString::fromLatin1(c.given)),
                  QString::fromLatin1(c.expected))
            << c.given;
}

// Statuses 1 and 5 share the capture button, 2 and 3 the progress button. Both 0 and 7 lead to the
// buy button.
TEST(CardTile, ShowsOneButtonByStateAndOnlyThoseThatActCall)
{
    const struct {
        int status;
        const char* shown;
        bool calls;
    } cases[] = {{-1, "m_ConnectUs", true}, {1, "m_ReCapture", true}, {5, "m_ReCapture", true},
                 {2, "m_Progress", false},  {3, "m_Progress", false}, {4, "m_Download", true},
                 {0, "m_Buy", true},        {7, "m_Buy", true}};
    for (const auto& c : cases) {
        UIAICardContentAction tile;
        int calls = 0;
        // The preview is packaged and no selfie is named: the fill completes at once.
        auto fill = tile.Init(nullptr, QStringLiteral("card"), c.status, [&](const QString&, int) { ++calls; }, {}, {});
        ButtonState* shown = nullptr;
        for (ButtonState* b : {&tile.m_ConnectUs, &tile.m_Download, &tile.m_Buy, &tile.m_Progress, &tile.m_ReCapture}) {
            // Comparing every button with the expected name also catches a second one left
            // visible.
            EXPECT_EQ(b->visible(), b->objectName().startsWith(QLatin1String(c.shown)))
                << c.status << " " << b->objectName().toStdString();
            if (b->visible())
                shown = b;
        }
        // Stops the whole test here, since the click below would go through a null pointer.
        ASSERT_TRUE(shown);
        shown->click();
        EXPECT_EQ(calls, c.calls ? 1 : 0) << c.status;
    }
}

TEST(CardConsent, TheTermsAloneGoOnUnlessANewAvatarIsMadeAndEveryOpeningStartsOff)
{
    TestApp t;
    UIAICardAgreePanel sheet;
    sheet.Init(&t.app());
    int confirmed = 0;
    // Named as std::function so that the sheet receives this exact type and not the lambda's own.
    const std::function<void()> onConfirm = [&] { ++confirmed; };

    sheet.OnOpen({false, onConfirm});
    EXPECT_FALSE(sheet.useSelfPhotoObj.visible()) << "no new avatar: no own-photo row";
    EXPECT_FALSE(sheet.confirmBtn.interactable());
    sheet.agreeTermsToggle.setChecked(true);
    EXPECT_TRUE(sheet.confirmBtn.interactable());

    sheet.OnOpen({true, onConfirm});
    EXPECT_TRUE(sheet.useSelfPhotoObj.visible());
    EXPECT_FALSE(sheet.agreeTermsToggle.checked()) << "a new opening starts with both off";
    sheet.agreeTermsToggle.setChecked(true);
    EXPECT_FALSE(sheet.confirmBtn.interactable()) << "the own photo must be agreed to as well";
    sheet.useSelfPhotoToggle.setChecked(true);
    ASSERT_TRUE(sheet.confirmBtn.interactable());
    // Taking back one consent must disable the button again, even after both were given.
    sheet.agreeTermsToggle.setChecked(false);
    EXPECT_FALSE(sheet.confirmBtn.interactable());
    sheet.confirmBtn.click();
    EXPECT_EQ(confirmed, 0) << "a button that is not usable does nothing";

    sheet.agreeTermsToggle.setChecked(true);
    sheet.confirmBtn.click();
    EXPECT_EQ(confirmed, 1);
}
