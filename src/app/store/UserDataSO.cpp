#include "app/store/UserDataSO.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/records/AES.h"
#include "app/records/Responses.h"

#include <stdexcept>

void UserDataSO::SetUserToken(const LoginResponse* response)
{
    if (!response)
        throw std::invalid_argument("no sign-in answer");
    memberId = response->memberId;
    accessToken = AES::EncryptStringcbc(response->access_token, memberId);
    refreshToken = AES::EncryptStringcbc(response->refresh_token, memberId);
    PlayerPrefs& prefs = app.prefs();
    prefs.SetString(QStringLiteral("AccessToken"), accessToken);
    prefs.SetString(QStringLiteral("RefreshToken"), refreshToken);
    prefs.Save();
}

QCoro::Task<> UserDataSO::ClearUserData()
{
    memberId.clear();
    accessToken.clear();
    refreshToken.clear();
    vrcId.clear();
    vrcPassword.clear();
    vrcEmail.clear();
    PlayerPrefs& prefs = app.prefs();
    for (const char* key : {"AccessToken", "RefreshToken", "K", "I"})
        prefs.DeleteKey(QLatin1String(key));
    prefs.Save();
    co_return;
}
