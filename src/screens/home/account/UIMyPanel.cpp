/*
 * Shows the user's own page: name, ID, sign-in channel and photo, with buttons that lead to the
 * other account pages. OnOpen writes the texts at once, while Refresh also sets what is visible
 * and loads the photo; it runs again whenever the app reports changed user information. Pages that
 * need an account are opened through openSignedIn, which sends a signed-out user to the login
 * panel instead. The friends button has a further condition, since it also needs a UID.
 */
#include "screens/home/account/UIMyPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "platform/Clipboard.h"
#include "screens/avatar/list/UIAvatarListPanel.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/UIMyStickerPanel.h"
#include "screens/home/account/UIFriendListPanel.h"
#include "screens/home/account/UIPersonalInfoPanel.h"
#include "screens/home/account/UISettingPanel.h"

namespace {
void logMy(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MyPanel_Click, FirebaseConst::Paremeter_Content, value);
}

/// The sign-in channels' icons, by the stored channel: Apple, Google, Facebook, member login.
const QString accountIcons[] = {QStringLiteral("apple"), QStringLiteral("google"), QStringLiteral("facebook"),
                                QStringLiteral("person-badge")};
} // namespace

QString UIMyPanel::PanelTitle() const
{
    return TextConst::Title_UIPersonalInfoPanel();
}

void UIMyPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_LoginBtn.setText(TextConst::Home_LoginBtn());
    m_EditBtn.setText(TextConst::Title_UIPersonalInfoPanel());
    m_EditBtn.setIcon(QStringLiteral("pencil-fill"));
    m_CopyBtn.setIcon(QStringLiteral("clipboard"));
    m_QuibixId.setColor(QStringLiteral("muted"));
    m_LoginAccountMessage.setColor(QStringLiteral("muted"));
    m_StickerBtn.setText(TextConst::Title_UIStickerOrderPanel());
    m_GalleryBtn.setText(TextConst::Title_UIGalleryPanel());
    m_CouponBtn.setText(TextConst::Title_UICouponPanel());
    m_AvatarListBtn.setText(TextConst::Title_UIAvatarListPanel());
    m_FriendBtn.setText(TextConst::Title_UIFriendListPanel());
    m_TransactionButton.setText(TextConst::Title_UITransaction());
    m_SettingBtn.setText(TextConst::Title_UISettingPanel());

    // Settings, editing, login and the gallery open without a sign-in check of their own.
    m_SettingBtn.onClick([app] {
        logMy(FirebaseConst::Value_MyPanel_Setting);
        app->OpenPanel<UISettingPanel>();
    });
    m_EditBtn.onClick([app] {
        logMy(FirebaseConst::Value_MyPanel_Edit);
        app->OpenPanel<UIPersonalInfoPanel>();
    });
    m_LoginBtn.onClick([app] {
        logMy(FirebaseConst::Value_MyPanel_Login);
        app->OpenPanel<UILoginPanel>();
    });
    m_CopyBtn.onClick([this] { OnCopyBtnClick(); });
    m_GalleryBtn.onClick([app] {
        logMy(FirebaseConst::Value_MyPanel_Gallery);
        // Panels whose headers are not included here are opened by their UIPanelType; the others
        // are opened by class.
        app->openPanel(UIPanelType::UIGalleryPanel, false, {});
    });
    m_StickerBtn.onClick([this, app] {
        // The inner lambda is run by openSignedIn before it returns, or not at all.
        openSignedIn(FirebaseConst::Value_MyPanel_StickerOrder, [app] { app->OpenPanel<UIMyStickerPanel>(); });
    });
    m_CouponBtn.onClick([this, app] {
        openSignedIn(FirebaseConst::Value_MyPanel_Coupon,
                     [app] { app->openPanel(UIPanelType::UICouponPanel, false, {false}); });
    });
    m_AvatarListBtn.onClick([this, app] {
        openSignedIn(FirebaseConst::Value_MyPanel_MyAvatar,
                     [app] { app->OpenPanel<UIAvatarListPanel>({AvatarType::MetaPerson}); });
    });
    m_TransactionButton.onClick([this, app] {
        openSignedIn(FirebaseConst::Value_MyPanel_MyTransaction,
                     [app] { app->openPanel(UIPanelType::UITransactionListPanel, false, {}); });
    });
    m_FriendBtn.onClick([this] { OnFriendBtnClick(); });
    // The handler captures this panel, so its handle is kept for Dispose.
    m_Listener = app->userInfoUpdateEvent.add([this] { engine::forget(Refresh({})); });
}

void UIMyPanel::Dispose()
{
    // These are all the buttons that receive a listener in Init; a button given one there belongs
    // in this list too.
    for (ButtonState* b : {&m_SettingBtn, &m_EditBtn, &m_LoginBtn, &m_CopyBtn, &m_StickerBtn, &m_GalleryBtn,
                           &m_CouponBtn, &m_AvatarListBtn, &m_FriendBtn, &m_TransactionButton})
        b->clearListeners();
    app()->userInfoUpdateEvent.remove(m_Listener);
    UIAnimatedPanel::Dispose();
}

// For a signed-out user the login value is logged in place of the button's own, and the wanted
// page is not remembered: after signing in, the user has to press the button again.
void UIMyPanel::openSignedIn(const QString& value, const std::function<void()>& open)
{
    if (!app()->UserData().IsLogin()) {
        logMy(FirebaseConst::Value_MyPanel_Login);
        app()->OpenPanel<UILoginPanel>();
        return;
    }
    logMy(value);
    open();
}

void UIMyPanel::OnCopyBtnClick()
{
    const QString uid = app()->UserData().UID();
    platform::Clipboard& clipboard = app()->phone().clipboard();
    // The clipboard is read back to find out whether the copy worked. The toast and the log follow
    // only when the same, non-empty UID comes back.
    clipboard.setText(uid);
    if (uid.isEmpty() || clipboard.text() != uid)
        return; // a failed copy says nothing
    app()->ShowToast(TextConst::Toast_IDCopied(), 3);
    logMy(FirebaseConst::Value_MyPanel_Copy);
}

void UIMyPanel::OnFriendBtnClick()
{
    // Three cases meet here. A signed-out user goes through openSignedIn to the login panel, a
    // signed-in user with a UID goes through it to the friend list, and a signed-in user without a
    // UID falls through to the dialog that leads to the personal information page.
    if (!app()->UserData().IsLogin() || app()->UserData().HasUID()) {
        openSignedIn(FirebaseConst::Value_MyPanel_Friend, [this] { app()->OpenPanel<UIFriendListPanel>(); });
        return;
    }
    logMy(FirebaseConst::Value_MyPanel_NeedUID);
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_NoUserID_Title();
    d.description = TextConst::Dialog_NoUserID_Description();
    d.buttonYesText = TextConst::Dialog_NoUserID_Yes();
    // The dialog's callback holds the app pointer, so it can run without this panel.
    QuibixApp* a = app();
    d.onYes = [a] { a->OpenPanel<UIPersonalInfoPanel>(); };
    app()->OpenDialog(d);
}

QCoro::Task<> UIMyPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    const bool signedIn = user.IsLogin();
    m_QuibixId.setVisible(signedIn);
    m_LoginBtn.setVisible(!signedIn);
    // The list's type is written out because the controls have different classes, from which no
    // common pointer type could be deduced.
    for (ControlState* c :
         std::initializer_list<ControlState*>{&m_EditBtn, &m_CopyBtn, &m_LoginAccountIcon, &m_LoginAccountMessage})
        c->setVisible(signedIn);
    // A signed-out user gets the placeholder name and picture, and no photo is loaded.
    if (!signedIn) {
        m_UserName.setText(TextConst::NotLogin());
        showDefaultThumbnail();
        co_return;
    }
    writeAccountTexts();
    // Without a UID there is nothing to copy, so the button is disabled and its image hidden,
    // although the button itself stays visible.
    m_CopyBtn.setInteractable(user.HasUID());
    m_CopyImage.setVisible(user.HasUID());
    // The texts and buttons are already up to date before this wait, so a slow photo delays only
    // the picture. A null image means there is none to show and selects the default art.
    const QImage photo = co_await FileManager::LoadProfilePhoto();
    if (photo.isNull())
        showDefaultThumbnail();
    else
        m_UserThumbnail.setTexture(photo);
}

void UIMyPanel::OnOpen(const UIParams&)
{
    if (app()->UserData().IsLogin()) {
        writeAccountTexts();
    } else {
        // Both labels get placeholders, so no text of an earlier account remains; hiding the ID
        // label is left to Refresh.
        m_UserName.setText(TextConst::NotLogin());
        m_QuibixId.setText(TextConst::NotSetID());
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_MyPanel);
    // The login status is logged at each opening, as a second event beside the screen event.
    FirebaseManager::LogEvent(FirebaseConst::Event_MyPanel_Click, FirebaseConst::Paremeter_Status,
                              FirebaseConst::Value_LoginStatus());
}

// Meant for a signed-in user; both callers check that first. A missing name or UID is replaced by
// its own placeholder, independently of the other.
void UIMyPanel::writeAccountTexts()
{
    const UserDataSO& user = app()->UserData();
    m_UserName.setText(user.HasName() ? user.UserName() : TextConst::NotSet());
    m_QuibixId.setText(user.HasUID() ? user.UID() : TextConst::NotSetID());
    SetAccountMessage();
}

void UIMyPanel::SetAccountMessage()
{
    // With no stored channel the value is -1, which ends up in the member login case below.
    const int channel = app()->prefs().GetInt(QStringLiteral("LoginChannel"), -1);
    // The alert is stored as Base64, so it is decoded before it is shown.
    const QString alert = Utility::ConvertBase64ToUTF8(app()->prefs().GetString(QStringLiteral("LoginAlert"), {}));
    // Channels 0 to 2 are kept and everything else becomes 3: a stored 1 stays 1, while -1 or 7
    // gives 3. This keeps the index inside the four icons and also selects the default branch of
    // the switch.
    const int icon = channel >= 0 && channel <= 2 ? channel : 3;
    m_LoginAccountIcon.setSource(QUrl(QStringLiteral("image://icon/") + accountIcons[icon]));
    switch (icon) {
    case 0:
        m_LoginAccountMessage.setText(TextConst::AccountLoginApple());
        break;
    case 1:
        // Here and in the default branch the alert goes on a second line; the other two channels
        // show only their label.
        m_LoginAccountMessage.setText(TextConst::AccountLoginGoogle() + QLatin1Char('\n') + alert);
        break;
    case 2:
        m_LoginAccountMessage.setText(TextConst::AccountLoginFB());
        break;
    default:
        m_LoginAccountMessage.setText(TextConst::AccountLoginOVT() + QLatin1Char('\n') + alert);
    }
}

void UIMyPanel::showDefaultThumbnail()
{
    // Serves both a signed-out user and an account whose photo could not be loaded.
    m_UserThumbnail.setArt(QStringLiteral("mochi-wave"));
}
