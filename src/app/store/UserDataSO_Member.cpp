// The member profile: read into the store, saved, deleted, and the member's language.
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/net/API.h"
#include "app/net/API_Member.h"
#include "app/store/StoreSupport.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Calendar.h"

#include <QDateTime>

namespace {
/// Coupons are not offered to members of this level.
constexpr int kNoCouponLevel = 199;
} // namespace

// Copies the server's profile into the store and then tells the listeners. Unlike most loads in
// the store it throws when it fails, so callers such as SaveMemberData have to expect that.
QCoro::Task<> UserDataSO::UpdateMemberData()
{
    // Noted before the wait and compared after it: if the sign-in changed meanwhile, the answer
    // belongs to an earlier session and must not overwrite the present one.
    const int generation = m_SignInGeneration;
    auto res = co_await API::GetUserMember();
    if (!res || generation != m_SignInGeneration)
        throw store::NoAnswer("the member profile could not be read");
    memberId = res->memberId;
    userName = res->name;
    uid = res->uid;
    sharedToken = res->sharedToken;
    vrcEmail = res->vrcEmail;
    vrcId = res->vrcId;
    vrcPassword = res->vrcPassword;
    profileThumbnailUrl = res->thumbnailUrl;
    profileThumbnailUpdatedTime = res->updatedTime;
    QString serverLanguage = res->language;
    // The server counts languages from 1, the store and the Locale preference from 0. With no
    // language on the server, a Locale of 2 becomes "3" here and ends as language 2 below. Only a
    // null string takes this path; an empty one that isn't null fails the number test and throws.
    if (serverLanguage.isNull())
        serverLanguage = QString::number(controller().prefs().GetInt(QStringLiteral("Locale"), 0) + 1);
    bool ok = false;
    const int number = serverLanguage.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("the member's language is not a number");
    language = number - 1;
    couponMechanism = res->level != kNoCouponLevel;
    // Raised last, so listeners find every field already set.
    controller().userInfoUpdateEvent.raise();
}

// An empty result means saved; any other text is the message to show.
QCoro::Task<QString> UserDataSO::SaveMemberData(QString newName, QString userId, bool needUpdateThumbnail,
                                                QImage thumbnail)
{
    std::optional<PutMemberResponse> res;
    std::optional<QString> errorBody;
    try {
        res = co_await API::PutUserMember(newName, userId, needUpdateThumbnail);
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (errorBody)
        co_return store::messageOrText(*errorBody);
    if (!res)
        co_return TextConst::Error_NetworkNotReachable();
    // The photo is sent only when the caller asked for it and the server supplied an address. It
    // is stored on the device before the upload starts.
    if (needUpdateThumbnail && !res->thumbnailUrl.isEmpty()) {
        co_await FileManager::SaveProfilePhoto(thumbnail);
        co_await FileManager::UploadImage(res->thumbnailUrl, thumbnail);
    }
    // Reads the profile back, so the store shows what the server kept. A failure here isn't turned
    // into text but reaches the caller as an exception.
    co_await UpdateMemberData();
    co_return QStringLiteral("");
}

// Returns text by the same rule as SaveMemberData. Only the server is asked: the profile fields in
// the store are left as they are.
QCoro::Task<QString> UserDataSO::DeleteMemberData(QString delType, QString delReason, bool isAgreeDel)
{
    // Case matters in this pattern: MM is the month, mm the minutes, and HH the hour on a 24-hour
    // clock.
    const QString delTime = engine::calendar().now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    std::optional<QString> errorBody;
    bool answered = false;
    try {
        answered = (co_await API::DeleteUserMember(delType, delReason, isAgreeDel, delTime)).has_value();
    } catch (...) {
        errorBody = store::errorBodyOf(std::current_exception());
        if (!errorBody)
            throw;
    }
    if (errorBody)
        co_return store::messageOrText(*errorBody);
    co_return answered ? QStringLiteral("") : TextConst::Error_NetworkNotReachable();
}

// Sends the number as given and leaves the language field alone; that one is set by
// UpdateMemberData. Any answer, even an empty text, marks the catalogue for reloading, while no
// answer or an error keeps it.
QCoro::Task<> UserDataSO::SetLanguage(int _language)
{
    try {
        const auto text = co_await API::PostSettingLanguage(QString::number(_language));
        AppLogger::Log(QStringLiteral("user/settingLanguage API 回傳 = ") + text.value_or(QString()));
        // The back end names hair and outfits in the member's language, and a sign-in loads them
        // before it gets here: the editor loads them again in the new language when it opens.
        if (text)
            isApperanceDataInit = false;
    } catch (...) {
        store::log(LogLevel::ERROR, std::current_exception());
    }
}
