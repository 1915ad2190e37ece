/*
 * Offers the four sign-ins and reacts to their common outcome. A click leads, directly or through
 * a reminder dialog, to the app's sign-in call; the result comes back later through the
 * login-state event, not as a return value. Opening reads the last channel and account hint from
 * the preferences, and these two decide which button is marked and whether a reminder appears. The
 * event listener lives from opening to closing, so results are handled in that span alone.
 */
#include "screens/home/UILoginPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/PanelClosing.h"
#include "screens/home/UIMainPanel.h"

#include <QRegularExpression>

UILoginPanel::UILoginPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    animDirection = Direction::Bottom;
}

void UILoginPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_OvtBtn.onClick([this] { OnOvtBtnClick(); });
    m_AppleBtn.onClick([this] { OnAppleBtnClick(); });
    m_GoogleBtn.onClick([this] { OnGoogleBtnClick(); });
    m_FbBtn.onClick([this] { OnFBBtnClick(); });
    m_AppleBtn.setVisible(LoginManager::AppleSignInSupported());
    m_AppleBtn.setText(TextConst::Login_Apple());
    m_GoogleBtn.setText(TextConst::Login_Google());
    m_FbBtn.setText(TextConst::Login_Facebook());
    m_AppleBtn.setIcon(QStringLiteral("apple"));
    m_GoogleBtn.setIcon(QStringLiteral("google"));
    m_FbBtn.setIcon(QStringLiteral("facebook"));
    m_OvtBtn.setIcon(QStringLiteral("person-badge"));
    // The marks share one text; SetLastLoginLabel later decides which of them shows.
    for (LabelState* mark : {&m_OvtLabel, &m_AppleLabel, &m_GoogleLabel, &m_FbLabel})
        mark->setText(TextConst::Login_LastUsed());
    // The link targets "terms" and "privacy" are the ids that OnClickHyperText compares, so both
    // places must change together. The titles are escaped because they are placed inside markup.
    m_HyperText.setMarkup(
        TextConst::Login_TermsLinks()
            .replace(QLatin1String("{0}"),
                     QStringLiteral("<a href=\"terms\">%1</a>").arg(escapeMarkup(TextConst::Title_UITermsPanel())))
            .replace(
                QLatin1String("{1}"),
                QStringLiteral("<a href=\"privacy\">%1</a>").arg(escapeMarkup(TextConst::Title_UIPrivacyPanel()))));
}

void UILoginPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    for (ButtonState* b : {&m_OvtBtn, &m_AppleBtn, &m_GoogleBtn, &m_FbBtn})
        b->clearListeners();
    m_AppleBtn.setVisible(LoginManager::AppleSignInSupported());
}

// Splitting at either bracket puts the bracketed part at index 1: "ab【cd】ef" gives "ab", "cd",
// "ef", hence "cd". Text without an opening bracket stays whole. The phone-number word is compared
// after the split, so it is localised with or without brackets.
QString UILoginPanel::alertHint(const QString& decodedAlert)
{
    QString alert = decodedAlert;
    if (alert.contains(QChar(0x3010))) {
        const QStringList pieces = alert.split(QRegularExpression(QStringLiteral("[\u3010\u3011]")));
        alert = pieces.value(1);
    }
    if (alert == QStringLiteral("手機號碼"))
        alert = TextConst::OVTLogin_PhoneTip();
    return alert;
}

void UILoginPanel::OnOpen(const UIParams&)
{
    PlayerPrefs& prefs = app()->prefs();
    // The default -1 is the channel None, which marks no button and matches no reminder condition.
    mLastLoginChannel = static_cast<LoginManager::LoginChannel>(prefs.GetInt(GameConst::Key_LoginChannel, -1));
    // The hint is stored as Base64. An empty value skips the decoding and stays empty, which later
    // means signing in without a reminder.
    const QString stored = prefs.GetString(GameConst::Key_LoginAlert);
    mLastLoginAlert = alertHint(stored.isEmpty() ? QString() : Utility::ConvertBase64ToUTF8(stored));
    SetLastLoginLabel();
    // Zero stands for no listener; the check keeps a repeated opening from subscribing twice and
    // handling one result twice.
    if (!m_LoginListener)
        m_LoginListener = app()->userLoginStateUpdateEvent.add([this](bool ok) { OnLoginFinish(ok); });
    if (auto* home = app()->GetCachedPanel<UIMainPanel>())
        home->SetRefreshFlag();
}

QCoro::Task<> UILoginPanel::Refresh(UIParams)
{
    // The greeting and the carrier button's text depend on the answer, so both are set after the
    // wait.
    const bool inOvt = co_await app()->CheckNetworkMobileAndOVTAsync();
    m_TelecomTipLabel.setText(inOvt ? TextConst::LoginHelloInOvt() : TextConst::LoginHello());
    m_OvtBtn.setText(inOvt ? TextConst::LoginUseOVTInOvt() : TextConst::LoginUseOVT());
}

LabelState* UILoginPanel::markOf(LoginManager::LoginChannel channel)
{
    switch (channel) {
    case LoginManager::LoginChannel::Apple:
        return &m_AppleLabel;
    case LoginManager::LoginChannel::Google:
        return &m_GoogleLabel;
    case LoginManager::LoginChannel::Facebook:
        return &m_FbLabel;
    case LoginManager::LoginChannel::OVT:
        return &m_OvtLabel;
    // Covers None and also a stored number that matches no channel, since the cast in OnOpen
    // accepts any integer.
    default:
        return nullptr;
    }
}

void UILoginPanel::SetLastLoginLabel()
{
    // All marks are hidden first because the channel may differ from the one at the last opening.
    for (LabelState* mark : {&m_OvtLabel, &m_AppleLabel, &m_GoogleLabel, &m_FbLabel})
        mark->setVisible(false);
    if (LabelState* mark = markOf(mLastLoginChannel))
        mark->setVisible(true);
}

// Nothing is signed in until Yes is pressed. The provider's call is moved into that handler, since
// the dialog outlives this method; Yes logs the reminder's own event first, and the sign-in then
// logs the ordinary one.
void UILoginPanel::remindThenSignIn(const QString& accountWord, const QString& yesText, const QString& alertValue,
                                    std::function<void()> signIn)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_LoginAlert_Title();
    // The hint is the back end's text: one pass, so braces in it stay as written.
    d.description = TextConst::Format(TextConst::Dialog_LoginAlert_Desciption(), {mLastLoginAlert, accountWord});
    d.descriptionTextAlignment = 514;
    d.buttonYesText = yesText;
    d.onYes = [alertValue, signIn = std::move(signIn)] {
        FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login_Click, FirebaseConst::Paremeter_Content,
                                  alertValue);
        signIn();
    };
    d.onExist = [] {
        FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_Login_Alert_Close);
    };
    app()->OpenDialog(d);
}

void UILoginPanel::OnOvtBtnClick()
{
    // The reminder needs both the same provider as last time and a known hint; choosing another
    // provider goes straight to its sign-in.
    if (mLastLoginChannel == LoginManager::LoginChannel::OVT && !mLastLoginAlert.isEmpty())
        remindThenSignIn(TextConst::Dialog_LoginAlert_Orvantel(), TextConst::Dialog_LoginAlert_OVT(),
                         FirebaseConst::Value_Login_Alert_OVT, [this] { LoginWithOVT(); });
    else
        LoginWithOVT();
}

void UILoginPanel::OnGoogleBtnClick()
{
    if (mLastLoginChannel == LoginManager::LoginChannel::Google && !mLastLoginAlert.isEmpty())
        remindThenSignIn(TextConst::Dialog_LoginAlert_GoogleAccount(), TextConst::Dialog_LoginAlert_Google(),
                         FirebaseConst::Value_Login_Alert_Google, [this] { LoginWithGoogle(); });
    else
        LoginWithGoogle();
}

void UILoginPanel::OnFBBtnClick()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_Login_FB);
    app()->LoginWithFB();
}

void UILoginPanel::OnAppleBtnClick()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_Login_Apple);
    app()->LoginWithApple();
}

// Reached from the plain click and from the reminder's Yes, so the sign-in event is logged once on
// either path.
void UILoginPanel::LoginWithOVT()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_Login_OVT);
    app()->LoginWithOVT();
}

void UILoginPanel::LoginWithGoogle()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_LoginPanel_Login, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_Login_Google);
    app()->LoginWithGoogle();
}

void UILoginPanel::OnClickHyperText(const QString& linkId)
{
    if (linkId == QLatin1String("terms"))
        app()->OpenTerms();
    else if (linkId == QLatin1String("privacy"))
        app()->OpenPrivacy();
}

void UILoginPanel::OnLoginFinish(bool succeed)
{
    // The event is also raised with false by a sign-out, which must not bring up the failure
    // dialog while this panel is disabled.
    if (!Enabled())
        return;
    app()->EnableLoadingMask(false);
    if (succeed) {
        // The waiting link replays once the close has begun, so it meets the screen below.
        QuibixApp* a = app();
        // The app pointer is captured instead of the panel, so the callback does not depend on the
        // panel that is closing.
        engine::forget(closeWhenIdle(this, [a] { a->LinkToTempPage(); }));
        return;
    }
    // A failed sign-in gives up the waiting link, so a later success does not jump to a page asked
    // for earlier.
    app()->CleanTempLink();
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_Login_Fail_Title();
    app()->OpenDialog(d);
}

void UILoginPanel::OnClose()
{
    app()->CleanTempLink();
    app()->userLoginStateUpdateEvent.remove(m_LoginListener);
    // Back to zero, so that the next OnOpen subscribes again.
    m_LoginListener = 0;
}
