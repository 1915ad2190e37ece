// Downloads and uploads against a server on the loopback address, and the loads built on them.
#include "FilesTestKit.h"
#include "app/files/FileManager.h"
#include "app/records/Giphy.h"
#include "app/records/StageCatalogue.h"
#include "app/store/AppDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "engine/media/AudioClip.h"
#include "engine/media/GifEncoder.h"
#include "screens/shop/store/StoreThumbnails.h"
#include "support/DiskFull.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <gtest/gtest.h>

namespace {
using FM = FileManager;

// Drives FileManager's downloads, uploads and cached loads against a loopback HTTP server and
// checks what they leave on disk, in memory, in the log and on the wire. The fixture sets up one
// route for each kind of answer, good or bad, and its handlers record their requests, so a test
// tells a cache hit from a fetch by counting them. Small builders make the bodies, with sizes that
// identify where a picture came from. Tests wait for a task with awaitReal, which hands on its
// result or its exception. The shutdown test does without the fixture, because it has to destroy
// the app while a download is still under way.
std::string pngBytes(int w = 4, int h = 4)
{
    const QByteArray png = FM::EncodePng(testPicture(w, h));
    return png.toStdString();
}

/// A tone as a WAV file, a tenth of a second unless asked: what the decoder reads whatever the
/// file's name says.
std::string toneWav(int samples = 800)
{
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while WAV fields are little-endian. The
    // four-letter tags go through writeRawData, since streaming them would put a length in front.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus two bytes a sample. 800 samples give 1636, in a file of
    // 1644 bytes.
    out << quint32(36 + 2 * samples);
    out.writeRawData("WAVEfmt ", 8);
    // A 16-byte format chunk: PCM, one channel, 8000 samples and so 16000 bytes a second, 2 bytes
    // a frame, 16 bits a sample. At that rate 800 samples last 0.1 s.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(2 * samples);
    // A square wave, 20 samples up and 20 down: a period of 40 samples at 8000 a second is 200 Hz.
    for (int i = 0; i < samples; ++i)
        out << qint16(i % 40 < 20 ? 8000 : -8000);
    return wav.toStdString();
}

/// A GIF of three frames.
std::string gifBytes()
{
    // The frames are identical, so a test that counts three also shows that equal neighbours
    // aren't merged.
    const std::vector<QImage> frames(3, testPicture(8, 6).convertToFormat(QImage::Format_ARGB32));
    return engine::encodeGif(frames).toStdString();
}

// Answers an empty array for a file that can't be opened, so a missing file fails a check of its
// size or stamp rather than stopping the test.
QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest builds a new fixture for each test, so the recorded requests and log lines start out
// empty and can be counted exactly.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = server.server;
        // 5000 bytes that are neither picture nor sound: a sound transfer for the plain download
        // tests, and a track that arrives but doesn't decode for the music test.
        s.Get("/file", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(std::string(5000, 'v'), "application/octet-stream");
        });
        s.Get("/picture", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(pngBytes(6, 3), "image/png");
        });
        // The sides of /picture swapped, 3 by 6 instead of 6 by 3, so the size of a loaded image
        // alone tells which address it came from.
        s.Get("/portrait", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(pngBytes(3, 6), "image/png");
        });
        // WAV bytes announced as MPEG audio: the load succeeds only if the decoder goes by the
        // content.
        s.Get("/track", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(toneWav(), "audio/mpeg");
        });
        // 160000 samples at 8000 a second, which is 20 s of sound.
        s.Get("/long-track", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(toneWav(8000 * 20), "audio/mpeg");
        });
        s.Get("/gif", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content(gifBytes(), "image/gif");
        });
        // Status 200 and a picture's content type around a body that is no picture, so a load can
        // only notice when it decodes the bytes.
        s.Get("/html", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.set_content("<html>sorry</html>", "image/png");
        });
        s.Get("/cut", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            // The answer announces 5000 bytes. The first call, at offset 0, sends 1000; the next
            // comes with offset 1000 and returns false, which ends the connection 4000 bytes
            // short.
            res.set_content_provider(5000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false; // the connection drops midway
                                         sink.write(std::string(1000, 'c').data(), 1000);
                                         return true;
                                     });
        });
        s.Get("/stall", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            // Ten bytes arrive, then the second call blocks its server thread until release() or
            // 20 s. The client sees an answer that began and went silent.
            res.set_content_provider(5000, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) {
                                             server.waitForRelease();
                                             return false;
                                         }
                                         sink.write(std::string(10, 's').data(), 10);
                                         return true;
                                     });
        });
        s.Get("/missing", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            // The body goes with the error status so that a test can check that the exception
            // carries both.
            res.status = 404;
            res.set_content("no such object", "text/plain");
        });
        s.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.status = 200;
        });
        s.Put("/denied", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.status = 403;
            res.set_content("signature expired", "text/plain");
        });
        // Starts last, so the route table is complete before the server's thread begins to use it.
        server.start();
    }

    TestServer server; // outlives the app, whose network access holds connections to it
    TestApp t;
    // Declared after the app and so destroyed before it: the log takes itself off AppLogger first
    // and hears nothing of the app's teardown.
    RecordingLog log;
};

TEST_F(TransferTest, ADownloadedFileIsStampedAndEveryGetAsksForNoStore)
{
    const QString path = FM::RootFolder() + "/Avatar/v/a/r.vrc";
    awaitReal(t, FM::DownloadFile(server.url("/file"), path, "t1"));
    EXPECT_EQ(readText(path).size(), 5000);
    EXPECT_EQ(readText(FM::StampPath(path)), "t1");
    EXPECT_FALSE(FM::IsFileNeedDownload(path, "t1"));

    // With an empty stamp the file is still fetched, but no stamp file is written beside it.
    const QString plain = FM::Path_Gif() + "/1.gif";
    awaitReal(t, FM::DownloadFile(server.url("/file"), plain, ""));
    EXPECT_FALSE(QFileInfo::exists(FM::StampPath(plain)));

    // Covers both downloads above, the stamped and the unstamped one.
    for (const auto& req : server.seen()) {
        EXPECT_EQ(req.get_header_value("Cache-Control"), "no-store");
        EXPECT_FALSE(req.has_header("Authorization-Quibix"));
    }
}

TEST_F(TransferTest, ACutOrFailedDownloadNeverCountsAsFresh)
{
    // A whole file under stamp t1 comes first, so that the failures below have something they
    // could spoil.
    const QString path = FM::Path_MetaAvatarCommonDir() + "/outfits/o1.zip";
    awaitReal(t, FM::DownloadFile(server.url("/file"), path, "t1"));

    for (const char* route : {"/cut", "/missing"}) {
        EXPECT_THROW(awaitReal(t, FM::DownloadFile(server.url(route), path, "t2")), TransferError) << route;
        EXPECT_TRUE(FM::IsFileNeedDownload(path, "t2"));
        EXPECT_EQ(readText(path).size(), 5000) << "the earlier file stays whole";
        // The earlier copy and its stamp still belong together after a failed try for t2: the file
        // counts as fresh for t1 and stale for t2.
        EXPECT_FALSE(FM::IsFileNeedDownload(path, "t1"));
    }
    // The same failure where no earlier file exists: here nothing at all may appear under the
    // final name.
    const QString fresh = FM::Path_Music() + "/2.mp3";
    EXPECT_THROW(awaitReal(t, FM::DownloadFile(server.url("/cut"), fresh, "t1")), TransferError);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Lists the whole folder rather than the one path, so that a temporary file under another name
    // would be found too.
    EXPECT_EQ(QDir(FM::Path_Music()).entryList(QDir::Files).size(), 0) << "no partial copy is left";
    {
        // The block limits the life of `full` to this one download; the checks after it run once
        // it is gone. Any exception type will do here.
        const DiskFull full;
        EXPECT_ANY_THROW(awaitReal(t, FM::DownloadFile(server.url("/file"), fresh, "t1")));
    }
    EXPECT_TRUE(FM::IsFileNeedDownload(fresh, "t1"));
    EXPECT_EQ(QDir(FM::Path_Music()).entryList(QDir::Files).size(), 0) << "a full disk leaves nothing either";

    // Caught by hand rather than with EXPECT_THROW, because the status and the body inside the
    // exception are what is checked.
    try {
        awaitReal(t, FM::DownloadData(server.url("/missing")));
        ADD_FAILURE() << "an error status must fail";
    } catch (const TransferError& e) {
        EXPECT_EQ(e.statusCode(), 404);
        EXPECT_EQ(e.responseText(), "no such object");
    }
}

TEST(TransferShutdown, ADownloadThatResumesAfterItsAppWentFreesNothingTwice)
{
    // Declared before the app, as in the fixture, so that it outlives the app's connections.
    TestServer server;
    server.server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'v'), "application/octet-stream");
    });
    server.start();
    // The stamp is written on the worker pool; holding its one thread keeps the download
    // waiting there while the app shuts down.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    QSemaphore hold;
    // Occupies the pool's only thread until `hold` is released, so work queued later can't start.
    // The task refers to a local variable, which is why the pool is drained before the test
    // returns.
    pool.start([&hold] { hold.acquire(); });

    // An optional lets the test destroy the app at a chosen point instead of at the end of the
    // scope.
    std::optional<TestApp> t(std::in_place);
    const QString path = FM::Path_Gif() + "/1.gif";
    std::exception_ptr error;
    bool done = false;
    // The outcome goes into `error` and `done` instead of being awaited, since the app is
    // destroyed before the download ends.
    auto runner = testing_detail::captureVoid(FM::DownloadFile(server.url("/file"), path, "t1"), &error, &done);
    const QDeadlineTimer deadline(20000);
    // Keeps the event loop turning until the file has its final name. The deadline of 20 s is
    // shared with the second loop below, so both waits together are bounded by it.
    while (!QFileInfo::exists(path) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ASSERT_TRUE(QFileInfo::exists(path));
    // The file is there but the task hasn't ended: this pins the download at the wait for its
    // stamp, the point the test is about.
    ASSERT_FALSE(done);
    t.reset(); // its network access takes the finished reply with it

    // Released only after the app is gone, so that the download's remaining steps run without it.
    hold.release();
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Waits for the pool before the old thread count returns. The pool is shared by the whole
    // process, so the limit of one must not reach later tests.
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    EXPECT_TRUE(done);
    // Its stamp's write was waited for through the app's loop, which ended the wait as it closed.
    EXPECT_THROW(std::rethrow_exception(error), engine::TaskCancelled);
}

TEST_F(TransferTest, ATransferThatStallsFails)
{
    // 300 ms is far below the 20 s for which the handler would hold the connection, so the failure
    // comes from the client's own timeout and not from the server giving up.
    FM::setTransferTimeout(std::chrono::milliseconds(300));
    EXPECT_THROW(awaitReal(t, FM::DownloadData(server.url("/stall"))), TransferError);
    // Frees the handler's thread at once, so that stopping the server needn't wait for it.
    server.release();
}

TEST_F(TransferTest, OnlyAddressesTheTransportRuleAllowsAreFetchedOrUploadedTo)
{
    // A file that exists and can be read, so the file address below can't fail merely because
    // nothing is there.
    QFile secret(FM::Path_User() + "/secret.txt");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("x");
    secret.close();
    // One address for each way to be refused: a local file, a foreign scheme, a built-in resource,
    // an empty text, and plain http to a host other than the loopback.
    for (const QString& url : {QUrl::fromLocalFile(secret.fileName()).toString(), QStringLiteral("ftp://127.0.0.1/a"),
                               QStringLiteral("qrc:/texts/en.json"), QStringLiteral(""),
                               QStringLiteral("http://203.0.113.9/a?sig=SECRET")}) {
        SCOPED_TRACE(url.toStdString());
        try {
            awaitReal(t, FM::DownloadData(url));
            ADD_FAILURE() << "fetched";
        } catch (const TransferError& e) {
            // Status 0 means that no HTTP answer was involved; compare the 404 that a refused
            // request carries.
            EXPECT_EQ(e.statusCode(), 0);
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("SECRET"))) << e.what();
        }
    }
    // The two uploads report the same refusal differently: UploadImage throws, while
    // UploadImageLimitSize logs it and answers false.
    EXPECT_THROW(awaitReal(t, FM::UploadImage(QStringLiteral("http://203.0.113.9/put?sig=SECRET"), testPicture())),
                 TransferError);
    EXPECT_FALSE(
        awaitReal(t, FM::UploadImageLimitSize(QStringLiteral("http://203.0.113.9/put?sig=SECRET"), testPicture())));
    // Exactly one line also shows that the calls that throw, the five downloads and UploadImage,
    // leave the logging to their caller.
    ASSERT_EQ(log.lines.size(), 1u) << "the failure is logged, its address without the signature";
    EXPECT_TRUE(log.lines[0].second.contains(QStringLiteral("http://203.0.113.9/put")))
        << log.lines[0].second.toStdString();
    EXPECT_FALSE(log.lines[0].second.contains(QStringLiteral("SECRET")));
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(TransferTest, UploadsSendTheirPictureAndHeaders)
{
    awaitReal(t, FM::UploadImage(server.url("/upload"), testPicture()));
    EXPECT_TRUE(awaitReal(t, FM::UploadImageLimitSize(server.url("/upload"), testPicture())));
    // A copy taken in the order of arrival: entry 0 is the PNG of UploadImage, entry 1 the JPEG of
    // UploadImageLimitSize.
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(seen[0].get_header_value("Cache-Control"), "no-store");
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(seen[0].body)).size(), QSize(4, 4));
    EXPECT_EQ(seen[1].get_header_value("Content-Type"), "image/jpeg");
    // The upper limit is 5 * 1024 * 1024 = 5242880 bytes, sent as a range that starts at 0.
    EXPECT_EQ(seen[1].get_header_value("X-Goog-Content-Length-Range"), "0,5242880");
    EXPECT_FALSE(seen[1].has_header("Cache-Control"));

    EXPECT_THROW(awaitReal(t, FM::UploadImage(server.url("/denied"), testPicture())), TransferError);
    // A signed address's failure is logged by its code, status and path: Qt's own error text
    // would repeat the signature.
    EXPECT_FALSE(awaitReal(t, FM::UploadImageLimitSize(server.url("/denied?X-Goog-Signature=SECRET"), testPicture())));
    EXPECT_TRUE(log.has(LogLevel::CRITICAL, "HTTP 403") && log.has(LogLevel::CRITICAL, "/denied"));
    EXPECT_FALSE(log.has(LogLevel::CRITICAL, "SECRET"));
    // Cleared so that the next check sees only what the empty address causes: a quiet false,
    // without a log line or a request.
    log.lines.clear();
    EXPECT_FALSE(awaitReal(t, FM::UploadImageLimitSize("", testPicture())));
    EXPECT_TRUE(log.lines.empty());
    // Two accepted and two denied uploads; the empty address adds none.
    EXPECT_EQ(server.seen().size(), 4u);
}

TEST_F(TransferTest, ThumbnailsComeFromMemoryFileOrNetwork)
{
    using T = FM::ThumbnailType;
    const QImage first = awaitReal(t, FM::LoadThumbnail(T::Sticker, "5", server.url("/picture"), "t1", "_a", true));
    EXPECT_EQ(first.size(), QSize(6, 3));
    const QString file = FM::GetThumbnailPath(T::Sticker, "5", "_a");
    EXPECT_EQ(readText(FM::StampPath(file)), "t1");
    // The memory map's key is the id followed by the suffix: "5" and "_a" give "5_a".
    EXPECT_FALSE(FM::thumbnailTextureTemps(T::Sticker).value("5_a").isNull());

    // From memory, then from the file once memory is freed: no further request.
    awaitReal(t, FM::LoadThumbnail(T::Sticker, "5", server.url("/picture"), "t1", "_a", true));
    // Empties the memory only. The file and its t1 stamp stay, so the next load is answered from
    // disk.
    FM::ReleaseTexutureRes(T::Sticker);
    EXPECT_TRUE(FM::thumbnailTextureTemps(T::Sticker).isEmpty());
    EXPECT_EQ(awaitReal(t, FM::LoadThumbnail(T::Sticker, "5", server.url("/picture"), "t1", "_a", true)).size(),
              QSize(6, 3));
    // One request for three loads, the first of which filled both memory and file.
    EXPECT_EQ(server.seen().size(), 1u);

    // A body that is no picture: nothing answered, kept or written.
    EXPECT_TRUE(awaitReal(t, FM::LoadThumbnail(T::Friend, "9", server.url("/html"), "t1", "", true)).isNull());
    EXPECT_TRUE(FM::thumbnailTextureTemps(T::Friend).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FM::GetThumbnailPath(T::Friend, "9", "")));

    // A failed request is logged with its address.
    EXPECT_TRUE(awaitReal(t, FM::LoadThumbnail(T::Friend, "9", server.url("/missing"), "t1", "", true)).isNull());
    ASSERT_FALSE(log.exceptionKeys.empty());
    // The last recorded entry belongs to the request just made, whatever the load before it
    // recorded.
    EXPECT_EQ(log.exceptionKeys.back(), CustomKeys({{"url", server.url("/missing")}}));
}

TEST_F(TransferTest, ASelfieAvatarsThumbnailFollowsItsStampWhereAScannedOneComesFromMemory)
{
    // A confirmed look gives a selfie avatar a new picture under a new update time.
    const std::vector<std::pair<std::shared_ptr<AvatarData>, QSize>> cases = {
        {std::make_shared<VrcAvatarData>(), QSize(6, 3)},
        {std::make_shared<MetaAvatarData>(), QSize(3, 6)},
    };
    // Each avatar is loaded twice under the same id, with a new address and update time in
    // between. The first type still shows the 6 by 3 picture held in memory; the second fetches
    // the 3 by 6 one.
    for (const auto& [avatar, afterChange] : cases) {
        avatar->id = "a7";
        avatar->thumbnailUrl = server.url("/picture");
        avatar->updatedTime = "t1";
        EXPECT_EQ(awaitReal(t, shop::AvatarThumbnail(avatar).LoadThumbnail()).size(), QSize(6, 3));
        avatar->thumbnailUrl = server.url("/portrait");
        avatar->updatedTime = "t2";
        EXPECT_EQ(awaitReal(t, shop::AvatarThumbnail(avatar).LoadThumbnail()).size(), afterChange)
            << int(avatar->GetAvatarType());
    }
}

TEST_F(TransferTest, ALicensedCharactersPictureIsNoCatalogueCharactersOfTheSameNumber)
{
    t.app().AppData().source = AppDataSource::Remote;
    // Both pictures use number 7 and stamp t1, so neither can tell them apart. Only the thumbnail
    // type separates them: the second load must bring the 3 by 6 picture although the first has
    // already been cached.
    const QImage catalogue =
        awaitReal(t, FM::LoadBuildInDataThumbnail(FM::ThumbnailType::Character, "7", server.url("/picture"), "t1", ""));
    EXPECT_EQ(catalogue.size(), QSize(6, 3));
    AvatarIpData ip;
    ip.avatarId = 7;
    ip.thumbnailUrl = server.url("/portrait");
    ip.updatedTime = "t1";
    EXPECT_EQ(awaitReal(t, shop::CharacterThumbnail(ip).LoadThumbnail()).size(), QSize(3, 6));
    EXPECT_TRUE(QFileInfo::exists(FM::GetThumbnailPath(FM::ThumbnailType::Avatar, "7", "")));
}

TEST_F(TransferTest, MediaLoadsKeepWhatTheyFetched)
{
    t.app().AppData().source = AppDataSource::Remote;
    EXPECT_EQ(awaitReal(t, FM::LoadBackground("3", server.url("/picture"), "t1")).size(), QSize(6, 3));
    EXPECT_EQ(readText(FM::StampPath(FM::GetBackgroundFilePath("3"))), "t1");
    // What answered no picture is logged by its address without the query, which may be signed.
    EXPECT_TRUE(awaitReal(t, FM::LoadBackground("4", server.url("/html?sig=SECRET"), "t1")).isNull());
    // The memory map is keyed by address, and a failed load must not leave an empty picture under
    // it.
    EXPECT_FALSE(FM::backgroundTemps().contains(server.url("/html?sig=SECRET")));

    const QImage mark = awaitReal(t, FM::LoadWatermark("8", server.url("/picture"), "t1", WatermarkAlignment{1}));
    // The 6 by 3 mark comes back as a picture of the whole screen's size, and the next check shows
    // that the file holds that laid-out version too.
    EXPECT_EQ(mark.size(), FM::ScreenSize());
    EXPECT_EQ(FM::LoadTexture2D(FM::Path_WaterMark() + "/8.png").size(), FM::ScreenSize());

    EXPECT_TRUE(
        awaitReal(t, FM::LoadWatermark("9", server.url("/html?sig=SECRET"), "t1", WatermarkAlignment{1})).isNull());
    EXPECT_EQ(awaitReal(t, FM::LoadGif("g1", server.url("/html?sig=SECRET"))), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(FM::GetGifFilePath("g1")));
    // Counts the log lines that contain a text, since the number of failures matters here and not
    // just that one was logged.
    const auto logged = [&](const QString& part) {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const auto& l) { return l.second.contains(part); });
    };
    // One each from background 4, watermark 9 and GIF g1.
    EXPECT_EQ(logged(QStringLiteral("/html")), 3) << "each failure is logged";
    EXPECT_EQ(logged(QStringLiteral("SECRET")), 0);

    EXPECT_EQ(awaitReal(t, FM::LoadAICardThumbnail(server.url("/picture"), "c1")).size(), QSize(6, 3));
    EXPECT_TRUE(QFileInfo::exists(FM::GetAICardThumbnailFilePath("c1")));
    // AI cards are kept without a stamp, so no stamp file may appear beside the picture.
    EXPECT_FALSE(QFileInfo::exists(FM::StampPath(FM::GetAICardThumbnailFilePath("c1"))));
}

TEST_F(TransferTest, CatalogueRecordsLoadTheirMediaThroughTheFileCacheAndKnowWhenItIsFresh)
{
    t.app().AppData().source = AppDataSource::Remote;
    BackgroundData background;
    background.id = "5";
    background.url = server.url("/picture");
    background.updatedTime = "t1";
    EXPECT_FALSE(background.IsDownloaded());
    EXPECT_EQ(awaitReal(t, background.GetBackgroundTexture()).size(), QSize(6, 3));
    EXPECT_TRUE(background.IsDownloaded());
    // Only the record changes here, not the file: freshness is judged by comparing the record's
    // update time with the stamp on disk.
    background.updatedTime = "t2";
    EXPECT_FALSE(background.IsDownloaded()) << "the catalogue changed the picture";
    background.updatedTime.clear();
    EXPECT_TRUE(background.IsDownloaded()) << "without a stamp the file alone counts";

    MusicData track;
    track.id = "m5";
    track.musicUrl = server.url("/track");
    track.updatedTime = "t1";
    EXPECT_FALSE(track.IsDownloaded());
    EXPECT_NE(awaitReal(t, track.LoadAudioClip()), nullptr);
    EXPECT_TRUE(track.IsDownloaded());
    track.updatedTime = "t2";
    EXPECT_FALSE(track.IsDownloaded());

    // A file far longer than the catalogue says decodes only a little past the catalogue's length.
    MusicData longer;
    longer.id = "m6";
    longer.musicUrl = server.url("/long-track");
    // The bounds below leave room for some decoding past these 3 s, yet fail if the whole 20 s are
    // read.
    longer.duration = 3;
    const auto clip = awaitReal(t, longer.LoadAudioClip());
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->seconds(), 3.0);
    EXPECT_LT(clip->seconds(), 6.0) << "the file holds 20 s";
}

TEST_F(TransferTest, AGifResultIsDecodedIntoItsFramesFromTheCachedFileOnceItIsThere)
{
    GiphyData result;
    result.id = "g7";
    result.images = GiphyImage{{}, {}, GiphyFixedWidth{6, 8, 0, server.url("/gif")}};
    // LoadGif both answers the frames and keeps them in the record's `gif`, so both are checked.
    EXPECT_EQ(awaitReal(t, result.LoadGif()).frames.size(), 3u);
    ASSERT_EQ(result.gif.frames.size(), 3u);
    EXPECT_EQ(result.gif.frames.front().image.size(), QSize(8, 6));
    // GIF stores delays in hundredths of a second, so 50 ms is held as 5. The test sets no delay
    // of its own.
    EXPECT_EQ(result.gif.frames.front().delayMs, 50);

    // Cached: decoded again without a download, whatever the service offers now.
    result.images->fixed_width->url = server.url("/missing");
    // Compares the count before and after, so the check holds however many requests the first load
    // needed. A fetch would have met the 404 now set as the address.
    const std::size_t requests = server.seen().size();
    EXPECT_EQ(awaitReal(t, result.LoadGif()).frames.size(), 3u);
    EXPECT_EQ(server.seen().size(), requests);

    // A rendition that is no GIF fails the call and leaves the record's frames empty.
    GiphyData broken;
    broken.id = "g8";
    broken.images = GiphyImage{{}, {}, GiphyFixedWidth{6, 8, 0, server.url("/html")}};
    // The server answers 200 here, so the failure comes from the content. This call throws where
    // FileManager's own LoadGif answers nullopt for the same body.
    EXPECT_THROW(awaitReal(t, broken.LoadGif()), InvalidFileOperation);
    EXPECT_TRUE(broken.gif.frames.empty());
}

TEST_F(TransferTest, MusicIsStampedOnlyOnceItDecodes)
{
    const QString path = FM::GetMusicFilePath("m1");
    const auto clip = awaitReal(t, FM::LoadMusic("m1", server.url("/track"), "t1", 1));
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->samples.size(), 0u);
    // Fresh only now that the clip has decoded; the second load relies on this stamp to avoid
    // another request.
    EXPECT_FALSE(FM::IsFileNeedDownload(path, "t1"));
    EXPECT_NE(awaitReal(t, FM::LoadMusic("m1", server.url("/track"), "t1", 1)), nullptr);
    EXPECT_EQ(server.seen().size(), 1u) << "a fresh track is read from its file";

    // A newer track that does not decode: nothing answered, nothing fresh left behind.
    EXPECT_EQ(awaitReal(t, FM::LoadMusic("m1", server.url("/file"), "t2", 1)), nullptr);
    EXPECT_TRUE(FM::IsFileNeedDownload(path, "t2"));
    EXPECT_TRUE(FM::IsFileNeedDownload(path, "t1"));
    // The same id and stamp load normally once the address gives a real track: the failure before
    // isn't remembered.
    EXPECT_NE(awaitReal(t, FM::LoadMusic("m1", server.url("/track"), "t2", 1)), nullptr);
    EXPECT_FALSE(FM::IsFileNeedDownload(path, "t2"));
}
} // namespace
