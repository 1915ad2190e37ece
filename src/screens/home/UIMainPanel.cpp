/*
 * Runs the home screen: it shows the chosen avatar on a 3D stage and leads to the other screens.
 * Refresh picks the avatar from the user store and starts ChangeAvatar, which loads the picture
 * and then the model while the screen is locked; OnOpen switches the stage on and updates the
 * marks that may have changed meanwhile. App events either refresh the screen or set flags for the
 * next refresh. Many buttons first pass a sign-in check, and some an avatar check as well. Because
 * loads outlast single calls, the coroutines watch for the panel or the signed-in member changing
 * while they wait.
 */
#include "screens/home/UIMainPanel.h"

#include "app/AppLogger.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/NoAvatarDialog.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Task.h"
#include "engine/scene/Node.h"
#include "platform/Permissions.h"
#include "screens/avatar/edit/UIMetaEditPanel.h"
#include "screens/avatar/studio/UIDeleteQRCodePanel.h"
#include "screens/avatar/studio/UIScanQRCodePanel.h"
#include "screens/home/UILoginPanel.h"
#include "screens/home/UIMyStickerPanel.h"
#include "screens/home/account/UIMyPanel.h"
#include "screens/home/account/UINotificationPanel.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shop/store/StoreThumbnails.h"
#include "screens/shop/store/UIStickerIpStorePanel.h"
#include "screens/sticker/package/UIStickerCreditPanel.h"

#include <QPointer>
#include <QScopeGuard>

namespace {
void logHomeClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content, value);
}

void logStoreClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_IPStore_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

void UIMainPanel::Init(QuibixApp* app)
{
    UIPanel::Init(app);
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    // Hidden until their state is known: later steps such as Refresh, ChangeAvatar and OnOpen show
    // what applies.
    for (ControlState* c :
         std::initializer_list<ControlState*>{&m_LoginBtnGroup, &m_UnloginBtnGroup, &m_NewNotificationCheckmark,
                                              &m_UnknowIcon, &m_AvatarEditBtn, &m_LoadAvatarSpinner})
        c->setVisible(false);

    m_NotificationBtn.setIcon(QStringLiteral("bell-fill"));
    m_NotificationBtn.setText(TextConst::Home_Notifications());
    m_PersonalInfoBtn.setIcon(QStringLiteral("person-fill"));
    m_PersonalInfoBtn.setText(TextConst::Home_Profile());
    m_AvatarListBtn.setText(TextConst::Home_Avatars());
    m_AvatarBtn.setText(TextConst::Home_Avatars());
    m_SmallAddAvatarBtn.setIcon(QStringLiteral("plus-lg"));
    m_SmallAddAvatarBtn.setText(TextConst::Home_AddAvatar());
    m_SmallAddAvatarBtnBG.setVisible(false);
    m_AddAvatarBtn.setIcon(QStringLiteral("qr-code-scan"));
    m_AddAvatarBtn.setText(TextConst::Home_ScanCode());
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
    m_StickerLineBtn.setIcon(QStringLiteral("chat-square-heart-fill"));
    m_StickerLineBtn.setText(TextConst::Home_LineStickers());
    m_StickerGifBtn.setIcon(QStringLiteral("filetype-gif"));
    m_StickerGifBtn.setText(TextConst::Home_GifStickers());
    m_StickerOpsionsRedPoint.setVisible(false);
    for (ControlState* c : std::initializer_list<ControlState*>{&m_UIMainInstructions, &m_InstructionAICampaignMask,
                                                                &m_InstructionInfoImage})
        c->setVisible(false);
    m_InstructionKnowBtn.setText(TextConst::Home_InstructionKnow());
    m_LoginBanner.setText(TextConst::Home_LoginBanner());
    m_LoginBtn.setText(TextConst::Home_LoginBtn());
    m_DefaultAvatarThumbnail.setArt(QStringLiteral("mochi-wave"));
    m_UnknowIcon.setText(TextConst::MainNoAvatarTip());
    m_StickerOpsionsObj.setText(TextConst::Home_StickerOptions());
    m_StickerOpsionsObj.setVisible(false);
    m_StickerLineMakerBtn.setText(TextConst::Home_MakeLineStickers());
    m_StickerGifMakerBtn.setText(TextConst::Home_MakeGifStickers());
    m_StickerIpLineBtn.setText(TextConst::Home_LineStickerStore());
    m_StickerIpGifBtn.setText(TextConst::Home_GifStickerStore());
    m_StickerOptionsCloseBtn.setIcon(QStringLiteral("x-lg"));
    // The camera node is looked up by path and may be absent; the stage then gets a null camera
    // instead of a call through a null node.
    engine::Node* camera = app->scene().find(u"Avatar/MainMenuCamera");
    m_AvatarStage.setSubject(app->scene().find(u"Avatar/MainMenuAvatar"),
                             camera ? camera->get<engine::Camera>() : nullptr);
    // The stage draws as home opens, after a refresh that leaves time to make it ready.
    m_AvatarStage.adopt(app->stageAhead());
    m_AvatarStage.prepare();

    // Listeners are cleared before the handlers are attached below, so a handler left from before
    // cannot run a second time on one click.
    for (ButtonState* b : {&m_NotificationBtn,
                           &m_PersonalInfoBtn,
                           &m_AvatarEditBtn,
                           &m_AvatarBtn,
                           &m_AvatarListBtn,
                           &m_SmallAddAvatarBtn,
                           &m_ARBtn,
                           &m_ARBtnUnlogin,
                           &m_StickerIpBtn,
                           &m_StickerIpBtnUnlogin,
                           &m_MyStickerBtn,
                           &m_LoginBtn,
                           &m_AICardBtn,
                           &m_StickerLineMakerBtn,
                           &m_StickerGifMakerBtn,
                           &m_StickerIpLineBtn,
                           &m_StickerIpGifBtn,
                           &m_StickerOptionsCloseBtn,
                           &m_AddAvatarBtn,
                           &m_StickerLineBtn,
                           &m_StickerGifBtn,
                           &m_InstructionKnowBtn})
        b->clearListeners();
    m_AvatarBtn.onClick([this] { OnAvatarListBtnClick(); });
    m_AvatarListBtn.onClick([this] { OnAvatarListBtnClick(); });
    m_LoginBtn.onClick([this] { OnLoginBtnClick(); });
    m_NotificationBtn.onClick([this] { OnNotificationBtnClick(); });
    m_SmallAddAvatarBtn.onClick([this] { OnSmallAddAvatarBtnClick(); });
    m_AddAvatarBtn.onClick([this] { OnAddAvatarBtnClick(); });
    m_AvatarEditBtn.onClick([this] { OnAvatarEditBtnClick(); });
    m_StickerLineBtn.onClick([this] { OnStickerBtnLineClick(); });
    m_StickerGifBtn.onClick([this] { OnStickerBtnGifClick(); });
    m_InstructionKnowBtn.onClick([this] { OnInstructionKnowBtnClick(); });
    m_MyStickerBtn.onClick([this] { OnMyStickerBtnClick(); });
    // The handler is a coroutine and a click cannot wait for it, so it is started and left to run.
    m_AICardBtn.onClick([this] { engine::forget(OnAICardBtnClick()); });
    m_PersonalInfoBtn.onClick([this] {
        logHomeClick(FirebaseConst::Value_MainPanel_PersonalInfo);
        // Inside Init the parameter hides the method of the same name, hence the explicit this.
        this->app()->OpenPanel<UIMyPanel>();
    });
    // The signed-in and signed-out versions of a button share one handler, so the sign-in check
    // belongs in the handler and not in the choice of button.
    for (ButtonState* b : {&m_StickerIpBtn, &m_StickerIpBtnUnlogin})
        b->onClick([this] { OnStickerBtnIpClick(); });
    for (ButtonState* b : {&m_ARBtn, &m_ARBtnUnlogin})
        b->onClick([this] { OnARBtnClick(); });
    // The store event is logged here and not in SelectStickerOption, because startStickers reaches
    // that method too, after logging a home click of its own.
    m_StickerLineMakerBtn.onClick([this] {
        logStoreClick(FirebaseConst::Value_IPStoreType_ClickPersonalFriendSticker_LINE);
        SelectStickerOption(StickerType::LINE);
    });
    m_StickerGifMakerBtn.onClick([this] {
        logStoreClick(FirebaseConst::Value_IPStoreType_ClickPersonalFriendSticker_GIF);
        SelectStickerOption(StickerType::GIF);
    });
    m_StickerIpLineBtn.onClick([this] {
        logStoreClick(FirebaseConst::Value_IPStoreType_LINE);
        SelectIPStickerOption(StickerType::LINE);
    });
    m_StickerIpGifBtn.onClick([this] {
        logStoreClick(FirebaseConst::Value_IPStoreType_GIF);
        SelectIPStickerOption(StickerType::GIF);
    });
    m_StickerOptionsCloseBtn.onClick([this] { CloseStickerOption(); });
    m_DeleteArea.onTapCount([this](int count) { OnDeleteAreaTap(count); });
    m_AvatarCreateSelect.setObjectName(QStringLiteral("m_AvatarCreateSelect"));
    m_AvatarCreateSelect.Init(app);
    m_AvatarPicker.setObjectName(QStringLiteral("m_AvatarPicker"));
    m_AvatarPicker.Init(
        app, [this](std::shared_ptr<AvatarData> a) { return OnAvatarContentClick(std::move(a)); }, nullptr, nullptr);
    m_UnlockBanner.Init(app, UIPanelType::UIMainPanel);

    m_Listeners.push_back(app->userAvatarUpdateEvent.add([this] { OnDataUpdated(); }));
    // This event does no work at once: it leaves two flags, and the second makes the next
    // signed-in Refresh fetch the thumbnails again.
    m_Listeners.push_back(app->userAvatarNeedUpdateEvent.add([this] {
        m_NeedRefresh = true;
        m_CheckNewAvatar = true;
    }));
    m_Listeners.push_back(app->userMetaAvatarStatusUpdateEvent.add([this](bool checkAvatar) {
        // Set before OnDataUpdated, so whatever that call starts already sees the new value.
        m_CheckNewAvatar = checkAvatar;
        OnDataUpdated();
    }));
}

// The order matters: thumbnails are brought up to date first, then a requested avatar id is
// stored, and after that the main avatar is read, so it reflects both.
QCoro::Task<> UIMainPanel::Refresh(UIParams uiParams)
{
    UserDataSO& user = app()->UserData();
    if (user.IsLogin() && m_CheckNewAvatar) {
        co_await user.UpdateAvatarThumbnails();
        // Cleared after the wait: if the update throws, the flag stands and the next refresh tries
        // again. While signed out it also stands, and is served once someone is signed in.
        m_CheckNewAvatar = false;
    }
    // The optional first parameter lets a caller name the avatar to show; without it the store's
    // present choice stays.
    if (const auto id = uiParam<QString>(uiParams, 0))
        user.SetMainMenuAvatarId(*id);
    try {
        if (std::shared_ptr<AvatarData> avatar = user.MainMenuAvatar()) {
            // Not awaited, so the refresh does not last as long as the model takes to load.
            // ChangeAvatar reports its own load failures; the catch below is for reading the
            // avatar and the immediate updates.
            engine::forget(ChangeAvatar(avatar));
            m_UnlockBanner.ResetData(avatar);
        } else {
            // A load cancelled by the sign-out left the screen locked.
            setInteractable(true);
            app()->ClearMainMenuAvatar();
            m_UnknowIcon.setVisible(true);
            showPlaceholderThumbnail();
            m_UnlockBanner.setVisible(false);
        }
    } catch (...) {
        // A failure around the avatar is logged and the refresh goes on, so the campaign entry is
        // still brought up to date.
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    m_AICardBtn.setVisible(false);
    // The loading mask stays until the card entry shows as the campaign stands.
    co_await UpdateCampaignDuration();
}

void UIMainPanel::OnOpen(const UIParams&)
{
    // Set again at each opening, since Init does this once and another screen may have changed the
    // status bar since.
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Dark);
    app()->EnableMainMenu(true);
    m_NewNotificationCheckmark.setVisible(app()->UserData().HasNewNotif());
    // The red point depends on the member's sticker countdown, so it is asked for when someone is
    // signed in, and the opening does not wait for it.
    if (app()->UserData().IsLogin())
        engine::forget(UpdateRedPoints());
    m_LoginBtnGroup.setVisible(true);
    checkFlashingEffect(app()->UserData().IsLogin());
    engine::forget(UpdateCampaignDuration());
    // The selfie avatar may have moved on while another screen was up.
    try {
        // The cast gives null for a scanned avatar and for no avatar, so the banner text is
        // touched for a selfie avatar alone.
        if (auto meta = std::dynamic_pointer_cast<MetaAvatarData>(app()->UserData().MainMenuAvatar()))
            m_UnlockBanner.ResetMetaDataText(meta);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_MainPanel);
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_LoginStatus());
}

void UIMainPanel::OnClose()
{
    app()->EnableMainMenu(false);
}

// Switching off also takes down the stage, while switching on leaves that to OnOpen. The app is
// tested first because a panel may be disabled before Init has given it one.
void UIMainPanel::setEnabled(bool on)
{
    // The stage exists only while the home screen is the visible panel.
    if (!on && app())
        app()->EnableMainMenu(false);
    UIPanel::setEnabled(on);
}

void UIMainPanel::showPlaceholderThumbnail()
{
    m_AvatarThumbnail.setVisible(false);
    m_DefaultAvatarThumbnail.setVisible(true);
}

// Ends in one of three ways: the picture is shown, the placeholder is shown, or TaskCancelled is
// thrown. ChangeAvatar awaits it before asking for the model, so the exception also stops the
// model from being loaded.
QCoro::Task<> UIMainPanel::loadThumbnail(std::shared_ptr<AvatarData> data)
{
    QImage texture;
    const bool scanned = data->GetAvatarType() == AvatarType::Vrc;
    // The app may close while the picture loads: then nothing of the home screen is left to set.
    // Another member may sign in meanwhile: the avatar is then none of theirs, and its model is
    // not to be asked for under their sign-in, whose own refresh follows.
    const QPointer<UIMainPanel> alive(this);
    // Taken before the wait, to be compared with the member signed in afterwards.
    const QString member = app()->UserData().MemberId();
    // A selfie avatar still being made has no picture yet.
    if ((scanned || int(data->status) > 0) && !data->thumbnailUrl.isEmpty())
        texture = co_await shop::AvatarThumbnail(data).LoadThumbnail();
    // The pointer is tested first: with the panel gone, app() must not be called at all.
    if (!alive || app()->UserData().MemberId() != member)
        throw engine::TaskCancelled();
    // No picture, whether skipped or not loaded, is no error: the placeholder stands in and the
    // caller goes on to the model.
    if (texture.isNull()) {
        showPlaceholderThumbnail();
        co_return;
    }
    m_AvatarThumbnail.setTexture(texture);
    m_AvatarThumbnail.setVisible(true);
    m_DefaultAvatarThumbnail.setVisible(false);
}

// Locks the screen, loads picture then model, and unlocks on success and on an ordinary failure.
// Cancellation leaves it locked on purpose of the next step: the refresh of the new state unlocks
// it, through its own load or through the branch without an avatar.
QCoro::Task<> UIMainPanel::ChangeAvatar(std::shared_ptr<AvatarData> data)
{
    setInteractable(false);
    // Loads can overlap, so they are counted. Two at once bring the count to 2; the first to end
    // leaves 1 and the spinner stays, the second leaves 0 and hides it.
    m_LoadAvatarSpinner.setVisible(++m_AvatarLoads > 0);
    // A change that ends with its panel gone touches nothing.
    const auto loaded = qScopeGuard([panel = QPointer<UIMainPanel>(this)] {
        if (panel)
            panel->m_LoadAvatarSpinner.setVisible(--panel->m_AvatarLoads > 0);
    });
    try {
        if (data->GetAvatarType() == AvatarType::Vrc) {
            m_UnknowIcon.setVisible(false);
            co_await loadThumbnail(data);
            co_await app()->ChangeMainMenuAvatar(data);
        } else if (data->GetAvatarType() == AvatarType::MetaPerson) {
            co_await loadThumbnail(data);
            // A selfie avatar with a status of 0 or less has no model to show yet, so the stage is
            // emptied and the tip is shown in its place.
            if (int(data->status) <= 0) {
                app()->ClearMainMenuAvatar();
                m_UnknowIcon.setVisible(true);
            } else {
                m_UnknowIcon.setVisible(false);
                co_await app()->ChangeMainMenuAvatar(data);
            }
        }
        // Done again after the load although Refresh already did it, because the picker reaches
        // this method without a refresh and the status may have moved on during the wait.
        m_UnlockBanner.ResetData(data);
        setInteractable(true);
    } catch (const engine::TaskCancelled&) {
        // Must come before the general handler: the panel may no longer exist, and a changed
        // member is no load failure to show a dialog for.
        throw;
    } catch (...) {
        // Unlocked first, so the screen is usable again whatever follows. The stage is then
        // emptied, so a failed change does not leave the previous avatar standing under the new
        // choice.
        setInteractable(true);
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        UIDialog::DialogData d = UIDialog::Failure(TextConst::Error_LoadAvatar());
        app()->OpenDialog(d);
        app()->ClearMainMenuAvatar();
        m_UnknowIcon.setVisible(true);
        m_UnlockBanner.setVisible(false);
    }
}

// On false the sign-in screen has already been asked for, so the caller must simply stop. The
// interrupted action is not remembered and has to be clicked again.
bool UIMainPanel::requireLogin()
{
    if (app()->UserData().IsLogin())
        return true;
    logHomeClick(FirebaseConst::Value_MainPanel_Login);
    app()->OpenPanel<UILoginPanel>();
    return false;
}

void UIMainPanel::OnNotificationBtnClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_Notify);
    app()->OpenPanel<UINotificationPanel>();
}

void UIMainPanel::OnMyStickerBtnClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_MyStickerOrder);
    if (requireLogin())
        app()->OpenPanel<UIMyStickerPanel>({true});
}

// The checks run from the broadest to the narrowest: signed in, owning a scanned avatar, selfie
// avatar ready. Each one that fails ends the click, and the LINE or GIF choice appears after all
// three pass.
void UIMainPanel::OnStickerBtnIpClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_IPStore);
    if (!requireLogin())
        return;
    UserDataSO& user = app()->UserData();
    if (!user.HasScannedAvatar()) {
        showNoAvatarDialog();
        return;
    }
    if (user.IsMetaAvatarNotReady(true))
        return;
    m_StickerOpsionsObj.setVisible(true);
}

void UIMainPanel::showNoAvatarDialog()
{
    UIDialog::DialogData d =
        noAvatarDialog(*app(), FirebaseConst::Event_MainPanel_IPStore_Click,
                       FirebaseConst::Value_IpStore_GoCreateAvatar, FirebaseConst::Value_IpStore_CancelCreateAvatar);
    // Closing the question declines it as its No does.
    d.onExist = d.onNo;
    app()->OpenDialog(d);
}

void UIMainPanel::SelectStickerOption(StickerType type)
{
    UIStickerCreditPanel::OpenForNewSet(app(), type);
    CloseStickerOption();
}

void UIMainPanel::SelectIPStickerOption(StickerType type)
{
    // The current order is cleared before the store opens, so a choice made for an earlier order
    // is not carried into the new one.
    app()->UserData().SetCurrentStickerOrder(nullptr);
    app()->OpenPanel<UIStickerIpStorePanel>({type});
    CloseStickerOption();
}

void UIMainPanel::OnARBtnClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_OpenAR);
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click_OpenAR, FirebaseConst::Paremeter_Status,
                              FirebaseConst::Value_LoginStatus());
    if (app()->UserData().IsMetaAvatarNotReady(true))
        return;
    // The list counts the answers of one round. Entries left from an earlier round would bring it
    // to 2 too soon or past 2, and the video would open at the wrong moment or not at all.
    permissions.clear();
    platform::Permissions& phone = app()->phone().permissions();
    const platform::Permission asked[] = {platform::Permission::Camera, platform::Permission::Microphone};
    // With both permissions already granted no question is needed, and the callback count is
    // bypassed.
    if (phone.status(asked[0]) == platform::PermissionStatus::Granted &&
        phone.status(asked[1]) == platform::PermissionStatus::Granted) {
        engine::forget(app()->arVideoManager().OpenARVideo());
        return;
    }
    // The phone shows one question at a time, so the microphone is asked once the camera is answered.
    phone.request(asked[0], [this, &phone, asked](bool) {
        PermissionCallBack(platform::permissionName(asked[0]));
        phone.request(asked[1], [this, asked](bool) { PermissionCallBack(platform::permissionName(asked[1])); });
    });
}

void UIMainPanel::PermissionCallBack(const QString& permission)
{
    permissions.append(permission);
    // What counts is the number of answers, not what they were: camera gives 1, microphone gives
    // 2, and the second opens the video even after a refusal.
    if (permissions.size() == 2)
        engine::forget(app()->arVideoManager().OpenARVideo());
}

void UIMainPanel::OnLoginBtnClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_Login);
    app()->OpenPanel<UILoginPanel>();
}

void UIMainPanel::OnAvatarEditBtnClick()
{
    // Without a main avatar there is nothing to edit, and the click does nothing.
    if (std::shared_ptr<AvatarData> avatar = app()->UserData().MainMenuAvatar())
        app()->OpenPanel<UIMetaEditPanel>({avatar});
}

void UIMainPanel::OnAddAvatarBtnClick()
{
    // Checked before logging, so a signed-out click is logged as a sign-in click by requireLogin
    // and not as adding an avatar.
    if (!requireLogin())
        return;
    logHomeClick(FirebaseConst::Value_MainPanel_AddAvatar);
    app()->OpenPanel<UIScanQRCodePanel>();
}

void UIMainPanel::OnStickerBtnLineClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_MakeSticker);
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click_MakeSticker, FirebaseConst::Paremeter_Status,
                              FirebaseConst::Value_LoginStatus());
    startStickers(StickerType::LINE);
}

void UIMainPanel::OnStickerBtnGifClick()
{
    logHomeClick(FirebaseConst::Value_MainPanel_MakeStickerGif);
    startStickers(StickerType::GIF);
}

// Signed out, the user is offered a preview instead of the sign-in screen; signed in, the selfie
// avatar has to be ready before the credit panel opens.
void UIMainPanel::startStickers(StickerType type)
{
    if (!app()->UserData().IsLogin())
        OpenStickerPreviewPanel(type);
    else if (!app()->UserData().IsMetaAvatarNotReady(true))
        SelectStickerOption(type);
}

void UIMainPanel::OpenStickerPreviewPanel(StickerType type)
{
    UIDialog::DialogData d;
    d.title = TextConst::Dialog_StickerTitle2();
    d.description = TextConst::Dialog_StickerDescription2();
    d.buttonYesText = TextConst::Dialog_StickerButtonPreview();
    d.buttonYesMode = UIDialog::DialogBtnMode::Light;
    // The answer comes later, so the handler keeps the app and the type by value and does not rely
    // on this panel.
    QuibixApp* owner = app();
    d.onYes = [owner, type] {
        FirebaseManager::LogEvent(type == StickerType::GIF ? FirebaseConst::Event_MakeStickerType_GIF_Click
                                                           : FirebaseConst::Event_MakeStickerType_LINE_Click,
                                  FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_MakeStickerType_PreviewSticker);
        owner->UserData().SetCurrentStickerOrder(nullptr);
        // The type is read by position: the three empty values hold places 0 to 2 so that it lands
        // at 3.
        owner->openPanel(UIPanelType::UIStickerPreviewPanel, false, {std::any(), std::any(), std::any(), type});
    };
    app()->OpenDialog(d);
}

void UIMainPanel::OnAvatarListBtnClick()
{
    const bool signedIn = app()->UserData().IsLogin();
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content,
                              signedIn ? FirebaseConst::Value_MainPanel_MyAvatar
                                       : FirebaseConst::Value_MainPanel_Login);
    if (!signedIn)
        app()->OpenPanel<UILoginPanel>();
    else
        engine::forget(OpenAvatarPicker());
}

QCoro::Task<> UIMainPanel::OpenAvatarPicker()
{
    UserDataSO& user = app()->UserData();
    std::vector<std::shared_ptr<AvatarData>> offered;
    // Offers scanned avatars with a status above 0 and those for which IsMetaAvatarProducting
    // holds. A scanned avatar at 0 is left out, since picking it would put it on the stage.
    for (const std::shared_ptr<AvatarData>& avatar : user.AllAvatarDatas())
        if ((avatar->GetAvatarType() == AvatarType::Vrc && int(avatar->status) > 0) || avatar->IsMetaAvatarProducting())
            offered.push_back(avatar);
    const QString mainId = user.MainMenuAvatarId();
    // The picker is filled before it opens, so it does not appear with an old list. The main
    // avatar's id goes to both calls.
    co_await m_AvatarPicker.Refresh({std::any(std::move(offered)), std::any(mainId)});
    engine::forget(m_AvatarPicker.Open(false, {std::any(mainId)}));
}

QCoro::Task<> UIMainPanel::OnAvatarContentClick(std::shared_ptr<AvatarData> avatar)
{
    // The choice is stored before the load starts, so a refresh during the load finds the same
    // avatar. It also has to come before the pointer is moved away below.
    app()->UserData().SetMainMenuAvatarId(avatar->id);
    co_await ChangeAvatar(std::move(avatar));
}

void UIMainPanel::OnSmallAddAvatarBtnClick()
{
    if (!requireLogin())
        return;
    FirebaseManager::LogEvent(FirebaseConst::Event_ScanQrCodePanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_MainPanel_AvatarCreateSelect);
    engine::forget(m_AvatarCreateSelect.Open(false, {}));
}

void UIMainPanel::OnDeleteAreaTap(int tapCount)
{
    // Exactly five: with a count that runs on, the fifth tap acts and a sixth does not repeat it.
    if (tapCount != 5)
        return;
    const std::shared_ptr<AvatarData> avatar = app()->UserData().MainMenuAvatar();
    if (!avatar)
        return;
    // Deleting by this gesture is for scanned avatars, and those that cannot be deleted get an
    // explanation. With a selfie avatar the gesture is logged and nothing opens.
    if (avatar->GetAvatarType() == AvatarType::Vrc) {
        if (avatar->CanDelete()) {
            app()->OpenPanel<UIDeleteQRCodePanel>({avatar});
        } else {
            UIDialog::DialogData d;
            d.title = TextConst::Dialog_DeleteAvatar_Fail_Title();
            d.description = TextConst::Dialog_DeleteAvatar_Fail_Description();
            app()->OpenDialog(d);
        }
    }
    logHomeClick(FirebaseConst::Value_MainPanel_DeleteAvatar);
}

// Records where the drag starts and how far the avatar is turned at that moment;
// OnMetaFingerUpdate measures from these two values, so this must run first.
void UIMainPanel::OnMetaFingerDown(double screenX)
{
    metaScreenPositionX = screenX;
    if (const engine::Node* holder = app()->scene().find(u"Avatar/MainMenuAvatar"))
        metaRotationY = holder->local().rotation.toEulerAngles().y();
}

void UIMainPanel::OnMetaFingerUpdate(double screenX)
{
    if (screenX == metaScreenPositionX)
        return;
    if (engine::Node* holder = app()->scene().find(u"Avatar/MainMenuAvatar"))
        holder->setLocalRotation(
            QQuaternion::fromEulerAngles(0, metaRotationY + float(metaScreenPositionX - screenX), 0));
}

QCoro::Task<> UIMainPanel::UpdateRedPoints()
{
    const QPointer<UIMainPanel> alive(this);
    co_await app()->UserData().UpdateStickerFreeContDown();
    // The panel may be gone after the wait, and both the label and app() belong to it.
    if (alive)
        m_StickerOpsionsRedPoint.setVisible(app()->UserData().RedPointShow());
}
