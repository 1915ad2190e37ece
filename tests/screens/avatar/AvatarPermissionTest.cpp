// The sharing screen: who may use an avatar, the friend sheet, leaving with unsaved changes and
// deleting a selfie avatar, on a controller without a back end.
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "screens/avatar/sharing/UIAvatarPermissionPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
std::shared_ptr<FriendInfoData> buddy(const QString& id)
{
    auto f = std::make_shared<FriendInfoData>();
    f->memberId = id;
    f->name = QStringLiteral("Friend ") + id;
    return f;
}

// The stored friend list is b whatever the right is. With Authorization it is the list the screen
// starts from; with Public the screen shows every friend instead.
std::shared_ptr<AvatarData> selfie(AvatarAuthStatus auth, AvatarStatus status = AvatarStatus::ThumbnailUploaded)
{
    auto a = std::make_shared<MetaAvatarData>();
    a->id = QStringLiteral("m1");
    a->status = status;
    a->authStatus = auth;
    a->authMemberIds = QStringList{QStringLiteral("b")};
    return a;
}

class AvatarPermissionTest : public ::testing::Test {
protected:
    TestApp t;
    void SetUp() override
    {
        // The store's friend order: c, a, b.
        t.app().UserData().FriendInfos() = {buddy(QStringLiteral("c")), buddy(QStringLiteral("a")),
                                            buddy(QStringLiteral("b"))};
    }
    // Waits for the panel to open, then runs 30 frames before a test touches it. The returned
    // pointer is also what tests compare with CurrentPanel() to tell whether the screen was left.
    UIAvatarPermissionPanel* open(std::shared_ptr<AvatarData> avatar)
    {
        auto* p = t.await(t.app().uiManager().OpenPanel<UIAvatarPermissionPanel>(false, {avatar}));
        t.frames(30);
        return p;
    }
    UIDialog& dialog() { return *t.app().uiManager().dialog(); }
    /// Lets real time pass until no panel operation runs: the home screen that a last close
    /// falls back to asks the back end (absent here) for the campaign before it settles.
    void settle()
    {
        // WaitForMoreEvents blocks until an event arrives. The 5 ms timer supplies one, so the
        // loop gets back to its condition and the deadline can take effect.
        QTimer wake;
        wake.start(5);
        const QDeadlineTimer deadline(20000);
        while (t.app().uiManager().IsLoadingPage() && !deadline.hasExpired()) {
            t.frames(1);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // A failed ASSERT returns only from this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_FALSE(t.app().uiManager().IsLoadingPage());
    }
    static QStringList ids(const FriendList& friends)
    {
        QStringList out;
        for (const auto& f : friends)
            out << f->memberId;
        return out;
    }
};
} // namespace

TEST_F(AvatarPermissionTest, AnAvatarWithoutSharingIsGreyedAndLeavesAtOnce)
{
    // Covers two ways to be without sharing: a status of Scaned, and a finished avatar whose
    // restriction is Hide. The stored right is Public in both, so the greying cannot come from the
    // right.
    for (AvatarStatus status : {AvatarStatus::Scaned, AvatarStatus::ThumbnailUploaded}) {
        auto avatar = selfie(AvatarAuthStatus::Public, status);
        if (status == AvatarStatus::ThumbnailUploaded)
            avatar->restrict = AvatarRestrict::Hide;
        auto* p = open(avatar);
        EXPECT_TRUE(p->rightsGreyed());
        EXPECT_FALSE(p->m_SelectAuthBtn.interactable());
        EXPECT_EQ(p->m_SelectAuthBtn.text(), TextConst::AvatarStatus_Restrict());
        EXPECT_EQ(p->m_DescriptionText.text(), TextConst::MetaStatus_Description_Restrict());
        EXPECT_FALSE(p->m_AuthListRoot.visible());
        EXPECT_FALSE(p->m_SaveBtn.interactable());
        p->m_ExitBtn.click();
        t.frames(30);
        EXPECT_NE(t.app().uiManager().CurrentPanel(), p) << "nothing to save: no question";
        // Leaving the only panel falls back to the home screen. That has to finish before the next
        // pass opens a panel, or the two operations would overlap.
        settle();
    }
}

TEST_F(AvatarPermissionTest, AScannedAvatarOffersNoDeletion)
{
    // Same status as the default selfie() but another record type, so the type is what hides the
    // delete button. The rights stay usable, unlike in the test above.
    auto scan = std::make_shared<VrcAvatarData>();
    scan->id = QStringLiteral("v1");
    scan->status = AvatarStatus::ThumbnailUploaded;
    auto* p = open(scan);
    EXPECT_FALSE(p->m_DeleteAvatar.visible());
    EXPECT_FALSE(p->rightsGreyed());
}

TEST_F(AvatarPermissionTest, ChosenFriendsFollowTheStoreOrderAndOnlySaveReachesTheScreen)
{
    auto* p = open(selfie(AvatarAuthStatus::Public));
    // The record itself stores only b; the full list comes from the right being Public.
    EXPECT_EQ(ids(p->pending()->authFriendListData), QStringList({"c", "a", "b"})) << "public: every friend";
    EXPECT_FALSE(p->m_SaveBtn.interactable());

    // Choosing friends opens the friend sheet with every friend of a public avatar on.
    p->permissionSelect()->m_AuthBtn.click();
    t.frames(30);
    auto* sheet = p->friendPicker();
    ASSERT_TRUE(sheet->Enabled());
    EXPECT_EQ(ids(sheet->selection()), QStringList({"c", "a", "b"}));
    EXPECT_TRUE(p->m_SaveBtn.interactable()) << "the right changed";
    EXPECT_TRUE(p->m_AuthListRoot.visible());

    // Switches abandoned by closing the sheet are not kept.
    auto* first = static_cast<UIAuthFriendContent*>(sheet->rows().at(0));
    first->ContentToggle()->setChecked(false);
    // Closing and saving are the sheet's two ways out, and only saving writes its switches to the
    // panel's pending state. The pending list therefore still has all three friends.
    sheet->m_CloseBtn.click();
    t.frames(30);
    EXPECT_EQ(ids(p->pending()->authFriendListData), QStringList({"c", "a", "b"}));

    // Saved switches are; the ids go out in the order of the list.
    p->m_EditBtn.click();
    t.frames(30);
    // Rows are fetched anew after the sheet reopens instead of reusing `first`, so the test does
    // not depend on old cells surviving. Row 0 goes off and on again and stays chosen; row 1 goes
    // off, which drops a. The ids come out as b, c, although the store has c, a, b.
    static_cast<UIAuthFriendContent*>(sheet->rows().at(0))->ContentToggle()->setChecked(false);
    static_cast<UIAuthFriendContent*>(sheet->rows().at(0))->ContentToggle()->setChecked(true);
    static_cast<UIAuthFriendContent*>(sheet->rows().at(1))->ContentToggle()->setChecked(false);
    sheet->m_SaveBtn.click();
    t.frames(30);
    EXPECT_EQ(p->pending()->authMemberIds(), QStringList({"b", "c"}));
    EXPECT_EQ(p->friendRows().size(), 2);

    // Back to the stored right with the stored friends: nothing to save.
    p->permissionSelect()->m_PublicBtn.click();
    t.frames(30);
    EXPECT_TRUE(p->m_SaveBtn.interactable()) << "the friend list still differs";
    EXPECT_FALSE(p->m_AuthListRoot.visible());
}

TEST_F(AvatarPermissionTest, TheStoredRightWithTheStoredFriendsLeavesSaveOff)
{
    auto* p = open(selfie(AvatarAuthStatus::Authorization));
    EXPECT_EQ(ids(p->pending()->authFriendListData), QStringList({"b"}));
    // The right goes from Authorization to Private and back. Going back opens the friend sheet,
    // and saving it untouched leaves b, exactly what is stored. Save switches off again because it
    // compares values and does not remember that something was touched.
    p->permissionSelect()->m_PrivateBtn.click();
    t.frames(10);
    EXPECT_TRUE(p->m_SaveBtn.interactable());
    p->permissionSelect()->m_AuthBtn.click();
    t.frames(30);
    p->friendPicker()->m_SaveBtn.click();
    t.frames(30);
    EXPECT_FALSE(p->m_SaveBtn.interactable());
}

TEST_F(AvatarPermissionTest, LeavingWithChangesAsksAndAFailedSaveKeepsTheScreen)
{
    auto* p = open(selfie(AvatarAuthStatus::Private));
    p->permissionSelect()->m_PublicBtn.click();
    t.frames(10);
    p->m_ExitBtn.click();
    t.frames(10);
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_SaveChange_Title());
    dialog().OnYes(); // saves; without a back end the save fails
    // The save ends at no fixed frame, so the test waits for the loading mask to drop before it
    // looks at the screen.
    t.runUntil([&] { return !t.app().uiManager().loadingMask()->IsScreenMaskAvtive(); });
    t.frames(30);
    EXPECT_EQ(t.app().uiManager().CurrentPanel(), p);
    EXPECT_TRUE(p->m_SaveBtn.interactable());
    // The unsaved choice survives the failure, so the user can try again without choosing anew.
    EXPECT_EQ(p->pending()->avatarAuthStatus, AvatarAuthStatus::Public);

    // The change is still pending, so leaving asks a second time; this time the answer is no, and
    // the screen closes without saving.
    p->m_ExitBtn.click();
    t.frames(10);
    dialog().OnNo(); // discards
    t.frames(30);
    EXPECT_NE(t.app().uiManager().CurrentPanel(), p);
}

TEST_F(AvatarPermissionTest, AnAvatarInUseIsNotDeletedAndAFailedDeletionSaysWhy)
{
    auto used = selfie(AvatarAuthStatus::Private);
    // This flag is the only difference from the avatar opened further down, so it alone turns the
    // question into a refusal.
    used->used = true;
    auto* p = open(used);
    p->m_DeleteAvatar.click();
    t.frames(10);
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_DeleteAvatar_Fail_Title());
    // The dialog only reports the refusal, so this answer dismisses it and deletes nothing.
    dialog().OnYes();
    t.frames(10);

    p = open(selfie(AvatarAuthStatus::Private));
    p->m_DeleteAvatar.click();
    t.frames(10);
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_AvatarDelete_Title());
    dialog().OnYes();
    // The same dialog is reused: its title changes from the question to the error once the request
    // has failed, which takes no fixed number of frames.
    t.runUntil([&] { return dialog().m_Title.text() == TextConst::Dialog_Error_Title(); });
    EXPECT_EQ(t.app().uiManager().CurrentPanel(), p) << "a failed deletion keeps the screen";
}
