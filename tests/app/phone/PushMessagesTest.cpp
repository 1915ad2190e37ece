// Push messages turned into the shared dialog: which buttons each type offers, and when no
// dialog is shown at all.
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "platform/RemoteService.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Feeds messages straight into the manager's handler, without a remote service, and counts the
// refresh events they raise. The fixture does not sign anybody in, so the expected buttons are
// those for a signed-out user.
class PushMessagesTest : public ::testing::Test {
protected:
    TestApp t;
    int notificationRefreshes = 0, avatarRefreshes = 0, cardRefreshes = 0;
    void SetUp() override
    {
        // A fresh app is built for each test, so these handlers and their counters start anew and
        // do not outlast the fixture.
        t.app().userNotificationNeedUpdateEvent.add([this] { ++notificationRefreshes; });
        t.app().userAvatarNeedUpdateEvent.add([this] { ++avatarRefreshes; });
        t.app().aiCardStatusNeedRefreshEvent.add([this] { ++cardRefreshes; });
    }
    UIDialog& dialog() { return *t.app().uiManager().dialog(); }
    void receive(QMap<QString, QString> data)
    {
        platform::PushMessage m;
        m.data = std::move(data);
        t.app().firebaseManager().OnMessageReceived(m);
        // The dialog needs a few frames to appear; without them, a check that nothing is shown
        // would prove nothing.
        t.frames(5);
    }
};
} // namespace

TEST_F(PushMessagesTest, ATitleAloneGivesADialogWithTheDefaultButtons)
{
    receive({{"title", "Hello"}});
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_Title.text(), "Hello");
    EXPECT_EQ(dialog().m_YesBtn.text(), TextConst::Dialog_Default_Confirm());
    // A message without a type has nothing to choose between, so one button is enough.
    EXPECT_FALSE(dialog().m_NoBtn.visible());
    EXPECT_EQ(notificationRefreshes, 1);
}

TEST_F(PushMessagesTest, ATypeThatIsNoNumberOrAnEmptyDialogShowsNothing)
{
    // The title would be enough for a dialog, as the test above shows; the unreadable type is what
    // prevents it.
    receive({{"type", "abc"}, {"info", "1"}, {"title", "Hello"}});
    EXPECT_FALSE(dialog().isShowing());
    EXPECT_EQ(notificationRefreshes, 1) << "the list refreshes all the same";

    // A valid type this time, but neither title nor body, so there is nothing to display.
    receive({{"type", "5"}, {"info", "m1"}});
    EXPECT_FALSE(dialog().isShowing());
    EXPECT_EQ(avatarRefreshes, 1) << "the type's work is still done";
}

TEST_F(PushMessagesTest, TheConfirmTextFollowsTheTypeAndItsInfo)
{
    struct Case {
        const char* type;
        const char* info;
        QString yes;
        QString no = {}; ///< empty: the dialog's single default button
    };
    // Type 9 is decided by its info: "0" offers the invitation, "1002" the friend. Types 7, 16, 11
    // and 12 lead to the login, and 11 and 12 add a second button of their own. Type 0 and the
    // unlisted 77 fall back to the default text, so a type the app does not know still shows its
    // message.
    const Case cases[] = {
        {"9", "0", TextConst::Button_Notification_ShowInvite()},
        {"9", "1002", TextConst::Button_Notification_ShowFriend()},
        {"4", "https://example.com/news", TextConst::Button_Notification_OpenURL()},
        {"7", "SPRING", TextConst::Button_Notification_ShowLogin()},
        {"16", "3", TextConst::Button_Notification_ShowLogin()},
        {"11", "m1", TextConst::Button_Notification_ShowLogin(),
         TextConst::Button_Notification_MetaAvatarCompleted_No()},
        {"12", "m1", TextConst::Button_Notification_ShowLogin(),
         TextConst::Button_Notification_MetaAvatarProductionFail_No()},
        {"0", "x", TextConst::Dialog_Default_Confirm()},
        {"77", "x", TextConst::Dialog_Default_Confirm()},
    };
    for (const Case& c : cases) {
        receive({{"type", c.type}, {"info", c.info}, {"title", "T"}});
        ASSERT_TRUE(dialog().isShowing()) << c.type;
        EXPECT_EQ(dialog().m_YesBtn.text(), c.yes) << c.type << " " << c.info;
        EXPECT_EQ(dialog().m_NoBtn.visible(), !c.no.isEmpty()) << c.type;
        if (!c.no.isEmpty())
            EXPECT_EQ(dialog().m_NoBtn.text(), c.no) << c.type;
        // Closed between cases; otherwise the next isShowing() check could be met by the previous
        // case's dialog.
        dialog().Close();
        t.frames(2);
    }
}

TEST_F(PushMessagesTest, ACampaignMessageToASignedOutUserOffersTheLogin)
{
    // A body without a title is enough to show the dialog.
    receive({{"type", "21"}, {"info", "CARD1"}, {"body", "Your card is ready"}});
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_YesBtn.text(), TextConst::Button_Notification_ShowLogin());
    EXPECT_EQ(cardRefreshes, 0) << "the campaign refresh is for members";
    dialog().OnYes();
    t.runUntil([&] {
        // There may be no current panel while the login opens, hence the null check before its
        // type is read.
        const UIPanelBase* p = t.app().uiManager().CurrentPanel();
        return p && p->PanelType() == UIPanelType::UILoginPanel;
    });
}
