// Start-up: from the controller's creation to the home screen, then the links.
#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/Utility.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "platform/DeepLinks.h"

void QuibixApp::Start()
{
    StatusBarUtility::EnableStatusBar(true);
    StatusBarUtility::SetStatusMode(StatusBarUtility::StatusMode::Light);
    m_StartingUp = true;
    engine::forget(startSequence());
}

QCoro::Task<> QuibixApp::startSequence()
{
    // The first step's retry dialog must be readable: the tables load before it as well.
    co_await ChangeLocale(LocaleUtility::GetCurLocaleId());
    co_await InitData();
    m_StartingUp = false;
    if (!m_Phone->hasDeepLinks())
        co_return;
    platform::DeepLinks& links = m_Phone->deepLinks();
    links.onLink([this](const QString& link) { OnDeepLinkActivated(link, true); });
    if (const QString launch = links.launchLink(); !launch.isEmpty())
        OnDeepLinkActivated(launch, true);
}

QCoro::Task<> QuibixApp::InitData()
{
    try {
        if (!co_await m_AppData->InitData(this)) {
            // Without resources nothing can follow; the screen says so rather than stay blank.
            m_StartFailed = true;
            m_UiManager->loadingMask()->EnableFailed(TextConst::Dialog_Error_Title(), TextConst::Error_LoadData());
            co_return;
        }
        co_await ChangeLocale(LocaleUtility::GetCurLocaleId());
        catchDialog(true);
        co_await m_UserData->InitData(this);
        co_await m_FirebaseManager->InitFirebaseSDK();
        if (CheckForceUpgrade()) {
            m_MustUpgrade = true;
            co_return;
        }
        co_await openPanelAsync(UIPanelType::UIMainPanel, false, {});
        catchDialog(false);
        if (m_UserData->IsLogin() && !m_UiManager->dialog()->Enabled())
            engine::forget(m_UserData->CheckNotifyFriendInvite());
        FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                                  FirebaseConst::Value_Loading);
        // The basic resources are refreshed once, half an hour after start-up.
        m_Loop->callLater(GameConst::Check_GameData_Second, [this] { TryUpdateAppData(); });
    } catch (const engine::TaskCancelled&) {
        // The app is closing: nothing is left to show a failure on.
        throw;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
        // The error replaces whatever was held: that dialog belonged to the start that failed.
        m_TempDialogData.reset();
        catchDialog(false);
        // Every other field keeps its default, the message's left alignment too.
        UIDialog::DialogData data;
        data.title = TextConst::Dialog_Error_Title();
        data.description = TextConst::Error_LoadData();
        OpenDialog(data, false);
    }
}

bool QuibixApp::CheckForceUpgrade()
{
    const QString force = m_FirebaseManager->GetRemoteValue(FirebaseConst::Key_Min_Version);
    const QString offer = m_FirebaseManager->GetRemoteValue(FirebaseConst::Key_Version);
    const QString current = AppDataSO::Version();
    if (Utility::NeedUpgrade(current, force)) {
        UIDialog::DialogData data;
        data.title = TextConst::NeedUpgradeTitle();
        data.description = TextConst::NeedUpgradeApp();
        data.onYes = [] {
            ExternalToolWrapper::OpenStore();
            ExternalToolWrapper::CloseApp();
        };
        data.onExist = [] { ExternalToolWrapper::CloseApp(); };
        OpenDialog(data, true);
        return true;
    }
    if (!Utility::NeedUpgrade(current, offer))
        return false;
    const int count = m_Prefs->GetInt(GameConst::Key_Ask_Upgrade_Count, 0);
    if (count != 0) {
        m_Prefs->SetInt(GameConst::Key_Ask_Upgrade_Count, std::max(0, count - 1));
        return false;
    }
    m_Prefs->SetInt(GameConst::Key_Ask_Upgrade_Count, GameConst::AskUpgradeCount);
    UIDialog::DialogData data;
    data.title = TextConst::NeedUpgradeTitle();
    data.description = TextConst::NeedUpgradeApp();
    data.onYes = [] { ExternalToolWrapper::OpenStore(); };
    OpenDialog(data, true);
    return false;
}

void QuibixApp::TryUpdateAppData()
{
    m_AppData->TryUpdateAppData();
}
