// The user store's state, start-up and sign-in: tokens, the remote load after a sign-in, and
// the messaging ids.
#include "app/store/UserDataSO.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/net/API.h"
#include "app/net/API_Events.h"
#include "app/net/API_Member.h"
#include "app/records/AES.h"
#include "app/store/StoreSupport.h"
#include "engine/loop/Task.h"

namespace {
const QString kAccessToken = QStringLiteral("AccessToken");
const QString kRefreshToken = QStringLiteral("RefreshToken");
} // namespace

UserDataSO::UserDataSO(QuibixApp& owner) : app(&owner), productionProgress(std::vector<AICardProgressData>{})
{
    ipAvatars[StickerType::LINE];
    ipAvatars[StickerType::GIF];
}

UserDataSO::~UserDataSO() = default;

QCoro::Task<> UserDataSO::InitData(QuibixApp* owner)
{
    app = owner;
    DSaveds[SavedType::Animation] = &savedAnimations;
    DSaveds[SavedType::Character] = &savedCharacters;
    DSaveds[SavedType::Avatar] = &savedAvatars;
    std::exception_ptr failure;
    try {
        LoadLocalData();
        if (IsLogin()) {
            // A token stored before tokens were enciphered is enciphered and written back.
            for (const auto& [field, key] :
                 {std::pair{&accessToken, kAccessToken}, std::pair{&refreshToken, kRefreshToken}}) {
                if (AES::DecryptStringcbc(*field, memberId) != *field)
                    continue;
                *field = AES::EncryptStringcbc(*field, memberId);
                controller().prefs().SetString(key, *field);
            }
            co_await LoadRemoteDatas();
        } else {
            co_await LoadNewsData();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        store::log(LogLevel::CRITICAL, failure);
        co_await ClearUserData();
    }
}

QCoro::Task<> UserDataSO::UpdateUserDatas(LoginResponse res)
{
    // Sign-ins may run side by side, so one may land for another member than the one held. That
    // member's avatars go with it: a screen would otherwise ask for their files under the new
    // tokens, which the back end refuses. Answers still on their way for that member go too.
    if (!memberId.isEmpty() && res.memberId != memberId) {
        ++m_SignInGeneration;
        remoteAvatars.clear();
        mainMenuAvatarId = QStringLiteral("");
    }
    SetUserToken(&res);
    const int generation = m_SignInGeneration;
    std::exception_ptr failure;
    try {
        co_await LoadRemoteDatas();
        if (generation == m_SignInGeneration)
            co_await UpdateAvatars(true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A sign-in that fails after the tokens were stored must not leave them behind.
        if (generation == m_SignInGeneration)
            co_await ClearUserData();
        std::rethrow_exception(failure);
    }
    if (generation == m_SignInGeneration)
        engine::forget(SendFirebaseDatas());
}

void UserDataSO::SetUserToken(const LoginResponse* res)
{
    if (!res)
        throw std::invalid_argument("no sign-in answer");
    memberId = res->memberId;
    accessToken = AES::EncryptStringcbc(res->access_token, memberId);
    refreshToken = AES::EncryptStringcbc(res->refresh_token, memberId);
    controller().prefs().SetString(kAccessToken, accessToken);
    controller().prefs().SetString(kRefreshToken, refreshToken);
    controller().prefs().Save();
}

QCoro::Task<> UserDataSO::LoadRemoteDatas()
{
    auto appearance = UpdateAvatarAppearance();
    auto member = UpdateMemberData();
    co_await appearance;
    co_await member;
    engine::forget(UpdateSaveds());
    engine::forget(UpdateNotification());
}

QCoro::Task<> UserDataSO::SendFirebaseDatas()
{
    auto uidPost = API::PostFirebaseID(firebaseUid);
    auto tokenPost = API::PostDeviceToken(firebaseToken);
    co_await uidPost;
    co_await tokenPost;
}

void UserDataSO::SetFirebaseUid(const QString& value)
{
    firebaseUid = value;
    if (!accessToken.isEmpty())
        engine::forget(API::PostFirebaseID(value));
}

void UserDataSO::SetFirebaseToken(const QString& token)
{
    firebaseToken = token;
    if (!accessToken.isEmpty())
        engine::forget(API::PostDeviceToken(token));
}
