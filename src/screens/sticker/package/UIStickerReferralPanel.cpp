/*
 * Shows the user's referral code and hands it to the clipboard or to the system's sharing. OnOpen
 * fills the label or, when the code is empty, opens a dialog that leads to a logout; copying and
 * sharing log the click and read the code from the user data, not from the label.
 */
#include "screens/sticker/package/UIStickerReferralPanel.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

namespace {
constexpr double ToastSeconds = 3;

void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerReferralPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIStickerReferralPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Hint.setText(TextConst::StickerReferral_Hint());
    m_CopyBtn.setText(TextConst::StickerReferral_Copy());
    m_CopyBtn.setIcon(QStringLiteral("copy"));
    m_ShareBtn.setText(TextConst::StickerReferral_Share());
    m_ShareBtn.setIcon(QStringLiteral("share-fill"));
    m_CopyBtn.onClick([this] { copy(); });
    m_ShareBtn.onClick([this] { share(); });
}

QString UIStickerReferralPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerReferralPanel();
}

void UIStickerReferralPanel::OnOpen(const UIParams&)
{
    const QString& token = app()->UserData().SharedToken();
    m_SharedTokenText.setText(token);
    // An empty code leaves nothing to copy or share, so confirming the dialog logs the user out
    // and goes to the main panel.
    if (!token.isEmpty())
        return;
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_GetSharedTokenFailed_Title();
    QuibixApp* a = app();
    dialog.onYes = [a] {
        // The app is a parameter and not a capture: parameters are kept in the coroutine's frame,
        // while captures would vanish with the temporary lambda at the first suspension.
        engine::forget([](QuibixApp* a) -> QCoro::Task<> {
            co_await a->Logout();
            a->JumpToPanel<UIMainPanel>(true);
        }(a));
    };
    app()->OpenDialog(dialog);
}

void UIStickerReferralPanel::copy()
{
    logClick(FirebaseConst::Value_StickerReferralPanel_Copy);
    QuibixApp* a = app();
    // The callback holds the app instead of `this`, so the toast does not need the panel to exist.
    ExternalToolWrapper::CopyStringToClipboard(
        a->UserData().SharedToken(), [a] { a->ShowToast(TextConst::Toast_SharedTokenCopied(), ToastSeconds); }, {});
}

void UIStickerReferralPanel::share()
{
    logClick(FirebaseConst::Value_StickerReferralPanel_Share);
    QuibixApp* a = app();
    ExternalToolWrapper::ShareString(
        TextConst::Format(TextConst::Share_ReferralContent(), {a->UserData().SharedToken()}),
        [a] { a->ShowToast(TextConst::Toast_SharedTokenShared(), ToastSeconds); }, {});
}

void UIStickerReferralPanel::Dispose()
{
    m_CopyBtn.clearListeners();
    m_ShareBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}
