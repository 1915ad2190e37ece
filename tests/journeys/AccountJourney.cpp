// The account pages as a user meets them: settings with and without an account, the language
// switch, the invitation page's checks, and the deletion's refusals, sub-pages and a request that
// gets no answer (which never reads as success).
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "screens/home/account/UIAccountDeletePanel.h"
#include "screens/home/account/UIInviteFriendPanel.h"
#include "screens/home/account/UISettingPanel.h"
#include "support/Journey.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
JourneyOptions offline()
{
    // Start-up needs a back end to reach the home screen; the account itself is pretended.
    return {};
}
/// The back end goes away once the home screen is up: what follows meets no network.
void loseNetwork(Journey& j)
{
    j.sandbox()->stop();
}
void pretendSignedIn(QuibixApp& app)
{
    app.UserData().memberId = QStringLiteral("1001");
    app.UserData().accessToken = QStringLiteral("token");
    app.UserData().uid = QStringLiteral("MYOWNID");
}
QString toastText(Journey& j)
{
    QQuickItem* t = j.find(QStringLiteral("m_ContentText"));
    return t ? t->property("text").toString() : QString();
}
/// Waits until the toast has gone: a screenshot after a refusal shows the page as it stays.
bool waitForToastGone(Journey& j)
{
    return j.waitUntil([&] { return !j.isShown(QStringLiteral("UIToast")); });
}
// Taps that follow each other closely count as one double tap; a user pauses between them.
void tapSend(Journey& j)
{
    j.frames(20);
    j.tap(QStringLiteral("m_SendTheApplication"));
}
} // namespace

TEST(AccountJourney, SettingsShowAccountRowsOnlyWhenSignedInAndSwitchLanguage)
{
    Journey j(offline());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    j.app().OpenPanel<UISettingPanel>();
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_LogoutBtn")));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_AccountSettingBtn")));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_PaymentSettingBtn")));
    j.screenshot(QStringLiteral("UISettingPanel-signedOut"));

    pretendSignedIn(j.app());
    loseNetwork(j);
    j.app().userLoginStateUpdateEvent.raise(true);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LogoutBtn")));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_AccountSettingBtn")));
    EXPECT_TRUE(j.isShown(QStringLiteral("m_MemberIdentifer")));
    j.screenshot();

    // Each language in turn, chosen from the list.
    for (int i : {2, 1, 0}) {
        j.tap(QStringLiteral("m_LanguageBtn"));
        ASSERT_TRUE(j.waitForControl(QStringLiteral("option-%1").arg(i)));
        j.tap(QStringLiteral("option-%1").arg(i));
        ASSERT_TRUE(j.waitUntil([&] { return j.app().GetLocale() == i; }));
        j.frames(20);
        j.screenshot(QStringLiteral("UISettingPanel-%1").arg(i));
    }
    j.tap(QStringLiteral("m_LanguageBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-1")));
    j.tap(QStringLiteral("option-1"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().GetLocale() == 1; }));

    // Sign-out asks first; declining changes nothing.
    const auto logoutTappable = [&] { return j.whyNotTappable(QStringLiteral("m_LogoutBtn")).isEmpty(); };
    ASSERT_TRUE(j.waitUntil(logoutTappable));
    j.tap(QStringLiteral("m_LogoutBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_NoBtn")));
    j.tap(QStringLiteral("m_NoBtn"));
    EXPECT_TRUE(j.app().UserData().IsLogin());
    ASSERT_TRUE(j.waitUntil(logoutTappable));
    j.frames(20);
    j.tap(QStringLiteral("m_LogoutBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_LogoutBtn")); }));
    EXPECT_FALSE(j.app().UserData().IsLogin());
    expectNoQmlWarnings();
}

TEST(AccountJourney, InvitationIdIsCheckedWhileTyped)
{
    Journey j(offline());
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    pretendSignedIn(j.app());
    loseNetwork(j);
    j.app().OpenPanel<UIInviteFriendPanel>();
    ASSERT_TRUE(j.waitForPanel("UIInviteFriendPanel"));
    auto* panel = j.app().GetCachedPanel<UIInviteFriendPanel>();
    struct Case {
        const char* typed;
        QString error;
    };
    const QString tooShort = TextConst::Format(TextConst::EnterNameError_MinLength(), {QStringLiteral("6")});
    for (const Case& c : {Case{"abcde", tooShort}, Case{"MYOWNID", TextConst::EnterIDError_SameUID()},
                          Case{"abc_def", TextConst::EnterIdError_Punctuation()}, Case{"friend01", QString()}}) {
        panel->m_FriendIdInput.setText(QString());
        j.type(QStringLiteral("m_FriendIdInput"), QLatin1String(c.typed));
        EXPECT_EQ(panel->m_IdErrorMessage.text(), c.error) << c.typed;
        EXPECT_EQ(panel->sendEnabled(), c.error.isEmpty()) << c.typed;
    }
    j.screenshot();
    // Twenty units fill the field; a twenty-first is refused.
    panel->m_FriendIdInput.setText(QString());
    j.type(QStringLiteral("m_FriendIdInput"), QStringLiteral("abcdefghij0123456789"));
    j.type(QStringLiteral("m_FriendIdInput"), QStringLiteral("x"));
    EXPECT_EQ(panel->m_FriendIdInput.text(), QStringLiteral("abcdefghij0123456789"));
    // Without a network the invitation reports the failure on the page.
    j.tap(QStringLiteral("m_SendInviteBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !panel->m_IdErrorMessage.text().isEmpty(); }));
    EXPECT_FALSE(j.isShown(QStringLiteral("m_YesBtn")));

    // A long press on the field offers the clipboard's other text in place of what was typed; a
    // tap elsewhere withdraws the offer and brings the page back to its top, a tap on it pastes.
    // The field times its long press on the wall clock, so the press is reported as it reports it.
    const QString paste = QStringLiteral("m_PasteBtn");
    const auto longPress = [&] {
        j.tap(QStringLiteral("m_FriendIdInput"));
        panel->OnInputFieldOld();
        j.frames(2);
    };
    j.app().phone().clipboard().setText(QStringLiteral("friend02"));
    longPress();
    ASSERT_TRUE(j.isShown(paste));
    EXPECT_TRUE(panel->m_FriendIdInput.text().isEmpty());
    QQuickItem* page = j.find(QStringLiteral("m_Scroll"));
    ASSERT_TRUE(page);
    page->setProperty("contentY", 40);
    j.tap(QStringLiteral("m_Scroll"));
    j.frames(2);
    EXPECT_FALSE(j.isShown(paste));
    EXPECT_EQ(page->property("contentY").toDouble(), 0.0);
    longPress();
    ASSERT_TRUE(j.isShown(paste));
    j.tap(paste);
    j.frames(2);
    EXPECT_FALSE(j.isShown(paste));
    EXPECT_EQ(panel->m_FriendIdInput.text(), QStringLiteral("friend02"));
    EXPECT_TRUE(panel->sendEnabled());
    expectNoQmlWarnings();
}

namespace {
/// Signed in without a network, from home through the settings to the account's own page.
void toAccountSettings(Journey& j)
{
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    pretendSignedIn(j.app());
    loseNetwork(j);
    j.app().OpenPanel<UISettingPanel>();
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    j.tap(QStringLiteral("m_AccountSettingBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountSettingPanel"));
}
} // namespace

TEST(AccountJourney, TheDeletionPagesExitLeadsBackToTheAccountSettings)
{
    Journey j(offline());
    ASSERT_NO_FATAL_FAILURE(toAccountSettings(j));
    j.tap(QStringLiteral("m_DeleteBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountDeletePanel"));
    j.tap(QStringLiteral("m_ExistBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountSettingPanel"));
    EXPECT_TRUE(j.waitForControl(QStringLiteral("m_DeleteBtn"))) << "the page beneath takes taps";
}

TEST(AccountJourney, DeletionRefusesUntilCompleteAndNeverReportsAFailureAsSuccess)
{
    Journey j(offline());
    ASSERT_NO_FATAL_FAILURE(toAccountSettings(j));
    j.screenshot();
    j.tap(QStringLiteral("m_DeleteBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountDeletePanel"));
    auto* panel = j.app().GetCachedPanel<UIAccountDeletePanel>();

    // Refusals in their order: no reason, then no text for "other", then no consent. Each is a
    // toast and the same words under the field at fault, which keeps them until it changes.
    tapSend(j);
    EXPECT_TRUE(j.waitUntil([&] { return toastText(j) == TextConst::DeleteAccount_SendApplicationFail_1(); }));
    EXPECT_EQ(panel->m_SelectBtn.error(), TextConst::DeleteAccount_SendApplicationFail_1());
    j.tap(QStringLiteral("m_SelectBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-3")));
    j.tap(QStringLiteral("option-3"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_OtherReasons")));
    EXPECT_EQ(panel->m_SelectBtn.error(), QString());
    EXPECT_EQ(panel->m_ReasonTextLimit.text(),
              TextConst::Format(TextConst::DeleteAccount_ReasonTextLimit(), {QStringLiteral("150")}));
    tapSend(j);
    EXPECT_TRUE(j.waitUntil([&] { return toastText(j) == TextConst::DeleteAccount_SendApplicationFail_2(); }));
    EXPECT_EQ(panel->m_OtherReasons.error(), TextConst::DeleteAccount_SendApplicationFail_2());
    j.type(QStringLiteral("m_OtherReasons"), QStringLiteral("Twenty characters!!!"));
    EXPECT_EQ(panel->m_OtherReasons.error(), QString());
    EXPECT_EQ(panel->m_ReasonTextLimit.text(),
              TextConst::Format(TextConst::DeleteAccount_ReasonTextLimit(), {QStringLiteral("130")}));
    tapSend(j);
    EXPECT_TRUE(j.waitUntil([&] { return toastText(j) == TextConst::DeleteAccount_SendApplicationFail_3(); }));
    EXPECT_EQ(panel->m_ConfirmToggle.error(), TextConst::DeleteAccount_SendApplicationFail_3());
    ASSERT_TRUE(waitForToastGone(j));
    j.screenshot(QStringLiteral("UIAccountDeletePanel-refused"));
    j.tap(QStringLiteral("m_ConfirmToggle"));
    EXPECT_TRUE(panel->sendEnabled());
    EXPECT_EQ(panel->m_ConfirmToggle.error(), QString());
    j.screenshot();
    tapSend(j);
    ASSERT_EQ(panel->page(), UIAccountDeletePanel::SubPage::Confirmation);

    // Back keeps the main page's choices; the confirmation text is asked for again.
    j.tap(QStringLiteral("m_ExistBtn"));
    EXPECT_EQ(panel->reason(), UIAccountDeletePanel::DeleteReasonOption::Others);
    EXPECT_TRUE(panel->m_ConfirmToggle.checked());
    tapSend(j);
    ASSERT_EQ(panel->page(), UIAccountDeletePanel::SubPage::Confirmation);
    j.type(QStringLiteral("m_ConfirmField"), TextConst::DeleteAccount_ConfirmationText().toLower() + "x");
    tapSend(j);
    EXPECT_TRUE(j.waitUntil([&] { return toastText(j) == TextConst::DeleteAccount_SendApplicationFail_4(); }));
    EXPECT_EQ(panel->m_ConfirmField.error(), TextConst::DeleteAccount_SendApplicationFail_4());
    ASSERT_TRUE(waitForToastGone(j));
    panel->m_ConfirmField.setText(QString());
    j.type(QStringLiteral("m_ConfirmField"), QStringLiteral("  ") + TextConst::DeleteAccount_ConfirmationText() + " ");
    EXPECT_TRUE(panel->sendEnabled());
    EXPECT_EQ(panel->m_ConfirmField.label(), TextConst::DeleteAccount_ConfirmLabel());
    EXPECT_EQ(panel->m_ConfirmField.error(), QString());
    j.screenshot(QStringLiteral("UIAccountDeletePanel-confirm"));
    tapSend(j);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));

    // No back end: the error dialog, the page kept, still signed in.
    ASSERT_TRUE(j.waitUntil([&] {
        QQuickItem* title = j.find(QStringLiteral("m_Title"));
        return title && title->isVisible() && title->property("text").toString() == TextConst::Dialog_Error_Title();
    }));
    // Once the dialog has slid in.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_YesBtn")).isEmpty(); }));
    j.screenshot(QStringLiteral("UIAccountDeletePanel-error"));
    EXPECT_EQ(panel->page(), UIAccountDeletePanel::SubPage::Confirmation);
    EXPECT_TRUE(j.app().UserData().IsLogin());
    EXPECT_FALSE(j.isShown(QStringLiteral("m_ConfrimButton")));
    expectNoQmlWarnings();
}

TEST(AccountJourney, DeletingTheAccountSignsOutOnTheHomeScreen)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    ASSERT_NO_FATAL_FAILURE(j.signInFurnished());
    // From the my menu through the settings, as a member finds it.
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_PersonalInfoBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    ASSERT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_SettingBtn"));
    ASSERT_TRUE(j.waitForPanel("UISettingPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_AccountSettingBtn")).isEmpty(); }));
    j.tap(QStringLiteral("m_AccountSettingBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountSettingPanel"));
    j.tap(QStringLiteral("m_DeleteBtn"));
    ASSERT_TRUE(j.waitForPanel("UIAccountDeletePanel"));

    j.tap(QStringLiteral("m_SelectBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("option-2")));
    j.tap(QStringLiteral("option-2"));
    ASSERT_TRUE(j.waitUntil([&] { return j.whyNotTappable(QStringLiteral("m_ConfirmToggle")).isEmpty(); }));
    j.tap(QStringLiteral("m_ConfirmToggle"));
    tapSend(j);
    auto* panel = j.app().GetCachedPanel<UIAccountDeletePanel>();
    ASSERT_EQ(panel->page(), UIAccountDeletePanel::SubPage::Confirmation);
    j.type(QStringLiteral("m_ConfirmField"), TextConst::DeleteAccount_ConfirmationText());
    tapSend(j);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));

    // The back end accepts: the thanks page, whose button signs out and goes home.
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ConfrimButton")));
    j.screenshot(QStringLiteral("UIAccountDeletePanel-done"));
    EXPECT_TRUE(j.app().UserData().IsLogin()) << "signed out only by the thanks page's button";
    j.frames(20);
    j.tap(QStringLiteral("m_ConfrimButton"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.app().UserData().IsLogin(); }));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(j.waitForControl(QStringLiteral("m_LoginBtn")));
    expectNoQmlWarnings();
}
