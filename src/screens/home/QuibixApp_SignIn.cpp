// The controller's forwarders to the sign-in manager and the carrier check, and the sign-out.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/Task.h"
#include "screens/home/LoginManager.h"
#include "screens/home/TelecomManager.h"

void QuibixApp::LoginWithApple()
{
    m_LoginManager->LoginWithApple();
}

void QuibixApp::LoginWithGoogle()
{
    m_LoginManager->LoginWithGoogle();
}

void QuibixApp::LoginWithFB()
{
    m_LoginManager->LoginWithFB();
}

void QuibixApp::LoginWithOVT()
{
    m_LoginManager->LoginWithOVT();
}

QCoro::Task<bool> QuibixApp::CheckNetworkMobileAndOVTAsync()
{
    co_return co_await m_TelecomManager->CheckNetworkMobileAndOVTAsync();
}

QCoro::Task<> QuibixApp::Logout()
{
    engine::forget(API::Logout());
    try {
        m_LoginManager->Logout();
    } catch (...) {
        // The user data go all the same: a stuck provider must not keep the user signed in.
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
    co_await m_UserData->ClearUserData();
    userInfoUpdateEvent.raise();
    userLoginStateUpdateEvent.raise(false);
}
