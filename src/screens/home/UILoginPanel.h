#pragma once
// The sign-in screen: one button per provider, a mark on the one used last time, a greeting
// that knows the maker's mobile network, a reminder of the account used last time, and links
// to the terms and the privacy policy. It closes itself after a sign-in and then replays the
// deep link that waited for it.
#include "app/ui/UIAnimatedPanel.h"
#include "screens/home/LoginManager.h"

class UILoginPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_OvtBtn)
    UI_CONTROL(ButtonState, m_AppleBtn)
    UI_CONTROL(ButtonState, m_GoogleBtn)
    UI_CONTROL(ButtonState, m_FbBtn)
    UI_CONTROL(LabelState, m_OvtLabel)
    UI_CONTROL(LabelState, m_AppleLabel)
    UI_CONTROL(LabelState, m_GoogleLabel)
    UI_CONTROL(LabelState, m_FbLabel)
    UI_CONTROL(LabelState, m_TelecomTipLabel)
    UI_CONTROL(LabelState, m_HyperText)
public:
    explicit UILoginPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    void OnOvtBtnClick();
    void OnAppleBtnClick();
    void OnGoogleBtnClick();
    void OnFBBtnClick();
    /// A link of the rich text: "terms" or "privacy".
    Q_INVOKABLE void OnClickHyperText(const QString& linkId);
    void OnLoginFinish(bool succeed);

    /// The account hint shown in the reminder: the part between 【 and 】 when there is one,
    /// the localised phone-number word for "手機號碼".
    static QString alertHint(const QString& decodedAlert);

private:
    void SetLastLoginLabel();
    void LoginWithOVT();
    void LoginWithGoogle();
    /// Asks the user to use the same account as last time, then signs in.
    void remindThenSignIn(const QString& accountWord, const QString& yesText, const QString& alertValue,
                          std::function<void()> signIn);
    LabelState* markOf(LoginManager::LoginChannel channel);

    LoginManager::LoginChannel mLastLoginChannel = LoginManager::LoginChannel::None;
    QString mLastLoginAlert;
    int m_LoginListener = 0;
};
