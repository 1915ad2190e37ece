// The stand-ins that keep files: permissions, the gallery, reminders, analytics and crash reports.
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopCrashReports.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopReminders.h"
#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace platform;
using namespace platform::desktop;

namespace {
// Reads a file of JSON lines. The final newline leaves an empty last piece, which is skipped. A
// file that cannot be opened gives an empty list, and a line that is not a JSON object still
// counts, as an empty object, so the size checks in the tests notice both.
QList<QJsonObject> readLines(const QString& path)
{
    QFile f(path);
    QList<QJsonObject> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}
} // namespace

TEST(DesktopPermissions, AsksOnceAndRemembersAcrossRuns)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("permissions.json");
    int asked = 0;
    std::optional<bool> answer;
    // The asker answers inside the call with whatever answer holds at that moment, so the test
    // steers each prompt by setting it beforehand. No value means the prompt closed without a
    // decision, false is a refusal and true a grant.
    DesktopPermissions::Asker asker = [&](Permission, std::function<void(std::optional<bool>)> a) {
        ++asked;
        a(answer);
    };
    {
        // This instance is gone before the next one opens the same store, so what the next one
        // knows can only come from the file.
        DesktopPermissions p(store, asker);
        EXPECT_EQ(p.status(Permission::PhotoWrite), PermissionStatus::NotAsked);
        std::optional<bool> got;
        p.request(Permission::PhotoWrite, [&](bool g) { got = g; });
        // The caller gets a plain bool, so an undecided prompt reads as no. It is not recorded as
        // a refusal, though: the status stays NotAsked and the next request prompts again.
        EXPECT_EQ(got, false) << "a prompt that went away unanswered";
        EXPECT_EQ(p.status(Permission::PhotoWrite), PermissionStatus::NotAsked);
        answer = false;
        p.request(Permission::PhotoWrite, [&](bool g) { got = g; });
        EXPECT_EQ(got, false);
        p.request(Permission::PhotoWrite, [&](bool g) { got = g; });
        // Three requests made two prompts, the unanswered one and the refused one. The third was
        // answered from the stored refusal.
        EXPECT_EQ(asked, 2) << "a refusal is not asked again";
    }
    DesktopPermissions next(store, asker);
    EXPECT_EQ(next.status(Permission::PhotoWrite), PermissionStatus::Denied);
    EXPECT_EQ(next.status(Permission::Camera), PermissionStatus::NotAsked);

    // The settings page is where an answer changes; the change is kept too.
    answer = true;
    std::optional<bool> got;
    // Opening the settings asks even though a refusal is stored, which takes asked from 2 to 3 and
    // turns Denied into Granted. A further instance on the same store then confirms that the
    // change was written.
    next.openSettings(Permission::PhotoWrite, [&](bool g) { got = g; });
    EXPECT_EQ(got, true);
    EXPECT_EQ(DesktopPermissions(store, asker).status(Permission::PhotoWrite), PermissionStatus::Granted);
    EXPECT_EQ(asked, 3);
}

// A caller that only wants the question asked, as the gallery's does, passes no answer: a
// decision already made then has no one to hear it, and nothing is called.
TEST(DesktopPermissions, ARequestWithNoAnswerIsFineWhateverTheUserDecided)
{
    QTemporaryDir dir;
    std::optional<bool> answer;
    DesktopPermissions p(dir.filePath("permissions.json"),
                         [&](Permission, std::function<void(std::optional<bool>)> a) { a(answer); });
    // In the undecided round both requests prompt. In the second round the first request stores
    // the refusal and the second meets it. In the last round the stored refusal still stands, so
    // the grant on offer is never taken up and the final status is Denied.
    for (const std::optional<bool> decided :
         {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        answer = decided;
        // The empty braces make an empty std::function, which throws std::bad_function_call when
        // called. The request therefore has to test it before answering.
        EXPECT_NO_THROW(p.request(Permission::PhotoRead, {}));
        EXPECT_NO_THROW(p.request(Permission::PhotoRead, {})) << "once decided";
    }
    EXPECT_EQ(p.status(Permission::PhotoRead), PermissionStatus::Denied) << "a refusal stays until the settings";
}

TEST(DesktopGallery, SavesIntoTheAlbumWithoutLeavingItOrOverwriting)
{
    QTemporaryDir dir;
    // The album does not exist yet, so the first save has to create it along with its parent.
    const QString album = dir.filePath("Pictures/Quibix");
    DesktopGallery gallery(album, dir.filePath("picked"), {});
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);

    // Two levels up from Pictures/Quibix is the temporary directory itself, which is where the
    // file would land if the path were followed. Only the last part of the name is used.
    EXPECT_TRUE(gallery.saveImage(img, "../../escape.png"));
    EXPECT_TRUE(gallery.saveImage(img, "escape.png"));
    EXPECT_TRUE(gallery.saveImage(img, "no-suffix"));
    EXPECT_FALSE(QFile::exists(dir.filePath("escape.png")));
    // The second escape.png got a number instead of replacing the first, and the name without a
    // suffix became a PNG.
    EXPECT_EQ(QDir(album).entryList(QDir::Files, QDir::Name),
              QStringList({"escape (2).png", "escape.png", "no-suffix.png"}));

    QFile video(dir.filePath("clip.mp4"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write("not really a video");
    video.close();
    // The file is copied under its own name without a look at its content, so plain text passes as
    // a clip. A missing source gives false.
    EXPECT_TRUE(gallery.saveFile(video.fileName()));
    EXPECT_TRUE(QFile::exists(album + "/clip.mp4"));
    EXPECT_FALSE(gallery.saveFile(dir.filePath("missing.mp4")));
}

TEST(DesktopGallery, ATestProgramsAlbumAndFoldersLieInATemporaryHomeOfItsOwn)
{
    // The user database gives the real home whatever HOME says, while QDir::homePath follows HOME.
    // Comparing the two shows that the test program was started with a home of its own.
    const QString realHome = QString::fromLocal8Bit(::getpwuid(::getuid())->pw_dir);
    const QString home = QDir::homePath();
    // Canonical paths resolve symbolic links, so two spellings of one directory do not pass as
    // different.
    EXPECT_NE(QDir(home).canonicalPath(), QDir(realHome).canonicalPath());
    EXPECT_TRUE(home.startsWith(QDir::tempPath())) << home.toStdString();
    const QString folders[] = {DesktopGallery::defaultAlbumDir("Quibix"),
                               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                               QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
                               QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)};
    // The added slash keeps a sibling out: with a home of /tmp/a, the folder /tmp/ab must not
    // count as inside it.
    for (const QString& folder : folders)
        EXPECT_TRUE(folder.startsWith(home + '/')) << folder.toStdString();
}

TEST(DesktopGallery, ASaveThatCannotFinishLeavesNoHalfFileInTheAlbum)
{
    QTemporaryDir dir;
    const QString album = dir.filePath("album");
    DesktopGallery gallery(album, dir.filePath("picked"), {});
    QImage noise(256, 256, QImage::Format_RGB32); // too random to shrink below the limit
    // A fixed seed gives the same picture on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    const QString video = dir.filePath("clip.mp4");
    // The format is named because Qt would otherwise choose it by the suffix, and mp4 is no image
    // format.
    ASSERT_TRUE(noise.save(video, "PNG")); // any file larger than the limit
    ASSERT_TRUE(QDir().mkpath(album));

    // Declared only after the clip and the album exist, because the clip is itself larger than
    // this limit of 16384 bytes. The noise holds 65536 pixels with three random bytes each, about
    // 196 KB, which compression cannot bring near the limit.
    DiskFull full(16 * 1024);
    EXPECT_FALSE(gallery.saveImage(noise, "photo.png"));
    EXPECT_FALSE(gallery.saveFile(video));
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also fail the test.
    EXPECT_EQ(QDir(album).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(DesktopGallery, PickingCopiesOnlyPictures)
{
    QTemporaryDir dir;
    QString chosen;
    DesktopGallery gallery(dir.filePath("album"), dir.filePath("picked"),
                           [&](platform::MediaKind, std::function<void(const QString&)> done) { done(chosen); });
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(dir.filePath("face.png")));
    // Carries a picture's suffix but holds text, so a check by name alone would let it through.
    QFile text(dir.filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("plain text");
    text.close();

    const struct {
        QString chosen;
        bool picked;
    } cases[] = {{dir.filePath("face.png"), true}, {dir.filePath("notes.png"), false}, {QString(), false}};
    for (const auto& c : cases) {
        chosen = c.chosen;
        // The optional tells a callback that never came from one that came with an empty path,
        // which is how a pick that yields nothing is reported.
        std::optional<QString> path;
        gallery.pickImage([&](const QString& p) { path = p; });
        ASSERT_TRUE(path.has_value()) << "the pick always answers";
        EXPECT_EQ(!path->isEmpty(), c.picked) << c.chosen.toStdString();
        if (c.picked) {
            EXPECT_TRUE(path->startsWith(dir.filePath("picked")));
            // The copy must decode as an image and show the same blue pixel as the source.
            EXPECT_EQ(QImage(*path).pixel(0, 0), img.pixel(0, 0));
        }
    }
}

TEST(DesktopGallery, PickingAVideoAsksForVideosAndCopiesOnlyVideoFiles)
{
    QTemporaryDir dir;
    QString chosen;
    std::optional<platform::MediaKind> asked;
    DesktopGallery gallery(dir.filePath("album"), dir.filePath("picked"),
                           [&](platform::MediaKind kind, std::function<void(const QString&)> done) {
                               asked = kind;
                               done(chosen);
                           });
    // Both files hold the same few bytes, so here the suffix alone tells a video from a picture.
    // The capital MP4 checks that case does not matter, and the space that the name survives the
    // copy.
    for (const char* name : {"beach clip.MP4", "face.png"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bytes");
    }
    // The missing file has a proper video suffix, so it is the copy, not the name, that yields the
    // empty path.
    const struct {
        QString chosen;
        bool picked;
    } cases[] = {{dir.filePath("beach clip.MP4"), true},
                 {dir.filePath("face.png"), false},
                 {dir.filePath("gone.mp4"), false},
                 {QString(), false}};
    for (const auto& c : cases) {
        chosen = c.chosen;
        std::optional<QString> path;
        gallery.pickVideo([&](const QString& p) { path = p; });
        EXPECT_EQ(asked, platform::MediaKind::Video);
        ASSERT_TRUE(path.has_value()) << "the pick always answers";
        EXPECT_EQ(!path->isEmpty(), c.picked) << c.chosen.toStdString();
        if (c.picked)
            EXPECT_TRUE(path->startsWith(dir.filePath("picked")));
    }
}

TEST(DesktopReminders, KeepsTheScheduleAndHandsOutDueOnes)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("reminders.json");
    // Times are counted from a fixed moment and passed to takeDue, so the test does not depend on
    // the clock.
    const QDateTime t0 = QDateTime::fromString("2025-03-01T10:00:00Z", Qt::ISODate);
    {
        DesktopReminders r(store);
        r.schedule({1, "Coupon", "first", t0.addSecs(60), {}, {}, {}});
        r.schedule({2, "Coupon", "second", t0.addSecs(30), "coupons", "small", "large"});
        r.schedule({3, "Coupon", "later", t0.addDays(1), {}, {}, {}});
        // Reusing id 1 replaces the earlier entry and moves it from 60 to 90 seconds. With 3
        // cancelled, two entries remain: 2 at 30 seconds and 1 at 90.
        r.schedule({1, "Coupon", "first again", t0.addSecs(90), {}, {}, {}});
        r.cancel(3);
    }
    DesktopReminders r(store);
    ASSERT_EQ(r.pending().size(), 2u);
    // The earliest entry is due 30 seconds later, so nothing is handed out and both stay pending.
    EXPECT_TRUE(r.takeDue(t0).empty());
    // At 120 seconds both are due, and the one for 30 seconds comes ahead of the one for 90.
    const auto due = r.takeDue(t0.addSecs(120));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].body, "second");
    EXPECT_EQ(due[0].channel, "coupons");
    EXPECT_EQ(due[0].largeIcon, "large");
    EXPECT_EQ(due[1].body, "first again");
    // Taking the due entries also removes them from the file, so a restart does not show them
    // twice.
    EXPECT_TRUE(DesktopReminders(store).pending().empty()) << "a shown reminder stays shown";
}

TEST(DesktopLogs, AnalyticsAndCrashReportsAreJsonLines)
{
    QTemporaryDir dir;
    // A fixed UTC time makes the written timestamp predictable down to the milliseconds.
    const QDateTime at(QDate(2025, 3, 5), QTime(17, 5, 9), Qt::UTC);
    const auto now = [at] { return at; };
    DesktopAnalytics analytics(dir.filePath("analytics.jsonl"), now);
    analytics.logEvent("app_screen", "page_title", "首頁");
    analytics.setCollectionEnabled(false);
    // Dropped because collection is off, which leaves a single line in the file.
    analytics.logEvent("ignored", "p", "v");
    const auto events = readLines(dir.filePath("analytics.jsonl"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["event"].toString(), "app_screen");
    EXPECT_EQ(events[0]["params"].toObject()["page_title"].toString(), "首頁");
    EXPECT_EQ(events[0]["time"].toString(), "2025-03-05T17:05:09.000Z");

    DesktopCrashReports crashes(dir.filePath("crashes.jsonl"), now);
    for (int i = 0; i < DesktopCrashReports::MaxBreadcrumbs + 5; ++i)
        crashes.log(QStringLiteral("INFO: line %1").arg(i));
    crashes.setUserId("m-17");
    crashes.setCustomKey("Level", "WARNING");
    // This call writes the one line in the file. It gathers the user, the keys and the log lines
    // set so far, so those have to come before it.
    crashes.recordNonFatal("std::runtime_error: boom");
    const auto reports = readLines(dir.filePath("crashes.jsonl"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]["user"].toString(), "m-17");
    EXPECT_EQ(reports[0]["keys"].toObject()["Level"].toString(), "WARNING");
    EXPECT_EQ(reports[0]["report"].toString(), "std::runtime_error: boom");
    const QJsonArray log = reports[0]["log"].toArray();
    ASSERT_EQ(log.size(), DesktopCrashReports::MaxBreadcrumbs);
    EXPECT_EQ(log.last().toString(), QStringLiteral("INFO: line %1").arg(DesktopCrashReports::MaxBreadcrumbs + 4));
    // The mask leaves just the read bits of the group and of others, both of which must be off.
    EXPECT_EQ(QFile(dir.filePath("crashes.jsonl")).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}
