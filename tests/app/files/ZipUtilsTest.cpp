// Reading one entry of an archive, with and without a password, on sound and damaged input.
#include "app/files/ZipUtils.h"

#include "FilesTestKit.h"
#include "support/TestData.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {
// Builds archives with libzip and reads single entries back through both forms of
// ZipUtils::GetFileInZip, one taking a path and one the archive's bytes. An entry that isn't there
// gives nullopt from both. For an entry that can't be read, the path form logs and answers
// nullopt, while the bytes form throws ZipError. An archive that can't be opened makes both throw.
// NewEntry describes one entry for makeArchive, and saved() puts the result on disk for the path
// form.
struct NewEntry {
    const char* name;
    QByteArray bytes;
    int encryption = ZIP_EM_NONE;
    bool stored = false; ///< otherwise the library's default compression
};

/// Writes an archive of `entries`, encrypting those that ask for it with `password`.
QByteArray makeArchive(const std::vector<NewEntry>& entries, const char* password = nullptr)
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/a.zip").toUtf8();
    int code = 0;
    zip_t* z = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    EXPECT_NE(z, nullptr);
    for (const NewEntry& e : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so `entries` must stay alive and unchanged until zip_close.
        zip_source_t* src = zip_source_buffer(z, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(z, e.name, src, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0);
        if (e.stored)
            EXPECT_EQ(zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
        if (e.encryption != ZIP_EM_NONE)
            EXPECT_EQ(zip_file_set_encryption(z, zip_uint64_t(index), zip_uint16_t(e.encryption), password), 0);
    }
    // The archive is written here and not before, so reading the file back has to come after it.
    EXPECT_EQ(zip_close(z), 0);
    QFile f(QString::fromUtf8(path));
    f.open(QIODevice::ReadOnly);
    // The bytes are read before `dir` goes out of scope and removes the folder with the archive in
    // it.
    return f.readAll();
}

// Each call uses the same file name, so a second call on one folder replaces the archive that an
// earlier returned path points to.
QString saved(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.path() + "/archive.zip";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

class ZipUtilsTest : public ::testing::Test {
protected:
    RecordingLog log;
    QTemporaryDir dir;
};

TEST_F(ZipUtilsTest, ReadsEntriesOfNestedArchives)
{
    const QByteArray inner = makeArchive({{"avatar/model.fbx", "model"}, {"avatar/model.jpg", "texture"}});
    // The inner archive is an ordinary entry of the outer one and is itself not encrypted; only
    // the outer read needs the password.
    const QString outer =
        saved(dir, makeArchive({{"meta/avatar.zip", inner, ZIP_EM_AES_256}, {"meta/", {}}}, "m1code"));

    const auto body = ZipUtils::GetFileInZip(outer, "meta/avatar.zip", "m1code");
    ASSERT_TRUE(body);
    EXPECT_EQ(ZipUtils::GetFileInZip(*body, "avatar/model.jpg"), QByteArray("texture"));
    EXPECT_EQ(ZipUtils::GetFileInZip(*body, "model.jpg"), std::nullopt) << "the folder part counts";
    EXPECT_EQ(ZipUtils::GetFileInZip(outer, "meta/", "m1code"), std::nullopt) << "a folder is no entry";
    // Asking for a name that isn't there or for a folder is no failure and leaves no log line.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ZipUtilsTest, AWrongPasswordGivesNothingEveryTime)
{
    // The traditional cipher checks one byte of the password on opening: run enough tries
    // that some pass that check, so the read itself must catch them.
    for (int i = 0; i < 2000; ++i) {
        const QString path =
            saved(dir, makeArchive({{"1.png", QByteArray(200, char('a' + i % 26)), ZIP_EM_TRAD_PKWARE}},
                                   QByteArray::number(i).constData()));
        EXPECT_EQ(ZipUtils::GetFileInZip(path, "1.png", QStringLiteral("wrong%1").arg(i)), std::nullopt) << i;
    }
    const QString path = saved(dir, makeArchive({{"a", "secret", ZIP_EM_AES_128}}, "right"));
    EXPECT_EQ(ZipUtils::GetFileInZip(path, "a", "right"), QByteArray("secret"));
    // The tries above may have logged; cleared so that the line found below comes from the empty
    // password.
    log.lines.clear();
    EXPECT_EQ(ZipUtils::GetFileInZip(path, "a", ""), std::nullopt);
    EXPECT_TRUE(log.has(LogLevel::CRITICAL, "a:"));
    // The loader then reads the missing inner archive: that fails towards it.
    EXPECT_THROW(ZipUtils::GetFileInZip(QByteArray(), "avatar/model.fbx"), ZipError);
}

TEST_F(ZipUtilsTest, AesEntriesOfEveryStrengthReadWholeAndShowDamage)
{
    // Larger than a chunk of the key stream and no whole number of blocks.
    QByteArray big(200001, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) >> 3);
    for (const int method : {ZIP_EM_AES_128, ZIP_EM_AES_192, ZIP_EM_AES_256}) {
        SCOPED_TRACE(method);
        // "big" is stored uncompressed and so fills nearly the whole archive. That is what places
        // the middle byte, changed below, inside its data and not in "one".
        const QByteArray archive = makeArchive({{"big", big, method, true}, {"one", "x", method}}, "pw");
        const QString path = saved(dir, archive);
        EXPECT_EQ(ZipUtils::GetFileInZip(path, "big", "pw"), big);
        EXPECT_EQ(ZipUtils::GetFileInZip(archive, "one", "pw"), QByteArray("x"));
        // The password differs only in case. The path form answers nothing, the bytes form on the
        // next line throws.
        EXPECT_EQ(ZipUtils::GetFileInZip(path, "big", "pW"), std::nullopt);
        EXPECT_THROW(ZipUtils::GetFileInZip(archive, "big", "pW"), ZipError);

        // One changed byte inside the enciphered data fails its check.
        QByteArray damaged = archive;
        damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 1);
        log.lines.clear();
        EXPECT_EQ(ZipUtils::GetFileInZip(saved(dir, damaged), "big", "pw"), std::nullopt);
        EXPECT_TRUE(log.has(LogLevel::CRITICAL, "big:"));
        // The damage stays with its entry: the other one in the same archive still reads.
        EXPECT_EQ(ZipUtils::GetFileInZip(damaged, "one", "pw"), QByteArray("x"));
    }
}

TEST_F(ZipUtilsTest, AMissingArchiveFailsTowardsTheCaller)
{
    // Both forms throw when there is no archive to open, unlike a missing entry, which gives
    // nullopt.
    EXPECT_THROW(ZipUtils::GetFileInZip(dir.path() + "/none.zip", "a"), ZipError);
    EXPECT_THROW(ZipUtils::GetFileInZip(QByteArray("not a zip at all"), "a"), ZipError);
}

TEST_F(ZipUtilsTest, EveryOutsideArchiveGivesItsEntryOrAnError)
{
    QUIBIX_REQUIRE_TEST_DATA(data);
    const QFileInfoList archives = QDir(data + "/zip").entryInfoList({"*.zip"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(archives.isEmpty());
    int read = 0;
    for (const QFileInfo& archive : archives) {
        QFile f(archive.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A name to ask for even when the archive can't be opened or has no entries, so both forms
        // are tried on every file.
        std::vector<QString> names{QStringLiteral("missing")};
        if (zip_t* z = zip_open(archive.filePath().toUtf8().constData(), ZIP_RDONLY, nullptr)) {
            for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
                if (const char* name = zip_get_name(z, zip_uint64_t(i), 0))
                    names.push_back(QString::fromUtf8(name));
            // Closes without writing anything back. The names belong to the archive, which is why
            // they were copied into QStrings first.
            zip_discard(z);
        }
        // A value, nullopt and ZipError are all accepted here; an exception of another type would
        // fail the test.
        for (const QString& name : names) {
            try {
                read += ZipUtils::GetFileInZip(archive.filePath(), name, "foo").has_value();
            } catch (const ZipError&) {
            }
            try {
                read += ZipUtils::GetFileInZip(bytes, name, "foo").has_value();
            } catch (const ZipError&) {
            }
        }
    }
    // The loop would pass even if nothing could be read, so at least one entry has to have come
    // through.
    EXPECT_GT(read, 0);
    const QString dataDir = data + "/zip/";
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "encrypt.zip", "encrypted", "foo"), QByteArray("foo\n"));
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "encrypt.zip", "encrypted", "bar"), std::nullopt);
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "test.zip", "testdir/test2"), QByteArray("test\n"));
    // Two entries that fail their checksum give nothing, while a sound entry of the same archive
    // still reads in full.
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "broken.zip", "deflatecrcerror"), std::nullopt);
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "broken.zip", "storedcrcerror"), std::nullopt);
    EXPECT_EQ(ZipUtils::GetFileInZip(dataDir + "broken.zip", "deflateok")->size(), 43133);
}
} // namespace
