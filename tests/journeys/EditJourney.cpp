// The photo and video editor as a user meets it, opened with a sample photo and a sample
// recording: a GIF sticker and a text added by taps, one item dragged onto the delete zone,
// the result saved into the album and the in-app gallery, and the gallery reached from the
// personal menu.
#include "app/AppWindow.h"
#include "app/QuibixApp.h"
#include "app/ScreenRecord.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIToast.h"
#include "engine/loop/Task.h"
#include "screens/shoot/EditManager.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "screens/shoot/edit/UIGiphyPanel.h"
#include "screens/shoot/gallery/UIGalleryPanel.h"
#include "support/Journey.h"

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

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QSize recordSize()
{
    return {ScreenRecord::ScreenRecordWidth(), ScreenRecord::ScreenRecordHeight()};
}

/// A recording with sound, at the size the shooting stage records.
QString makeRecording(const QString& folder, double seconds = 2)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/recording_sample.mp4");
    const QSize size = recordSize();
    const int code = QProcess::execute(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("testsrc=size=%1x%2:rate=30:duration=%3").arg(size.width()).arg(size.height()).arg(seconds),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), QStringLiteral("-c:v"),
         QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
         QStringLiteral("aac"), QStringLiteral("-shortest"), path});
    return code == 0 ? path : QString();
}

QImage samplePhoto()
{
    QImage photo(FileManager::ScreenSize(), QImage::Format_RGBA8888);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, photo.height());
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(250, 210, 170));
    p.fillRect(photo.rect(), sky);
    return photo;
}

QPointF centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

EditCanvas& canvas(Journey& j)
{
    return j.app().editManager().Canvas();
}

/// Taps save, granting the album's permission when it is asked for; a video's first tap only
/// asks, so the user taps again.
void tapSave(Journey& j)
{
    j.tap(QStringLiteral("m_DownloadBtn"));
    if (!j.waitForControl(QStringLiteral("m_AllowBtn"), 30))
        return;
    j.tap(QStringLiteral("m_AllowBtn"));
    if (j.app().editManager().editMode() == EditMode::Video) {
        ASSERT_TRUE(j.waitForControl(QStringLiteral("m_DownloadBtn")));
        j.tap(QStringLiteral("m_DownloadBtn"));
    }
}

void addText(Journey& j, const QString& text)
{
    j.tap(QStringLiteral("m_TextBtn"));
    ASSERT_TRUE(j.waitForPanel("UITextEditPanel"));
    j.tap(QStringLiteral("m_StyleBtn")); // white box
    j.tap(QStringLiteral("m_RedToggle"));
    j.type(QStringLiteral("m_InputField"), text);
    j.key(Qt::Key_Return);
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
}

/// Places the first sticker of the GIF sheet and answers its id.
QString addGif(Journey& j)
{
    j.tap(QStringLiteral("m_GiphyBtn"));
    EXPECT_TRUE(j.waitForPanel("UIGiphyPanel"));
    auto* sheet = j.app().GetCachedPanel<UIGiphyPanel>();
    EXPECT_TRUE(j.waitUntil([&] { return !sheet->Contents().empty() && !sheet->Contents()[0]->gif().isEmpty(); }));
    if (sheet->Contents().empty())
        return {};
    const QString id = sheet->Contents()[0]->objectName();
    j.screenshot(QStringLiteral("UIGiphyPanel"));
    j.tap(QStringLiteral("gifcell_") + id);
    EXPECT_TRUE(j.waitForPanel("UIEditPanel"));
    EXPECT_TRUE(j.waitUntil([&] { return !canvas(j).Gifs().empty() && canvas(j).Gifs().back()->loaded(); }));
    return id;
}

/// Drags the item onto the delete zone and lets go.
void dropOnDeleteZone(Journey& j, const QString& name)
{
    QQuickItem* item = j.find(name);
    QQuickItem* zone = j.find(QStringLiteral("DeleteCollider"));
    ASSERT_TRUE(item && zone);
    j.drag(name, centreOf(zone) - centreOf(item));
}

bool maskDown(Journey& j)
{
    return !j.app().editManager().editPanel()->m_ProgressMask.visible();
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

/// Where the centre of the overlay item `name` falls in the recording's pixels.
QPoint inRecording(Journey& j, const QString& name)
{
    QQuickItem* overlay = j.find(QStringLiteral("DeleteCollider"))->parentItem();
    const QPointF at = overlay->mapFromScene(centreOf(j.find(name)));
    return {int(at.x() / overlay->width() * recordSize().width()),
            int(at.y() / overlay->height() * recordSize().height())};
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

/// Opens the personal menu's gallery from the home screen.
UIGalleryPanel* openGallery(Journey& j)
{
    EXPECT_TRUE(j.waitForPanel("UIMainPanel"));
    EXPECT_TRUE(j.waitForControl(QStringLiteral("m_PersonalInfoBtn")));
    j.tap(QStringLiteral("m_PersonalInfoBtn"));
    EXPECT_TRUE(j.waitForPanel("UIMyPanel"));
    j.tap(QStringLiteral("m_GalleryBtn"));
    EXPECT_TRUE(j.waitForPanel("UIGalleryPanel"));
    return j.app().GetCachedPanel<UIGalleryPanel>();
}

/// Previews the newest of the `count` items on the gallery's `tab`, saves it into the album,
/// shares it and deletes it.
void previewSaveShareAndDelete(Journey& j, const QString& tab, int count)
{
    auto* gallery = j.app().GetCachedPanel<UIGalleryPanel>();
    const QString cell = gallery->Cells(tab).front()->objectName();
    ASSERT_TRUE(j.waitForControl(QStringLiteral("media_") + cell))
        << j.whyNotTappable(QStringLiteral("media_") + cell).toStdString();
    j.tap(QStringLiteral("media_") + cell);
    ASSERT_TRUE(j.waitForPanel("UIGalleryPreviewPanel"));
    // The picture covers the screen once it has loaded (the screen beneath it is black).
    EXPECT_TRUE(j.waitUntil([&] {
        const QImage shot = j.window().grabWindow();
        return shot.pixelColor(shot.rect().center()) != QColor(Qt::black);
    }));
    j.screenshot(QStringLiteral("UIGalleryPreviewPanel"));

    // The sheet saves it into the album and shares it; the copy made for sharing goes afterwards.
    UIToast& toast = *j.app().uiManager().toast();
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_SaveBtn")));
    j.tap(QStringLiteral("m_SaveBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return toast.m_ContentText.text() == TextConst::DownloadSuccess(); }));
    const QStringList shots = QDir(FileManager::Path_ScreenShot()).entryList(QDir::Files);
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FunctionBtn")));
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_ShareBtn")));
    j.tap(QStringLiteral("m_ShareBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_CopyBtn")));
    j.tap(QStringLiteral("m_CopyBtn"));
    ASSERT_TRUE(j.waitUntil([&] { return toast.m_ContentText.text() == TextConst::Toast_ShareMediaSuccess(); }));
    EXPECT_EQ(QDir(FileManager::Path_ScreenShot()).entryList(QDir::Files), shots) << "no copy is left";
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_FunctionBtn"))) << "the sheet has gone";

    // Deleting it asks first, then closes the preview and the gallery no longer lists it.
    j.tap(QStringLiteral("m_FunctionBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_DeleteBtn")));
    j.tap(QStringLiteral("m_DeleteBtn"));
    ASSERT_TRUE(j.waitForControl(QStringLiteral("m_YesBtn")));
    j.tap(QStringLiteral("m_YesBtn"));
    ASSERT_TRUE(j.waitForPanel("UIGalleryPanel"));
    ASSERT_TRUE(j.waitUntil([&] { return gallery->Cells(tab).size() == std::size_t(count - 1); }));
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
    j.drag(QStringLiteral("gif_") + gif, {0, -150});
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

    // Leaving the edit clears the overlay; the gallery, from the personal menu, lists the photo.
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
    expectNoQmlWarnings();
}

TEST(EditJourney, VideoIsComposedWithItsOverlaysAndKeptInTheGallery)
{
    Journey j;
    ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
    const QString recording = makeRecording(j.dataDir() + QStringLiteral("/rec"));
    ASSERT_FALSE(recording.isEmpty()) << "ffmpeg made no sample";
    engine::forget(j.app().OpenVideoEdit(recording));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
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
        const QPoint at = inRecording(j, item);
        EXPECT_GT(colourDistance(composed, plain, at), 60) << item.toStdString() << " is missing from the video";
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
    const QString recording = makeRecording(j.dataDir() + QStringLiteral("/my rec"), 0.6);
    ASSERT_FALSE(recording.isEmpty());
    engine::forget(j.app().OpenVideoEdit(recording));
    ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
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

TEST(EditJourney, AMissingOrFailingVideoToolEndsWithTheMaskDownAndTheFailureToast)
{
    // A tool that writes half an output file and fails.
    const QString failing =
        QDir::temp().filePath(QStringLiteral("failing-ffmpeg-%1").arg(QCoreApplication::applicationPid()));
    QFile script(failing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor last; do :; done\necho half > \"$last\"\nexit 1\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& program : {QStringLiteral("/nonexistent/ffmpeg"), failing}) {
        SCOPED_TRACE(program.toStdString());
        Journey j;
        ASSERT_TRUE(j.waitForPanel("UIMainPanel"));
        const QString recording = makeRecording(j.dataDir() + QStringLiteral("/rec"));
        ASSERT_FALSE(recording.isEmpty());
        engine::forget(j.app().OpenVideoEdit(recording));
        ASSERT_TRUE(j.waitForPanel("UIEditPanel"));
        j.app().editManager().bridge().setProgram(program);
        ASSERT_NO_FATAL_FAILURE(tapSave(j));
        UIToast& toast = *j.app().uiManager().toast();
        ASSERT_TRUE(j.waitUntil([&] { return !toast.m_ContentText.text().isEmpty() && maskDown(j); }))
            << "the save never ended";
        EXPECT_EQ(toast.m_ContentText.text(), TextConst::Error_DownloadFail());
        EXPECT_TRUE(FileManager::GetUserVideoThumbnailFiles().isEmpty());
        EXPECT_EQ(QFileInfo(recording).dir().entryList(QDir::Files), QStringList{QFileInfo(recording).fileName()})
            << "no half-written output is left";
    }
    QFile::remove(failing);
    expectNoQmlWarnings();
}
