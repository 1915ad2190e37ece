// The frame as a user meets it: plain and sliding panels open, stack, jump and close; the
// shared overlays show; lists pull to refresh and pagers turn; the language switches and the
// font follows. Screenshots land in build/screens/<lang>/.
#include "JourneyPanels.h"
#include "app/AppWindow.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIDropDownOptionList.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "app/ui/panels/UIResultPanel.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "screens/home/account/UIMyPanel.h"
#include "support/Journey.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

namespace {
// Start-up needs the back end's resources before it opens the home screen.
JourneyOptions withSandbox()
{
    JourneyOptions options;
    // These are the pages in the journey namespace, which the tests below open by type and wait
    // for under their qualified names.
    options.extraPanels = journey::addPanels;
    return options;
}

/// Whether a text shown inside `item` is cut short.
bool cutShort(const QQuickItem* item)
{
    // The class is matched by name because QQuickText is private to Qt Quick. Its truncated
    // property is true once the text is elided or does not fit its line limit.
    if (item->inherits("QQuickText") && item->property("truncated").toBool())
        return true;
    const QList<QQuickItem*> inside = item->childItems();
    // A hidden child is skipped with everything inside it, and the search ends at the first cut
    // text.
    return std::ranges::any_of(inside, [](const QQuickItem* i) { return i->isVisible() && cutShort(i); });
}
} // namespace

// The confirm button only runs the callback here: the panel is still open afterwards, which is why
// the test closes it with a second tap.
TEST(FrameJourney, ResultPanelOpensAndClosesBackToHome)
{
    Journey j(withSandbox());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.screenshot();
    bool confirmed = false;
    j.app().OpenPanel<UIResultPanel>({TextConst::Title_UIPaymentResultPanel(), true, true,
                                      TextConst::PaymentResult_Succeed(), TextConst::PaymentReason_Succeed(),
                                      TextConst::Button_Invoice_BackMainPanel(),
                                      std::function<void()>([&] { confirmed = true; })});
    ASSERT_TRUE(j.waitForPanel("UIResultPanel"));
    j.screenshot();
    j.tap(QStringLiteral("m_ConfrimButton"));
    // Read straight after the tap with no wait, so the callback has to run within the tap itself.
    EXPECT_TRUE(confirmed);
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}

// The panels' layouts are made by the window's engine and go with the window, before that
// engine: left for the app to delete afterwards, a web page's view outlived its engine.
TEST(FrameJourney, TheWindowTakesThePanelsLayoutsWithIt)
{
    Journey j(withSandbox());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // A QPointer turns null when its object is destroyed, so it can be asked about the layout
    // after the window has gone.
    const QPointer<QQuickItem> homeStage = j.find(QStringLiteral("m_AvatarStage"));
    ASSERT_FALSE(homeStage.isNull());
    bool goneWithTheWindow = false;
    // QObject emits destroyed before it deletes its remaining children. A layout that is null at
    // this moment was therefore deleted earlier, by the window's own teardown. The flag also stays
    // false if the window is not destroyed at all.
    QObject::connect(&j.window(), &QObject::destroyed, [&] { goneWithTheWindow = homeStage.isNull(); });
    // Quitting here rather than at the end of the scope lets the test read the flag after the
    // teardown.
    j.quit();
    EXPECT_TRUE(goneWithTheWindow);
}

// Follows the stack by its size: home alone is 1, the coupon page makes 2 and the setting page 3.
// Closing takes one off, while the home button goes from 3 straight to 1.
TEST(FrameJourney, PanelsStackJumpAndClose)
{
    Journey j(withSandbox());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    UIManager& ui = j.app().uiManager();
    j.app().OpenPanel<journey::UICouponPanel>();
    ASSERT_TRUE(j.waitForPanel("journey::UICouponPanel"));
    // The pointer is read again after the page has closed, which works because the cached panel
    // outlives its time on screen.
    auto* coupons = j.app().GetCachedPanel<journey::UICouponPanel>();
    j.screenshot(QStringLiteral("PlainPanel"));
    for (const char* button : {"m_PagerBtn", "m_NextBtn"})
        EXPECT_FALSE(cutShort(j.find(QString::fromLatin1(button))))
            << button << "'s label is whole, on a small phone too";

    j.longPress(QStringLiteral("m_NextBtn")); // held, not tapped: nothing opens
    EXPECT_EQ(coupons->longPresses, 1);
    // Still home and the coupon page. Had the press also counted as a tap, the setting page would
    // make it 3.
    EXPECT_EQ(ui.panelStack().size(), 2u);

    j.tap(QStringLiteral("m_NextBtn")); // the sliding panel comes in from the left
    ASSERT_TRUE(j.waitForPanel("journey::UISettingPanel"));
    EXPECT_EQ(ui.panelStack().size(), 3u);
    j.screenshot(QStringLiteral("SlidingPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("journey::UICouponPanel"));
    EXPECT_EQ(ui.panelStack().size(), 2u);

    // The sliding panel is opened a second time, so that the jump home starts from a stack of
    // three.
    j.tap(QStringLiteral("m_NextBtn"));
    ASSERT_TRUE(j.waitForPanel("journey::UISettingPanel"));
    j.tap(QStringLiteral("m_HomeBtn")); // a jump home closes everything above it
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(ui.panelStack().size(), 1u);
    EXPECT_FALSE(coupons->Enabled());

    j.app().OpenPanel<journey::UICouponPanel>();
    ASSERT_TRUE(j.waitForPanel("journey::UICouponPanel"));
    j.tap(QStringLiteral("m_PagerBtn")); // the pager opens on a double tap only
    EXPECT_EQ(coupons->lastTapCount, 1);
    // The pause sets the single tap apart from the pair that follows, which must be counted as 2.
    j.frames(15);
    j.tap(QStringLiteral("m_PagerBtn"), 2);
    EXPECT_EQ(coupons->lastTapCount, 2);
    ASSERT_TRUE(j.waitForPanel("journey::UIGalleryPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("journey::UICouponPanel"));
    j.tap(QStringLiteral("m_CloseBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}

// Shows the four overlays one after another over home. Each has to leave before the next comes,
// since one left open would cover the next and spoil its screenshot.
TEST(FrameJourney, DialogToastMaskAndDropDownShow)
{
    Journey j(withSandbox());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    int yes = 0, exits = 0;
    UIDialog::DialogData d;
    d.title = TextConst::DeleteImage();
    d.description = TextConst::DeleteImageCheck();
    d.descriptionTextAlignment = 514;
    d.buttonYesMode = UIDialog::DialogBtnMode::Danger;
    d.onYes = [&] { ++yes; };
    d.onNo = [] {}; // the buttons keep the default confirm and cancel texts
    // Counts the closes that are no answer; tapping yes must leave it at 0.
    d.onExist = [&] { ++exits; };
    j.app().OpenDialog(d, true);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    EXPECT_FALSE(j.whyNotTappable(QStringLiteral("m_Greeting")).isEmpty()); // the sheet covers the screen
    j.screenshot(QStringLiteral("UIDialog"));
    j.tap(QStringLiteral("m_YesBtn"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(exits, 0);
    // The answer arrives with the tap, but the sheet takes some frames to leave, so only this
    // check waits.
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_YesBtn")); }));

    j.app().ShowToast(TextConst::DownloadSuccess(), 3.0);
    j.frames(6);
    EXPECT_TRUE(j.isShown(QStringLiteral("UIToast")));
    j.screenshot(QStringLiteral("UIToast"));
    // The wait for the option row further down takes 60 frames as two seconds, so the toast's 3.0
    // seconds are about 90 frames. At 6 frames it must be up, and at 6 + 95 = 101 it must be gone.
    j.frames(95);
    EXPECT_FALSE(j.isShown(QStringLiteral("UIToast")));

    j.app().EnableLoadingText(true, TextConst::Format(TextConst::Sticker_GifLoadingMsgMain(), {QStringLiteral("3")}),
                              TextConst::Format(TextConst::Sticker_GifLoadingMsgSub(), {QStringLiteral("8")}));
    // Set once the mask is up with its texts, so that the screenshot shows progress partly done.
    j.app().uiManager().loadingMask()->SetProgress(0.4);
    j.frames(2);
    EXPECT_TRUE(j.isShown(QStringLiteral("m_TextRoot")));
    j.screenshot(QStringLiteral("UILoadingMask"));
    // The plain mask call also takes down a mask that was raised with texts.
    j.app().EnableLoadingMask(false);
    j.frames(1);
    EXPECT_FALSE(j.isShown(QStringLiteral("UILoadingMask")));

    // No row has index -1, so a later 1 can only have come from the callback.
    int chosen = -1;
    const QStringList types{TextConst::InvoiceType_Electronic(), TextConst::InvoiceType_Company(),
                            TextConst::InvoiceType_Donation()};
    j.app().OpenDropDownOptions(
        [&](int i) { chosen = i; }, TextConst::InvoiceTypeOptionTitle(), 1, types,
        {QStringLiteral("mochi-wave"), QStringLiteral("mochi-wave"), QStringLiteral("mochi-wave")}, types.first(), 420,
        {});
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-1")));
    j.frames(15);
    j.screenshot(QStringLiteral("UIDropDownOptionList"));
    j.frames(60); // a row takes its first tap two seconds after the last
    j.tap(QStringLiteral("option-1"));
    // Rows are named by their index from 0: option-1 is the second of the three types, and the
    // callback gets that same 1.
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("option-1")); }));
    expectNoQmlWarnings();
}

// Pulls and scrolls the coupon list first, then turns the gallery's pager, once by a drag and once
// by its tab.
TEST(FrameJourney, ListPullsToRefreshAndPagerTurns)
{
    Journey j(withSandbox());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.app().OpenPanel<journey::UICouponPanel>();
    ASSERT_TRUE(j.waitForPanel("journey::UICouponPanel"));
    auto* coupons = j.app().GetCachedPanel<journey::UICouponPanel>();
    j.drag(QStringLiteral("couponList"), QPointF(0, 400)); // the list follows a pull at half the finger's pace
    // At that pace the 400 pixels move the list by about 200, enough to ask for a refresh, and one
    // pull must ask just once.
    EXPECT_EQ(coupons->refreshRequests, 1);
    // The list stays held down while the refresh runs, so the screenshot has to come before the
    // wait for its release.
    EXPECT_TRUE(coupons->list()->pullRefresh()->holding());
    j.screenshot(QStringLiteral("PullToRefresh"));
    EXPECT_TRUE(j.waitUntil([&] { return !coupons->list()->pullRefresh()->holding(); }, 60));
    j.drag(QStringLiteral("couponList"), QPointF(0, -600)); // scrolling reuses cells
    // The bound is on cells ever made, not on those in view: a list that built a new cell for each
    // row it scrolled past would keep adding to it.
    EXPECT_LT(coupons->list()->madeCells(), 30u);

    j.tap(QStringLiteral("m_PagerBtn"), 2);
    ASSERT_TRUE(j.waitForPanel("journey::UIGalleryPanel"));
    auto* gallery = j.app().GetCachedPanel<journey::UIGalleryPanel>();
    j.drag(QStringLiteral("pager"), QPointF(-260, 0));
    // The pager glides on after the finger lifts, so the tab is read only when it has come to
    // rest.
    EXPECT_TRUE(j.waitUntil([&] { return !gallery->pager()->isLerping(); }));
    EXPECT_EQ(gallery->pager()->CurrentTab(), QStringLiteral("Video"));
    // The pager and its tabs follow each other: here the drag checks the Video toggle, and below a
    // tap on the Photo toggle moves the pager.
    EXPECT_TRUE(gallery->m_VideoTab.checked());
    j.screenshot(QStringLiteral("Pager"));
    j.tap(QStringLiteral("m_PhotoTab"));
    EXPECT_TRUE(j.waitUntil([&] { return !gallery->pager()->isLerping(); }));
    EXPECT_EQ(gallery->pager()->CurrentTab(), QStringLiteral("Photo"));
    expectNoQmlWarnings();
}

TEST(FrameJourney, LanguageSwitchesAndTheFontFollows)
{
    JourneyOptions options = withSandbox();
    // Starts in locale 1, English, so that choosing locale 2 is a real change.
    options.localeId = 1;
    Journey j(options);
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.app().OpenPanel<journey::UISettingPanel>();
    ASSERT_TRUE(j.waitForPanel("journey::UISettingPanel"));
    // The same item is read again after the switch, so the open page must update its text and font
    // in place.
    QQuickItem* value = j.find(QStringLiteral("m_LanguageValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("text").toString(), QStringLiteral("English"));
    j.tap(QStringLiteral("m_LanguageBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-2")));
    // The 60 frames are the two seconds that an option row needs before it takes its first tap.
    j.frames(60);
    j.tap(QStringLiteral("option-2"));
    EXPECT_TRUE(j.waitUntil([&] { return value->property("text").toString() == QStringLiteral("日本語"); }));
    EXPECT_EQ(j.app().GetLocale(), 2);
    EXPECT_EQ(value->property("font").value<QFont>().family(), QStringLiteral("Noto Sans CJK JP"));
    j.frames(15);
    j.screenshot(QStringLiteral("LanguageSwitched"));
    expectNoQmlWarnings();
}

// Esc is the phone's back gesture: it takes the way back that a user would, a phone sheet's
// dismissal, the dialog's answer or an option list's close before the panel beneath, and does
// nothing on home or while the loading mask is up.
TEST(FrameJourney, EscGoesBackAsThePhonesBackGestureDoes)
{
    Journey j; // the app's own pages, not the test panels that the journeys above add
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    UIManager& ui = j.app().uiManager();
    // The two frames let the app act on the key, since several checks below read the outcome
    // directly instead of waiting for it.
    const auto escape = [&] {
        j.key(Qt::Key_Escape);
        j.frames(2);
    };
    escape();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_EQ(ui.panelStack().size(), 1u) << "home has no way back";

    // Each button stands on the page that the entry before it opened, so the order of the entries
    // matters.
    const std::vector<std::pair<const char*, const char*>> road{
        {"m_PersonalInfoBtn", "UIMyPanel"}, {"m_SettingBtn", "UISettingPanel"}, {"m_TermsBtn", "UITermsPanel"}};
    for (const auto& [button, page] : road) {
        j.tap(QString::fromLatin1(button));
        ASSERT_TRUE(j.waitForPanel(page)) << button;
    }
    for (auto step = road.rbegin(); step != road.rend(); ++step) {
        escape();
        // The page below is the next entry in reverse, or home after the last one. Esc on
        // UITermsPanel must show UISettingPanel, then UIMyPanel, then UIMainPanel.
        const char* below = std::next(step) == road.rend() ? "UIMainPanel" : std::next(step)->second;
        ASSERT_TRUE(j.waitForPanel(below)) << "back from " << step->second;
    }

    // A page whose own way back is its exit button, which asks first.
    j.app().OpenPanel<UIAvatarPreviewPanel>();
    ASSERT_TRUE(j.waitForPanel("UIAvatarPreviewPanel"));
    escape();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"))) << "the avatar preview's exit asks";
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // The button cannot be tapped while the dialog covers it, so this wait also proves that the
    // dialog has left.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_PersonalInfoBtn"))) << "the dialog goes";

    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    struct Answers {
        int yes = 0, no = 0, exits = 0;
    } answers;
    struct Row {
        const char* name;
        bool withNo, withClose;
        Answers expected;
    };
    // Esc answers no when the dialog has a no. Without one it closes by the close button, which
    // calls onExist, and with neither it does nothing. The first row offers both, which shows that
    // no comes before close.
    for (const Row& row : {Row{"yes and no", true, true, {0, 1, 0}}, Row{"yes and close", false, true, {0, 0, 1}},
                           Row{"yes alone", false, false, {0, 0, 0}}}) {
        // The counters are shared by the three rows, so each row starts them from zero.
        answers = {};
        UIDialog::DialogData d;
        d.title = TextConst::DeleteImage();
        d.onYes = [&] { ++answers.yes; };
        // Left unset, onNo gives the dialog no refusal for Esc to take.
        if (row.withNo)
            d.onNo = [&] { ++answers.no; };
        d.buttonCloseEnable = row.withClose;
        // Set in every row, even without a close button, so a count of 0 means that Esc did not
        // call it and not that there was nothing to call.
        d.onExist = [&] { ++answers.exits; };
        j.app().OpenDialog(d, true);
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn"))) << row.name;
        escape();
        EXPECT_EQ(answers.yes, row.expected.yes) << row.name;
        EXPECT_EQ(answers.no, row.expected.no) << row.name;
        EXPECT_EQ(answers.exits, row.expected.exits) << row.name;
        // Only the last row expects 0 + 0. Its dialog is still open, so the test answers it to
        // clear the screen for what follows.
        if (row.expected.no + row.expected.exits == 0) {
            EXPECT_TRUE(ui.dialog()->isShowing()) << row.name << ": only its answer closes it";
            j.tap(QStringLiteral("m_YesBtn"));
        }
        ASSERT_TRUE(j.waitUntil([&] { return !ui.dialog()->isShowing(); })) << row.name;
        ASSERT_TRUE(j.waitForPanel("UIMyPanel")) << row.name << ": the panel beneath stays";
    }

    // The phone's sheet that asks is dismissed, and an open option list closes, before the panel.
    int choice = 0;
    // The prompt is asked directly, with no need of a page that uses the camera.
    j.app().phone().permissionPrompt()->Ask(QStringLiteral("Camera"), {}, [&](int c) { choice = c; });
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_AllowBtn")));
    escape();
    EXPECT_EQ(choice, UIChoiceSheet::Dismissed);
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_AllowBtn")); }));
    // The sheet lies over the panels and is not one of them, so the current panel must be the same
    // as before.
    EXPECT_EQ(ui.CurrentPanel(), j.app().GetCachedPanel<UIMyPanel>());
    j.tap(QStringLiteral("m_SettingBtn"));
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    j.tap(QStringLiteral("m_LanguageBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-2")));
    escape();
    // The list has to be switched off and its row gone from the screen; either alone could hold
    // while it is still closing.
    ASSERT_TRUE(j.waitUntil([&] { return !ui.dropDown()->Enabled() && !j.isShown(QStringLiteral("option-2")); }));
    ASSERT_TRUE(j.waitForPanel("UISettingPanel")) << "the list closes alone";
    escape();
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));

    j.app().EnableLoadingMask(true);
    escape();
    // Nothing is meant to happen, so there is no event to wait for. The 30 frames give a wrongly
    // started close time to show.
    j.frames(30);
    EXPECT_EQ(ui.CurrentPanel(), j.app().GetCachedPanel<UIMyPanel>()) << "the mask takes the gesture";
    j.app().EnableLoadingMask(false);
    // The same key works once the mask is down, so it was the mask that held it back and not the
    // page.
    escape();
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    expectNoQmlWarnings();
}
