/*
 * Leads from the choice of method to the studio scan or to the selfie preview. The selfie choice
 * passes its checks in order, from local data to the server, and the first obstacle decides which
 * dialog appears instead of the preview. The sheet closes after each outcome except a failed
 * request. The halo state is set on opening and reset on closing.
 */
#include "screens/avatar/create/UIAvatarCreateSelect.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_MetaAvatars.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/avatar/create/SelfieFlow.h"
#include "screens/avatar/create/UIAvatarPreviewPanel.h"
#include "screens/avatar/studio/UIScanQRCodePanel.h"
#include "screens/home/UIMainPanel.h"

namespace {
// Uses another event name than logSelfieClick, so choices on this sheet are logged apart from the
// clicks of the selfie flow itself.
void logChoice(const QString& value)
{
    FirebaseManager::LogEvent(QStringLiteral("選擇虛擬分身製作方式_click"), QStringLiteral("content"), value);
}
} // namespace

UIAvatarCreateSelect::UIAvatarCreateSelect(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIAvatarCreateSelect::Init(QuibixApp* app)
{
    UIAnimatedComponent::Init(app);
    m_Title.setText(TextConst::AvatarCreate_Title());
    m_VRCBtn.setText(TextConst::AvatarCreate_Studio());
    m_MetaBtn.setText(TextConst::AvatarCreate_Selfie());
    m_VRCBtn.onClick([this] { OnVRCBtnClick(); });
    m_MetaBtn.onClick([this] { engine::forget(OnMetaBtnClick()); });
}

void UIAvatarCreateSelect::OnOpen(const UIParams&)
{
    // Each opening starts from the halo's resting size: the layout scales from 1, never from a
    // size an earlier pulse left behind.
    setPulsing(false);
    // Reads the scanned avatars at each opening, so the halo rests once the user has one.
    if (app()->UserData().AllScannedAvatarDatas().empty())
        setPulsing(true);
}

void UIAvatarCreateSelect::OnClose()
{
    setPulsing(false);
}

void UIAvatarCreateSelect::setPulsing(bool on)
{
    // The signal goes out on real changes only; resetting a halo that is already at rest tells the
    // layout nothing.
    if (m_Pulsing == on)
        return;
    m_Pulsing = on;
    emit pulsingChanged();
}

void UIAvatarCreateSelect::OnVRCBtnClick()
{
    logChoice(FirebaseConst::Value_AvatarCreateSelece_Vrc);
    app()->OpenPanel<UIScanQRCodePanel>();
    Close();
}

QCoro::Task<> UIAvatarCreateSelect::OnMetaBtnClick()
{
    logChoice(FirebaseConst::Value_AvatarCreateSelece_Meta);
    UserDataSO& user = app()->UserData();
    const std::optional<QString> producing = user.TryGetProducingMetaAvatar();
    // Comes first, so a user with an unfinished avatar is sent back to it even when the list is
    // full as well.
    if (user.HasMetaAvatarNotFinish() || producing) {
        const auto metas = user.MetaAvatars();
        // The avatar in production takes precedence. With none producing and metas b and c, the
        // last one, c, is used; with no metas the id is empty.
        showUnfinishedDialog(producing ? *producing : (metas.empty() ? QString() : metas.back()->id));
    } else if (user.ScannedMetaAvatars().size() >= std::size_t(MaxMetaAvatars)) {
        showNoRoomDialog();
    } else {
        const auto amount = co_await API::GetMetaAvatarDailyAmount();
        if (!amount)
            co_return; // the client has said that the network failed; the sheet stays
        // Judged by what is left today, while the dialog is given the daily total: a balance of 0
        // out of 3 puts 3 into its text.
        if (amount->balanceAmount <= 0)
            showDailyLimitDialog(amount->dailyAmount);
        else
            app()->OpenPanel<UIAvatarPreviewPanel>();
    }
    // Reached after a dialog as well as after the preview opens; only the failed request returns
    // earlier.
    Close();
}

void UIAvatarCreateSelect::showUnfinishedDialog(const QString& avatarId)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_MetaAvatarNotFinish_Title();
    d.description = TextConst::Dialog_MetaAvatarNotFinish_Description();
    d.buttonYesText = TextConst::Dialog_MetaAvatarNotFinish_Yes();
    // The handler holds the app and a copy of the id, not this sheet, which closes as soon as the
    // dialog is up.
    QuibixApp* a = app();
    d.onYes = [a, avatarId] {
        logSelfieClick(FirebaseConst::Value_MetaCreate_ContinueToComplete);
        a->JumpToPanel<UIMainPanel>(true, {avatarId});
    };
    app()->OpenDialog(d);
}

void UIAvatarCreateSelect::showNoRoomDialog()
{
    openNoRoomDialog(*app());
}

void UIAvatarCreateSelect::showDailyLimitDialog(int dailyAmount)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_DailyAmount_Title();
    d.description = TextConst::Format(TextConst::Dialog_DailyAmount_Description(), {QString::number(dailyAmount)});
    d.buttonYesText = TextConst::Dialog_DailyAmount_Yes();
    // Only logs the click, since there is nowhere to continue until the allowance is renewed.
    d.onYes = [] { logSelfieClick(FirebaseConst::Value_MetaCreate_Tomorrow); };
    app()->OpenDialog(d);
}
