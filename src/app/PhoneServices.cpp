#include "app/PhoneServices.h"

#include "app/GameConst.h"
#include "app/PhotoManager.h"
#include "app/QuibixApp.h"
#include "app/Settings.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIPhoneSheets.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "platform/desktop/DeepLinkServer.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBeautyFilter.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/DesktopClipboard.h"
#include "platform/desktop/DesktopCrashReports.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/DesktopRemoteService.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopSignIn.h"
#include "platform/desktop/SandboxChannel.h"
#include "platform/desktop/SimulatedRoom.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

using namespace platform;
using namespace platform::desktop;

namespace {
QString permissionQuestion(Permission p)
{
    switch (p) {
    case Permission::Camera:
        return TextConst::Phone_Permission_Camera();
    case Permission::Microphone:
        return TextConst::Phone_Permission_Microphone();
    case Permission::Notifications:
        return TextConst::Phone_Permission_Notifications();
    case Permission::PhotoRead:
        return TextConst::Phone_Permission_PhotoRead();
    case Permission::PhotoWrite:
        return TextConst::Phone_Permission_PhotoWrite();
    }
    return {};
}

QString providerTitle(SignInProvider p)
{
    switch (p) {
    case SignInProvider::Apple:
        return QStringLiteral("Apple");
    case SignInProvider::Google:
        return QStringLiteral("Google");
    case SignInProvider::Facebook:
        return QStringLiteral("Facebook");
    }
    return {};
}
} // namespace

PhoneServices::PhoneServices(QuibixApp& app, const QString& cameraFile, bool arUnsupported)
    : m_App(app), m_PermissionPrompt(std::make_unique<UIPermissionPrompt>()),
      m_ShareView(std::make_unique<UIShareSheet>()), m_AccountChooser(std::make_unique<UIAccountChooser>()),
      m_GalleryPicker(std::make_unique<UIGalleryPicker>())
{
    // The sheets already exist here, made by the initialiser list. The services' callbacks hold
    // this object and reach the sheets only when a question comes.
    makeServices();
    m_Camera = std::make_unique<DesktopCamera>(cameraFile);
    m_AR = std::make_unique<SimulatedRoom>(arUnsupported);
}

PhoneServices::~PhoneServices()
{
    // The locale callback and both timed calls capture this object, so they must go before it
    // does. The app and its loop therefore have to outlive the services.
    m_App.UnregisterLocaleText(this);
    m_App.loop().removeHandler(m_PollCall);
    m_App.loop().removeHandler(m_ReminderCall);
}

void PhoneServices::makeServices()
{
    const QDir dir(m_App.dataDir() + QStringLiteral("/phone"));
    dir.mkpath(QStringLiteral("."));
    m_Channel = std::make_unique<HttpSandboxChannel>(m_App.settings().backendUrl);

    m_Permissions = std::make_unique<DesktopPermissions>(
        dir.filePath(QStringLiteral("permissions.json")),
        [this](Permission p, std::function<void(std::optional<bool>)> answer) {
            // The question's text is looked up when it is shown, not when it is asked, so a
            // delayed question appears in the language loaded by then.
            auto ask = [this, p, answer = std::move(answer)] {
                m_PermissionPrompt->Ask(permissionQuestion(p), {}, [answer](int choice) {
                    // Three outcomes reach the service: Allow gives true, closing the sheet gives
                    // no value, and any other choice gives false. A dismissed question is thus not
                    // reported as a refusal.
                    answer(choice == UIChoiceSheet::Dismissed
                               ? std::nullopt
                               : std::optional<bool>(choice == UIPermissionPrompt::Allow));
                });
            };
            // A manager may ask while the app is still being made; the phone shows its
            // question once the app is up, as a phone's own dialog comes over the app.
            if (m_Ready)
                ask();
            else
                m_EarlyQuestions.push_back(std::move(ask));
        });
    m_Gallery = std::make_unique<DesktopGallery>(
        DesktopGallery::defaultAlbumDir(GameConst::Gallery_Name), dir.filePath(QStringLiteral("picked")),
        [this](platform::MediaKind kind, std::function<void(const QString&)> chosen) {
            m_GalleryPicker->Show(kind == platform::MediaKind::Video, std::move(chosen));
        });
    m_Links = std::make_unique<DesktopLinks>();
    m_Clipboard = std::make_unique<DesktopClipboard>();
    m_ShareSheet = std::make_unique<DesktopShareSheet>(
        [this](const ShareRequest& r, std::function<void(DesktopShareSheet::Choice)> chosen) {
            // The sheet learns whether there is a file before it opens. For a file only its name
            // is shown, so "/a/b/card.png" appears as "card.png"; otherwise the shared text itself
            // is shown.
            m_ShareView->setHasFile(!r.filePath.isEmpty());
            const QString shown = r.filePath.isEmpty() ? r.text : QFileInfo(r.filePath).fileName();
            m_ShareView->Ask(r.subject, shown, [chosen = std::move(chosen)](int choice) {
                using C = DesktopShareSheet::Choice;
                // Any choice other than the three named ones counts as Dismissed.
                chosen(choice == UIShareSheet::Copy       ? C::Copy
                       : choice == UIShareSheet::ShowFile ? C::ShowFile
                       : choice == UIShareSheet::Cancel   ? C::Cancel
                                                          : C::Dismissed);
            });
        },
        *m_Clipboard);
    m_SignIn = std::make_unique<DesktopSignIn>(
        *m_Channel, [this](SignInProvider p, std::function<void(std::optional<SampleAccount>)> chosen) {
            const QString title = TextConst::Phone_Account_Title().replace(QLatin1String("{0}"), providerTitle(p));
            m_AccountChooser->Ask(
                title, TextConst::Phone_Account_Description(), [chosen = std::move(chosen)](int choice) {
                    // Closing the chooser gives no account; every choice other than NewMember
                    // signs in as the furnished member.
                    if (choice == UIChoiceSheet::Dismissed)
                        chosen(std::nullopt);
                    else
                        chosen(choice == UIAccountChooser::NewMember ? SampleAccount::NewMember
                                                                     : SampleAccount::FurnishedMember);
                });
        });
    // Both logs take their time from the engine's calendar, the same source that decides when
    // reminders are due.
    const auto now = [] { return engine::calendar().now(); };
    m_Analytics = std::make_unique<DesktopAnalytics>(dir.filePath(QStringLiteral("analytics.jsonl")), now);
    m_CrashReports = std::make_unique<DesktopCrashReports>(dir.filePath(QStringLiteral("crash-reports.jsonl")), now);
    auto remote = std::make_unique<DesktopRemoteService>(*m_Channel, dir.filePath(QStringLiteral("remote")));
    // The typed pointer is taken before ownership moves to m_Remote, whose interface type is all
    // the rest of the app sees. It owns nothing and is valid only while m_Remote holds this
    // object.
    m_DesktopRemote = remote.get();
    m_Remote = std::move(remote);
    m_Reminders = std::make_unique<DesktopReminders>(dir.filePath(QStringLiteral("reminders.json")));
    m_DeepLinks = std::make_unique<DeepLinkServer>(DeepLinkServer::socketNameFor(m_App.dataDir()), QString());
    m_BeautyFilter = std::make_unique<DesktopBeautyFilter>(dir.filePath(QStringLiteral("beauty")));
    m_PhotoManager = std::make_unique<PhotoManager>(m_App);
}

// To be called once: each call would start another pair of repeating checks, and the destructor
// knows only the latest ids.
void PhoneServices::Init()
{
    m_PermissionPrompt->Init(&m_App);
    m_Ready = true;
    // Questions asked while the app was being made wait for its texts: the language that
    // start-up loads first.
    m_App.RegisterLocaleText(this, [this](const QString&) {
        // The list is emptied before the questions run, so a later change of language does not ask
        // them again.
        for (auto& ask : std::exchange(m_EarlyQuestions, {}))
            ask();
    });
    m_ShareView->Init(&m_App);
    m_AccountChooser->Init(&m_App);
    pollPushMessages();
    showDueReminders();
}

bool PhoneServices::listenForLinks(const QString& launchLink, QString* error)
{
    // Replaces the server made at construction, now with the launch link. References taken from
    // deepLinks() before this call are no longer valid after it.
    m_DeepLinks = std::make_unique<DeepLinkServer>(DeepLinkServer::socketNameFor(m_App.dataDir()), launchLink);
    return m_DeepLinks->listen(error);
}

DeepLinks& PhoneServices::deepLinks() const
{
    return *m_DeepLinks;
}

Reminders& PhoneServices::reminders() const
{
    return *m_Reminders;
}

void PhoneServices::setRemote(std::unique_ptr<RemoteService> s)
{
    // Cleared first, because the assignment below destroys the object it points to. The polling
    // goes on but finds nothing to ask.
    m_DesktopRemote = nullptr;
    m_Remote = std::move(s);
}

// Both checks run on the loop's clock, so that tests step them like everything else.
void PhoneServices::pollPushMessages()
{
    if (m_DesktopRemote)
        m_DesktopRemote->pollMessages();
    // Each run books the next one and stores its new id, so the destructor removes the call that
    // is still pending.
    m_PollCall = m_App.loop().callLater(PushPollSeconds, [this] { pollPushMessages(); });
}

void PhoneServices::showDueReminders()
{
    // Several reminders due at once give one toast each. The body goes on a second line, and
    // without a body the title stands alone.
    for (const Reminder& r : m_Reminders->takeDue(engine::calendar().nowUtc()))
        m_App.ShowToast(r.body.isEmpty() ? r.title : r.title + QLatin1Char('\n') + r.body, 3.0);
    m_ReminderCall = m_App.loop().callLater(ReminderCheckSeconds, [this] { showDueReminders(); });
}
