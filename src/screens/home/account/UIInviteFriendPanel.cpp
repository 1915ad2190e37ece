/*
 * Takes a friend's ID, checks it at every edit and sends the invitation. Typed and pasted text
 * alike pass through OnInputIdValueChange, which enforces the upper limit, and IsIdLegal, which
 * picks the error message and decides whether sending is enabled. While m_Restoring is set,
 * changes made to the field by the panel itself are not treated as typing. A successful invitation
 * ends in a dialog that offers to share a text.
 */
#include "screens/home/account/UIInviteFriendPanel.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

namespace {
void logFriends(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_FriendListPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIInviteFriendPanel::UIInviteFriendPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    // The field itself stops at 2 * 20 = 40, looser than the real limit of 20 units, which is
    // measured with GetStrLength in OnInputIdValueChange.
    m_FriendIdInput.setMaxLength(2 * MaxLength);
}

QString UIInviteFriendPanel::PanelTitle() const
{
    return TextConst::Title_UIInviteFriendPanel();
}

void UIInviteFriendPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_PasteBtn.setVisible(false);
    m_PasteBtn.setStyle(1);
    m_PasteBtn.onClick([this] { OnPasteBtnClick(); });
    m_FriendIdInput.onChanged([this](const QString& text) { OnInputIdValueChange(text); });
    m_FriendIdInput.onEndEdit([this](const QString& text) { SetSaveBtnInteractable(IsIdLegal(text)); });
    m_SendInviteBtn.onClick([this] {
        logFriends(FirebaseConst::Value_FriendListPanel_SendInvite);
        engine::forget(InviteFriend());
    });
}

void UIInviteFriendPanel::Dispose()
{
    m_PasteBtn.clearListeners();
    m_SendInviteBtn.clearListeners();
    UIAnimatedPanel::Dispose();
}

void UIInviteFriendPanel::OnOpen(const UIParams&)
{
    // Without the guard, emptying the field would run the check as if the user had typed.
    m_Restoring = true;
    m_FriendIdInput.setText({});
    m_Restoring = false;
    mTempId.clear();
    m_IdErrorMessage.setText({});
    m_PasteBtn.setVisible(false);
    m_InviteTitle.setText(TextConst::InviteFriendPanel_Title());
    m_InviteDetail.setText(TextConst::InviteFriendPanel_Detail());
    m_SendInviteBtn.setText(TextConst::InviteFriendPanel_InviteNow());
    m_PasteBtn.setText(TextConst::InviteFriendPanel_Paste());
    m_FriendIdInput.setPlaceholder(TextConst::InviteFriendPanel_IdHolder());
    m_MyUid.setText(app()->UserData().UID());
    SetSaveBtnInteractable(false);
}

void UIInviteFriendPanel::OnInputIdValueChange(const QString& text)
{
    if (m_Restoring)
        return;
    // Spaces around the text do not count towards the limit, but the text is kept and checked just
    // as it was typed.
    if (Utility::GetStrLength(text.trimmed()) <= MaxLength) {
        mTempId = text;
        SetSaveBtnInteractable(IsIdLegal(text));
        return;
    }
    // A 21st unit is refused: the field goes back to what it held.
    m_Restoring = true;
    // The guard stops this call from entering the handler again. The send button is left alone,
    // since its state still belongs to the restored text.
    m_FriendIdInput.setText(mTempId);
    m_Restoring = false;
}

// Besides answering, this writes the error label, so each call replaces the message. The tests run
// in order and the first failure wins: the user's own UID, then the length, then the characters. A
// text that measures 5 gets the minimum-length message with 6 filled in.
bool UIInviteFriendPanel::IsIdLegal(const QString& text)
{
    if (text == app()->UserData().UID()) {
        m_IdErrorMessage.setText(TextConst::EnterIDError_SameUID());
        return false;
    }
    if (Utility::GetStrLength(text) < MinLength) {
        m_IdErrorMessage.setText(
            TextConst::Format(TextConst::EnterNameError_MinLength(), {QString::number(MinLength)}));
        return false;
    }
    if (Utility::IsMatchAlphanumeric(text)) {
        m_IdErrorMessage.setText({});
        return true;
    }
    m_IdErrorMessage.setText(TextConst::EnterIdError_Punctuation());
    return false;
}

void UIInviteFriendPanel::SetSaveBtnInteractable(bool legal)
{
    // The flag is set before the signal, so that readers of sendEnabled get the new value.
    m_SendEnabled = legal;
    m_SendInviteBtn.setInteractable(legal);
    emit stateChanged();
}

void UIInviteFriendPanel::OnInputFieldOld()
{
    const QString clip = app()->phone().clipboard().text();
    // The offer needs a selected field and a clipboard text that is neither empty nor already in
    // the field. The field is then emptied without the guard, so the usual check runs and turns
    // sending off.
    if (m_FriendIdInput.IsSelected() && !clip.isEmpty() && m_FriendIdInput.text() != clip) {
        m_PasteBtn.setVisible(true);
        m_FriendIdInput.setText({});
    }
}

void UIInviteFriendPanel::OnPanelTap()
{
    // After the tap's own delivery, so that a tap on the paste button itself still pastes.
    app()->loop().callLater(0.0, [this] {
        // A tap that pasted has already hidden the button, so it ends here and the page does not
        // scroll.
        if (!m_PasteBtn.visible())
            return;
        m_PasteBtn.setVisible(false);
        emit scrollToTop();
    });
}

void UIInviteFriendPanel::OnPasteBtnClick()
{
    // The pasted text goes through the same check as typing; one that is too long is replaced by
    // what the field held before.
    m_FriendIdInput.setText(app()->phone().clipboard().text());
    m_PasteBtn.setVisible(false);
}

QCoro::Task<> UIInviteFriendPanel::InviteFriend()
{
    QuibixApp* a = app();
    QString answer;
    try {
        answer = co_await a->UserData().InviteFriend(m_FriendIdInput.text());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        answer = TextConst::Error_NetworkNotReachable();
    }
    if (!answer.isEmpty()) {
        // A refusal appears in the field's error label, and the text stays there to be corrected.
        m_IdErrorMessage.setText(answer);
        co_return;
    }
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_InviteFriendSuccess_Title();
    d.description = TextConst::Dialog_InviteFriendSuccess_Description();
    d.buttonYesText = TextConst::Dialog_InviteFriendSuccess_Confirm();
    // The callbacks capture the app and not the panel, so sharing does not depend on this page
    // still being there. The toast and the log belong to the first callback; the second does
    // nothing.
    d.onYes = [a] {
        ExternalToolWrapper::ShareString(
            TextConst::Format(TextConst::Share_FriendInviteContent(), {a->UserData().UserName()}),
            [a] {
                a->ShowToast(TextConst::Toast_ShareSuccess(), 3.0);
                logFriends(FirebaseConst::Value_FriendListPanel_NativeShare);
            },
            [] {});
    };
    a->OpenDialog(d);
}
