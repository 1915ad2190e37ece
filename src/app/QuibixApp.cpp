/*
 * Builds the app in a fixed order, takes it down again, and passes the screens' calls on to the
 * managers. The constructor makes clock, settings, scene, managers and API client in turn, then
 * ties the loop's ticks to the static update event and the status polls. Calls for panels,
 * dialogs, toasts and texts go to the UI and locale managers; those that nobody awaits are started
 * with engine::forget, and their failures reach the log through the hook set here. The methods
 * below keep little state themselves: one held dialog, and a flag and start time for each poll.
 */
#include "app/QuibixApp.h"

#include "app/AppLogger.h"
#include "app/AppScene.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseManager.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/PlayerPrefs.h"
#include "app/Settings.h"
#include "app/avatar/AvatarAppearanceManager.h"
#include "app/avatar/AvatarManager.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/ApiClient.h"
#include "app/net/ServerLogDestination.h"
#include "app/records/Avatars.h"
#include "app/records/Catalogue.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/LocaleManager.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/PanelCatalog.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIDropDownOptionList.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/import/ModelCache.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/render/LiveStage.h"

#include <QDir>
#include <QFontDatabase>
#include <QtConcurrent>

#include <malloc.h>

// Static, so these outlive a controller: a listener that is not taken off stays subscribed when
// the next controller is made.
engine::VoidEvent QuibixApp::OnUpdate;
engine::BoolEvent QuibixApp::OnFocus;
engine::BoolEvent QuibixApp::OnPause;

namespace {
QuibixApp* g_Instance = nullptr;

// One future for the whole process, kept in a function-local static so that the destructor can
// wait for the read that the constructor started.
QFuture<void>& fontsRead()
{
    static QFuture<void> read;
    return read;
}

/// The first text laid out reads the system's font configuration and lists its fonts: some tens
/// of milliseconds on the main thread, while the window and the first screen are made. Read
/// beside the loop as the app starts, the list is there when the first texts ask for it; the
/// font database serialises the two.
void readFontsAhead()
{
    // A future that was never started does not count as running, so the first call starts the
    // read. A later controller starts another one only if the earlier read has ended.
    if (!fontsRead().isRunning())
        fontsRead() = QtConcurrent::run([] { QFontDatabase::families(); });
}

// Blocks from this size up are mapped on their own, see the constructor.
constexpr int OwnMappingBytes = 1 << 20;
} // namespace

QuibixApp* QuibixApp::instance()
{
    return g_Instance;
}

QuibixApp::QuibixApp(const AppEnvironment& env, QObject* parent) : QObject(parent), m_DataDir(env.dataDir)
{
    // Set before anything else is made, so that code run by the constructors below already finds
    // the controller through instance().
    g_Instance = this;
    readFontsAhead();
    // Pictures of several megabytes come and go while avatars load. glibc's sliding threshold
    // soon carves such blocks from the heap, where they stay resident once freed; mapped on
    // their own, they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    // The preferences, the model cache and the asset downloads all live below this folder.
    QDir().mkpath(m_DataDir);
    // The loop comes first: everything after it reads the time from it.
    std::shared_ptr<engine::Clock> clock;
    std::shared_ptr<engine::Calendar> calendar;
    // Clock and calendar are switched together: with manual ones neither the loop's time nor the
    // date moves by itself.
    if (env.manualClock) {
        clock = std::make_shared<engine::ManualClock>();
        calendar = std::make_shared<engine::ManualCalendar>();
    } else {
        clock = std::make_shared<engine::SteadyClock>();
        calendar = std::make_shared<engine::Calendar>();
    }
    m_Loop = std::make_unique<engine::FrameLoop>(clock, env.seed, nullptr, calendar);
    m_Settings = std::make_unique<Settings>(Settings::load(env.settingsPath));
    m_Prefs = std::make_unique<PlayerPrefs>(m_DataDir + QStringLiteral("/prefs.ini"));
    // Avatars, outfits and motions import once; later starts decode the kept answers.
    engine::modelcache::setFolder(m_DataDir + QStringLiteral("/ModelCache"));
    m_Loop->setFrameRate(GameConst::Target_FrameRate);
    // Set before the managers exist, so that a background task failing while they are made is
    // already logged.
    engine::setUnobservedFailureHook(&QuibixApp::routeUnobservedFailure);
    // Made before the managers because FindChild searches this scene, and a manager may look up
    // its holder while it is constructed.
    m_Scene = buildAppScene();
    m_StageAhead = std::make_unique<engine::LiveStage>();
    makeManagers(env);
    // Made after the managers, so api() has nothing to return until this line: no manager
    // constructor, nor anything that PhoneServices::Init runs at once, may use it.
    m_Api = std::make_unique<ApiClient>(*this);
    m_ServerLog = std::make_unique<ServerLogDestination>();
    // The logger gets a plain pointer while m_ServerLog keeps the ownership, so the destructor has
    // to take it off again.
    AppLogger::addDestination(m_ServerLog.get());
    m_Loop->addUpdate([] { OnUpdate.raise(); });
    m_Loop->addFixedStep([this] { runStatusPolls(); });
    // The phone reports no focus for the start itself: the app counts it as focus gained.
    OnApplicationFocus(true);
}

// The members are still alive throughout this body and are destroyed after it, in reverse order of
// declaration. Work that needs several of them therefore has to end here, before they start to go.
QuibixApp::~QuibixApp()
{
    // The read runs on a worker thread inside Qt's font database and must not outlast the app's
    // shutdown.
    fontsRead().waitForFinished();
    // Taken off before the API client goes, so that log lines written during the rest of the
    // shutdown no longer reach the server destination.
    AppLogger::removeDestination(m_ServerLog.get());
    m_Api.reset();
    DestroyEditManager();
    FileManager::DeleteAllTemp();
    m_UiManager->disposeAll();
    m_Loop->stop();
    // Cancelled while the managers still stand, because a suspended task may hold references to
    // them.
    m_Loop->cancelAll();
    // Cleared only after the cancelling, so that failures reported up to this point are still
    // logged.
    engine::setUnobservedFailureHook({});
    // If another controller was made before this one goes, the pointer and the model cache folder
    // already belong to the newer one and are left alone.
    if (g_Instance == this) {
        g_Instance = nullptr;
        engine::modelcache::setFolder({});
    }
}

void QuibixApp::routeUnobservedFailure(std::exception_ptr e)
{
    AppLogger::LogException(LogLevel::WARNING, e);
}

// Makes the managers and stores in order, each getting the controller itself. An accessor such as
// uiManager() dereferences its pointer unchecked, so a constructor here may only use managers made
// above it.
void QuibixApp::makeManagers(const AppEnvironment& env)
{
    m_Phone = std::make_unique<PhoneServices>(*this, env.cameraFile, env.arUnsupported);
    m_FileManager = std::make_unique<FileManager>(*this);
    // Assets come from the content folders or are fetched through FileManager::DownloadData, with
    // the AssetDownloads folder given for the fetched ones.
    FileManager::SetAssetSystem(std::make_unique<engine::AssetSystem>(
        FileManager::PackagedAssets(env.contentDirs), m_DataDir + QStringLiteral("/AssetDownloads"),
        [](QUrl url) { return FileManager::DownloadData(url.toString()); }));
    if (!env.managers || !env.panels)
        throw std::logic_error("the controller needs the screens' managers and panels");
    PanelCatalog panels = env.panels();
    // Has to come before the catalogue is moved into the UI manager; panels added to the local one
    // afterwards would be lost.
    if (env.extraPanels)
        env.extraPanels(panels);
    m_UiManager = std::make_unique<UIManager>(*this, std::move(panels));
    m_AvatarManager = std::make_unique<AvatarManager>(*this, env.contentDirs);
    m_ARVideoManager = env.managers->makeARVideoManager(*this);
    m_EditManager = env.managers->makeEditManager(*this);
    m_StickerManager = env.managers->makeStickerManager(*this, env.contentDirs);
    m_NotificationManager = env.managers->makeNotificationManager(*this);
    m_LoginManager = env.managers->makeLoginManager(*this);
    m_FirebaseManager = std::make_unique<FirebaseManager>(*this);
    m_LocaleManager = std::make_unique<LocaleManager>(*this);
    m_TelecomManager = env.managers->makeTelecomManager(*this);
    m_AvatarAppearanceManager = std::make_unique<AvatarAppearanceManager>(*this);
    m_AppData = std::make_unique<AppDataSO>(*this);
    m_UserData = std::make_unique<UserDataSO>(*this);
    // Comes last so that whatever the phone's services report during Init finds the managers and
    // stores in place.
    m_Phone->Init();
}

engine::Node* QuibixApp::FindChild(const QString& path) const
{
    engine::Node* found = m_Scene->find(path);
    if (!found)
        AppLogger::LogError(QStringLiteral("[QuibixApp] Can't Find QuibixApp/") + path, true);
    return found;
}

QString QuibixApp::Key_Invoice() const
{
    return m_Settings->keyInvoice;
}

QString QuibixApp::Key_Avatar() const
{
    return m_Settings->keyAvatar;
}

// ---- panels -------------------------------------------------------------------

void QuibixApp::openPanel(UIPanelType type, bool forceRefresh, UIParams uiParams)
{
    engine::forget(m_UiManager->OpenPanelByType(type, forceRefresh, std::move(uiParams)));
}

QCoro::Task<UIPanelBase*> QuibixApp::openPanelAsync(UIPanelType type, bool forceRefresh, UIParams uiParams)
{
    co_return co_await m_UiManager->OpenPanelByType(type, forceRefresh, std::move(uiParams));
}

void QuibixApp::jumpToPanel(UIPanelType type, bool closeStack, bool forceRefresh, UIParams uiParams)
{
    engine::forget(m_UiManager->JumpToPanelByType(type, closeStack, forceRefresh, std::move(uiParams)));
}

QCoro::Task<UIPanelBase*> QuibixApp::jumpToPanelAsync(UIPanelType type, bool closeStack, bool forceRefresh,
                                                      UIParams uiParams)
{
    co_return co_await m_UiManager->JumpToPanelByType(type, closeStack, forceRefresh, std::move(uiParams));
}

UIPanelBase* QuibixApp::cachedPanel(UIPanelType type) const
{
    const auto& panels = m_UiManager->openedPanels();
    // Looked up with find, so asking for a panel that was never made adds no empty entry to the
    // map.
    auto it = panels.find(type);
    return it == panels.end() ? nullptr : it->second;
}

void QuibixApp::ClosePanel(UIPanelBase* target)
{
    engine::forget(m_UiManager->ClosePanel(target));
}

QCoro::Task<> QuibixApp::ClosePanelAsync(UIPanelBase* target)
{
    co_await m_UiManager->ClosePanel(target);
}

// ---- dialog, toast, mask ------------------------------------------------------

void QuibixApp::OpenDialog(const std::any& dialogData, bool force)
{
    // The pointer form of any_cast gives nullptr for a value of another type instead of throwing;
    // the check below then drops the call.
    const auto* data = std::any_cast<UIDialog::DialogData>(&dialogData);
    // There is one slot, and the latest dialog wins: if A and then B arrive during the hold, only
    // B is shown at its end. A forced dialog passes by and leaves the slot as it is.
    if (!force && m_IsDialogCatche) {
        m_TempDialogData = dialogData;
        return;
    }
    if (!data || data->empty())
        return;
    engine::forget(m_UiManager->dialog()->Open(false, {*data}));
}

void QuibixApp::catchDialog(bool isCatch)
{
    // The flag has to change first: OpenDialog is called without force, and with the hold still on
    // it would put the dialog straight back into the slot.
    m_IsDialogCatche = isCatch;
    if (!isCatch && m_TempDialogData.has_value())
        OpenDialog(std::exchange(m_TempDialogData, {}), false);
}

void QuibixApp::ShowToast(const QString& content, double displayTime)
{
    m_UiManager->toast()->Show(content, displayTime);
}

void QuibixApp::ShowToastErrorNetwork()
{
    ShowToast(TextConst::Error_NetworkNotReachable(), 3.0);
}

void QuibixApp::EnableLoadingMask(bool value)
{
    // The plain mask and the one with text are the same object, so switching off either takes down
    // whichever is showing. No count of callers is kept here.
    if (value)
        m_UiManager->loadingMask()->EnableNormal(true);
    else
        m_UiManager->loadingMask()->setEnabled(false);
}

void QuibixApp::EnableLoadingText(bool value, const QString& main, const QString& sub)
{
    if (value)
        m_UiManager->loadingMask()->EnableTextRoot(true, main, sub);
    else
        m_UiManager->loadingMask()->setEnabled(false);
}

void QuibixApp::OpenDropDownOptions(std::function<void(int)> selectCB, const QString& title, int type,
                                    const QStringList& options, const QStringList& icons, const QString& defaultStr,
                                    int height, std::function<void()> closeCB)
{
    engine::forget(m_UiManager->dropDown()->Open(
        false, {std::move(selectCB), title, type, options, icons, defaultStr, height, std::move(closeCB)}));
}

// ---- signing out, language, pages -------------------------------------------------

QCoro::Task<> QuibixApp::ChangeLocale(int localeID)
{
    co_await m_LocaleManager->ChangeLocale(localeID);
}

void QuibixApp::ChangeLocaleAndSave(int localeID)
{
    m_LocaleManager->ChangeLocaleAndSave(localeID);
}

int QuibixApp::GetLocale() const
{
    return LocaleUtility::GetCurLocaleId();
}

QString QuibixApp::GetStringTableValue(const QString& strKey, int table) const
{
    // The number is cast unchecked, so callers must pass a value of LocalizedTable.
    return m_LocaleManager->GetStringTableValue(strKey, static_cast<LocalizedTable>(table));
}

void QuibixApp::RegisterLocaleText(QObject* target, std::function<void(const QString& font)> onUpdateLanguage)
{
    m_LocaleManager->RegisterUpdateEvt(target, std::move(onUpdateLanguage));
}

void QuibixApp::UnregisterLocaleText(QObject* target)
{
    m_LocaleManager->UnregisterUpdateEvt(target);
}

QString QuibixApp::GetCurFont() const
{
    return m_LocaleManager->curFont;
}

void QuibixApp::OpenPrivacy()
{
    openPanel(UIPanelType::UIPrivacyPanel, false, {});
}

void QuibixApp::OpenTerms()
{
    openPanel(UIPanelType::UITermsPanel, false, {});
}

void QuibixApp::OpenPelkoPaymentInfo()
{
    ExternalToolWrapper::OpenUrl(GameConst::PageForStoredLocale(GameConst::Url_pelkoPaymentSetting()));
}

bool QuibixApp::checkCouponMechanism() const
{
    // Both switches must be on, the app-wide one and the user's own.
    return m_AppData->a_couponMechanism && m_UserData->couponMechanism;
}

// ---- status polls ---------------------------------------------------------------

void QuibixApp::StartCheckMetaStatus()
{
    // Only the first call takes the time: armed at 10 s and called again at 14 s, the poll still
    // counts from 10. After a stop, a start at 20 s counts from 20.
    if (!mStartCheckMetaStatus)
        mCheckMetaStatusStartTime = m_Loop->time();
    mStartCheckMetaStatus = true;
}

void QuibixApp::StopCheckMetaStatue()
{
    // The old start time may stay, since the next start finds the flag off and overwrites it.
    mStartCheckMetaStatus = false;
}

void QuibixApp::StartProductionProgressStatus()
{
    // Same rule as for the selfie-avatar poll, with its own flag and time, so the two run and stop
    // independently.
    if (!mStartCampaignProgressStatus)
        mCheckCampaignProgressStartTime = m_Loop->time();
    mStartCampaignProgressStatus = true;
}

void QuibixApp::StopProductionProgressStatus()
{
    mStartCampaignProgressStatus = false;
}
