/*
 * Supplies avatar tests with file helpers, an in-memory zip builder and two avatar records whose
 * answers come from public fields. Bytes from zipOf can go into ScanRecord::sealed, and its
 * download then writes them to the record's own path. SelfieRecord downloads nothing, so a test
 * puts its archive at FilePath() beforehand, for instance with writeFile. Both records work out
 * their paths from their ids at each call, so ids have to be set before a file is placed.
 */
#pragma once
// Records, archives and scan files for the avatar tests, made from the outside humanoid.
#include "../files/FilesTestKit.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/ModelInterfaces.h"
#include "engine/loop/FrameLoop.h"
#include "platform/desktop/VrcContainer.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace avatartest {

/// Steps the loop on real time until `done` (imports run in a child process, decodes on a worker).
inline void runUntilReal(TestApp& t, const std::function<bool()>& done)
{
    // The condition is passed as a parameter, so the coroutine's frame holds its own copy; a
    // capture would live in the temporary closure instead.
    awaitReal(t, [](std::function<bool()> d) -> QCoro::Task<bool> {
        co_await QuibixApp::instance()->loop().until(d);
        co_return true;
    }(done));
}

// A file that cannot be opened is recorded as a failure and gives empty bytes, so the caller
// carries on.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ASSERT_TRUE returns from this function alone, which is why it must be void; the calling test
// goes on after the failure.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile creates the file but not its folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

struct Entry {
    QString name;
    QByteArray bytes;
};

/// A zip archive of `entries`, every entry sealed with `password` when one is given.
inline QByteArray zipOf(const std::vector<Entry>& entries, const QString& password = {})
{
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // The archive takes over one reference to the buffer and drops it in zip_close, so this extra
    // one keeps the buffer readable afterwards.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, nullptr);
    const QByteArray pw = password.toUtf8();
    for (const Entry& e : entries) {
        // The final 0 tells libzip not to free the bytes. It does not copy them either and reads
        // them in zip_close, so the entries must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(z, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(z, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (!password.isEmpty())
            zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_AES_256, pw.constData());
    }
    // The entries are compressed and encrypted here, so the size of the buffer is known only after
    // this call.
    zip_close(z);
    zip_source_open(out);
    // Seeking to the end and asking for the position gives the size; the seek back to the start is
    // needed for the read to find any data.
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_source_read(out, bytes.data(), zip_uint64_t(size));
    zip_source_close(out);
    // Gives up the reference kept at the top, which frees the buffer.
    zip_source_free(out);
    return bytes;
}

/// A scanned avatar whose download writes the scan file that `sealed` holds (or nothing).
class ScanRecord : public IAvatarVrcData {
public:
    QString id = QStringLiteral("a1");
    QString vrcId = QStringLiteral("vrc1"), password = QStringLiteral("pw"), relationId = QStringLiteral("r1");
    // Left empty, a download still counts but leaves no file, which imitates a scan that did not
    // arrive.
    QByteArray sealed;
    // Lets a test tell whether a file already on the device was used or fetched again.
    int downloads = 0;

    AvatarType GetAvatarType() const override { return AvatarType::Vrc; }
    QString MemberId() const override { return QStringLiteral("m1"); }
    QString AvatarId() const override { return id; }
    QString UpdateTime() const override { return {}; }
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::User; }
    QString FilePath() override { return FileManager::GetVrcFilePath(vrcId, id, relationId); }
    QCoro::Task<> DownloadFile() override
    {
        ++downloads;
        if (!sealed.isEmpty())
            co_await FileManager::SaveFile(FilePath(), sealed, {});
    }
    QString VrcId() override { return vrcId; }
    QString VrcPassword() override { return password; }
    QString RelationId() const override { return relationId; }
};

/// A selfie avatar whose archive is already on the device.
class SelfieRecord : public IAvatarMetaData {
public:
    QString id = QStringLiteral("s1"), memberId = QStringLiteral("m1"), metaId = QStringLiteral("77"),
            code = QStringLiteral("CODE");
    AvatarGender gender = AvatarGender::Female;
    // Empty ids stand for an avatar without a chosen hair or outfit.
    QString hairId, clothId;
    int face = 0, jaw = 0;

    AvatarType GetAvatarType() const override { return AvatarType::MetaPerson; }
    QString MemberId() const override { return memberId; }
    QString AvatarId() const override { return id; }
    QString UpdateTime() const override { return {}; }
    AvatarOwnerType OwnerType() const override { return AvatarOwnerType::User; }
    QString FilePath() override { return FileManager::GetMetaAvatarZipPath(memberId, id, metaId); }
    QCoro::Task<> DownloadFile() override { co_return; }
    QString AvatarCode() const override { return code; }
    QString MetaAvatarId() const override { return metaId; }
    AvatarGender Gender() const override { return gender; }
    QString HairId() const override { return hairId; }
    QString ClothId() const override { return clothId; }
    int FaceShape() const override { return face; }
    int JawShape() const override { return jaw; }
    // The path follows the code passed in and not hairId, so several haircuts can be placed for
    // one avatar.
    QString HairFilePath(const QString& c) override { return FileManager::GetFitHaircutZipPath(memberId, id, c); }
    // Does nothing, so a haircut's archive must already be at HairFilePath() when a test needs it.
    QCoro::Task<> DownloadHairFbx(QString) override { co_return; }
};

} // namespace avatartest
