// Start-up against the sandbox: the basic resources name a content catalogue that the sandbox
// serves, so start-up keeps the server's catalogue; a token stored in plain is enciphered only
// with a key kept from an earlier sign-in.
#include "SandboxSupport.h"
#include "app/PlayerPrefs.h"
#include "app/net/API_Member.h"
#include "app/records/AES.h"
#include "app/store/AppDataSO.h"

#include <QCryptographicHash>

TEST_F(SandboxTest, StartUpKeepsTheServersCatalogue)
{
    EXPECT_TRUE(wait(app().AppData().InitData(&app())));
    EXPECT_EQ(app().AppData().source, AppDataSource::Remote);
}

// The member id is not kept, so at start-up a key made from it would be made from an empty id.
TEST_F(SandboxTest, AStoredPlainTokenIsEncipheredAtStartUpOnlyWithAKeptKey)
{
    const auto login = wait(API::GoogleLogin(providerTokenFor(QStringLiteral("google"), QStringLiteral("regular"))));
    ASSERT_TRUE(login);
    PlayerPrefs& prefs = app().prefs();
    UserDataSO& user = app().UserData();
    const QString emptyIdKey =
        QString::fromLatin1(QCryptographicHash::hash({}, QCryptographicHash::Md5).toHex().toUpper());
    for (const bool keyKept : {false, true}) {
        SCOPED_TRACE(keyKept ? "a key kept" : "no key kept");
        for (const char* key : {"K", "I"})
            prefs.DeleteKey(QLatin1String(key));
        if (keyKept) {
            AES::GenerateAESKey(login->memberId);
            AES::GenerateAESIv(login->memberId);
        }
        prefs.SetString(QStringLiteral("AccessToken"), login->access_token);
        prefs.SetString(QStringLiteral("RefreshToken"), login->refresh_token);
        user.memberId.clear();
        wait(user.InitData(&app()));
        EXPECT_TRUE(user.IsLogin()) << "the profile was read with the stored token";
        // Once the profile has named the member, a key may be made from the id, never before.
        EXPECT_NE(prefs.GetString(QStringLiteral("K")), emptyIdKey);
        const QString stored = prefs.GetString(QStringLiteral("AccessToken"));
        EXPECT_EQ(stored == login->access_token, !keyKept);
        EXPECT_EQ(AES::DecryptStringcbc(stored, user.memberId), login->access_token);
    }
}
