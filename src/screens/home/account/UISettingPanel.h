#pragma once
// The settings page: the phone's notification settings, the feedback mail, terms and privacy,
// the payment setting of member-login users, account settings, language, version, member
// number and sign-out.
#include "app/ui/UIAnimatedPanel.h"

#include <QStringList>

class UISettingPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_PushNotificationBtn)
    UI_CONTROL(ButtonState, m_QuestionBtn)
    UI_CONTROL(ButtonState, m_TermsBtn)
    UI_CONTROL(ButtonState, m_PrivacyBtn)
    UI_CONTROL(ButtonState, m_PaymentSettingBtn)
    UI_CONTROL(ButtonState, m_AccountSettingBtn)
    UI_CONTROL(ButtonState, m_LanguageBtn)
    UI_CONTROL(LabelState, m_LanguageType)
    UI_CONTROL(LabelState, VersionNumber)
    UI_CONTROL(LabelState, m_VersionLabel)
    UI_CONTROL(ControlState, m_MemberIdentiferRoot)
    UI_CONTROL(LabelState, m_MemberIdentifer)
    UI_CONTROL(LabelState, m_MemberIdentiferLabel)
    UI_CONTROL(ButtonState, m_LogoutBtn)
public:
    explicit UISettingPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    /// Entry `i` of the language list: posted when signed in, switched locally in every case.
    QCoro::Task<> SetLanguage(int i);

private:
    void OnLanguageBtnClick();
    void OnLogoutBtnClick();
    int storedLocale() const;
    void setRowTexts();

    QStringList txtOptionslst;
};
