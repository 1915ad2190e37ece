/*
 * Fills the settings page, runs its buttons and follows the user's login and language. Init wires
 * the listeners and registers for locale changes; Refresh writes the row texts and decides which
 * rows the user sees; OnOpen logs the page and shows the stored language. Language and sign-out go
 * through a dropdown and a dialog whose callbacks start coroutines without waiting for them.
 * Dispose has to undo the locale registration, since its callback holds this panel.
 */
#include "screens/home/account/UISettingPanel.h"

#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/account/UIAccountSettingPanel.h"

namespace {
constexpr int kMemberLoginChannel = 3;

void logSetting(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_SettingPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UISettingPanel::UISettingPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    m_DefaultPreviousPanel = UIPanelType::UIMainPanel;
}

QString UISettingPanel::PanelTitle() const
{
    return TextConst::Title_UISettingPanel();
}

void UISettingPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    // The names are read here and not in setRowTexts, so a locale change leaves the entries and
    // their order as they are. The order matters: an entry's index is the locale number that
    // SetLanguage switches to.
    txtOptionslst = {TextConst::LanguageChange_Option_1(), TextConst::LanguageChange_Option_2(),
                     TextConst::LanguageChange_Option_3()};
    VersionNumber.setText(AppDataSO::Version());
    m_PushNotificationBtn.onClick([] {
        ExternalToolWrapper::OpenNotificationSetting();
        logSetting(FirebaseConst::Value_SettingPanel_PushNotification);
    });
    m_QuestionBtn.onClick([] {
        ExternalToolWrapper::SendFeedbackEmail();
        logSetting(FirebaseConst::Value_SettingPanel_Report);
    });
    m_TermsBtn.onClick([app] {
        app->OpenTerms();
        logSetting(FirebaseConst::Value_SettingPanel_Terms);
    });
    m_PrivacyBtn.onClick([app] {
        app->OpenPrivacy();
        logSetting(FirebaseConst::Value_SettingPanel_Privacy);
    });
    m_PaymentSettingBtn.onClick([app] {
        app->OpenPelkoPaymentInfo();
        logSetting(FirebaseConst::Value_SettingPanel_Payment);
    });
    m_AccountSettingBtn.onClick([app] {
        app->OpenPanel<UIAccountSettingPanel>();
        logSetting(FirebaseConst::Value_SettingPanel_AccountSetting);
    });
    m_LanguageBtn.onClick([this] { OnLanguageBtnClick(); });
    m_LogoutBtn.onClick([this] { OnLogoutBtnClick(); });
    m_LogoutBtn.setStyle(2);
    // The page stays open across a language switch made from it: its rows follow at once.
    app->RegisterLocaleText(this, [this](const QString&) { setRowTexts(); });
}

void UISettingPanel::Dispose()
{
    for (ButtonState* b : {&m_PushNotificationBtn, &m_QuestionBtn, &m_TermsBtn, &m_PrivacyBtn, &m_LogoutBtn,
                           &m_AccountSettingBtn, &m_LanguageBtn})
        b->clearListeners();
    app()->UnregisterLocaleText(this);
    UIAnimatedPanel::Dispose();
}

// The stored locale number, 0 when none is stored. It is not range-checked here, so the callers
// look it up with a fallback to entry 0: a stored 5 shows the first name.
int UISettingPanel::storedLocale() const
{
    return app()->prefs().GetInt(QStringLiteral("Locale"), 0);
}

// Run by Refresh and by the locale callback, so it sets just the texts that follow the language.
// The version, the member number and the chosen language's name are set elsewhere.
void UISettingPanel::setRowTexts()
{
    m_PanelTitle.setText(PanelTitle());
    m_PushNotificationBtn.setText(TextConst::Setting_PushNotification());
    m_QuestionBtn.setText(TextConst::Setting_Question());
    m_TermsBtn.setText(TextConst::Title_UITermsPanel());
    m_PrivacyBtn.setText(TextConst::Title_UIPrivacyPanel());
    m_PaymentSettingBtn.setText(TextConst::PaymentSetting());
    m_AccountSettingBtn.setText(TextConst::Title_UIAccountSettingPanel());
    m_LanguageBtn.setText(TextConst::LanguageChange_PanelTitle());
    m_VersionLabel.setText(TextConst::Setting_Version());
    m_MemberIdentiferLabel.setText(TextConst::Setting_MemberIdentifer());
    m_LogoutBtn.setText(TextConst::Setting_Logout());
}

// The login state is read once, so that the rows agree on it. uiParams is moved into the base
// call, so nothing may use it after that.
QCoro::Task<> UISettingPanel::Refresh(UIParams uiParams)
{
    setRowTexts();
    UserDataSO& user = app()->UserData();
    const bool signedIn = user.IsLogin();
    m_AccountSettingBtn.setVisible(signedIn);
    m_MemberIdentiferRoot.setVisible(signedIn);
    m_MemberIdentifer.setVisible(signedIn);
    m_LogoutBtn.setVisible(signedIn);
    if (signedIn)
        m_MemberIdentifer.setText(user.MemberIdentifer());
    // The conditions are tested left to right: a signed-out user's row is hidden without reading
    // the preference, and a missing login channel gives -1, which is not 3, so
    // checkCouponMechanism is not asked.
    m_PaymentSettingBtn.setVisible(signedIn &&
                                   app()->prefs().GetInt(QStringLiteral("LoginChannel"), -1) == kMemberLoginChannel &&
                                   app()->checkCouponMechanism());
    co_await UIAnimatedPanel::Refresh(std::move(uiParams));
}

void UISettingPanel::OnOpen(const UIParams&)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_SettingPanel);
    m_LanguageType.setText(txtOptionslst.value(storedLocale(), txtOptionslst.value(0)));
}

void UISettingPanel::OnLanguageBtnClick()
{
    // The current language is passed by its name, not its index. The choice is logged at once,
    // without waiting for the switch to end.
    app()->OpenDropDownOptions(
        [this](int i) {
            engine::forget(SetLanguage(i));
            logSetting(txtOptionslst.value(i));
        },
        TextConst::LanguageChange_PanelTitle(), 0, txtOptionslst, {},
        txtOptionslst.value(storedLocale(), txtOptionslst.value(0)), 0, {});
}

// When signed in, the local switch waits for the account's call to return; signed out, it happens
// at once. Entry 2 goes to the account as 3 but to the app as 2.
QCoro::Task<> UISettingPanel::SetLanguage(int i)
{
    QuibixApp* a = app();
    if (a->UserData().IsLogin())
        co_await a->UserData().SetLanguage(i + 1);
    if (i >= 0 && i <= 2)
        a->ChangeLocaleAndSave(i);
    // Set by hand, because setRowTexts does not touch this label.
    m_LanguageType.setText(txtOptionslst.value(i));
}

void UISettingPanel::OnLogoutBtnClick()
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_Logout_Title();
    d.description = TextConst::Dialog_Logout_Description();
    d.onYes = [this] {
        QuibixApp* a = app();
        // The app pointer is a parameter, not a capture: parameters are copied into the
        // coroutine's frame, while captures would die with this temporary lambda at the first
        // suspension.
        engine::forget([](QuibixApp* a) -> QCoro::Task<> {
            co_await a->Logout();
            logSetting(FirebaseConst::Value_SettingPanel_Logout);
        }(a));
    };
    d.onNo = [] {};
    app()->OpenDialog(d);
}
