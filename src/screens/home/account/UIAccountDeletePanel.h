#pragma once
// The account deletion page: a reason (the last one with a text of its own) and a consent on
// the main sub-page, a typed confirmation text on the second, a last dialog, then the request
// and a thank-you page whose button signs out and returns home.
#include "app/ui/UIAnimatedPanel.h"

#include <QStringList>

class UIAccountDeletePanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ControlState, m_MainPage)
    UI_CONTROL(ControlState, m_ConfirmationPage)
    UI_CONTROL(ButtonState, m_ExistBtn)
    UI_CONTROL(LabelState, m_SubTitle)
    UI_CONTROL(ButtonState, m_SelectBtn)
    UI_CONTROL(LabelState, m_SelectBtnText)
    UI_CONTROL(ControlState, m_OtherReasonsRoot)
    UI_CONTROL(InputState, m_OtherReasons)
    UI_CONTROL(LabelState, m_ReasonTextLimit)
    UI_CONTROL(ToggleState, m_ConfirmToggle)
    UI_CONTROL(LabelState, m_ConfirmTitle)
    UI_CONTROL(LabelState, m_ConfirmTip)
    UI_CONTROL(InputState, m_ConfirmField)
    UI_CONTROL(ButtonState, m_SendTheApplication)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY stateChanged)
public:
    enum class DeleteReasonOption {
        None = 0,
        RepeatApplication = 1,
        ChangeLoginChannel = 2,
        NoLongerUse = 3,
        Others = 4,
        MAX = 5
    };
    enum class SubPage { Main = 0, Confirmation = 1 };
    static constexpr int OtherReasonLimit = 150;

    explicit UIAccountDeletePanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams) override { co_return; }

    void OnReasonChosen(int i);
    DeleteReasonOption reason() const { return m_Reason; }
    SubPage page() const { return m_Page; }
    bool sendEnabled() const { return m_SendEnabled; }

private:
    void Reset();
    void ShowPage(SubPage page);
    void UpdateSendButton();
    void OnExistBtnClick();
    /// A refusal before the request: a toast, and the same words under the field at fault.
    void Refuse(ControlState& field, const QString& refusal);
    void OnSendMain();
    void OnSendConfirm();
    QCoro::Task<> DeleteAccount();

    DeleteReasonOption m_Reason = DeleteReasonOption::None;
    SubPage m_Page = SubPage::Main;
    QStringList txtOptionslst;
    bool m_SendEnabled = false;
};
