/*
 * Walks the user through deleting the account in two pages: first a reason and a consent toggle,
 * then a typed confirmation text followed by a dialog. Listeners on the inputs clear that field's
 * error and call UpdateSendButton, which works out the button's look from the current page; the
 * tap handlers check the same conditions again and refuse with a message at the first one missing.
 * Only the dialog's yes starts the deletion, after which a result panel leads to logout and the
 * main panel. Reset brings everything back to the first page on open and on close.
 */
#include "screens/home/account/UIAccountDeletePanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/panels/UIResultPanel.h"
#include "engine/loop/Task.h"
#include "screens/home/UIMainPanel.h"

#include <initializer_list>

namespace {
constexpr double kToastSeconds = 3.0;

void logConfirm(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AccountDelete_Confirm_Click, FirebaseConst::Paremeter_Content,
                              value);
}
} // namespace

UIAccountDeletePanel::UIAccountDeletePanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_CloseBtn.setVisible(false);
}

void UIAccountDeletePanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_SelectBtn.onClick([this] {
        // The enum is one ahead of the list: the option at index 2 is stored as 3 and becomes 2
        // again here. With no valid index, value() gives an empty string, so no option is passed
        // as the current one.
        const int current = static_cast<int>(m_Reason) - 1;
        this->app()->OpenDropDownOptions([this](int i) { OnReasonChosen(i); }, TextConst::DeleteAccount_OptionTitle(),
                                         0, txtOptionslst, {}, txtOptionslst.value(current), 0, {});
    });
    m_SendTheApplication.clearListeners();
    // A field that was refused says so until it changes.
    m_OtherReasons.onChanged([this](const QString& text) {
        // The label shows what is left, not what is used: a limit of 100 with 30 typed shows 70.
        // The size counts UTF-16 units, so most emoji take two or more.
        m_OtherReasons.setError({});
        m_ReasonTextLimit.setText(TextConst::Format(TextConst::DeleteAccount_ReasonTextLimit(),
                                                    {QString::number(m_OtherReasons.maxLength() - text.size())}));
        UpdateSendButton();
    });
    m_ConfirmField.onChanged([this](const QString&) {
        m_ConfirmField.setError({});
        UpdateSendButton();
    });
    m_ConfirmToggle.onChanged([this](bool) {
        m_ConfirmToggle.setError({});
        UpdateSendButton();
    });
    m_ExistBtn.onClick([this] { OnExistBtnClick(); });
}

void UIAccountDeletePanel::OnOpen(const UIParams&)
{
    Reset();
}

void UIAccountDeletePanel::OnClose()
{
    Reset();
}

// Also fills the option list that the drop-down and OnReasonChosen read, so it must run before a
// reason can be picked. ShowPage comes last because it recomputes the send button from the values
// cleared here.
void UIAccountDeletePanel::Reset()
{
    m_Reason = DeleteReasonOption::None;
    m_SubTitle.setText(TextConst::DeleteAccount_SubOptionTitle());
    m_SelectBtnText.setText(TextConst::DeleteAccount_SelectBtnText());
    m_SelectBtn.setText(TextConst::DeleteAccount_SelectBtnText());
    m_ConfirmToggle.setCheckedWithoutNotify(false);
    m_ConfirmToggle.setText(TextConst::DeleteAccount_AgreeToggle());
    m_OtherReasonsRoot.setVisible(false);
    m_OtherReasons.setText({});
    m_OtherReasons.setPlaceholder(TextConst::DeleteAccount_ReasonTextHolder());
    m_OtherReasons.setLabel(TextConst::DeleteAccount_ReasonLabel());
    txtOptionslst = {TextConst::DeleteAccount_Option_1(), TextConst::DeleteAccount_Option_2(),
                     TextConst::DeleteAccount_Option_3(), TextConst::DeleteAccount_Option_4()};
    m_ConfirmTitle.setText(TextConst::DeleteAccount_ConfirmHeading());
    for (ControlState* field :
         std::initializer_list<ControlState*>{&m_SelectBtn, &m_OtherReasons, &m_ConfirmToggle, &m_ConfirmField})
        field->setError({});
    m_SendTheApplication.setText(TextConst::DeleteAccount_SendBtn());
    ShowPage(SubPage::Main);
}

void UIAccountDeletePanel::ShowPage(SubPage page)
{
    const bool confirmation = page == SubPage::Confirmation;
    m_MainPage.setVisible(!confirmation);
    m_ConfirmationPage.setVisible(confirmation);
    // The typed confirmation is emptied on every entry to this page, so going back and forward
    // again means typing it anew.
    if (confirmation) {
        m_ConfirmTip.setText(TextConst::DeleteAccount_ConfirmationTip01());
        m_ConfirmField.setText({});
        m_ConfirmField.setError({});
        m_ConfirmField.setPlaceholder(TextConst::DeleteAccount_ConfirmationTip02());
        m_ConfirmField.setLabel(TextConst::DeleteAccount_ConfirmLabel());
        m_PanelTitle.setText(TextConst::DeleteAccount_CinfirmTitle());
    } else {
        m_PanelTitle.setText(TextConst::DeleteAccount_PanelTitle());
    }
    // Must be set before UpdateSendButton, which chooses its conditions by the current page.
    m_Page = page;
    UpdateSendButton();
}

// An index outside the list, such as -1, changes nothing and leaves the earlier reason in place.
void UIAccountDeletePanel::OnReasonChosen(int i)
{
    if (i < 0 || i >= txtOptionslst.size())
        return;
    m_SelectBtnText.setText(txtOptionslst[i]);
    m_SelectBtn.setText(txtOptionslst[i]);
    m_SelectBtn.setError({});
    const auto chosen = static_cast<DeleteReasonOption>(i + 1);
    if (chosen == DeleteReasonOption::Others) {
        m_OtherReasonsRoot.setVisible(true);
        // Picking Others again while it is already chosen keeps the text typed so far; coming from
        // another reason starts with an empty field and the full count.
        if (m_Reason != DeleteReasonOption::Others) {
            m_OtherReasons.setText({});
            m_OtherReasons.setMaxLength(OtherReasonLimit);
            m_ReasonTextLimit.setText(
                TextConst::Format(TextConst::DeleteAccount_ReasonTextLimit(), {QString::number(OtherReasonLimit)}));
        }
    } else {
        m_OtherReasonsRoot.setVisible(false);
    }
    // Assigned only now because the comparison above needs the previous reason.
    m_Reason = chosen;
    UpdateSendButton();
}

void UIAccountDeletePanel::UpdateSendButton()
{
    // The main page needs a reason, text as well if the reason is Others, and the consent. The
    // confirmation page looks only at the typed text. The flag does not stop a tap; the handlers
    // do their own checks.
    if (m_Page == SubPage::Main)
        m_SendEnabled = m_Reason != DeleteReasonOption::None &&
                        !(m_Reason == DeleteReasonOption::Others && m_OtherReasons.text().isEmpty()) &&
                        m_ConfirmToggle.checked();
    else
        m_SendEnabled = m_ConfirmField.text().trimmed() == TextConst::DeleteAccount_ConfirmationText();
    // The button stays tappable in its disabled look: a tap explains what is missing.
    m_SendTheApplication.onClick([this] { m_Page == SubPage::Main ? OnSendMain() : OnSendConfirm(); });
    emit stateChanged();
}

// Going back from the confirmation page does not reset, so the reason, its text and the consent
// are still there.
void UIAccountDeletePanel::OnExistBtnClick()
{
    if (m_Page == SubPage::Confirmation)
        ShowPage(SubPage::Main);
    else
        OnCloseBtnClick(); // through the panel manager: a bare close left the hidden page on top
}

void UIAccountDeletePanel::Refuse(ControlState& field, const QString& refusal)
{
    // The toast passes; the field keeps the words under it until it is changed.
    field.setError(refusal);
    app()->ShowToast(refusal, kToastSeconds);
}

// Checks run from the top of the page down and stop at the first one that fails, so a tap reports
// one problem at a time even if several fields are incomplete.
void UIAccountDeletePanel::OnSendMain()
{
    if (m_Reason == DeleteReasonOption::None)
        return Refuse(m_SelectBtn, TextConst::DeleteAccount_SendApplicationFail_1());
    if (m_Reason == DeleteReasonOption::Others && m_OtherReasons.text().isEmpty())
        return Refuse(m_OtherReasons, TextConst::DeleteAccount_SendApplicationFail_2());
    if (!m_ConfirmToggle.checked())
        return Refuse(m_ConfirmToggle, TextConst::DeleteAccount_SendApplicationFail_3());
    const QString reasonText = txtOptionslst.value(static_cast<int>(m_Reason) - 1);
    ShowPage(SubPage::Confirmation);
    FirebaseManager::LogEvent(FirebaseConst::Event_AccountDelete_Reason_Click, FirebaseConst::Paremeter_ItemID,
                              reasonText);
    FirebaseManager::LogEvent(FirebaseConst::Event_AccountDelete_Reason_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_AccountDelete_SendApplication);
}

// Spaces around the typed text are ignored, but the rest must match exactly, including case.
// Passing this check only opens the dialog; nothing is deleted yet.
void UIAccountDeletePanel::OnSendConfirm()
{
    if (m_ConfirmField.text().trimmed() != TextConst::DeleteAccount_ConfirmationText())
        return Refuse(m_ConfirmField, TextConst::DeleteAccount_SendApplicationFail_4());
    logConfirm(FirebaseConst::Value_AccountDelete_SendApplication);
    UIDialog::DialogData d;
    d.title = TextConst::DeleteAccount_ConfirmTipTitle();
    d.description = TextConst::DeleteAccount_ConfirmTip();
    d.buttonYesText = TextConst::DeleteAccount_ConfirmBtn();
    d.buttonNoText = TextConst::DeleteAccount_CancelBtn();
    d.buttonYesMode = UIDialog::DialogBtnMode::Normal;
    d.onYes = [this] {
        logConfirm(FirebaseConst::Value_AccountDelete_Confirm);
        engine::forget(DeleteAccount());
    };
    // Declining and dismissing the dialog are both logged as a cancel.
    d.onNo = [] { logConfirm(FirebaseConst::Value_AccountDelete_Cancel); };
    d.onExist = [] { logConfirm(FirebaseConst::Value_AccountDelete_Cancel); };
    app()->OpenDialog(d);
}

// An empty answer means success, and any other text is the message to show. The fields are read
// before the wait; afterwards only locals are used, so a Reset in the meantime does not affect the
// outcome.
QCoro::Task<> UIAccountDeletePanel::DeleteAccount()
{
    QuibixApp* a = app();
    QString answer;
    try {
        answer = co_await a->UserData().DeleteMemberData(QString::number(static_cast<int>(m_Reason)),
                                                         m_OtherReasons.text(), m_ConfirmToggle.checked());
    } catch (...) {
        // A failure that the store did not turn into a message is still no success.
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        answer = TextConst::Error_NetworkNotReachable();
    }
    if (!answer.isEmpty()) {
        UIDialog::DialogData d = UIDialog::Failure(answer);
        a->OpenDialog(d);
        // On failure the panel keeps its page and input, so the user can send again.
        co_return;
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_AccountDelete_Success);
    const std::function<void()> onConfirm = [a] {
        FirebaseManager::LogEvent(FirebaseConst::Event_AccountDelete_Success_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_AccountDelete_Success_Click);
        // The app pointer is passed as a parameter because a coroutine copies its parameters into
        // its frame, while captures would live in the temporary lambda, which is gone once the
        // coroutine first suspends. The jump waits until the logout has finished.
        engine::forget([](QuibixApp* a) -> QCoro::Task<> {
            co_await a->Logout();
            a->JumpToPanel<UIMainPanel>(true);
        }(a));
    };
    a->OpenPanel<UIResultPanel>({TextConst::DeleteAccount_Finish_Title(), false, true, QString(),
                                 TextConst::DeleteAccount_Finish_Description(), TextConst::Dialog_Default_Confirm(),
                                 onConfirm});
}
