// The ciphers agree with values made by the openssl command, and the member key and vector are
// made once and kept until sign-out deletes them.
#include "app/records/AES.h"

#include "app/PlayerPrefs.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/DefaultAvatars.h"
#include "support/TestApp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
/// Base64 cipher text of `plain` as the openssl command makes it.
QString opensslEncrypt(const char* cipher, const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    // -K takes the key itself as hex, so openssl derives nothing from a passphrase, and -nosalt
    // keeps a salt header out of the output. -A puts the base64 on a single line, which lets the
    // result be compared with one string.
    QStringList args = {
        QStringLiteral("enc"),     QLatin1String(cipher), QStringLiteral("-nosalt"),       QStringLiteral("-A"),
        QStringLiteral("-base64"), QStringLiteral("-K"),  QString::fromLatin1(key.toHex())};
    // The ECB callers pass an empty vector, and then the -iv option is left out altogether.
    if (!iv.isEmpty())
        args << QStringLiteral("-iv") << QString::fromLatin1(iv.toHex());
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    // The plain text goes in through standard input. Closing the channel tells openssl that the
    // input has ended; without it the process would go on reading and waitForFinished would sit
    // until its timeout.
    p.write(plain);
    p.closeWriteChannel();
    p.waitForFinished();
    // trimmed() drops a line end around the text. If openssl cannot be started the result is
    // empty, so a caller has to tell that apart from a real cipher text.
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(Ciphers, PassphraseCipherReadsWhatOpensslWrites)
{
    TestApp t;
    // The key's length picks the cipher: 16 bytes for AES-128, 24 for AES-192 and 32 for AES-256.
    // The plain text mixes Chinese and ASCII, so the UTF-8 step is tested along with the cipher.
    for (const QByteArray& key : {QByteArray("0123456789abcdef"), QByteArray("0123456789abcdef01234567"),
                                  QByteArray("0123456789abcdef0123456789abcdef")}) {
        const QString cipher = opensslEncrypt(key.size() == 16   ? "-aes-128-ecb"
                                              : key.size() == 24 ? "-aes-192-ecb"
                                                                 : "-aes-256-ecb",
                                              key, {}, QStringLiteral("王小明 vrc-42").toUtf8());
        // An empty text means that openssl did not run or refused its arguments. Stopping here
        // keeps that from looking like a deciphering error.
        ASSERT_FALSE(cipher.isEmpty());
        EXPECT_EQ(AES::DecryptString(cipher, QString::fromLatin1(key)), QStringLiteral("王小明 vrc-42"));
    }
    // Text that is not base64 and a null key both give no result instead of an exception.
    EXPECT_FALSE(AES::DecryptString(QStringLiteral("not base64!"), QStringLiteral("0123456789abcdef")));
    EXPECT_FALSE(AES::DecryptString(QStringLiteral("AAAA"), QString()));
}

TEST(Ciphers, MemberCipherAgreesWithOpensslAndKeepsItsKey)
{
    TestApp t;
    const QString member = QStringLiteral("1024");
    // MD5 gives 16 bytes, the source of both values. The key is all of them as 32 upper-case hex
    // characters; the vector is bytes 4 to 11 as 16 hex characters.
    const QByteArray digest = QCryptographicHash::hash(member.toUtf8(), QCryptographicHash::Md5);
    const QString key = AES::GenerateAESKey(member);
    const QString iv = AES::GenerateAESIv(member);
    EXPECT_EQ(key, QString::fromLatin1(digest.toHex().toUpper()));
    EXPECT_EQ(iv, QString::fromLatin1(digest.mid(4, 8).toHex().toUpper()));
    const QString token = QStringLiteral("eyJhbGciOi.token");
    const QString cipher = AES::EncryptStringcbc(token, member);
    // The characters of the hex texts serve as the key bytes, not the bytes they spell: 32
    // characters fill an AES-256 key and 16 fill one block for the vector. Decoding the hex first
    // would halve both lengths.
    EXPECT_EQ(cipher, opensslEncrypt("-aes-256-cbc", key.toLatin1(), iv.toLatin1(), token.toUtf8()));
    EXPECT_EQ(AES::DecryptStringcbc(cipher, member), token);
    // Kept: another member id changes nothing until sign-out deletes "K" and "I".
    EXPECT_EQ(AES::DecryptStringcbc(cipher, QStringLiteral("other")), token);
    // Both preferences go together, as at sign-out. Only then does a new member id lead to a new
    // key.
    t.app().prefs().DeleteKey(QStringLiteral("K"));
    t.app().prefs().DeleteKey(QStringLiteral("I"));
    EXPECT_NE(AES::GenerateAESKey(QStringLiteral("other")), key);
    // A token stored before enciphering is used as it stands.
    EXPECT_EQ(AES::DecryptStringcbc(QStringLiteral("plain-token"), member), QStringLiteral("plain-token"));
}

TEST(Ciphers, WithNothingKeptAndNoMemberIdTheMemberCipherMakesNoKey)
{
    TestApp t;
    const QString token = QStringLiteral("eyJhbGciOi.token");
    // An empty id with nothing stored gives no key to work with, so the token comes back
    // unchanged.
    EXPECT_EQ(AES::EncryptStringcbc(token, QString()), token);
    // The inner call runs first and stores a key for 1024. The outer call then deciphers with that
    // stored key although its own id is empty.
    EXPECT_EQ(AES::DecryptStringcbc(AES::EncryptStringcbc(token, QStringLiteral("1024")), QString()), token)
        << "a key once kept serves whatever id comes";
    t.app().prefs().DeleteKey(QStringLiteral("K"));
    t.app().prefs().DeleteKey(QStringLiteral("I"));
    // This text has the form of cipher text, valid base64 for one whole block, so its shape is no
    // reason to turn it down. It comes back as it was because there is neither a stored key nor an
    // id to make one from.
    EXPECT_EQ(AES::DecryptStringcbc(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="), QString()),
              QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));
    // The failed attempt must not leave a key behind, since a stored key would then serve every
    // later member id.
    EXPECT_FALSE(t.app().prefs().HasKey(QStringLiteral("K")));
    EXPECT_FALSE(t.app().prefs().HasKey(QStringLiteral("I")));
}

TEST(Ciphers, DamagedKeptKeyOrVectorLeavesTheTextAsItIs)
{
    TestApp t;
    const QString member = QStringLiteral("1024");
    const QString token = QStringLiteral("eyJhbGciOi.token");
    // Enciphering first also stores the key and the vector, which the loop below reads and damages
    // one at a time.
    const QString cipher = AES::EncryptStringcbc(token, member);
    for (const char* pref : {"K", "I"}) {
        SCOPED_TRACE(pref);
        // The good value is put back at the end of each pass, so one pass damages only the key and
        // the other only the vector.
        const QString kept = t.app().prefs().GetString(QLatin1String(pref));
        // Too short for the cipher: it must not read past the text it was given.
        t.app().prefs().SetString(QLatin1String(pref), QStringLiteral("A1B2"));
        EXPECT_EQ(AES::EncryptStringcbc(token, member), token);
        // Deciphering hands back the cipher text itself, the same answer it gives for a token that
        // was stored unenciphered.
        EXPECT_EQ(AES::DecryptStringcbc(cipher, member), cipher);
        t.app().prefs().SetString(QLatin1String(pref), kept);
    }
    // With both values restored the earlier cipher text reads again, so the damaged passes did not
    // replace what was stored.
    EXPECT_EQ(AES::DecryptStringcbc(cipher, member), token);
}

// A licensed character's scan account is deciphered once, and its scanned file lies under the
// record's own id, not the id of its avatar.
TEST(Ciphers, LicensedCharacterDeciphersItsAccountOnceAndFilesUnderItsId)
{
    // 32 bytes, to match the aes-256-ecb calls below.
    const QByteArray key("0123456789abcdef0123456789abcdef");
    QTemporaryDir dir;
    QFile source(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile settings(dir.filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The shared settings are copied with only the avatar key changed. The replacement depends on
    // the exact spelling in the source file and does nothing if that differs; the check on
    // Key_Avatar below would then stop the test.
    settings.write(source.readAll().replace("\"keyAvatar\":\"a\"", "\"keyAvatar\":\"" + key + "\""));
    // Closing writes out the buffered text before TestApp is given the path.
    settings.close();
    TestApp t({}, settings.fileName());
    ASSERT_EQ(t.app().Key_Avatar().toUtf8(), key);
    AvatarIpData ip;
    ip.id = QStringLiteral("5");
    ip.avatarId = 12;
    ip.avatarType = QStringLiteral("vrc");
    ip.relationId = QStringLiteral("r9");
    ip.vrcIdEncrypt = opensslEncrypt("-aes-256-ecb", key, {}, "vrc-account");
    EXPECT_EQ(ip.VrcId(), QStringLiteral("vrc-account"));
    // A second cipher text is put in after the first read. VrcId still answers with the first
    // account, so the deciphered value is held in the record and later changes to vrcIdEncrypt do
    // not reach it.
    ip.vrcIdEncrypt = opensslEncrypt("-aes-256-ecb", key, {}, "another");
    EXPECT_EQ(ip.VrcId(), QStringLiteral("vrc-account")) << "deciphered once";
    EXPECT_EQ(ip.AvatarId(), QStringLiteral("12"));
    // The path is built from the deciphered account, the record id 5 and the relation r9. The
    // avatar id 12 plays no part in it.
    EXPECT_EQ(ip.FilePath(),
              FileManager::GetVrcFilePath(QStringLiteral("vrc-account"), QStringLiteral("5"), QStringLiteral("r9")));
}
