// The photo and video editor as a user meets it, opened with a sample photo and a sample
// recording: a GIF sticker and a text added by taps, one item dragged onto the delete zone,
// the result saved into the album and the in-app gallery, and the gallery reached from the
// personal menu; saves that fail on a file that cannot be written or a share that is cancelled.
#include "EditSteps.h"
#include "app/AppWindow.h"
#include "app/QuibixApp.h"
#include "app/ScreenRecord.h"
#include "app/files/FileManager.h"
#include "app/ui/ImageProviders.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/loop/Task.h"
#include "engine/media/Mp4Recorder.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "screens/shoot/edit/UIGiphyPanel.h"
#include "screens/shoot/gallery/UIGalleryPanel.h"
#include "support/Journey.h"
#include "support/StandInProgram.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace journey;

QSize recordSize()
{
    return {ScreenRecord::ScreenRecordWidth(), ScreenRecord::ScreenRecordHeight()};
}

/// What the shooting stage shows with nothing chosen, at `size`: Mochi waving on a white floor
/// ring in front of the default scene, which covers the picture.
QImage stageStill(QSize size)
{
    QImage still(size, QImage::Format_RGB32);
    QPainter p(&still);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QImage scene = ArtProvider::picture(QStringLiteral("ar-default"), 2 * std::max(size.width(), size.height()));
    const QImage cover = scene.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint((size.width() - cover.width()) / 2, (size.height() - cover.height()) / 2), cover);
    const QImage mochi = ArtProvider::picture(QStringLiteral("mochi-wave"), int(size.width() * 0.72));
    const QPointF feet(size.width() / 2.0, size.height() * 0.83); // on the floor
    p.setPen(QPen(QColor(255, 255, 255, 200), size.width() * 0.012));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(feet, size.width() * 0.26, size.width() * 0.06);
    p.drawImage(QPointF(feet.x() - mochi.width() / 2.0, feet.y() - mochi.height() * 0.97), mochi);
    return still;
}

/// A recording of the stage with sound, at the size the shooting stage records: the view pans
/// slowly across the scene, as a hand-held phone does, over a steady tone.
QString makeRecording(const QString& folder, double seconds = 2)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/recording_sample.mp4");
    const QString stage = folder + QStringLiteral("/stage.png");
    const QSize size = recordSize();
    // A tenth wider than the recording: the room the pan moves through.
    if (!stageStill(QSize(size.width() * 11 / 10, size.height())).save(stage))
        return {};
    // The still, looped for the length, seen through a window of the recording's size that
    // slides from its left edge to its right.
    QStringList args =
        QStringLiteral("-y -v error -loop 1 -framerate 30 -t %1 -i").arg(seconds).split(QLatin1Char(' '));
    args << stage
         << QStringLiteral("-f lavfi -i sine=frequency=440:duration=%1 -vf crop=%2:%3:x=(iw-ow)*t/%1:y=0 -r 30 "
                           "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest")
                .arg(seconds)
                .arg(size.width())
                .arg(size.height())
                .split(QLatin1Char(' '))
         << engine::media::Mp4Recorder::ColourTags() << path;
    const int code = QProcess::execute(QStringLiteral("ffmpeg"), args);
    QFile::remove(stage);
    return code == 0 ? path : QString();
}

/// Opens the video editor over a new sample recording in `folder` of the data folder and
/// answers the recording's path, or nothing when the editor did not open.
QString openVideoEdit(Journey& j, const QString& folder = QStringLiteral("/rec"), double seconds = 2)
{
    const QString recording = makeRecording(j.dataDir() + folder, seconds);
    if (recording.isEmpty())
        return {};
    engine::forget(j.app().OpenVideoEdit(recording));
    return j.waitForPanel("UIEditPanel") ? recording : QString();
}

/// A photo as the shutter takes it, at the screen's size.
QImage samplePhoto()
{
    return stageStill(FileManager::ScreenSize());
}

QPointF centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

/// Drags the item onto the delete zone and lets go.
void dropOnDeleteZone(Journey& j, const QString& name)
{
    QQuickItem* item = j.find(name);
    QQuickItem* zone = j.find(QStringLiteral("DeleteCollider"));
    ASSERT_TRUE(item && zone);
    j.drag(name, centreOf(zone) - centreOf(item));
}

/// The toast and the two masks, for a save that did not end as expected.
std::string saveState(Journey& j)
{
    const UIToast& toast = *j.app().uiManager().toast();
    return QStringLiteral("toast %1 \"%2\", loading mask %3, progress mask %4, %5 video thumbnails")
        .arg(toast.Enabled() ? QStringLiteral("shown") : QStringLiteral("hidden"), toast.m_ContentText.text(),
             j.app().uiManager().loadingMask()->Enabled() ? QStringLiteral("up") : QStringLiteral("down"),
             maskDown(j) ? QStringLiteral("down") : QStringLiteral("up"))
        .arg(FileManager::GetUserVideoThumbnailFiles().size())
        .toStdString();
}

/// Whether the last toast said `text` and neither the loading mask nor the edit's progress mask
/// is up. The toast may have gone already: its time runs while the frames are drawn.
bool endedWith(Journey& j, const QString& text)
{
    return j.app().uiManager().toast()->m_ContentText.text() == text && maskDown(j) &&
           !j.app().uiManager().loadingMask()->Enabled();
}

struct Probe {
    QSize size;
    QString rate;
    bool sound = false;
};

/// The frame one second into `video`.
QImage frameAt(const QString& video, const QString& scratch)
{
    const QString png = scratch + QStringLiteral("/frame.png");
    QFile::remove(png);
    QProcess::execute(QStringLiteral("ffmpeg"), {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                                                 QStringLiteral("-ss"), QStringLiteral("1"), QStringLiteral("-i"),
                                                 video, QStringLiteral("-frames:v"), QStringLiteral("1"), png});
    return QImage(png);
}

/// Where the overlay item `name` falls in the recording's pixels (its bounding box, turned or not).
QRect inRecording(Journey& j, const QString& name)
{
    QQuickItem* overlay = j.find(QStringLiteral("DeleteCollider"))->parentItem();
    QQuickItem* item = j.find(name);
    const QRectF box = overlay->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
    const double sx = recordSize().width() / overlay->width(), sy = recordSize().height() / overlay->height();
    return QRectF(box.x() * sx, box.y() * sy, box.width() * sx, box.height() * sy).toRect();
}

/// How far apart two pictures are around `at`: the summed channel gaps of the mean colours of
/// a 9 x 9 square, so that the encoder's noise does not count.
int colourDistance(const QImage& a, const QImage& b, QPoint at)
{
    const auto mean = [&](const QImage& image) {
        int r = 0, g = 0, bl = 0, n = 0;
        for (int y = at.y() - 4; y <= at.y() + 4; ++y)
            for (int x = at.x() - 4; x <= at.x() + 4; ++x)
                if (image.rect().contains(x, y)) {
                    const QColor c = image.pixelColor(x, y);
                    r += c.red(), g += c.green(), bl += c.blue(), ++n;
                }
        return n ? QColor(r / n, g / n, bl / n) : QColor();
    };
    const QColor ca = mean(a), cb = mean(b);
    return std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) + std::abs(ca.blue() - cb.blue());
}

/// The largest distance between two pictures over a 5 x 5 grid across the middle of `box`: a
/// sticker is see-through between its figure's limbs and a text between its letters, so one
/// point at the centre may show the video behind either.
int largestDistanceWithin(const QImage& a, const QImage& b, QRect box)
{
    int largest = 0;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k) {
            const QPoint at(box.left() + box.width() * (2 + i) / 8, box.top() + box.height() * (2 + k) / 8);
            largest = std::max(largest, colourDistance(a, b, at));
        }
    return largest;
}

/// What ffprobe reads from the stored gallery copy of a video.
Probe probeStoredVideo(const QString& byteFile, const QString& scratch)
{
    const QString mp4 = scratch + QStringLiteral("/probe.mp4");
    QFile out(mp4);
    out.open(QIODevice::WriteOnly);
    out.write(FileManager::ReadMediaBytes(byteFile));
    out.close();
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_type,width,height,r_frame_rate"), QStringLiteral("-of"),
                   QStringLiteral("json"), mp4});
    ffprobe.waitForFinished();
    Probe probe;
    const QJsonArray streams = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())["streams"].toArray();
    for (const auto& s : streams) {
        const QJsonObject o = s.toObject();
        if (o["codec_type"] == QStringLiteral("video")) {
            probe.size = QSize(o["width"].toInt(), o["height"].toInt());
            probe.rate = o["r_frame_rate"].toString();
        } else if (o["codec_type"] == QStringLiteral("audio")) {
            probe.sound = true;
        }
    }
    return probe;
}

} // namespace

TEST(EditJourney, PhotoWithAGifAndATextIsSavedAndShownInTheGallery)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    engine::forget(j.app().OpenPictureEdit(samplePhoto()));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));

    ASSERT_NO_FATAL_FAILURE(addText(j, QStringLiteral("Hello")));
    ASSERT_EQ(canvas(j).Texts().size(), 1u);
    EXPECT_EQ(canvas(j).Texts()[0]->Text(), QStringLiteral("Hello"));
    // A tap on the placed text opens it again in the sheet, with its text and style.
    j.tap(QStringLiteral("text_0"));
    ASSERT_TRUE(j.waitForPanel("UITextEditPanel"));
    j.screenshot(QStringLiteral("UITextEditPanel"));
    ASSERT_TRUE(canvas(j).Texts().empty());
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    ASSERT_EQ(canvas(j).Texts().size(), 1u);
    EXPECT_EQ(canvas(j).Texts()[0]->BackgroundStyle(), TextBackgroundStyle::White);
    const QString gif = addGif(j);
    ASSERT_FALSE(gif.isEmpty());
    j.screenshot(QStringLiteral("UIEditPanel"));

    // Held, an item hides the tools and shows the delete zone; dropped there, it is gone.
    // Sideways: above it lies the text, which a short screen puts within 150 points.
    j.drag(QStringLiteral("gif_") + gif, {-100, 0});
    EXPECT_EQ(canvas(j).Gifs().size(), 1u) << "released away from the zone, the sticker stays";
    ASSERT_NO_FATAL_FAILURE(dropOnDeleteZone(j, QStringLiteral("gif_") + gif));
    EXPECT_TRUE(canvas(j).Gifs().empty());
    EXPECT_TRUE(j.isShown(QStringLiteral("m_DownloadBtn"))) << "the tools are back";

    // The GIF sheet follows a drag by its header: 250 points down slides it back, one more closes it.
    j.tap(QStringLiteral("m_GiphyBtn"));
    ASSERT_TRUE(j.waitForPanel("UIGiphyPanel"));
    auto* sheet = j.app().GetCachedPanel<UIGiphyPanel>();
    j.drag(QStringLiteral("m_SheetGrip"), {0, UIGiphyPanel::Close_Drag_Distance});
    EXPECT_TRUE(j.waitUntil([&] { return sheet->contentY() == 0; })) << "short of the distance, it slides back";
    ASSERT_TRUE(j.waitForPanel("UIGiphyPanel"));
    j.drag(QStringLiteral("m_SheetGrip"), {0, UIGiphyPanel::Close_Drag_Distance + 1});
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
    EXPECT_TRUE(canvas(j).Gifs().empty()) << "closing by a drag places nothing";

    const int before = int(FileManager::GetUserScreenShotFiles().size());
    ASSERT_NO_FATAL_FAILURE(tapSave(j));
    ASSERT_TRUE(
        j.waitUntil([&] { return int(FileManager::GetUserScreenShotFiles().size()) == before + 1 && maskDown(j); }));
    const QImage saved = FileManager::LoadScreenShot(FileManager::GetUserScreenShotFiles().front());
    EXPECT_EQ(saved.size(), FileManager::ScreenSize());

    // Cancel keeps the edit; leaving it clears the overlay, and the gallery, from the personal
    // menu, lists the photo.
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_NoBtn")));
    j.tap(QStringLiteral("m_NoBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return !j.isShown(QStringLiteral("m_NoBtn")); }));
    EXPECT_NE(j.app().editManager().editMode(), EditMode::None);
    EXPECT_FALSE(canvas(j).Texts().empty());
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().editManager().editMode() == EditMode::None; }));
    EXPECT_TRUE(canvas(j).Texts().empty());
    UIGalleryPanel* gallery = openGallery(j);
    ASSERT_NE(gallery, nullptr);
    EXPECT_TRUE(gallery->m_VideoTab.checked());
    EXPECT_TRUE(gallery->Cells(UIGalleryPanel::m_VideoTabKey).empty());
    ASSERT_EQ(gallery->Cells(UIGalleryPanel::m_PhotoTabKey).size(), std::size_t(before + 1));
    j.tap(QStringLiteral("m_PhotoTab"));
    ASSERT_TRUE(j.waitUntil([&] {
        return gallery->pager()->CurrentTab() == UIGalleryPanel::m_PhotoTabKey && !gallery->pager()->isLerping();
    }));
    j.screenshot(QStringLiteral("UIGalleryPanel"));
    ASSERT_NO_FATAL_FAILURE(previewSaveShareAndDelete(j, UIGalleryPanel::m_PhotoTabKey, before + 1));
    EXPECT_TRUE(j.tapBackHome());
    expectNoQmlWarnings();
}

TEST(EditJourney, VideoIsComposedWithItsOverlaysAndKeptInTheGallery)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QString recording = openVideoEdit(j);
    ASSERT_FALSE(recording.isEmpty()) << "no sample recording in the editor";
    const QString gif = addGif(j);
    ASSERT_FALSE(gif.isEmpty());
    // Two fingers turn the sticker; it is burned in turned.
    j.twoFingers(QStringLiteral("gif_") + gif, {-40, 0}, {0, -40});
    EXPECT_NE(canvas(j).Gifs().back()->rotationZ(), 0.0);
    ASSERT_NO_FATAL_FAILURE(addText(j, QStringLiteral("Hi")));
    // The text goes to the delete zone; the GIF stays and is burned in.
    ASSERT_NO_FATAL_FAILURE(dropOnDeleteZone(j, QStringLiteral("text_0")));
    EXPECT_TRUE(canvas(j).Texts().empty());
    ASSERT_NO_FATAL_FAILURE(addText(j, QStringLiteral("Party")));

    ASSERT_NO_FATAL_FAILURE(tapSave(j));
    ASSERT_TRUE(j.waitUntil([&] { return !FileManager::GetUserVideoThumbnailFiles().isEmpty() && maskDown(j); }));
    const QStringList thumbnails = FileManager::GetUserVideoThumbnailFiles();
    ASSERT_EQ(thumbnails.size(), 1);
    const QString name = QFileInfo(thumbnails.front()).completeBaseName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("recording_")));
    const QString stored = FileManager::Path_ScreenVideo() + QLatin1Char('/') + name + FileManager::Extension_BYTE;
    ASSERT_TRUE(QFileInfo::exists(stored));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(recording).dir().filePath(name + FileManager::Extension_MP4)))
        << "the plain MP4 of the edit does not stay";
    const Probe probe = probeStoredVideo(stored, j.dataDir());
    EXPECT_EQ(probe.size, recordSize());
    EXPECT_EQ(probe.rate, QStringLiteral("30/1"));
    EXPECT_TRUE(probe.sound);
    // A frame of the saved video has the sticker and the text where the editor showed them.
    const QImage composed = frameAt(j.dataDir() + QStringLiteral("/probe.mp4"), j.dataDir());
    const QImage plain = frameAt(recording, j.dataDir());
    ASSERT_EQ(composed.size(), recordSize());
    ASSERT_EQ(plain.size(), recordSize());
    for (const QString& item : {QStringLiteral("gif_") + gif, QStringLiteral("text_0")}) {
        EXPECT_GT(largestDistanceWithin(composed, plain, inRecording(j, item)), 60)
            << item.toStdString() << " is missing from the video";
    }

    // Ending the edit deletes the recording, not the gallery's copy, which the gallery previews,
    // saves, shares and deletes.
    j.tap(QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().editManager().editMode() == EditMode::None; }));
    EXPECT_FALSE(QFileInfo::exists(recording));
    EXPECT_TRUE(QFileInfo::exists(stored));
    UIGalleryPanel* gallery = openGallery(j);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->Cells(UIGalleryPanel::m_VideoTabKey).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(previewSaveShareAndDelete(j, UIGalleryPanel::m_VideoTabKey, 1));
    EXPECT_FALSE(QFileInfo::exists(stored));
    expectNoQmlWarnings();
}

TEST(EditJourney, AShortRecordingInAFolderWithABlankIsSaved)
{
    JourneyOptions options;
    options.blankInDataDir = true;
    Journey j(options);
    ASSERT_TRUE(j.dataDir().contains(QLatin1Char(' ')));
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    // Shorter than a second: the composition still gets a length that ends.
    const QString recording = openVideoEdit(j, QStringLiteral("/my rec"), 0.6);
    ASSERT_FALSE(recording.isEmpty());
    ASSERT_NO_FATAL_FAILURE(addText(j, QStringLiteral("Quick")));
    ASSERT_NO_FATAL_FAILURE(tapSave(j));
    UIEditPanel& panel = *j.app().editManager().editPanel();
    UIToast& toast = *j.app().uiManager().toast();
    ASSERT_TRUE(j.waitUntil([&] {
        return panel.m_MsgText.text() == TextConst::Saved() || !toast.m_ContentText.text().isEmpty();
    })) << "the save never ended";
    EXPECT_EQ(panel.m_MsgText.text(), TextConst::Saved()) << toast.m_ContentText.text().toStdString();
    ASSERT_TRUE(j.waitUntil([&] { return maskDown(j); }));
    EXPECT_EQ(FileManager::GetUserVideoThumbnailFiles().size(), 1);
    expectNoQmlWarnings();
}

TEST(EditJourney, AMissingFailingOrHungVideoToolEndsWithTheMaskDownAndTheFailureToast)
{
    // A tool that writes half an output file and fails, and one that writes half and hangs.
    QTemporaryDir tools;
    const QString failing =
        standInProgram(tools, "failing", "#!/bin/sh\nfor last; do :; done\necho half > \"$last\"\nexit 1\n");
    const QString hung =
        standInProgram(tools, "hung", "#!/bin/sh\nfor last; do :; done\necho half > \"$last\"\nexec sleep 600\n");
    for (const QString& program : {QStringLiteral("/nonexistent/ffmpeg"), failing, hung}) {
        SCOPED_TRACE(program.toStdString());
        Journey j;
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
        const QString recording = openVideoEdit(j);
        ASSERT_FALSE(recording.isEmpty());
        j.app().editManager().bridge().setProgram(program);
        j.app().editManager().bridge().setTimeLimit(std::chrono::seconds(2));
        ASSERT_NO_FATAL_FAILURE(tapSave(j));
        UIToast& toast = *j.app().uiManager().toast();
        ASSERT_TRUE(j.waitUntil([&] { return !toast.m_ContentText.text().isEmpty() && maskDown(j); }))
            << "the save never ended";
        EXPECT_EQ(toast.m_ContentText.text(), TextConst::Error_DownloadFail());
        EXPECT_TRUE(FileManager::GetUserVideoThumbnailFiles().isEmpty());
        EXPECT_EQ(QFileInfo(recording).dir().entryList(QDir::Files), QStringList{QFileInfo(recording).fileName()})
            << "no half-written output is left";
    }
    expectNoQmlWarnings();
}

TEST(EditJourney, AFileThatCannotBeWrittenEndsEachSaveWithBothMasksDownAndTheFailureToast)
{
    // Sharing raises the loading mask, saving the progress mask: either comes down.
    for (const auto& save : {tapShare, tapSave}) {
        Journey j;
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
        // A file where the photo folder should be: the JPEG cannot be written.
        const QString shots = FileManager::Path_ScreenShot();
        QDir(shots).removeRecursively();
        QFile blocker(shots);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        engine::forget(j.app().OpenPictureEdit(samplePhoto()));
        ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
        ASSERT_NO_FATAL_FAILURE(save(j));
        ASSERT_TRUE(j.waitUntil([&] { return endedWith(j, TextConst::DownloadFail()); })) << saveState(j);
        EXPECT_TRUE(j.whyNotTappable(QStringLiteral("m_DownloadBtn")).isEmpty()) << "the edit goes on";
    }

    // A directory where the text layer's picture should be: the video's save fails alike.
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    ASSERT_TRUE(QDir().mkpath(FileManager::Path_EditTempFile()));
    const QString recording = openVideoEdit(j);
    ASSERT_FALSE(recording.isEmpty());
    ASSERT_NO_FATAL_FAILURE(tapShare(j));
    ASSERT_TRUE(j.waitUntil([&] { return endedWith(j, TextConst::Error_DownloadFail()); })) << saveState(j);
    EXPECT_TRUE(FileManager::GetUserVideoThumbnailFiles().isEmpty());
    expectNoQmlWarnings();
}

TEST(EditJourney, TheBackGestureWaitsForTheSaveUnderTheProgressMask)
{
    // The mask blocks the screen while the video is composed, the back gesture too: an exit
    // asked for and confirmed then would delete the recording that the save still reads.
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QString recording = openVideoEdit(j);
    ASSERT_FALSE(recording.isEmpty());
    ASSERT_NO_FATAL_FAILURE(tapSave(j));
    ASSERT_FALSE(maskDown(j)) << saveState(j);
    j.key(Qt::Key_Escape);
    j.frames(15);
    const UIDialog& dialog = *j.app().uiManager().dialog();
    EXPECT_FALSE(dialog.isShowing()) << "the gesture asked to exit mid-save";
    ASSERT_TRUE(j.waitUntil([&] { return maskDown(j) && !FileManager::GetUserVideoThumbnailFiles().isEmpty(); }))
        << saveState(j);
    EXPECT_TRUE(QFileInfo::exists(recording));

    // Once the save is done the gesture asks to exit again.
    j.key(Qt::Key_Escape);
    EXPECT_TRUE(j.waitUntil([&] { return dialog.isShowing(); }, 30));
    expectNoQmlWarnings();
}

TEST(EditJourney, AVideoWhoseShareIsCancelledStaysInTheGallery)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QString recording = openVideoEdit(j);
    ASSERT_FALSE(recording.isEmpty());
    ASSERT_NO_FATAL_FAILURE(addText(j, QStringLiteral("Kept")));
    ASSERT_NO_FATAL_FAILURE(tapShare(j));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ShareCancelBtn"), 1200))
        << j.whyNotTappable(QStringLiteral("m_ShareCancelBtn")).toStdString() << "; " << saveState(j);
    j.tap(QStringLiteral("m_ShareCancelBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return endedWith(j, TextConst::Toast_ShareMediaFail()); })) << saveState(j);

    // The edited video and its thumbnail are in the gallery; its plain MP4 is not left beside
    // the recording.
    const QStringList thumbnails = FileManager::GetUserVideoThumbnailFiles();
    ASSERT_EQ(thumbnails.size(), 1);
    const QString name = QFileInfo(thumbnails.front()).completeBaseName();
    EXPECT_TRUE(
        QFileInfo::exists(FileManager::Path_ScreenVideo() + QLatin1Char('/') + name + FileManager::Extension_BYTE));
    EXPECT_EQ(QFileInfo(recording).dir().entryList(QDir::Files), QStringList{QFileInfo(recording).fileName()});
    tapWhenFree(j, QStringLiteral("m_ExitBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return j.app().editManager().editMode() == EditMode::None; }));
    UIGalleryPanel* gallery = openGallery(j);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->Cells(UIGalleryPanel::m_VideoTabKey).size(), 1u);
    expectNoQmlWarnings();
}
