// What stands in the way of a new selfie avatar, and the sheets before the camera.
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/StoreFixture.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "screens/avatar/create/SelfieSheets.h"
#include "screens/avatar/create/UIAvatarCreateSelect.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Drives the selfie chooser, the consent and gender sheets and the preview panel through their own
// methods and buttons. The fixture's tests put avatars straight into the user's list and read the
// outcome from the title of the shared dialog. The last test uses the store fixture instead,
// because it needs a signed-in user whose request goes unanswered.
RemoteAvatarData selfie(int n, AvatarStatus status, const QString& metaId = {})
{
    RemoteAvatarData r;
    r.id = QStringLiteral("m%1").arg(n);
    r.avatarType = QStringLiteral("meta");
    r.status = status;
    r.metaAvatarId = metaId;
    return r;
}

class SelfieStartTest : public ::testing::Test {
protected:
    // Declared before the chooser, so the app is built first and outlives the screen bound to it.
    TestApp t;
    UIAvatarCreateSelect chooser;
    void SetUp() override { chooser.Init(&t.app()); }
    UserDataSO& user() { return t.app().UserData(); }
    QString shownDialogTitle() { return t.app().uiManager().dialog()->m_Title.text(); }
    // Waits for the tap's task and then runs 20 more frames, so the dialog's title is read only
    // after them.
    void chooseSelfie()
    {
        t.await(chooser.OnMetaBtnClick());
        t.frames(20);
    }
};
} // namespace

TEST_F(SelfieStartTest, TheHaloPulsesOnlyForAUserWithoutAUsableAvatarAndRestsOnClosing)
{
    chooser.OnOpen({});
    EXPECT_TRUE(chooser.pulsing());
    chooser.OnClose();
    EXPECT_FALSE(chooser.pulsing());
    // Added while the chooser is closed: the next opening has to see the changed list and leave
    // the halo at rest.
    user().RemoteAvatarDatas().push_back(selfie(1, AvatarStatus::ThumbnailUploaded));
    chooser.OnOpen({});
    EXPECT_FALSE(chooser.pulsing());
}

TEST_F(SelfieStartTest, TenSelfieAvatarsLeaveNoRoomAndAnUnfinishedOneWinsOverTheLimit)
{
    // Filled up to the chooser's own constant, so the list is exactly full, with each avatar
    // finished.
    for (int i = 0; i < UIAvatarCreateSelect::MaxMetaAvatars; ++i)
        user().RemoteAvatarDatas().push_back(selfie(i, AvatarStatus::ThumbnailUploaded));
    chooseSelfie();
    EXPECT_EQ(shownDialogTitle(), TextConst::Dialog_AvatarSpaceNotEnough_Title());

    // The last one produced but not yet dressed.
    user().RemoteAvatarDatas().back().status = AvatarStatus::Scaned;
    // The list is still full, so both obstacles now apply and the title shows which one is
    // reported first.
    user().RemoteAvatarDatas().back().metaAvatarId = QStringLiteral("77");
    chooseSelfie();
    EXPECT_EQ(shownDialogTitle(), TextConst::Dialog_MetaAvatarNotFinish_Title());
}

TEST_F(SelfieStartTest, TheConsentNeedsBothSwitchesAndTheGenderSheetBlocksWithoutAGender)
{
    UIAgreePanel agree;
    agree.Init(&t.app());
    agree.OnOpen({});
    EXPECT_FALSE(agree.confirmBtn.interactable());
    agree.useSelfPhotoToggle.setChecked(true);
    EXPECT_FALSE(agree.confirmBtn.interactable()) << "one switch is not enough";
    agree.agreeTermsToggle.setChecked(true);
    EXPECT_TRUE(agree.confirmBtn.interactable());
    agree.useSelfPhotoToggle.setChecked(false);
    EXPECT_FALSE(agree.confirmBtn.interactable());
    agree.OnOpen({});
    EXPECT_FALSE(agree.agreeTermsToggle.checked()) << "each opening starts with both off";

    UISelectGender gender;
    gender.Init(&t.app());
    // Starts as None, so Female at the end can only have come from the sheet's action.
    AvatarGender chosen = AvatarGender::None;
    const UISelectGender::GenderAction action = [&](AvatarGender g) { chosen = g; };
    gender.OnOpen({action});
    EXPECT_EQ(gender.userGender(), AvatarGender::Male) << "male unless told otherwise";
    // None passed explicitly differs from leaving the gender out: nothing is preselected, and the
    // blocking button stands in for the confirm button until a gender is tapped.
    gender.OnOpen({action, AvatarGender::None});
    EXPECT_TRUE(gender.BlockBtn.visible());
    EXPECT_FALSE(gender.confirmBtn.visible());
    gender.femaleBtn.click();
    EXPECT_FALSE(gender.BlockBtn.visible());
    gender.confirmBtn.click();
    EXPECT_EQ(chosen, AvatarGender::Female);
}

TEST_F(SelfieStartTest, AFailedCreationShowsTheErrorDialogAndNoConsent)
{
    UIAvatarPreviewPanel start;
    start.Init(&t.app());
    t.await(start.confirmCreateAvatar()); // no back end: no avatar comes back
    t.frames(20);
    EXPECT_EQ(shownDialogTitle(), TextConst::Dialog_Error_Title());
    // The consent sheet belongs to the preview panel and must stay closed, as there is no avatar
    // to approve.
    EXPECT_FALSE(start.agree()->Enabled());
    EXPECT_EQ(start.currentAvatar(), nullptr);
}

// Signed in, with nothing listening at the back end.
using SelfieConsentTest = StoreTest;

TEST_F(SelfieConsentTest, AConsentTheServerNeverAnsweredStaysOnItsSheet)
{
    signIn();
    UIAgreePanel agree;
    agree.Init(&app());
    auto avatar = std::make_shared<MetaAvatarData>();
    avatar->id = QStringLiteral("m1");
    bool nextStep = false;
    t.await(agree.Open(false, {avatar, std::function<void()>([&] { nextStep = true; })}));
    agree.useSelfPhotoToggle.setChecked(true);
    agree.agreeTermsToggle.setChecked(true);
    // Wraps the confirmation in a task with a bool result for awaitDeclining. The value is true
    // whatever the confirmation came to, so the checks below look at the sheet instead.
    const auto confirm = [](UIAgreePanel* panel) -> QCoro::Task<bool> {
        co_await panel->OnBtnConfirm();
        co_return true;
    };
    awaitDeclining(confirm(&agree));
    EXPECT_FALSE(nextStep) << "no gender step without a recorded approval";
    EXPECT_TRUE(agree.Enabled());
    EXPECT_TRUE(agree.confirmBtn.interactable()) << "the user may confirm again";
}
