#include "screens/home/UIMainPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/files/FileManager.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/account/UINotificationPanel.h"

void UIMainPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    for (ControlState* c : std::initializer_list<ControlState*>{
             &m_LoginBtnGroup, &m_UnloginBtnGroup, &m_NewNotificationCheckmark, &m_UnknowIcon, &m_AvatarEditBtn})
        c->setVisible(false);

    m_NotificationBtn.setIcon(QStringLiteral("bell-fill"));
    m_NotificationBtn.setText(TextConst::Home_Notifications());
    m_PersonalInfoBtn.setIcon(QStringLiteral("person-fill"));
    m_PersonalInfoBtn.setText(TextConst::Home_Profile());
    m_AvatarListBtn.setText(TextConst::Home_Avatars());
    m_AvatarBtn.setText(TextConst::Home_Avatars());
    m_SmallAddAvatarBtn.setIcon(QStringLiteral("plus-lg"));
    m_SmallAddAvatarBtn.setText(TextConst::Home_AddAvatar());
    m_ARBtn.setIcon(QStringLiteral("camera-fill"));
    m_ARBtn.setText(TextConst::Home_AR());
    m_ARBtnUnlogin.setText(TextConst::Home_AR());
    m_StickerIpBtn.setIcon(QStringLiteral("emoji-smile-fill"));
    m_StickerIpBtn.setText(TextConst::Home_Stickers());
    m_StickerIpBtnUnlogin.setText(TextConst::Home_Stickers());
    m_MyStickerBtn.setIcon(QStringLiteral("collection-fill"));
    m_MyStickerBtn.setText(TextConst::Home_MyStickers());
    m_AICardBtn.setIcon(QStringLiteral("envelope-heart-fill"));
    m_AICardBtn.setText(TextConst::Home_AICard());
    m_LoginBanner.setText(TextConst::Home_LoginBanner());
    m_LoginBtn.setText(TextConst::Home_LoginBtn());
    m_DefaultAvatarThumbnail.setArt(QStringLiteral("mochi-wave"));
    m_UnknowIcon.setText(TextConst::MainNoAvatarTip());
    engine::Node* camera = app->scene().find(u"Avatar/MainMenuCamera");
    m_AvatarStage.setSubject(app->scene().find(u"Avatar/MainMenuAvatar"),
                             camera ? camera->get<engine::Camera>() : nullptr);

    for (ButtonState* b : {&m_NotificationBtn, &m_PersonalInfoBtn, &m_AvatarEditBtn, &m_AvatarBtn, &m_AvatarListBtn,
                           &m_SmallAddAvatarBtn, &m_ARBtn, &m_ARBtnUnlogin, &m_StickerIpBtn, &m_StickerIpBtnUnlogin,
                           &m_MyStickerBtn, &m_LoginBtn, &m_AICardBtn})
        b->clearListeners();
    m_AvatarBtn.onClick([this] { OnAvatarListBtnClick(); });
    m_AvatarListBtn.onClick([this] { OnAvatarListBtnClick(); });
    m_LoginBtn.onClick([this] { OnLoginBtnClick(); });
    m_NotificationBtn.onClick([this] { this->app()->OpenPanel<UINotificationPanel>(); });
    m_SmallAddAvatarBtn.onClick([this] { OnAddAvatarBtnClick(); });
    m_AvatarCreateSelect.setObjectName(QStringLiteral("m_AvatarCreateSelect"));
    m_AvatarCreateSelect.Init(app);

    m_Listeners.push_back(app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); }));
    m_Listeners.push_back(app->userAvatarNeedUpdateEvent.add([this] {
        m_NeedRefresh = true;
        m_CheckNewAvatar = true;
    }));
    m_Listeners.push_back(app->userMetaAvatarStatusUpdateEvent.add([this](bool checkAvatar) {
        m_CheckNewAvatar = checkAvatar;
        OnDataUpdated();
    }));
}

QCoro::Task<> UIMainPanel::Refresh(UIParams uiParams)
{
    UserDataSO& user = app()->UserData();
    if (user.IsLogin() && m_CheckNewAvatar) {
        co_await user.UpdateAvatarThumbnails();
        m_CheckNewAvatar = false;
    }
    if (const auto id = uiParam<QString>(uiParams, 0))
        user.SetMainMenuAvatarId(*id);
    try {
        if (std::shared_ptr<AvatarData> avatar = user.MainMenuAvatar()) {
            engine::forget(ChangeAvatar(avatar));
        } else {
            app()->ClearMainMenuAvatar();
            m_UnknowIcon.setVisible(true);
            showPlaceholderThumbnail();
        }
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    m_AICardBtn.setVisible(false);
    applyLoginState();
}

void UIMainPanel::OnOpen(const UIParams&)
{
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    app()->EnableMainMenu(true);
    m_NewNotificationCheckmark.setVisible(app()->UserData().HasNewNotif());
    m_LoginBtnGroup.setVisible(true);
    applyLoginState();
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_MainPanel);
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_LoginStatus());
}

void UIMainPanel::OnClose()
{
    app()->EnableMainMenu(false);
}

void UIMainPanel::setEnabled(bool on)
{
    // The stage exists only while the home screen is the visible panel.
    if (!on && app())
        app()->EnableMainMenu(false);
    UIPanel::setEnabled(on);
}

void UIMainPanel::applyLoginState()
{
    const bool signedIn = app()->UserData().IsLogin();
    m_LoginBanner.setVisible(!signedIn);
    m_LoginBtn.setVisible(!signedIn);
}

void UIMainPanel::showPlaceholderThumbnail()
{
    m_AvatarThumbnail.setVisible(false);
    m_DefaultAvatarThumbnail.setVisible(true);
}

QCoro::Task<> UIMainPanel::loadThumbnail(std::shared_ptr<AvatarData> data)
{
    QImage texture;
    const bool scanned = data->GetAvatarType() == AvatarType::Vrc;
    // A selfie avatar still being made has no picture yet.
    if ((scanned || int(data->status) > 0) && !data->thumbnailUrl.isEmpty())
        texture = co_await FileManager::LoadThumbnail(scanned ? FileManager::ThumbnailType::Avatar
                                                              : FileManager::ThumbnailType::MetaAvatar,
                                                      data->id, data->thumbnailUrl, data->updatedTime, QString(), true);
    if (texture.isNull()) {
        showPlaceholderThumbnail();
        co_return;
    }
    m_AvatarThumbnail.setTexture(texture);
    m_AvatarThumbnail.setVisible(true);
    m_DefaultAvatarThumbnail.setVisible(false);
}

QCoro::Task<> UIMainPanel::ChangeAvatar(std::shared_ptr<AvatarData> data)
{
    setInteractable(false);
    try {
        if (data->GetAvatarType() == AvatarType::Vrc) {
            m_UnknowIcon.setVisible(false);
            co_await loadThumbnail(data);
            co_await app()->ChangeMainMenuAvatar(data);
        } else if (data->GetAvatarType() == AvatarType::MetaPerson) {
            co_await loadThumbnail(data);
            if (int(data->status) <= 0) {
                app()->ClearMainMenuAvatar();
                m_UnknowIcon.setVisible(true);
            } else {
                m_UnknowIcon.setVisible(false);
                co_await app()->ChangeMainMenuAvatar(data);
            }
        }
        setInteractable(true);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (...) {
        setInteractable(true);
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        UIDialog::DialogData d;
        d.title = TextConst::Dialog_Error_Title();
        d.description = TextConst::Error_LoadAvatar();
        app()->OpenDialog(d);
        app()->ClearMainMenuAvatar();
        m_UnknowIcon.setVisible(true);
    }
}

void UIMainPanel::OnLoginBtnClick()
{
    app()->OpenPanel<UILoginPanel>();
}

void UIMainPanel::OnAvatarListBtnClick()
{
    const bool signedIn = app()->UserData().IsLogin();
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content,
                              signedIn ? FirebaseConst::Value_MainPanel_MyAvatar
                                       : FirebaseConst::Value_MainPanel_Login);
    if (!signedIn)
        app()->OpenPanel<UILoginPanel>();
}

void UIMainPanel::OnAddAvatarBtnClick()
{
    if (!app()->UserData().IsLogin()) {
        app()->OpenPanel<UILoginPanel>();
        return;
    }
    engine::forget(m_AvatarCreateSelect.Open(false, {}));
}
