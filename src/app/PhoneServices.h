#pragma once
// The phone's services as the app reaches them: one object per service behind its interface in
// platform/, here the desktop stand-ins, with the sheets in the window that the stand-ins show.
// The controller owns it; tests may replace a service with a scripted one before using it.
#include "platform/ARTracking.h"
#include "platform/Analytics.h"
#include "platform/BeautyFilter.h"
#include "platform/Camera.h"
#include "platform/Clipboard.h"
#include "platform/CrashReports.h"
#include "platform/DeepLinks.h"
#include "platform/Gallery.h"
#include "platform/Links.h"
#include "platform/Permissions.h"
#include "platform/Reminders.h"
#include "platform/RemoteService.h"
#include "platform/ShareSheet.h"
#include "platform/SignInProviders.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

class QuibixApp;
class PhotoManager;
class UIPermissionPrompt;
class UIShareSheet;
class UIAccountChooser;
class UIGalleryPicker;
namespace platform::desktop {
class HttpSandboxChannel;
class DesktopRemoteService;
class DesktopReminders;
class DeepLinkServer;
} // namespace platform::desktop

class PhoneServices : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("app/ui/overlays/UIPhoneSheets.h")
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(UIPermissionPrompt* permissionPrompt READ permissionPrompt CONSTANT)
    Q_PROPERTY(UIShareSheet* shareSheet READ shareSheetView CONSTANT)
    Q_PROPERTY(UIAccountChooser* accountChooser READ accountChooser CONSTANT)
    Q_PROPERTY(UIGalleryPicker* galleryPicker READ galleryPicker CONSTANT)
public:
    /// How often the push messages and the reminders are looked at, seconds of loop time.
    static constexpr double PushPollSeconds = 2.0;
    static constexpr double ReminderCheckSeconds = 1.0;

    /// `cameraFile`: the picture that the desktop camera films; empty for its sample portrait.
    /// `arUnsupported`: the device offers no AR tracking.
    PhoneServices(QuibixApp& app, const QString& cameraFile, bool arUnsupported);
    ~PhoneServices() override;
    /// Once the panel framework exists: binds the sheets and starts the periodic checks.
    void Init();
    /// Listens for links handed over by later starts; `launchLink` is the one this start got.
    bool listenForLinks(const QString& launchLink, QString* error);

    platform::Permissions& permissions() const { return *m_Permissions; }
    platform::Gallery& gallery() const { return *m_Gallery; }
    platform::Links& links() const { return *m_Links; }
    platform::Clipboard& clipboard() const { return *m_Clipboard; }
    platform::ShareSheet& shareSheet() const { return *m_ShareSheet; }
    platform::SignInProviders& signIn() const { return *m_SignIn; }
    platform::Analytics& analytics() const { return *m_Analytics; }
    platform::CrashReports& crashReports() const { return *m_CrashReports; }
    platform::RemoteService& remote() const { return *m_Remote; }
    /// Whether links are taken in this run (only the program itself listens for them).
    bool hasDeepLinks() const { return m_DeepLinks != nullptr; }
    platform::DeepLinks& deepLinks() const;
    platform::Reminders& reminders() const;
    platform::BeautyFilter& beautyFilter() const { return *m_BeautyFilter; }
    platform::Camera& camera() const { return *m_Camera; }
    platform::ARTracking& ar() const { return *m_AR; }
    PhotoManager& photoManager() const { return *m_PhotoManager; }

    void setRemote(std::unique_ptr<platform::RemoteService> s);
    void setLinks(std::unique_ptr<platform::Links> s) { m_Links = std::move(s); }
    void setGallery(std::unique_ptr<platform::Gallery> s) { m_Gallery = std::move(s); }
    void setPermissions(std::unique_ptr<platform::Permissions> s) { m_Permissions = std::move(s); }
    void setBeautyFilter(std::unique_ptr<platform::BeautyFilter> s) { m_BeautyFilter = std::move(s); }
    void setCamera(std::unique_ptr<platform::Camera> s) { m_Camera = std::move(s); }
    void setAR(std::unique_ptr<platform::ARTracking> s) { m_AR = std::move(s); }

    UIPermissionPrompt* permissionPrompt() const { return m_PermissionPrompt.get(); }
    UIShareSheet* shareSheetView() const { return m_ShareView.get(); }
    UIAccountChooser* accountChooser() const { return m_AccountChooser.get(); }
    UIGalleryPicker* galleryPicker() const { return m_GalleryPicker.get(); }

private:
    void makeServices();
    void pollPushMessages();
    void showDueReminders();
    QuibixApp& m_App;
    std::unique_ptr<UIPermissionPrompt> m_PermissionPrompt;
    std::unique_ptr<UIShareSheet> m_ShareView;
    std::unique_ptr<UIAccountChooser> m_AccountChooser;
    std::unique_ptr<UIGalleryPicker> m_GalleryPicker;
    std::unique_ptr<platform::desktop::HttpSandboxChannel> m_Channel;
    std::unique_ptr<platform::Permissions> m_Permissions;
    std::unique_ptr<platform::Gallery> m_Gallery;
    std::unique_ptr<platform::Links> m_Links;
    std::unique_ptr<platform::Clipboard> m_Clipboard;
    std::unique_ptr<platform::ShareSheet> m_ShareSheet;
    std::unique_ptr<platform::SignInProviders> m_SignIn;
    std::unique_ptr<platform::Analytics> m_Analytics;
    std::unique_ptr<platform::CrashReports> m_CrashReports;
    std::unique_ptr<platform::RemoteService> m_Remote;
    platform::desktop::DesktopRemoteService* m_DesktopRemote = nullptr; ///< polled for pushes
    std::unique_ptr<platform::desktop::DesktopReminders> m_Reminders;
    std::unique_ptr<platform::desktop::DeepLinkServer> m_DeepLinks;
    std::unique_ptr<platform::BeautyFilter> m_BeautyFilter;
    std::unique_ptr<platform::Camera> m_Camera;
    std::unique_ptr<platform::ARTracking> m_AR;
    std::unique_ptr<PhotoManager> m_PhotoManager;
    int m_PollCall = 0, m_ReminderCall = 0;              ///< the loop's timed calls, removed with us
    bool m_Ready = false;                                ///< the prompts are made
    std::vector<std::function<void()>> m_EarlyQuestions; ///< asked before that, shown with the first language
};
