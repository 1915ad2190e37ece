// What the user store keeps across restarts (tokens, unfinished orders, two shooting flags),
// and the sign-out that empties the store and deletes its preferences.
#include "app/AppLogger.h"
#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/net/API_Events.h"
#include "app/records/Json.h"
#include "app/store/UserDataSO.h"
#include "app/ui/LocaleManager.h"
#include "app/ui/LocaleUtility.h"

namespace {
constexpr int kLineCredits[] = {static_cast<int>(StickerCreditType::animated_8),
                                static_cast<int>(StickerCreditType::animated_16),
                                static_cast<int>(StickerCreditType::animated_24)};
} // namespace

// The closing underscore ends the type's name, so a search by this prefix cannot match a type
// whose name merely begins the same way. The two tables share no prefix, which is why the sign-out
// searches once for each.
QString UserDataSO::tempOrderKeyPrefix(StickerType type, bool ipTable)
{
    return (ipTable ? QStringLiteral("TempIpStickerOrder_%1_") : QStringLiteral("TempStickerOrder_%1_"))
        .arg(enumName(type));
}

// Saving, restoring and the sign-out all build their keys here, so a change of format leaves
// orders already stored under the old keys unreachable. With the IP table and credit 8 the key is
// TempIpStickerOrder_, the type's name, then _8.
QString UserDataSO::tempOrderKey(StickerType type, int credit, bool ipTable)
{
    return tempOrderKeyPrefix(type, ipTable) + QString::number(credit);
}

// Moves one stored order from the preferences into memory. Afterwards the order exists only in its
// table, until SavedDatas writes it again.
void UserDataSO::restoreTempStickerOrder(StickerType orderType, int credit, bool ipTable)
{
    PlayerPrefs& prefs = controller().prefs();
    const QString key = tempOrderKey(orderType, credit, ipTable);
    const QString text = prefs.GetString(key);
    // Deleted before the text is parsed, so a record that cannot be read fails once and is not
    // tried again at the next load. It also keeps an order that is later dropped from memory from
    // coming back.
    prefs.DeleteKey(key);
    if (text.isEmpty())
        return;
    try {
        auto order = JsonConvertWrapper::DeserializeObject<LocalTempStickerOrderData>(text);
        if (order)
            (ipTable ? DIpTempStickerOrder : DTempStickerOrder)[{orderType, credit}] =
                std::make_shared<LocalTempStickerOrderData>(std::move(*order));
    } catch (const std::exception& e) {
        AppLogger::LogWarning(QStringLiteral("Load Temp Sticker Order Failed: ") + QString::fromUtf8(e.what()), true);
    }
}

// Reads six order keys, three LINE amounts in each of the two tables. GIF orders are not restored
// here, as their amounts are not in the fixed list.
void UserDataSO::LoadLocalData()
{
    accessToken = controller().prefs().GetString(QStringLiteral("AccessToken"));
    refreshToken = controller().prefs().GetString(QStringLiteral("RefreshToken"));
    for (int credit : kLineCredits) {
        restoreTempStickerOrder(StickerType::LINE, credit, false);
        restoreTempStickerOrder(StickerType::LINE, credit, true);
    }
}

// Writes the orders of both tables, whatever their sticker type. Since restoring removed the
// stored copies, an order missing from memory is not written back.
void UserDataSO::SavedDatas()
{
    PlayerPrefs& prefs = controller().prefs();
    for (bool ipTable : {false, true}) {
        // Both branches name a member of the same type, so the loop walks the table itself and not
        // a copy. An entry may hold null, because GetTempStickerOrder keeps the key of an order it
        // drops; such entries are skipped.
        for (const auto& [key, order] : ipTable ? DIpTempStickerOrder : DTempStickerOrder)
            if (order)
                prefs.SetString(tempOrderKey(key.first, key.second, ipTable),
                                JsonConvertWrapper::SerializeObject(*order));
    }
    prefs.Save();
}

// The members are emptied without a suspension in between; the one wait is the last step. Code
// that runs during that wait therefore finds the store already empty.
QCoro::Task<> UserDataSO::ClearUserData()
{
    // Must come first. Loads remember this number before they ask the server and compare it
    // afterwards: one begun at 4 finds 5 here and drops its answer, so the old member's data
    // cannot refill the emptied lists.
    ++m_SignInGeneration;
    for (QString* text : {&accessToken, &refreshToken, &sharedToken, &memberId, &userName, &uid, &profileThumbnailUrl,
                          &profileThumbnailUpdatedTime, &vrcEmail, &vrcPassword, &vrcId, &mainMenuAvatarId})
        *text = QStringLiteral("");
    couponMechanism = false;
    selectedMusicData.reset();
    currentStickerOrder.reset();
    currentAvatarOrder.reset();
    remoteInvoiceData.reset();

    DStickerCredit.clear();
    DTempStickerOrder.clear();
    DIpTempStickerOrder.clear();
    DStickerVerifyRecords.clear();
    DStickerVerifyGifRecords.clear();
    DTempCreateMetaAvatarData.clear();
    DIpStoreTempStickerOrder.clear();

    controller().StopCheckMetaStatue();
    controller().StopProductionProgressStatus();
    ClearSaveds();

    coupons.clear();
    remoteAvatars.clear();
    stickerOrders.clear();
    gifStickerOrders.clear();
    personalNotifs.clear();
    allNews.clear();
    notifications.clear();
    friendInfos.clear();
    friends.clear();
    inviteFriends.clear();
    authAvatars.clear();
    m_FriendOwners.clear();
    // ipAvatarList creates a list that is not there yet, so after a sign-out IpAvatars gives an
    // empty list for both types and not null.
    ipAvatarList(StickerType::GIF).clear();
    ipAvatarList(StickerType::LINE).clear();
    gifCredits.clear();
    transactions.clear();
    AppearanceClothes.clear();
    AppearanceHairs.clear();
    if (productionProgress)
        productionProgress->clear();
    m_HeldCardReading = ++m_CardReadingsAsked; // a reading still on its way was the old member's
    CombineNotifications();
    co_await ClearPlayerPrefs();
}

void UserDataSO::ClearSaveds()
{
    savedAnimations.clear();
    savedAvatars.clear();
    savedCharacters.clear();
}

// Removes the member's stored values, then waits for the locale change. With the two shooting
// flags gone, their getters fall back to their default of 1.
QCoro::Task<> UserDataSO::ClearPlayerPrefs()
{
    PlayerPrefs& prefs = controller().prefs();
    for (const char* key :
         {"OpenAR", "AR_Available", "BackgroundPicture", "BackgroundPhoto", "BackgroundVideo", "AskUpgradeCount"})
        prefs.DeleteKey(QString::fromLatin1(key));
    // The LINE amounts are fixed, so their keys can be built directly without searching the
    // preferences.
    for (int credit : kLineCredits) {
        prefs.DeleteKey(tempOrderKey(StickerType::LINE, credit, false));
        prefs.DeleteKey(tempOrderKey(StickerType::LINE, credit, true));
    }
    // The stored GIF orders go too, so that none reaches the next member. Their amounts are the
    // GIF products', which need not have been read since the start: every such key is found.
    for (bool ipTable : {false, true})
        for (const QString& key : prefs.KeysStartingWith(tempOrderKeyPrefix(StickerType::GIF, ipTable)))
            prefs.DeleteKey(key);
    for (const char* key : {"AccessToken", "RefreshToken", "K", "I"})
        prefs.DeleteKey(QString::fromLatin1(key));
    // Saved before the wait below, so the deletions do not depend on the locale change finishing.
    prefs.Save();
    co_await controller().localeManager().ChangeLocale(LocaleUtility::GetCurLocaleId());
}

// A missing key reads as 1, so the answer is true until a 0 is stored, and true again after a
// sign-out.
bool UserDataSO::ARAvaiable() const
{
    return controller().prefs().GetInt(QStringLiteral("AR_Available"), 1) > 0;
}

void UserDataSO::SetARAvaiable(bool value)
{
    controller().prefs().SetInt(QStringLiteral("AR_Available"), value ? 1 : 0);
}

// Without a stored value the mode is the one numbered 1.
ARVideoMode UserDataSO::PreviousMode() const
{
    return static_cast<ARVideoMode>(controller().prefs().GetInt(QStringLiteral("OpenAR"), 1));
}

// The mode is kept as its number, so renumbering the enum would change the meaning of values
// already stored.
void UserDataSO::SetPreviousMode(ARVideoMode mode)
{
    controller().prefs().SetInt(QStringLiteral("OpenAR"), static_cast<int>(mode));
}
