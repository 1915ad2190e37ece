// A downloaded greeting card made into a video: the archive sealed with the member id and the
// task id, what fails when its pictures are missing or unreadable, and a save into the album
// that fails or is refused.
#include "app/PhoneServices.h"
#include "app/avatar/AvatarTestKit.h"
#include "app/net/API_Events.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Joined, the member and task ids form the archive's password: 1001 and task7 give 1001task7.
const QString kMember = QStringLiteral("1001");
const QString kTask = QStringLiteral("task7");
const QString kCard = QStringLiteral("newyear_lion");

// Gives one fixed reply to any permission and answers inside request() itself, so a test has no
// dialog to wait for.
class AnsweredPermissions final : public platform::Permissions {
public:
    explicit AnsweredPermissions(bool granted) : m_Granted(granted) {}
    platform::PermissionStatus status(platform::Permission) const override
    {
        return m_Granted ? platform::PermissionStatus::Granted : platform::PermissionStatus::Denied;
    }
    void request(platform::Permission, Answer answer) override
    {
        // Counted before the callback is checked, so a request made with an empty callback is
        // still seen.
        ++requests;
        if (answer)
            answer(m_Granted);
    }
    void openSettings(platform::Permission, Answer) override {}
    int requests = 0;

private:
    bool m_Granted;
};

/// An album folder whose saves can be made to fail, as a full phone's would.
class FolderAlbum final : public platform::Gallery {
public:
    FolderAlbum(QString dir, bool works) : m_Dir(std::move(dir)), m_Works(works) {}
    // Picture saves fail here, so saveFile is the one way anything gets into the album folder.
    bool saveImage(const QImage&, const QString&) override { return false; }
    bool saveFile(const QString& path) override
    {
        // When m_Works is false the copy is not even tried. QFile::copy does not overwrite, so a
        // second file of the same name also fails.
        return m_Works && QFile::copy(path, m_Dir + QLatin1Char('/') + QFileInfo(path).fileName());
    }
    void pickImage(std::function<void(const QString&)>) override {}
    void pickVideo(std::function<void(const QString&)>) override {}

private:
    QString m_Dir;
    bool m_Works;
};

// Each number gets its own hue: 1 gives 20 and 16 gives 320. QColor takes hues up to 359, so this
// formula holds up to n = 17.
QByteArray picture(int n)
{
    QImage image(720, 720, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(n * 20, 200, 200));
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return png;
}

/// The entries 1.png to 16.png; `broken` names one that holds no picture, `missing` one left out.
std::vector<avatartest::Entry> cardEntries(int broken = 0, int missing = 0)
{
    // Entry numbers start at 1, so the default 0 for broken and missing matches none and yields a
    // complete set of sixteen.
    std::vector<avatartest::Entry> entries;
    for (int n = 1; n <= 16; ++n)
        if (n != missing)
            entries.push_back(
                {QStringLiteral("%1.png").arg(n), n == broken ? QByteArray("not a picture") : picture(n)});
    return entries;
}

// Each test gets a fresh app and an empty album folder. A test first calls useAlbum, then
// storeArchive if the card is to exist, and then load, which looks for the archive under the same
// member and product code.
class CardVideoTest : public ::testing::Test {
protected:
    TestApp t;
    QTemporaryDir album;
    // Not owned: the phone services hold the object. It is null before useAlbum, and each further
    // useAlbum call points it at a new object whose count starts at 0.
    AnsweredPermissions* permissions = nullptr;

    void SetUp() override
    {
        t.app().UserData().memberId = kMember;
        // Made up front so that the temporary folder exists for the video and for the checks that
        // list it.
        QDir().mkpath(FileManager::Path_EditTempVideo());
    }
    void useAlbum(bool granted, bool works)
    {
        auto p = std::make_unique<AnsweredPermissions>(granted);
        // Taken before the move below, which leaves p empty.
        permissions = p.get();
        t.app().phone().setPermissions(std::move(p));
        t.app().phone().setGallery(std::make_unique<FolderAlbum>(album.path(), works));
    }
    void storeArchive(const std::vector<avatartest::Entry>& entries, const QString& password)
    {
        avatartest::writeFile(FileManager::GetCardZipPath(kMember, kCard), avatartest::zipOf(entries, password));
    }
    /// The message the card fails with, or nothing when it succeeds.
    std::optional<QString> load(const QString& taskId = kTask)
    {
        AICardDownloadData data;
        data.productCode = kCard;
        data.taskId = taskId;
        try {
            // A failing card throws, and the catch turns what() into the return value. Exceptions
            // not derived from std::exception pass through and fail the test.
            awaitReal(t, t.app().LoadCardImage(kMember, data));
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
    UIDialog& dialog() { return *t.app().uiManager().dialog(); }
    QStringList videos(const QString& folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files);
    }
    // Counts the logged card page events in a file of one JSON object per line. A missing file
    // gives 0, and a line that does not parse, such as the empty one after the last newline, has
    // no event and adds 0.
    int cardPageClicks()
    {
        QFile f(t.dataDir() + QStringLiteral("/phone/analytics.jsonl"));
        int n = 0;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                n += QJsonDocument::fromJson(line).object().value(QStringLiteral("event")).toString() ==
                     QStringLiteral("賀卡頁_click");
        return n;
    }
};

} // namespace

TEST_F(CardVideoTest, SixteenPicturesBecomeAVideoInTheAlbumAndTheDialogButtonLogsOnce)
{
    useAlbum(true, true);
    storeArchive(cardEntries(), kMember + kTask);
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_EQ(videos(album.path()).size(), 1);
    EXPECT_TRUE(videos(FileManager::Path_EditTempVideo()).isEmpty()) << "the temporary video is gone";
    ASSERT_TRUE(dialog().isShowing());
    EXPECT_EQ(dialog().m_Title.text(), TextConst::Dialog_AICardDownload_Success_Title());
    // Showing the dialog logs nothing; the event is written when its button is pressed, and once.
    EXPECT_EQ(cardPageClicks(), 0);
    dialog().OnYes();
    EXPECT_EQ(cardPageClicks(), 1);
}

TEST_F(CardVideoTest, AnArchiveThatCannotGiveSixteenPicturesFailsWithItsReason)
{
    // Each row breaks one step. An empty entry list means no archive is stored at all, and that
    // row alone is not logged as an exception.
    const struct {
        const char* what;
        std::vector<avatartest::Entry> entries;
        QString taskId;
        QString message; ///< the whole message, or empty when only the prefix is fixed
        bool logged;
    } cases[] = {
        {"never downloaded", {}, kTask, QStringLiteral("LoadCardImage : filePath not exist"), false},
        {"one entry is no picture", cardEntries(7), kTask,
         QStringLiteral("LoadCardImage : 賀卡MP4需要圖片檔案小於16張"), true},
        {"one entry is missing", cardEntries(0, 16), kTask, {}, true},
        {"another task's password", cardEntries(), QStringLiteral("task8"), {}, true},
    };
    for (const auto& c : cases) {
        useAlbum(true, true);
        // The rows share one archive path, so the previous row's file is removed first; otherwise
        // a row without entries could find it.
        QFile::remove(FileManager::GetCardZipPath(kMember, kCard));
        if (!c.entries.empty())
            storeArchive(c.entries, kMember + kTask);
        // Created before load so that it is in place when the failure is logged, and anew for each
        // row so that keys do not carry over.
        RecordingLog log;
        // The archive was sealed with kTask, so the row that loads with task8 tries 1001task8
        // against 1001task7 and cannot open the pictures.
        const std::optional<QString> failed = load(c.taskId);
        ASSERT_TRUE(failed) << c.what;
        if (c.message.isEmpty())
            EXPECT_TRUE(failed->startsWith(QStringLiteral("LoadCardImage : "))) << c.what;
        else
            EXPECT_EQ(*failed, c.message) << c.what;
        EXPECT_EQ(!log.exceptionKeys.empty(), c.logged) << c.what;
        EXPECT_TRUE(videos(album.path()).isEmpty()) << c.what;
        // These failures reach the caller as exceptions, with no dialog from the card code itself.
        EXPECT_FALSE(dialog().isShowing()) << c.what;
    }
}

TEST_F(CardVideoTest, ASaveThatFailsOrIsRefusedSaysSoAndLeavesNoVideo)
{
    // The album fails in both rounds. With the permission granted the failure comes from the
    // gallery; without it, the permission is asked for once and refused. The user sees the same
    // title either way.
    for (const bool granted : {true, false}) {
        useAlbum(granted, false);
        storeArchive(cardEntries(), kMember + kTask);
        EXPECT_EQ(load(), std::nullopt) << "the card was made; only its save failed";
        EXPECT_TRUE(videos(album.path()).isEmpty());
        EXPECT_TRUE(videos(FileManager::Path_EditTempVideo()).isEmpty()) << "no video is left behind";
        ASSERT_TRUE(dialog().isShowing()) << granted;
        EXPECT_EQ(dialog().m_Title.text(), TextConst::Error_DownloadFail());
        EXPECT_EQ(permissions->requests, granted ? 0 : 1) << "a refused save asks for the permission";
        // Closed and given 30 frames to go away, so that the dialog seen in the next round is that
        // round's own.
        dialog().Close();
        t.frames(30);
    }
}
