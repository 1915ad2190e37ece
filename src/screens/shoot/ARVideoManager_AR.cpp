// The stage in AR mode: starting and ending the room's session, finding a surface for the model
// and showing the room's picture behind it.
#include "app/AppLogger.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/avatar/ModelImport.h"
#include "app/files/FileManager.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "engine/scene/Camera.h"
#include "screens/shoot/ARVideoManager.h"

// Switches the stage between filming a background and filming the room, and runs the AR session in
// the latter case. EnableARMode opens or closes the session first and brings in the model after
// it. While the session lives, updateAR moves it on each frame, and planes-changed events reach
// initModelInARScene for as long as m_WaitForSurface is set; a hit places the model and ends the
// wait. The drag gesture shares m_Hits and the session, so both are dropped together when AR
// closes.
QCoro::Task<bool> ARVideoManager::checkARSupported()
{
    try {
        platform::ARTracking& tracking = app.phone().ar();
        platform::ARAvailability state = tracking.availability();
        if (state == platform::ARAvailability::Unknown)
            state = tracking.checkAvailability();
        if (state == platform::ARAvailability::InstallNeeded)
            state = tracking.install();
        if (state == platform::ARAvailability::Unsupported) {
            AppLogger::Log(QStringLiteral("AR Unsupported."), true);
            co_return false;
        }
        co_return true;
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
    co_return false;
}

void ARVideoManager::askPermission()
{
    auto& permissions = app.phone().permissions();
    if (permissions.status(platform::Permission::Camera) == platform::PermissionStatus::Granted &&
        permissions.status(platform::Permission::Microphone) == platform::PermissionStatus::Granted)
        return;
    // Both in one go; the mode switch does not wait for the answer.
    permissions.request(platform::Permission::Camera,
                        [&permissions](bool) { permissions.request(platform::Permission::Microphone, {}); });
}

// The mode is set before the session starts, and a failed start puts it back to Background, so
// code after the inner try has to go by m_Mode and not by value.
QCoro::Task<> ARVideoManager::EnableARMode(bool value)
{
    const ARVideoMode wanted = value ? ARVideoMode::AR : ARVideoMode::Background;
    try {
        askPermission();
        m_Parent->setActive(true);
        // The stage is in use again: its music clips stay.
        if (m_CacheCTS)
            m_CacheCTS->Cancel();
        // A cancelled source stays cancelled, so a later release of the clips needs a new one.
        // This happens before the early return below: asking for the current mode again still
        // keeps the clips.
        m_CacheCTS = std::make_shared<CancellationTokenSource>();
        if (wanted == m_Mode)
            co_return;
        auto* background = app.uiManager().mainCameraBackground();
        background->EnableARBackground(wanted == ARVideoMode::Background);
        m_ARTutorial.setEnabled(false);
        if (wanted == ARVideoMode::AR) {
            m_Mode = ARVideoMode::AR;
            try {
                co_await initARSession();
            } catch (...) {
                // The stage is never left without a camera: a failed AR start films the background.
                AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
                m_Mode = ARVideoMode::Background;
                closeARSession();
                background->EnableARBackground(true);
            }
        } else {
            m_Mode = ARVideoMode::Background;
            closeARSession();
        }
        co_await initModel();
        // Goes by the mode reached: after a failed AR start the tutorial stays off although value
        // is true.
        m_ARTutorial.setEnabled(m_Mode == ARVideoMode::AR);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception());
    }
}

// Runs to its end without suspending. If a step throws, EnableARMode calls closeARSession, which
// copes with a session that is only partly set up.
QCoro::Task<> ARVideoManager::initARSession()
{
    m_ArSession = std::make_unique<ARScene>(app.phone().ar(), *m_Parent);
    m_ArSession->setPlanesChangedHandler([this] {
        if (m_WaitForSurface)
            initModelInARScene();
    });
    // Session time counts from here: with a start at frame time 12.5, the frame at 12.75 updates
    // the session with 0.25.
    m_ARStart = app.loop().frameTime();
    m_Stage.setSubject(m_Parent, &m_ArSession->camera());
    m_ARUpdate = app.loop().addUpdate([this] { updateAR(); });
    m_ARCameraImage.setVisible(true);
    co_return;
}

// Also runs when no session was opened, for instance on the first switch to background, hence the
// null check. The frame handler goes before the session it uses.
void ARVideoManager::closeARSession()
{
    app.loop().removeHandler(m_ARUpdate);
    m_ARUpdate = -1;
    m_WaitForSurface = false;
    m_Hits.clear();
    if (m_ArSession) {
        m_ArSession->end();
        m_ArSession.reset();
    }
    m_ARCameraImage.setVisible(false);
    m_ARCameraImage.clear();
    // The stage was looking through the session's camera, which goes with the session, so it must
    // be pointed back at the stage's own before another frame is drawn.
    m_Stage.setSubject(m_Parent, m_MainCamera);
}

void ARVideoManager::updateAR()
{
    if (!m_ArSession || !m_ArSession->origin().activeSelf())
        return;
    m_ArSession->update(app.loop().frameTime() - m_ARStart);
    // Until the view has been laid out there is no size to make the picture for, so the image
    // keeps its last state.
    if (m_ArSession && !m_Stage.viewSize().isEmpty())
        m_ARCameraImage.setTexture(m_ArSession->picture(m_Stage.viewSize(), m_CurrentModel));
}

void ARVideoManager::initModelInARScene()
{
    if (!m_ArSession || !m_CurrentModel || !m_ArSession->tracksPlanes())
        return;
    // A third of the way up the screen, where a surface in front of the user shows.
    const QSizeF screen = FileManager::ScreenSize();
    QVector3D position;
    // The point has its origin at the bottom left: on a 1080 by 2400 screen it is (540, 800),
    // which is 1600 down from the top. Without a hit the wait goes on and the next planes-changed
    // event tries again.
    if (!getARRaycastPostion({screen.width() / 2, screen.height() / 3}, screen, position))
        return;
    m_CurrentModel->setWorldPosition(position);
    // The holder may still be empty while a model loads; it gets its place now but is not shown.
    m_CurrentModel->setActive(heldModel() != nullptr);
    m_ARTutorial.setEnabled(false);
    setPointCloudActive(false);
    // Ends the wait, so later planes-changed events no longer move a model that the user may have
    // dragged elsewhere.
    m_WaitForSurface = false;
}

// Replaces m_Hits on each call. DragModel reads the surface's id from m_Hits.front() right after a
// true result, so no other raycast may come between. Without a session or a hit, position becomes
// the zero vector and must not be used.
bool ARVideoManager::getARRaycastPostion(QPointF screenPoint, QSizeF screen, QVector3D& position)
{
    m_Hits = m_ArSession ? m_ArSession->raycast(screenPoint, screen) : std::vector<platform::ARRaycastHit>();
    position = m_Hits.empty() ? QVector3D() : m_Hits.front().position;
    return !m_Hits.empty();
}

void ARVideoManager::setPointCloudActive(bool active)
{
    if (m_ArSession)
        m_ArSession->setPointCloudActive(active);
}

void ARVideoManager::updatePlansMaterial(std::optional<QString> currentSelect)
{
    if (m_ArSession)
        m_ArSession->setHighlightedPlane(std::move(currentSelect));
}

void ARVideoManager::FingersLifted()
{
    if (m_Mode == ARVideoMode::AR)
        updatePlansMaterial(std::nullopt);
}

// Mode None counts as not in background too, so a background chosen then also activates the stage.
// The switch is not awaited; EnableARMode logs its own failures, so none is lost here.
void ARVideoManager::leaveAR()
{
    if (m_Mode != ARVideoMode::Background)
        engine::forget(EnableARMode(false));
}
