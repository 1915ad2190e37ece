#pragma once
// The app controller: the one object that lives for the whole run. It makes the managers and
// the stores, holds every shared event object, and is how screens reach the rest of the app.
// This header only forward-declares; include the manager you use.
#include "app/ScreenManagers.h"
#include "app/ui/UIPanelType.h"
#include "app/ui/UIParams.h"
#include "engine/loop/Event.h"

#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class FrameLoop;
class Node;
} // namespace engine
class PlayerPrefs;
class UIManager;
class UIPanelBase;
class PanelCatalog;
class FileManager;
class AvatarManager;
class ARVideoManager;
struct AICardDownloadData;
class EditManager;
class StickerManager;
class NotificationManager;
class LoginManager;
class FirebaseManager;
class LocaleManager;
class TelecomManager;
class AvatarAppearanceManager;
class AppDataSO;
class StickerData;
struct GiphyData;
class TextEditItem;
enum class StickerType;
class UserDataSO;
struct Settings;

class UIDialog;
class ApiClient;
class IAvatarVrcData;
class IAvatarMetaData;
class AvatarData;
class VrcAvatarData;
class MetaAvatarData;
class AvatarRoot;
class MetaAvatarRoot;
enum class FaceParam;
namespace vrc {
struct Response;
}
namespace engine {
class Camera;
class LiveStage;
} // namespace engine
class QImage;
class IModelData;
class AnimationData;
class BackgroundData;
class MusicData;
enum class ARVideoMode;
namespace engine::media {
struct AudioClip;
}
class ServerLogDestination;
class PhoneServices;

/// What the controller is started with: everything outside that it depends on.
struct AppEnvironment {
    QString dataDir;            ///< the persistent data folder
    QString settingsPath;       ///< the settings file
    std::uint64_t seed = 1;     ///< the loop's random source
    bool manualClock = false;   ///< tests step time and set the date by hand
    QString cameraFile;         ///< the picture that the desktop camera films
    bool arUnsupported = false; ///< the device offers no AR tracking
    /// Content folders (sticker templates, motions, the sample cast), searched in order.
    QStringList contentDirs;
    /// Makes the managers that live with their screens.
    std::shared_ptr<const ScreenManagerFactory> managers;
    /// Every panel of the app with its layout.
    std::function<PanelCatalog()> panels;
    /// Adds panels to the app's own (tests add panels of their own).
    std::function<void(PanelCatalog&)> extraPanels;
};

class QuibixApp : public QObject {
    Q_OBJECT
public:
    explicit QuibixApp(const AppEnvironment& env, QObject* parent = nullptr);
    ~QuibixApp() override;

    /// The running controller. There is one at a time; tests make and destroy several in turn.
    static QuibixApp* instance();

    /// Runs the start-up sequence up to the home screen in the background, then takes links.
    void Start();
    /// The start-up steps from the resources to the home screen; handles its own failures.
    QCoro::Task<> InitData();
    /// True when the must-upgrade dialog opened: start-up stops there.
    bool CheckForceUpgrade();
    void TryUpdateAppData();
    /// Whether start-up ended without the basic resources (the user declined to retry).
    bool startFailed() const { return m_StartFailed; }
    /// Whether start-up is still on its way: from Start() until it reached home or stopped.
    bool startingUp() const { return m_StartingUp; }

    // ---- application events -------------------------------------------------------
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    // ---- shared event objects -------------------------------------------------
    engine::VoidEvent appDataUpdateEvent;
    engine::VoidEvent userAvatarUpdateEvent;
    engine::BoolEvent userLoginStateUpdateEvent;
    engine::TextEvent purchaseIPStoreStickerGroupFinishedEvent;
    engine::VoidEvent userInfoUpdateEvent;
    engine::VoidEvent authAvatarUpdateEvent;
    engine::VoidEvent userStickerOrderNeedUpdateEvent;
    engine::VoidEvent userStikcerCreditNeedUpdateEvent;
    engine::VoidEvent userCouponNeedUpdateEvent;
    engine::VoidEvent userNotificationNeedUpdateEvent;
    engine::VoidEvent userGalleryNeedUpdateEvent;
    engine::VoidEvent userAvatarNeedUpdateEvent;
    engine::VoidEvent userFriendNeedUpdateEvent;
    engine::VoidEvent userProfilePhotoNeedUpdateEvent;
    engine::BoolEvent userMetaAvatarStatusUpdateEvent;
    engine::VoidEvent aiCardStatusNeedRefreshEvent;
    engine::VoidEvent& UserStickerCreditNeedUpdateEvent() { return userStikcerCreditNeedUpdateEvent; }

    static engine::VoidEvent OnUpdate;
    static engine::BoolEvent OnFocus;
    static engine::BoolEvent OnPause;

    // ---- what the controller owns ---------------------------------------------
    engine::FrameLoop& loop() const { return *m_Loop; }
    const Settings& settings() const { return *m_Settings; }
    PlayerPrefs& prefs() const { return *m_Prefs; }
    const QString& dataDir() const { return m_DataDir; }
    UIManager& uiManager() const { return *m_UiManager; }
    AppDataSO& AppData() const { return *m_AppData; }
    UserDataSO& UserData() const { return *m_UserData; }
    FileManager& fileManager() const { return *m_FileManager; }
    AvatarManager& avatarManager() const { return *m_AvatarManager; }
    ARVideoManager& arVideoManager() const { return *m_ARVideoManager; }
    EditManager& editManager() const { return *m_EditManager; }
    StickerManager& stickerManager() const { return *m_StickerManager; }
    NotificationManager& notificationManager() const { return *m_NotificationManager; }
    LoginManager& loginManager() const { return *m_LoginManager; }
    FirebaseManager& firebaseManager() const { return *m_FirebaseManager; }
    LocaleManager& localeManager() const { return *m_LocaleManager; }
    TelecomManager& telecomManager() const { return *m_TelecomManager; }
    AvatarAppearanceManager& avatarAppearanceManager() const { return *m_AvatarAppearanceManager; }
    /// A stage with nothing to draw, which the app's window prepares as it opens: the home
    /// screen's stage takes over its context (`LiveStage::adopt`), whose first drawing would
    /// otherwise start only once home opens and keep its avatar waiting.
    engine::LiveStage& stageAhead() const { return *m_StageAhead; }
    /// The controller's scene object, under which the managers keep their holders.
    engine::Node& scene() const { return *m_Scene; }
    /// The object at `path` below the scene object; a missing one is reported and answers nullptr.
    engine::Node* FindChild(const QString& path) const;
    /// The back-end client's state (the API facade reaches it through the controller).
    ApiClient& api() const { return *m_Api; }
    /// The phone's services (permissions, gallery, sharing, sign-in, analytics, links...).
    PhoneServices& phone() const { return *m_Phone; }
    QString Key_Invoice() const;
    QString Key_Avatar() const;

    // ---- panels -------------------------------------------------------------
    // The fire-and-forget forms report a failure (among them the refusal while another panel
    // operation runs) to the unobserved-failure hook; the awaitable forms pass it on.
    template <typename T> void OpenPanel(UIParams uiParams = {}) { openPanel(typeOf<T>(), false, std::move(uiParams)); }
    template <typename T> QCoro::Task<T*> OpenPanelAsync(UIParams uiParams = {})
    {
        co_return static_cast<T*>(co_await openPanelAsync(typeOf<T>(), false, std::move(uiParams)));
    }
    template <typename T> void OpenPanelForceRefresh(UIParams uiParams = {})
    {
        openPanel(typeOf<T>(), true, std::move(uiParams));
    }
    template <typename T> QCoro::Task<T*> OpenPanelForceRefreshAsync(UIParams uiParams = {})
    {
        co_return static_cast<T*>(co_await openPanelAsync(typeOf<T>(), true, std::move(uiParams)));
    }
    template <typename T> void JumpToPanel(bool closeStack, UIParams uiParams = {})
    {
        jumpToPanel(typeOf<T>(), closeStack, false, std::move(uiParams));
    }
    template <typename T> QCoro::Task<T*> JumpToPanelAsync(bool closeStack, UIParams uiParams = {})
    {
        co_return static_cast<T*>(co_await jumpToPanelAsync(typeOf<T>(), closeStack, false, std::move(uiParams)));
    }
    template <typename T> void JumpToPanelForceRefresh(bool closeStack, UIParams uiParams = {})
    {
        jumpToPanel(typeOf<T>(), closeStack, true, std::move(uiParams));
    }
    template <typename T> QCoro::Task<T*> JumpToPanelForceRefreshAsync(bool closeStack, UIParams uiParams = {})
    {
        co_return static_cast<T*>(co_await jumpToPanelAsync(typeOf<T>(), closeStack, true, std::move(uiParams)));
    }
    /// The panel of class T if it was ever made, open or not.
    template <typename T> T* GetCachedPanel() const { return static_cast<T*>(cachedPanel(typeOf<T>())); }
    void ClosePanel(UIPanelBase* target);
    QCoro::Task<> ClosePanelAsync(UIPanelBase* target);

    // The same by panel type, for callers that pick the panel at run time (links, pushes).
    void openPanel(UIPanelType type, bool forceRefresh, UIParams uiParams);
    QCoro::Task<UIPanelBase*> openPanelAsync(UIPanelType type, bool forceRefresh, UIParams uiParams);
    void jumpToPanel(UIPanelType type, bool closeStack, bool forceRefresh, UIParams uiParams);
    QCoro::Task<UIPanelBase*> jumpToPanelAsync(UIPanelType type, bool closeStack, bool forceRefresh, UIParams uiParams);
    UIPanelBase* cachedPanel(UIPanelType type) const;

    // ---- dialog, option list, toast, loading mask -------------------------------
    /// `dialogData` is a UIDialog::DialogData. Held during start-up unless `force`.
    void OpenDialog(const std::any& dialogData, bool force = false);
    void ShowToast(const QString& content, double displayTime);
    void ShowToastErrorNetwork();
    void EnableLoadingMask(bool value);
    void EnableLoadingText(bool value, const QString& main, const QString& sub);
    /// Starts or ends the start-up hold of dialogs; ending it shows the held one.
    void catchDialog(bool isCatch);
    bool isDialogCatche() const { return m_IsDialogCatche; }

    // ---- avatars (forwarded to the avatar manager and the appearance stage) ----------------
    QCoro::Task<AvatarRoot*> LoadAvatar(std::shared_ptr<IAvatarVrcData> data);
    QCoro::Task<MetaAvatarRoot*> LoadMetaAvatar(std::shared_ptr<IAvatarMetaData> data);
    QCoro::Task<> UpdateAvatarThumbnail(std::shared_ptr<VrcAvatarData> data);
    QCoro::Task<> UpdateMetaAvatarThumbnail(std::shared_ptr<MetaAvatarData> data);
    QCoro::Task<> ChangeMainMenuAvatar(std::shared_ptr<AvatarData> data);
    void ClearMainMenuAvatar();
    /// Shows or hides the home stage: its background and the main-menu avatar holder.
    void EnableMainMenu(bool value);
    QCoro::Task<QImage> GenerateScanQRCode();
    std::optional<vrc::Response> CreateVrcId(const QString& email, const QString& password);
    QCoro::Task<> ChangeHair_MetaAvatar(MetaAvatarRoot* avatarRoot, QString hairName);
    QCoro::Task<> ChangeCloth_MetaAvatar(MetaAvatarRoot* avatarRoot, QString clothName);
    void ClearHairCache(const QString& avatarId);
    /// Drops the assembled avatar, then its fitted haircuts.
    void DeleteCacheMetaAvatar(const QString& avatarId);
    void AdjustFaceShape(MetaAvatarRoot* root, FaceParam faceParam, float value);
    /// Hiding first clears the staged avatar.
    void EnableMetaPreview(bool value);
    QCoro::Task<> SetAppearanceAvatar(std::shared_ptr<MetaAvatarData> data);
    MetaAvatarRoot* GetAppearanceAvatar() const;
    engine::Camera* GetAppearanceCamera() const;
    float GetHeadPositionY() const;
    void SetAvatarRotation(float f);
    void ShowAllBody();
    void ShowUpperBody();

    /// Opens the shared option list: `selectCB` gets the chosen index, `closeCB` runs when it
    /// closes without a choice. `icons` are art names, one per option, or none; `height` 0 or
    /// less gives a sheet over the whole screen.
    void OpenDropDownOptions(std::function<void(int)> selectCB, const QString& title, int type,
                             const QStringList& options, const QStringList& icons, const QString& defaultStr,
                             int height, std::function<void()> closeCB);

    // ---- signing in (forwarded to the sign-in manager and the carrier check) -----------
    // Each starts one sign-in whose outcome is the raise of userLoginStateUpdateEvent.
    void LoginWithApple();
    void LoginWithGoogle();
    void LoginWithFB();
    void LoginWithOVT();
    /// Whether the phone is on mobile data inside the maker's own network.
    QCoro::Task<bool> CheckNetworkMobileAndOVTAsync();

    // ---- signing out, language, pages ------------------------------------------
    /// Signs out: the back end's log-out in the background, the provider, the user's data, then
    /// the user-info and login-state (false) events.
    QCoro::Task<> Logout();
    QCoro::Task<> ChangeLocale(int localeID);
    void ChangeLocaleAndSave(int localeID);
    int GetLocale() const;
    QString GetStringTableValue(const QString& strKey, int table) const;
    void RegisterLocaleText(QObject* target, std::function<void(const QString& font)> onUpdateLanguage);
    void UnregisterLocaleText(QObject* target);
    QString GetCurFont() const;
    void OpenPrivacy();
    void OpenTerms();
    void OpenPelkoPaymentInfo();
    // ---- the shooting stage (forwarded to its manager) --------------------------------
    // The Open and EnableARMode calls run in the background; their failures reach the log.
    void OpenARVideo();
    /// The shooting stage with a catalogue character or a motion, by its id.
    void OpenARCharacter(const QString& characterId);
    void OpenARAnimation(const QString& animationId);
    void EnableARMode(bool value);
    void PauseARVideo();
    void ResumeARVideo();
    void CloseARVideo();
    QCoro::Task<bool> ChangeModel(std::shared_ptr<IModelData> data);
    QCoro::Task<> ChangeAnimation(AnimationData data);
    QCoro::Task<> ChangeBackgroundPicture(BackgroundData data);
    void ChangeBackgroundPhoto();
    void ChangeBackgroundVideo();
    QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> PlayMusic(MusicData data);
    void StopMusic();
    void ChangeMusic();
    QCoro::Task<> CaptureScreenshot();
    QCoro::Task<> StartRecord();
    QCoro::Task<> StopRecord();
    ARVideoMode CurrentARMode() const;
    std::shared_ptr<IModelData> CurrentModelData() const;
    std::optional<AnimationData> CurrentAnimationData() const;
    bool IsRecording() const;
    /// Hands a fresh photo or a recorded MP4 to the editor; finishes once the edit screen is up.
    QCoro::Task<> OpenPictureEdit(QImage texture);
    QCoro::Task<> OpenVideoEdit(QString videoPath);
    /// A downloaded greeting card made into a video in the album (ARVideoManager::LoadCardImage).
    QCoro::Task<> LoadCardImage(QString memberId, AICardDownloadData cardDownloadData);
    // The edit screens' calls, forwarded to the edit manager.
    void EnableCanvasProcessing(bool value);
    /// Places the GIF on the overlay; fired and forgotten.
    void InitGiphyItem(GiphyData data);
    /// Takes over the typed text item.
    void TextContentEndEdit(TextEditItem* item);
    void ShareEdit();
    void DownloadEdit();
    void FinishEdit();
    bool checkCouponMechanism() const;

    /// Whether the app has the focus (it starts with it).
    bool hasFocus() const { return m_HasFocus; }

    // ---- deep links ---------------------------------------------------------------
    /// A link's segments: a trailing broken escape cut, unescaped, split at "/" (empty kept).
    static QStringList deepLinkSegments(const QString& encodedUrl);
    /// Handles one link in the background; `showTip`: ask before leaving the current screen.
    void OnDeepLinkActivated(QString encodedUrl, bool showTip);
    /// Replays the link that waited for a sign-in, without asking.
    void LinkToTempPage();
    void CleanTempLink() { m_TempDeeplinkURL.clear(); }
    const QString& tempDeeplinkURL() const { return m_TempDeeplinkURL; }

    // ---- forwarder to the sticker stage -------------------------------------------------
    /// A sticker's thumbnail rendered by the sticker stage with these avatars (ids joined by ",").
    QCoro::Task<QImage> CaptureStickerThumbnail(StickerData stickerData, QString avatarIds, StickerType stickerType);
    /// The GIF sticker over `logo` saved to the album; false on any failure.
    QCoro::Task<bool> CaptureGifSticker(StickerData stickerData, QString avatarIds, QImage logo);
    /// Empties the stage (unloading with `forceClear`), then shows or hides it.
    void EnableStickerPreview(bool value, bool forceClear);
    QCoro::Task<> ChangeStickerPreview(StickerData stickerData, QString avatarIds, bool defaultAvatar,
                                       StickerType stickerType);
    void ClearThumbnailsCatch();
    bool IsStickerDownloaded(const StickerData& stickerData) const;
    /// Whether every non-empty id is one of the user's scanned or selfie avatars, a licensed
    /// character of `type` or a friend's shared avatar; with `updateFriendAvatar` a friend's avatar
    /// not loaded yet is fetched first.
    QCoro::Task<bool> IsAvatarValid(QStringList avatarIds, StickerType type, bool updateFriendAvatar);
    /// Whether the catalogue of `type` still holds the sticker `stickerId`.
    bool IsStickerValid(const QString& stickerId, StickerType type) const;
    /// A sticker record (a sticker and its avatar ids joined by ",") that can still be shown.
    QCoro::Task<bool> IsStickerRecordVaild(QString stickerId, StickerType type, QString avatarIds,
                                           bool updateFriendAvatar);
    /// The store's product id of a package; empty for a GIF package that the credit list lacks.
    QString StickerPackageId(StickerType type, int creditType) const;
    /// Whether the sticker of `stickerBundle` is blocked for the package.
    bool CheckStickIsLocked(StickerType type, int creditType, const QString& stickerBundle) const;
    void SetReferralBtnRecord(bool value);
    bool GetReferralBtnRecord() const;

    // ---- the two status polls (armed and disarmed by the user store) --------------
    /// Arms the selfie-avatar status poll; an armed poll keeps its running interval.
    void StartCheckMetaStatus();
    void StopCheckMetaStatue();
    /// Arms the AI-card progress poll; an armed poll keeps its running interval.
    void StartProductionProgressStatus();
    void StopProductionProgressStatus();
    bool mStartCheckMetaStatus = false;
    double mCheckMetaStatusStartTime = 0.0; ///< seconds of the loop's clock
    bool mStartCampaignProgressStatus = false;
    double mCheckCampaignProgressStartTime = 0.0;

private:
    template <typename T> static UIPanelType typeOf() { return panelTypeFromName(T::staticMetaObject.className()); }
    void makeManagers(const AppEnvironment& env);
    /// The edit manager's destruction operation (it finishes the edit in progress).
    void DestroyEditManager();
    static void routeUnobservedFailure(std::exception_ptr e);
    QCoro::Task<> startSequence();
    void runStatusPolls();
    QCoro::Task<> handleDeepLink(QString encodedUrl, bool showTip);
    /// Opens a store or avatar-list target at once, or after asking when the user is busy.
    void openLinkTarget(bool showTip, std::function<void()> open);
    void linkSignedOut(const QString& encodedUrl);
    void openStoreLink(bool showTip, const QString& encodedUrl);
    void openAvatarLink(bool showTip, const QString& encodedUrl);
    /// True when the handling ends at this segment.
    QCoro::Task<bool> openCampaignLink(QString encodedUrl);

    QString m_DataDir;
    std::unique_ptr<engine::FrameLoop> m_Loop;
    std::unique_ptr<Settings> m_Settings;
    std::unique_ptr<PlayerPrefs> m_Prefs;
    std::unique_ptr<engine::Node> m_Scene;
    std::unique_ptr<engine::LiveStage> m_StageAhead;
    std::unique_ptr<FileManager> m_FileManager;
    std::unique_ptr<UIManager> m_UiManager;
    std::unique_ptr<AvatarManager> m_AvatarManager;
    ManagerPtr<ARVideoManager> m_ARVideoManager{nullptr, nullptr};
    ManagerPtr<EditManager> m_EditManager{nullptr, nullptr};
    ManagerPtr<StickerManager> m_StickerManager{nullptr, nullptr};
    ManagerPtr<NotificationManager> m_NotificationManager{nullptr, nullptr};
    ManagerPtr<LoginManager> m_LoginManager{nullptr, nullptr};
    std::unique_ptr<FirebaseManager> m_FirebaseManager;
    std::unique_ptr<LocaleManager> m_LocaleManager;
    ManagerPtr<TelecomManager> m_TelecomManager{nullptr, nullptr};
    std::unique_ptr<AvatarAppearanceManager> m_AvatarAppearanceManager;
    std::unique_ptr<AppDataSO> m_AppData;
    std::unique_ptr<UserDataSO> m_UserData;
    std::unique_ptr<ApiClient> m_Api;
    std::unique_ptr<ServerLogDestination> m_ServerLog;
    std::any m_TempDialogData;
    bool m_IsDialogCatche = false;
    bool m_HasFocus = true;
    bool m_StartFailed = false;
    bool m_StartingUp = false;
    /// After the must-upgrade stop no link opens a screen.
    bool m_MustUpgrade = false;
    QString m_TempDeeplinkURL;
    // Last, so that it goes first: no service answers into a manager that is gone.
    std::unique_ptr<PhoneServices> m_Phone;
};
