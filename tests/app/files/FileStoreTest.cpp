// The store's layout, update stamps and the app's own media.
#include "FilesTestKit.h"
#include "app/PlayerPrefs.h"
#include "app/files/FileManager.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using FM = FileManager;

// Makes missing folders first, so tests can write anywhere under the root. The file is closed on
// return, so the text can be read back at once. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A missing file and an empty one both give an empty result; tests that care about the difference
// check for existence separately.
QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FileStoreTest : public ::testing::Test {
protected:
    // Writes the member straight into the user data, with no request made. Paths are worked out
    // anew at each call, so those asked for afterwards belong to this member.
    void signIn(const QString& member)
    {
        t.app().UserData().memberId = member;
        t.app().UserData().accessToken = QStringLiteral("token");
    }
    // Absolute, because the paths are compared as plain text.
    QString root() const { return QDir(t.dataDir()).absolutePath(); }

    TestApp t;
    RecordingLog log;
};

TEST_F(FileStoreTest, NamesFollowTheLayout)
{
    // The name is prefix, id, suffix and .byte joined: StckerGroup + 12 + _s. The spelling is part
    // of the name on disk, so changing it would leave stored thumbnails unfound.
    EXPECT_EQ(FM::GetThumbnailPath(FM::ThumbnailType::StckerGroup, "12", "_s"),
              root() + "/Thumbnail/StckerGroup12_s.byte");
    // The prefix is not always the enumerator's name: this type writes ThumbnailAction, and
    // Character writes ThumbnailModel.
    EXPECT_EQ(FM::GetThumbnailPath(FM::ThumbnailType::Aniamtion, "7", ""), root() + "/Thumbnail/ThumbnailAction7.byte");
    EXPECT_EQ(FM::GetThumbnailPath(FM::ThumbnailType::Character, "", ""), root() + "/Thumbnail/ThumbnailModel.byte");
    EXPECT_EQ(FM::GetMetaAvatarZipPath("m1", "a2", "x3"), root() + "/MetaAvatar/m1/a2/metaAvatar_m1_a2_x3.zip");
    EXPECT_EQ(FM::GetFitHaircutZipPath("m1", "a2", "h4"), root() + "/MetaAvatar/m1/a2/h4.zip");
    EXPECT_EQ(FM::GetHaircutTexturePath("h4"), root() + "/MetaAvatar/common_files/haircuts/h4.png");
    EXPECT_EQ(FM::GetOutfitZipPath("o5"), root() + "/MetaAvatar/common_files/outfits/o5.zip");
    EXPECT_EQ(FM::GetCardZipPath("m1", "p6"), root() + "/Card/m1/p6/p6.zip");
    // Three ids name the archive nested inside the outer one; the overload below that takes a file
    // type names an entry within that nested archive.
    EXPECT_EQ(FM::GetMetaAvatarZipEntryName("m1", "a2", "x3"), "metaAvatar_m1_a2_x3/avatar.zip");
    EXPECT_EQ(FM::GetGeneratedHaircutZipEntryName("m1", "a2", "x3"), "metaAvatar_m1_a2_x3/generated.zip");
    EXPECT_EQ(FM::GetMetaAvatarZipEntryName(FM::FullbodyAvatarFileType::Texture), "avatar/model.jpg");
    EXPECT_EQ(FM::GetHaircutZipEntryName("generated", FM::HaircutFileType::Texture), "generated/generated.png");
    EXPECT_EQ(FM::GetOutfitEntryName("o5", FM::OutfitFileType::BodyVisibilityMask), "o5/o5_body_visibility_mask.png");
    // An outfit has no entry name for its normal map, and the answer is an empty string, not an
    // exception.
    EXPECT_EQ(FM::GetOutfitEntryName("o5", FM::OutfitFileType::NormalMap), "");
    EXPECT_EQ(FM::GetCardZipEntryName("3", FM::CardFileType::Texture), "3.png");
    EXPECT_EQ(FM::GetStickerAddressablePath("b"), "sticker/b");

    // The scan file's folder is made even before any download.
    EXPECT_EQ(FM::GetVrcFilePath("v", "a", "r"), root() + "/Avatar/v/a/r.vrc");
    // Asking for this path has a side effect on disk, which is why its parts have to be checked
    // before anything is created.
    EXPECT_TRUE(QFileInfo(root() + "/Avatar/v/a").isDir());
}

TEST_F(FileStoreTest, NamesFromOutsideCannotLeaveTheirFolder)
{
    // Covers the parent and current folder, both separators, a zero character and a longer climb.
    // The zero is added as a QChar because a plain literal would end there.
    const QString bad[] = {"..", ".", "a/b", "a\\b", QString("a") + QChar(u'\0') + "b", "../../etc"};
    for (const QString& name : bad) {
        // The same names are tried as a folder and, on the next line, as the file, since both
        // positions are joined into the path.
        EXPECT_THROW(FM::GetVrcFilePath(name, "a", "r"), std::invalid_argument) << name.toStdString();
        EXPECT_THROW(FM::GetVrcFilePath("v", "a", name), std::invalid_argument) << name.toStdString();
        EXPECT_THROW(FM::GetOutfitZipPath(name), std::invalid_argument) << name.toStdString();
        EXPECT_THROW(FM::GetGifFilePath(name), std::invalid_argument) << name.toStdString();
        EXPECT_THROW(FM::GetThumbnailPath(FM::ThumbnailType::Friend, name, ""), std::invalid_argument);
    }
    // An empty folder name would move the file up a level.
    EXPECT_THROW(FM::GetMetaAvatarDir("", "a"), std::invalid_argument);
    // With .. as the first part, Avatar/../a would come out as the root's own a folder, so its
    // absence shows that the check ran before the folder was made.
    EXPECT_FALSE(QFileInfo::exists(root() + "/a")) << "nothing was made outside its folder";
}

TEST_F(FileStoreTest, MemberFoldersFollowSignIn)
{
    EXPECT_EQ(FM::Path_ScreenShot(), root() + "/ScreenShot");
    // Saved while signed out, so it lands directly in ScreenShot, the parent of every member's
    // folder.
    const QString shared = FM::SaveScreenShot(testPicture(), true);
    const QString snapshot = FM::SaveCacheScreenShot(testPicture(), false);
    // Signed out, the snapshot is one file in the root; signed in, it becomes a file named after
    // the member inside a CacheScreenShot folder.
    EXPECT_EQ(snapshot, root() + "/CacheScreenShot.jpg");

    signIn("m7");
    EXPECT_EQ(FM::Path_ScreenShot(), root() + "/ScreenShot/m7");
    EXPECT_EQ(FM::SaveCacheScreenShot(testPicture(), false), root() + "/CacheScreenShot/m7.jpg");
    EXPECT_TRUE(FM::GetUserScreenShotFiles().isEmpty()) << "photos saved signed out are not listed";
    EXPECT_TRUE(QFileInfo::exists(shared));
    // Here the member id is part of the file name and not a folder.
    EXPECT_EQ(FM::Path_User_Profile_Photo(), root() + "/User/ProfilePhotom7.byte");
}

TEST_F(FileStoreTest, FreshnessFollowsTheStamp)
{
    const QString file = FM::Path_Thumbnail() + "/ThumbnailModel1.byte";
    const QString stamp = FM::Path_Thumbnail() + "/ThumbnailModel1.txt";
    // The stamp sits beside its file, with the extension replaced by .txt.
    EXPECT_EQ(FM::StampPath(file), stamp);
    // Only a dot in the last path part counts as an extension; the one in the folder name a.b is
    // left alone.
    EXPECT_EQ(FM::StampPath("/a.b/noext"), "/a.b/noext.txt");

    EXPECT_TRUE(FM::IsFileNeedDownload(file, ""));
    writeText(file, "x");
    // With no update time to compare, the file being there is enough.
    EXPECT_FALSE(FM::IsFileNeedDownload(file, ""));
    EXPECT_TRUE(FM::IsFileNeedDownload(file, "t1")) << "no stamp";
    // The trailing newline makes the stamp differ from t1, which shows that the text is not
    // trimmed before comparing.
    writeText(stamp, "t1\n");
    EXPECT_TRUE(FM::IsFileNeedDownload(file, "t1")) << "exact text only";
    writeText(stamp, "t1");
    EXPECT_FALSE(FM::IsFileNeedDownload(file, "t1"));
    // The comparison is case-sensitive too.
    EXPECT_TRUE(FM::IsFileNeedDownload(file, "T1"));
    EXPECT_FALSE(FM::IsFileNeedDownload(file, "")) << "any stamp when the item has no time";
}

TEST_F(FileStoreTest, SavingWritesTheFileThenTheStamp)
{
    const QString file = FM::Path_Music() + "/9.mp3";
    awaitReal(t, FM::SaveFile(file, "one", "t1"));
    EXPECT_EQ(readText(file), "one");
    // The stamp vouches for the file, so it comes second: written first, it would mark old content
    // as current if the file's own write then failed.
    EXPECT_EQ(readText(FM::StampPath(file)), "t1");

    // An empty time keeps the older stamp.
    awaitReal(t, FM::SaveFile(file, "two", ""));
    EXPECT_EQ(readText(file), "two");
    EXPECT_EQ(readText(FM::StampPath(file)), "t1");
    // The two files are 9.mp3 and its stamp 9.txt; a third would be a leftover of the saving.
    EXPECT_TRUE(QDir(FM::Path_Music()).entryList(QDir::Files).size() == 2) << "no copy is left beside";

    // A folder that is missing: logged, no stamp, no failure.
    const QString lost = root() + "/missing/9.mp3";
    // SaveFile does not create the folder, and it reports the failure through the log alone, so a
    // caller that needs to know must look for the file.
    awaitReal(t, FM::SaveFile(lost, "x", "t2"));
    EXPECT_FALSE(QFileInfo::exists(lost));
    EXPECT_FALSE(QFileInfo::exists(FM::StampPath(lost)));
    EXPECT_TRUE(log.has(LogLevel::WARNING, "Save File Failed: "));

    // A full disk: the older file and its stamp stay as they were, and no copy is left.
    {
        const DiskFull full;
        // The full disk lasts only for this block.
        awaitReal(t, FM::SaveFile(file, QByteArray(5000, 'x'), "t3"));
    }
    // Opening the real file for writing would have emptied it before the write failed; finding the
    // old text shows that it was not touched.
    EXPECT_EQ(readText(file), "two");
    EXPECT_EQ(readText(FM::StampPath(file)), "t1");
    EXPECT_EQ(QDir(FM::Path_Music()).entryList(QDir::Files).size(), 2);
}

TEST_F(FileStoreTest, ASaveUnderWayWhenTheAppClosesResumesNothingOfIt)
{
    std::exception_ptr error;
    bool done = false;
    // Starts the save without running the loop, so it is still waiting when cancelAll comes. The
    // task object has to stay alive until the outcome has been captured.
    auto saving = testing_detail::captureVoid(FM::SaveFile(FM::Path_Music() + "/9.mp3", "one", "t1"), &error, &done);
    t.app().loop().cancelAll(); // as the app does when it closes
    // Nothing runs the loop in between, so the cancellation itself must have ended the save.
    ASSERT_TRUE(done) << "the save ends with the app, not once its write has ended";
    // Cancellation reaches the awaiting code as an exception, unlike a failed write, which is
    // logged and swallowed.
    EXPECT_THROW(std::rethrow_exception(error), engine::TaskCancelled);
}

TEST_F(FileStoreTest, ByteFilesHoldBase64)
{
    const QString path = FM::SaveScreenShot(testPicture(8, 6), true);
    EXPECT_TRUE(path.endsWith(".byte"));
    // The base64 is one unbroken line.
    EXPECT_FALSE(readText(path).contains('\n'));
    EXPECT_EQ(FM::LoadScreenShot(path).size(), QSize(8, 6));

    writeText(FM::Path_ScreenShot() + "/5.byte", "not base64 !!");
    // Broken base64 in a .byte file throws, while undecodable picture bytes or a missing file give
    // a null image; callers have to handle both outcomes.
    EXPECT_THROW(FM::LoadScreenShot(FM::Path_ScreenShot() + "/5.byte"), std::runtime_error);
    // Bytes that are no picture give nothing.
    writeText(FM::Path_ScreenShot() + "/6.jpg", "<html>");
    EXPECT_TRUE(FM::LoadScreenShot(FM::Path_ScreenShot() + "/6.jpg").isNull());
    EXPECT_TRUE(FM::LoadScreenShot(FM::Path_ScreenShot() + "/7.jpg").isNull());
    EXPECT_TRUE(log.has(LogLevel::ERROR, "File not exist: "));
}

TEST_F(FileStoreTest, GalleryListsNewestFirstAndSkipsOddNames)
{
    const QString shots = FM::Path_ScreenShot();
    // Written in the order 100, 300, 200 yet listed as 300, 200, 100: the number in the name
    // decides, not the time of writing or the extension. A name that is no number, such as abc, is
    // left out.
    for (const char* name : {"100.jpg", "300.byte", "200.jpg", "abc.jpg", "note.txt"})
        writeText(shots + "/" + name, "x");
    EXPECT_EQ(FM::GetUserScreenShotFiles(), QStringList({shots + "/300.byte", shots + "/200.jpg", shots + "/100.jpg"}));

    const QString thumbs = FM::Path_VideoThumbnail();
    // Video thumbnails are ordered by the time spelled out in their names; cover has none and is
    // skipped.
    for (const char* name :
         {"recording_2024_01_02_03_04_05_006.byte", "recording_2025_01_02_03_04_05_006.byte", "cover.byte"})
        writeText(thumbs + "/" + name, "x");
    EXPECT_EQ(FM::GetUserVideoThumbnailFiles(), QStringList({thumbs + "/recording_2025_01_02_03_04_05_006.byte",
                                                             thumbs + "/recording_2024_01_02_03_04_05_006.byte"}));
}

TEST_F(FileStoreTest, VideosAreKeptOpenedAndDeleted)
{
    const QString source = root() + "/recording_1.mp4";
    writeText(source, "movie bytes");
    const auto kept = FM::SaveScreenVideo(source, "recording_1.mp4");
    ASSERT_TRUE(kept);
    // The kept copy takes the .byte extension, and the base name recording_1 is what ties it to
    // its thumbnail.
    EXPECT_EQ(*kept, FM::Path_ScreenVideo() + "/recording_1.byte");
    FM::SaveVideoThumbnail("recording_1", testPicture());
    // A missing source answers with an empty optional and does not throw.
    EXPECT_FALSE(FM::SaveScreenVideo(root() + "/none.mp4", "none.mp4"));

    // The thumbnail's base name leads to the kept video, which is copied out under a playable
    // name: VideoThumbnail/recording_1.byte finds ScreenVideo/recording_1.byte and gives
    // EditTempVideo/recording_1.mp4.
    const auto opened = FM::GetRecordVideoFilePath(FM::Path_VideoThumbnail() + "/recording_1.byte");
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, FM::Path_EditTempVideo() + "/recording_1.mp4");
    EXPECT_EQ(readText(*opened), "movie bytes");

    // Upper-case extension: only that file goes.
    writeText(root() + "/recording_1.MP4", "y");
    EXPECT_TRUE(FM::DeleteMedia(root() + "/recording_1.MP4", true));
    // The base name matches the kept recording, so only the case of the extension protects it
    // here.
    EXPECT_TRUE(QFileInfo::exists(*kept));

    // With a lower-case .mp4 the same call also removes the kept video and the thumbnail that
    // share its base name, even though the path given is the temporary copy.
    EXPECT_TRUE(FM::DeleteMedia(*opened, true));
    EXPECT_FALSE(QFileInfo::exists(*kept));
    EXPECT_FALSE(QFileInfo::exists(FM::Path_VideoThumbnail() + "/recording_1.byte"));
    // Deleting what is not there counts as success.
    EXPECT_TRUE(FM::DeleteMedia(root() + "/never-there.jpg", false));

    EXPECT_EQ(FM::GetRecordVideoFilePath(source), source) << "a video kept in the root folder";
    writeText(FM::Path_EditTempVideo() + "/left.mp4", "z");
    EXPECT_TRUE(FM::DeleteAllTemp());
    EXPECT_TRUE(QDir(FM::Path_EditTempVideo()).isEmpty());
}

TEST_F(FileStoreTest, BackgroundChoiceIsRememberedOneAtATime)
{
    QTemporaryDir outside;
    const QString photo = outside.path() + "/picked.png";
    const QString video = outside.path() + "/picked.mov";
    ASSERT_TRUE(testPicture(10, 10).save(photo));
    writeText(video, "v");

    const QString copy = FM::SaveSelectedVideo(video);
    // The copy has a fixed name and takes just its extension from the source.
    EXPECT_EQ(copy, root() + "/User/PickVideo.mov");
    EXPECT_EQ(FM::SelectedVideoFilePath(), copy);
    EXPECT_FALSE(FM::SaveSelectedPhoto(photo).isNull());
    // Picking a photo forgets the video, so at most one background choice is in force.
    EXPECT_EQ(FM::SelectedVideoFilePath(), "");
    EXPECT_EQ(FM::LoadSelectedPhoto().size(), QSize(10, 10));
    EXPECT_TRUE(QFileInfo::exists(photo) && QFileInfo::exists(video)) << "the originals stay";

    FM::SaveSelectedVideo(video);
    // Removed behind the store's back, so the remembered path is still set and has to be checked
    // against the disk.
    QFile::remove(copy);
    EXPECT_EQ(FM::SelectedVideoFilePath(), "") << "a deleted copy reads as nothing";
    EXPECT_THROW(FM::SaveSelectedVideo(outside.path() + "/none.mov"), InvalidFileOperation);
    // The file exists, but its single byte is no picture, and that is refused in the same way as a
    // missing source.
    EXPECT_THROW(FM::SaveSelectedPhoto(video), InvalidFileOperation);
}

TEST_F(FileStoreTest, GalleryPhotoDeletesOnlyTheAppsOwnCopy)
{
    QTemporaryDir outside;
    const QString original = outside.path() + "/mine.png";
    ASSERT_TRUE(testPicture().save(original));
    EXPECT_FALSE(FM::LoadGalleryPhoto(original).isNull());
    EXPECT_TRUE(QFileInfo::exists(original));

    const QString copy = FM::Path_User() + "/picked.png";
    ASSERT_TRUE(testPicture().save(copy));
    // A photo inside the User folder is the app's own copy and is used up by loading: the picture
    // is returned and the file is gone, so a second load would not find it.
    EXPECT_FALSE(FM::LoadGalleryPhoto(copy).isNull());
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(FileStoreTest, TempProfilePhotoIsTheCentredSquareAt256)
{
    signIn("m1");
    QImage frame(400, 800, QImage::Format_ARGB32);
    frame.fill(Qt::blue);
    QImage square(300, 300, QImage::Format_ARGB32);
    square.fill(Qt::green);
    // Paints the green square where the crop should fall: (400 - 300) / 2 = 50 across and (800 -
    // 300) / 2 = 250 down.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            frame.setPixel(50 + x, 250 + y, square.pixel(x, y));
    // Both fractional sizes are meant to come out as 300, and the result is then scaled to 256.
    const QImage photo = FM::SaveTempProfilePhoto(frame, 300.7f, 300.2f);
    EXPECT_EQ(photo.size(), QSize(256, 256));
    // Opposite corners are checked because a crop that is shifted or too large would bring in the
    // blue there first.
    EXPECT_EQ(photo.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(photo.pixelColor(255, 255), QColor(Qt::green));
    EXPECT_EQ(FM::LoadTempUserProfile().size(), QSize(256, 256));
}

TEST_F(FileStoreTest, WatermarkSitsAtItsEdgeAndIsClipped)
{
    // Narrower than the 5-pixel screen and half see-through, so the checks cover its position, its
    // edges and its alpha.
    QImage mark(3, 100, QImage::Format_ARGB32);
    mark.fill(QColor(10, 20, 30, 200));
    mark.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    const auto top = WatermarkAlignment{0};
    const auto bottom = WatermarkAlignment{1};

    // The mark starts at the left edge at its own size: it covers columns 0 to 2 and rows 0 to 99,
    // so column 3 and row 100 stay clear.
    const QImage upper = FM::ProcessWatermark(mark, top, QSize(5, 2000));
    EXPECT_EQ(upper.size(), QSize(5, 2000));
    EXPECT_EQ(upper.pixelColor(0, 0), QColor(10, 20, 30, 200));
    EXPECT_EQ(upper.pixelColor(0, 99), QColor(10, 20, 30, 200));
    EXPECT_EQ(upper.pixelColor(0, 100).alpha(), 0);
    EXPECT_EQ(upper.pixelColor(1, 0).alpha(), 0) << "clear pixels stay clear";
    EXPECT_EQ(upper.pixelColor(3, 0).alpha(), 0);

    const QImage lower = FM::ProcessWatermark(mark, bottom, QSize(5, 2000));
    // The first row of a bottom mark is 2000 - 100 = 1900, and the row above it is still empty.
    EXPECT_EQ(lower.pixelColor(0, 1900), QColor(10, 20, 30, 200));
    EXPECT_EQ(lower.pixelColor(0, 1899).alpha(), 0);

    // Larger than the screen: clipped, the aligned edge kept.
    QImage big(10, 10, QImage::Format_ARGB32);
    big.fill(Qt::white);
    big.setPixelColor(0, 9, Qt::black);
    // Aligned to the bottom, rows 6 to 9 of the mark remain, so its black pixel from row 9 appears
    // at row 3.
    const QImage clipped = FM::ProcessWatermark(big, bottom, QSize(4, 4));
    EXPECT_EQ(clipped.size(), QSize(4, 4));
    EXPECT_EQ(clipped.pixelColor(0, 3), QColor(Qt::black));
    // Aligned to the top, rows 0 to 3 remain, and the last pixel of the screen is still covered.
    EXPECT_EQ(FM::ProcessWatermark(big, top, QSize(4, 4)).pixelColor(3, 3), QColor(Qt::white));
}
} // namespace
