// The per-frame and fixed-step work and the phone's application events.
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"

// Sends the periodic status requests and reacts to focus, pause and quit. Each poll has its own
// switch and start time, compares them with the loop's clock and starts a detached request when
// its interval has passed. User data is saved both on pause and on quit, since a phone may end a
// paused app without a quit event.
void QuibixApp::runStatusPolls()
{
    // The loop's clock is unscaled time; neither poll waits for its previous request.
    const double now = m_Loop->time();
    if (mStartCheckMetaStatus && now - mCheckMetaStatusStartTime >= m_AppData->checkMetaStatusTime) {
        engine::forget(m_UserData->UpdateAllMetaAvatarStatus(true));
        // The next interval counts from the actual run: with an interval of 30, a poll run at
        // 130.2 is next due at 160.2.
        mCheckMetaStatusStartTime = now;
    }
    // While the code is empty or the check is off, the start time stays put, so an overdue poll
    // runs as soon as both allow it.
    if (mStartCampaignProgressStatus &&
        now - mCheckCampaignProgressStartTime >= m_AppData->checkProductionProgressTime &&
        !m_AppData->aiCardCampCode.isEmpty() && m_UserData->aiCardProgressCheck) {
        engine::forget(m_UserData->CheckProductionProgress(m_AppData->aiCardCampCode));
        mCheckCampaignProgressStartTime = now;
    }
}

void QuibixApp::OnApplicationFocus(bool hasFocus)
{
    // Stored before the event is raised, so listeners that read the member see the new state.
    m_HasFocus = hasFocus;
    OnFocus.raise(hasFocus);
    if (hasFocus)
        FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Resume,
                                  FirebaseConst::Value_Resume);
}

void QuibixApp::OnApplicationPause(bool pause)
{
    if (pause)
        m_UserData->SavedDatas();
    OnPause.raise(pause);
    m_UiManager->loadingMask()->EnableScreenMask(pause);
}

void QuibixApp::OnApplicationQuit()
{
    m_UserData->SavedDatas();
}
