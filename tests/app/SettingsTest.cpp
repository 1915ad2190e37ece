// Settings name what is wrong; preferences survive damage.
#include "app/Settings.h"

#include "app/PlayerPrefs.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Gives a complete settings object from the source tree. The tests change one key of it at a time,
// so that the reported error can be traced to that key.
QJsonObject validSettings()
{
    QFile f(QStringLiteral(QUIBIX_SOURCE_DIR "/tests/support/offline-settings.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The file is closed when f goes out of scope, so its bytes are on disk before the caller loads
// the path.
QString write(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Returns the message of the SettingsError, or an empty string when the settings load. An
// exception of another type passes through and fails the test. The folder is removed on return.
std::string loadError(const QByteArray& bytes)
{
    QTemporaryDir dir;
    try {
        Settings::load(write(dir, bytes));
    } catch (const SettingsError& e) {
        return e.what();
    }
    return {};
}
} // namespace

TEST(Settings, NamesTheMissingOrMalformedValue)
{
    QJsonObject missing = validSettings();
    missing.remove(QStringLiteral("keyInvoice"));
    EXPECT_NE(loadError(QJsonDocument(missing).toJson()).find("\"keyInvoice\" is missing"), std::string::npos);

    QJsonObject plainRemote = validSettings();
    plainRemote[QStringLiteral("backendUrl")] = QStringLiteral("http://example.org/api");
    EXPECT_NE(loadError(QJsonDocument(plainRemote).toJson()).find("\"backendUrl\" uses plain http"), std::string::npos);

    EXPECT_NE(loadError("{not json").find("is not a JSON object"), std::string::npos);
    // The unchanged settings must load, which shows that the errors above come from the edits.
    EXPECT_EQ(loadError(QJsonDocument(validSettings()).toJson()), "");
}

TEST(PlayerPrefs, OwnerOnlyAndADamagedFileStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    {
        PlayerPrefs p(path);
        p.SetString(QStringLiteral("AccessToken"), QStringLiteral("enciphered"));
        p.SetInt(QStringLiteral("Locale"), 2);
        p.Save();
    }
    // Neither the group nor others may read the file, since it holds the access token.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_EQ(PlayerPrefs(path).GetInt(QStringLiteral("Locale")), 2);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x01\xff[[[garbage\n==\n");
    // Closing flushes the damaged bytes before the next PlayerPrefs reads the path.
    f.close();
    PlayerPrefs damaged(path);
    // The fallback 7 differs from the 2 saved earlier, so getting 7 shows that the old value is
    // gone and that the damage did not stop the load. The saves below then show that the path can
    // be written again.
    EXPECT_EQ(damaged.GetInt(QStringLiteral("Locale"), 7), 7);
    damaged.SetInt(QStringLiteral("Locale"), 1);
    damaged.Save();
    EXPECT_EQ(PlayerPrefs(path).GetInt(QStringLiteral("Locale")), 1);
}

TEST(PlayerPrefs, ASaveWithNothingChangedLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    // Each real save replaces the file, so a new file number tells a rewrite.
    const auto fileNumber = [&] {
        struct stat st{};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st.st_ino;
    };
    {
        PlayerPrefs p(path);
        p.SetInt(QStringLiteral("Locale"), 2);
        p.SetString(QStringLiteral("Name"), QStringLiteral("Mochi"));
        p.Save();
    }
    // This instance starts from the saved file, so the calls below compare with loaded values and
    // not with ones set in the same object.
    PlayerPrefs p(path);
    const auto written = fileNumber();
    p.SetInt(QStringLiteral("Locale"), 2);
    p.SetString(QStringLiteral("Name"), QStringLiteral("Mochi"));
    // Deleting a key that is not there must not count as a change either.
    p.DeleteKey(QStringLiteral("Absent"));
    p.Save();
    EXPECT_EQ(fileNumber(), written) << "the same values again";

    // Changing one key rewrites the whole file, so the untouched name has to survive the rewrite
    // as well.
    p.SetInt(QStringLiteral("Locale"), 3);
    p.Save();
    EXPECT_NE(fileNumber(), written) << "a changed value";
    EXPECT_EQ(PlayerPrefs(path).GetInt(QStringLiteral("Locale")), 3);
    EXPECT_EQ(PlayerPrefs(path).GetString(QStringLiteral("Name")), QStringLiteral("Mochi"));
}
