/*
 * Runs the edit of a photo or a recorded video: shows it in the preview, lets texts and GIFs be
 * placed on a canvas above it, and saves or shares the merged result. SavePhoto merges a photo in
 * memory. A video goes from SaveVideoFFmpeg through MergeTextAndGifsToVideo to the video tool,
 * whose messages wait in m_Lines until PumpLine dispatches them; the result reaches
 * OnVideoComposed through FFmpegCallBack. The edit mode picks the path, and EditFinished empties
 * the canvas and preview, which serve one edit after another.
 */
#include "screens/shoot/EditManager.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/GameConst.h"
#include "app/PhoneServices.h"
#include "app/PhotoManager.h"
#include "app/QuibixApp.h"
#include "app/ScreenRecord.h"
#include "app/files/FileManager.h"
#include "app/store/AppDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "engine/loop/Calendar.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "platform/Permissions.h"
#include "screens/shoot/edit/CompositionJob.h"
#include "screens/shoot/edit/EditCanvas.h"
#include "screens/shoot/edit/UIEditPanel.h"
#include "screens/shoot/edit/UITextEditPanel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

EditManager::EditManager(QuibixApp& app) : AbstractAppManager(app), mCanvasProcessing(std::make_unique<EditCanvas>())
{
    mCanvasProcessing->setObjectName(QStringLiteral("CanvasProcessing"));
    preview().setEnabled(false);
    mCanvasProcessing->setEnabled(false);
    // The zone only marks the item held over it. The item is destroyed in OnItemDeselect, when it
    // is let go while still marked.
    mCanvasProcessing->deleteZone()->Init(
        &app, [this](OverlayItem* item) { mEnterDeleteItem = item; },
        [this](OverlayItem*) { mEnterDeleteItem = nullptr; });
    // Every message of the video tool reaches this manager, one a frame.
    m_Pump = app.loop().addUpdate([this] { PumpLine(); });
}

EditManager::~EditManager()
{
    // The handler holds a bare pointer to this manager, so it must leave the loop before the
    // manager is gone.
    if (m_Pump)
        app.loop().removeHandler(m_Pump);
}

void EditManager::OnDestroy()
{
    EditFinished();
}

// The UI manager holds the preview. The constructor already calls this, so the preview must exist
// before this manager is made.
UIPreviewBackground& EditManager::preview() const
{
    return *app.uiManager().previewBackground();
}

void EditManager::PumpLine()
{
    if (const auto line = m_Lines->pop())
        FFmpegCommands::Dispatch(*line, *this);
}

QCoro::Task<> EditManager::OpenPictureEdit(QImage texture)
{
    m_EditMode = EditMode::Picture;
    EnableCanvasProcessing(true);
    preview().ShowScreenShot(texture);
    co_await LoadWatermark();
    co_await openEditPanel();
}

QCoro::Task<> EditManager::OpenVideoEdit(QString videoPath)
{
    m_EditMode = EditMode::Video;
    // The recording belongs to this edit from now on: EditFinished deletes it.
    mVideoPath = videoPath;
    EnableCanvasProcessing(true);
    preview().ShowVideo(videoPath);
    co_await LoadWatermark();
    co_await openEditPanel();
}

QCoro::Task<> EditManager::openEditPanel()
{
    // A tap as the shot was taken may have begun a panel operation, which refuses another open:
    // the editor waits for it. An editor that still never opens leaves no edit behind it, and
    // the mask of the recording comes down.
    const UIManager& ui = app.uiManager();
    co_await app.loop().until([&ui] { return !ui.IsLoadingPage(); });
    mEditPanel = co_await app.OpenPanelAsync<UIEditPanel>();
    if (!mEditPanel) {
        EditFinished();
        app.EnableLoadingMask(false);
    }
}

void EditManager::EnableCanvasProcessing(bool value)
{
    EditCanvas& canvas = *mCanvasProcessing;
    canvas.setEnabled(value);
    canvas.setInteractable(value);
    canvas.deleteZone()->setEnabled(false);
    // The callbacks are dropped first in both cases, so a disabled canvas calls nothing here and
    // an enabled one gets a fresh set.
    canvas.onSelect = nullptr;
    canvas.onDeselect = nullptr;
    canvas.onTextTap = nullptr;
    if (value) {
        canvas.onSelect = [this](OverlayItem* item) { OnItemSelect(item); };
        canvas.onDeselect = [this](OverlayItem* item) { OnItemDeselect(item); };
        // The cast is unchecked: it relies on the canvas reporting text items only through this
        // callback.
        canvas.onTextTap = [this](OverlayItem* item) { OnTextTap(static_cast<TextEditItem*>(item)); };
    }
}

void EditManager::OnItemSelect(OverlayItem*)
{
    if (mEditPanel)
        mEditPanel->EnableTools(false);
    mCanvasProcessing->deleteZone()->setEnabled(true);
}

void EditManager::OnItemDeselect(OverlayItem*)
{
    if (mEnterDeleteItem) {
        OverlayItem* doomed = mEnterDeleteItem;
        // Cleared before the item is destroyed, so the member never points to a dead item.
        mEnterDeleteItem = nullptr;
        mCanvasProcessing->Destroy(doomed);
    }
    if (mEditPanel)
        mEditPanel->EnableTools(true);
    mCanvasProcessing->deleteZone()->setEnabled(false);
}

void EditManager::OnTextTap(TextEditItem* item)
{
    // A placed text goes back into the text sheet and returns to the pose it has now.
    item->RecordEditPose();
    app.OpenPanel<UITextEditPanel>({item});
}

QCoro::Task<> EditManager::InitGiphyItem(GiphyData data)
{
    GifEditItem* item = mCanvasProcessing->AddGif();
    item->Init(&app, std::move(data));
    co_return;
}

void EditManager::TextContentEndEdit(TextEditItem* item)
{
    item->SetToEditMode();
    mCanvasProcessing->PlaceText(item);
}

void EditManager::SavePhotoWhenAllowed(bool shareIt)
{
    // The save starts from the answer, not from this call. A refusal ends it here with no file
    // written.
    app.phone().photoManager().CheckAppPhotoPermission([this, shareIt](bool granted) {
        if (granted)
            engine::forget(SavePhoto(shareIt));
    });
}

void EditManager::ShareEdit()
{
    if (m_EditMode == EditMode::Picture) {
        SavePhotoWhenAllowed(true);
    } else if (m_EditMode == EditMode::Video) {
        engine::forget(SaveVideoFFmpeg(true));
    }
}

void EditManager::DownloadEdit()
{
    if (m_EditMode == EditMode::Picture) {
        SavePhotoWhenAllowed(false);
    } else if (m_EditMode == EditMode::Video) {
        platform::Permissions& permissions = app.phone().permissions();
        // Without the permission this tap only asks for it. Nothing here resumes the save, so it
        // takes another tap once the permission is granted.
        if (permissions.status(platform::Permission::PhotoWrite) != platform::PermissionStatus::Granted) {
            permissions.request(platform::Permission::PhotoWrite, {});
            return;
        }
        engine::forget(SaveVideoFFmpeg(false));
    }
}

void EditManager::EditFinished()
{
    // Must come before the mode is reset, as the mode tells whether there is a recording to
    // delete. A second call finds the mode None and deletes nothing.
    if (m_EditMode == EditMode::Video)
        FileManager::DeleteMedia(mVideoPath, false);
    m_EditMode = EditMode::None;
    EnableCanvasProcessing(false);
    preview().ClearPreviewData();
    // The marked item dies with the canvas content below, so the mark goes first.
    mEnterDeleteItem = nullptr;
    mCanvasProcessing->Clear();
    mEditPanel = nullptr;
}

QCoro::Task<> EditManager::LoadWatermark()
{
    // One loaded watermark serves all later edits. While it is still null, each new edit tries
    // again.
    if (!mWatermark.isNull())
        co_return;
    const auto& marks = app.AppData().Watermarks();
    if (marks.empty())
        co_return;
    const WatermarkData mark = marks.front();
    mWatermark = co_await FileManager::LoadWatermark(mark.id, mark.url, mark.updatedTime, mark.alignment);
}

QImage EditManager::CaptureCameraProcessing() const
{
    return mCanvasProcessing->Capture(FileManager::ScreenSize());
}

QImage EditManager::MergeTextures(const QImage& background, const QImage& foreground)
{
    // Both images get four bytes a pixel in the order red, green, blue, alpha, which the indexing
    // below relies on. Writing through scanLine detaches the copy, so the caller's background
    // stays unchanged.
    QImage out = background.convertToFormat(QImage::Format_RGBA8888);
    const QImage fg = foreground.convertToFormat(QImage::Format_RGBA8888);
    // The foreground's rows meet the background's top rows.
    const int width = std::min(out.width(), fg.width());
    const int rows = std::min(out.height(), fg.height());
    // Nothing is scaled here: a smaller foreground covers only the top left part, which is why the
    // callers scale it to the background's size first.
    for (int y = 0; y < rows; ++y) {
        uchar* b = out.scanLine(y);
        const uchar* f = fg.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const int a = f[4 * x + 3];
            if (a == 0)
                continue;
            for (int c = 0; c < 4; ++c) {
                const int bc = b[4 * x + c];
                // Whole-number blend by the foreground's alpha: 100 under 200 at alpha 128 gives
                // 100 + 12800 / 255 = 150. Alpha 255 gives the foreground's own value.
                b[4 * x + c] = uchar(bc + (f[4 * x + c] - bc) * a / 255);
            }
        }
    }
    return out;
}

QString EditManager::GetNewVideoFileName(const QDateTime& now)
{
    // The milliseconds keep two saves within one second apart: at 14:07:09.042 the name ends in
    // 14_07_09_042.mp4.
    return now.toString(QStringLiteral("'recording_'yyyy'_'MM'_'dd'_'HH'_'mm'_'ss'_'zzz'.mp4'"));
}

// Gives whole seconds, and 0 when the file cannot be opened, has no complete movie header or
// states a time scale of zero.
std::uint64_t EditManager::VideoDuration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    // The movie header: version, flags, times, then the time scale and the duration.
    const qsizetype at = bytes.indexOf("mvhd");
    // 36 bytes is what the longer layout, version 1, needs from the tag on: 4 for the tag, 4 for
    // version and flags, 16 for the two times, 4 for the scale and 8 for the duration.
    if (at < 0 || at + 36 > bytes.size())
        return 0;
    // QDataStream reads big-endian by default, which is the byte order of MP4 files.
    QDataStream in(bytes.mid(at + 4));
    quint8 version = 0;
    in >> version;
    in.skipRawData(3);
    quint32 scale = 0;
    quint64 duration = 0;
    // Version 1 stores the two times and the duration in 64 bits each, other versions are read as
    // 32 bits, hence the skip of 16 or 8 bytes before the scale.
    if (version == 1) {
        in.skipRawData(16);
        in >> scale >> duration;
    } else {
        quint32 d32 = 0;
        in.skipRawData(8);
        in >> scale >> d32;
        duration = d32;
    }
    // The duration counts in units of the scale and the rest is cut off: 7500 at a scale of 600 is
    // 12.5 s and gives 12.
    return scale == 0 ? 0 : duration / scale;
}

// Takes down both masks, so a failure path need not know whether sharing or downloading raised
// one.
void EditManager::HideMasks()
{
    app.EnableLoadingMask(false);
    if (mEditPanel)
        mEditPanel->EnableProgessMask(false);
}

QCoro::Task<> EditManager::SavePhoto(bool shareIt)
{
    engine::FrameLoop& loop = app.loop();
    if (shareIt)
        app.EnableLoadingMask(true);
    else if (mEditPanel)
        mEditPanel->EnableProgessMask(true);
    co_await loop.delay(0.4);
    QString filePath;
    QImage saveTexture;
    try {
        saveTexture = preview().Picture();
        // With nothing placed on the canvas the capture is skipped.
        if (!mCanvasProcessing->Texts().empty() || !mCanvasProcessing->Gifs().empty()) {
            co_await loop.endOfFrame();
            // The capture has the screen's size, so it is scaled to the picture's before the two
            // are merged.
            saveTexture =
                MergeTextures(saveTexture, FileManager::ScaleTexture(CaptureCameraProcessing(), saveTexture.width(),
                                                                     saveTexture.height()));
        }
        if (!mWatermark.isNull())
            saveTexture = MergeTextures(
                saveTexture, FileManager::ScaleTexture(mWatermark, saveTexture.width(), saveTexture.height()));
        filePath = FileManager::SaveScreenShot(saveTexture, false);
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        HideMasks();
        app.ShowToast(TextConst::DownloadFail(), 3.0);
        co_return;
    }
    co_await loop.delay(0.2);
    if (shareIt) {
        // Either answer removes the file, so it must stay on disk until the share sheet has
        // reported back.
        ExternalToolWrapper::ShareFile(
            filePath,
            [this, filePath] {
                QFile::remove(filePath);
                app.EnableLoadingMask(false);
                app.userGalleryNeedUpdateEvent.raise();
            },
            [this, filePath] {
                QFile::remove(filePath);
                app.EnableLoadingMask(false);
                app.ShowToast(TextConst::Toast_ShareMediaFail(), 3.0);
            });
        co_return;
    }
    // The callbacks hold their own copies of the path and the picture, because this coroutine may
    // have ended when they run. They check the panel again for the same reason: the edit may be
    // over by then.
    app.phone().photoManager().SaveTextureToGallery(
        saveTexture, GameConst::Gallery_Name, QFileInfo(filePath).completeBaseName(), filePath,
        [this, filePath, saveTexture] {
            QFile::remove(filePath);
            app.userGalleryNeedUpdateEvent.raise();
            if (mEditPanel)
                mEditPanel->ShowSuccess();
            try {
                FileManager::SaveScreenShot(saveTexture, true);
            } catch (...) {
                // Only logged: the album already has the picture, so the user still sees a
                // success.
                AppLogger::LogException(LogLevel::ERROR, std::current_exception());
            }
            app.EnableLoadingMask(false);
        },
        [this, filePath] {
            if (mEditPanel)
                mEditPanel->EnableProgessMask(false);
            QFile::remove(filePath);
            app.ShowToast(TextConst::Error_DownloadFail(), 3.0);
            app.EnableLoadingMask(false);
        });
}

QCoro::Task<QImage> EditManager::FirstFrame(QString videoPath, QSize size)
{
    // The cover is the recording's first picture, taken by the video tool.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("cover.png"));
    // A queue of its own keeps these messages away from PumpLine, which would hand them to the
    // handlers meant for the composition.
    auto lines = std::make_shared<engine::media::LineQueue>();
    m_Bridge.executeAsync(
        {QStringLiteral("-y"), QStringLiteral("-i"), videoPath, QStringLiteral("-frames:v"), QStringLiteral("1"), png},
        [lines](const QString& line) { lines->push(line); });
    bool finished = false;
    co_await app.loop().until([&] {
        // Takes all waiting lines at each check, unlike PumpLine, which takes one.
        while (const auto line = lines->pop())
            finished = finished || line->contains(QStringLiteral("onFinish"));
        return finished;
    });
    QImage cover(png);
    // The file decides, not the messages: if no picture can be read, a black cover of the asked
    // size stands in and the save goes on.
    if (cover.isNull()) {
        cover = QImage(size, QImage::Format_RGBA8888);
        cover.fill(Qt::black);
    }
    co_return cover.convertToFormat(QImage::Format_RGBA8888);
}

QCoro::Task<> EditManager::SaveVideoFFmpeg(bool shareIt)
{
    engine::FrameLoop& loop = app.loop();
    co_await loop.endOfFrame();
    // Read before the composition, which gets it as the length of the job.
    mVideoDuration = VideoDuration(mVideoPath);
    share = shareIt;
    if (shareIt)
        app.EnableLoadingMask(true);
    else if (mEditPanel)
        mEditPanel->EnableProgessMask(true);
    co_await loop.delay(0.4);
    // The preview holds still at its start while the copy is made; every outcome plays it again.
    preview().Video().PauseAtStart();
    co_await loop.endOfFrame();
    const QSize record(ScreenRecord::ScreenRecordWidth(), ScreenRecord::ScreenRecordHeight());
    newFileName = GetNewVideoFileName(engine::calendar().now());
    // The copy is written beside the recording under its new name, so the recording itself stays
    // as it was for further saves.
    newPath = QFileInfo(mVideoPath).dir().filePath(newFileName);
    videoCoverTexture = co_await FirstFrame(mVideoPath, record);
    co_await loop.endOfFrame();

    // This capture, with texts and GIFs together, goes into the cover only. The video gets the
    // text layer and the GIF files separately.
    QImage overlay = CaptureCameraProcessing();
    if (!mWatermark.isNull())
        overlay = MergeTextures(overlay, FileManager::ScaleTexture(mWatermark, overlay.width(), overlay.height()));
    videoCoverTexture = MergeTextures(
        videoCoverTexture, FileManager::ScaleTexture(overlay, videoCoverTexture.width(), videoCoverTexture.height()));
    co_await loop.endOfFrame();

    // The text layer: the texts and the watermark, or a transparent screen when there is neither.
    QImage textLayer(FileManager::ScreenSize(), QImage::Format_RGBA8888);
    textLayer.fill(Qt::transparent);
    // With no texts the watermark alone is the layer. With texts the capture below replaces this
    // picture, and the watermark is merged over it again.
    if (!mWatermark.isNull())
        textLayer = FileManager::ScaleTexture(mWatermark, textLayer.width(), textLayer.height());
    if (!mCanvasProcessing->Texts().empty()) {
        // The GIFs are handed to the tool as files of their own. Left visible, they would also be
        // frozen into the text layer.
        mCanvasProcessing->setGifLayerShown(false);
        co_await loop.endOfFrame();
        textLayer = CaptureCameraProcessing();
        if (!mWatermark.isNull())
            textLayer =
                MergeTextures(textLayer, FileManager::ScaleTexture(mWatermark, textLayer.width(), textLayer.height()));
        mCanvasProcessing->setGifLayerShown(true);
    }
    co_await loop.endOfFrame();
    try {
        FileManager::SaveUserEditTemp(textLayer);
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        HideMasks();
        app.ShowToast(TextConst::Error_DownloadFail(), 3.0);
        preview().Video().Play();
        co_return;
    }
    co_await loop.delay(0.2);
    // Set before the tool is started, so that OnSuccess or OnFailure finds it when the result
    // comes.
    FFmpegCallBack = [this](bool success, const QString&) { OnVideoComposed(success); };
    MergeTextAndGifsToVideo(mVideoPath, newPath);
}

void EditManager::MergeTextAndGifsToVideo(const QString& inputPath, const QString& outputPath)
{
    std::vector<GifItemPose> poses;
    // The poses are copied as plain values, so moving an item after this point does not change the
    // job.
    for (const auto& gif : mCanvasProcessing->Gifs())
        poses.push_back({gif->gifPath(), gif->anchored(), gif->size(), gif->scale(), gif->scale(), gif->rotationZ(),
                         gif->loaded()});
    const CompositionFrame frame{mCanvasProcessing->canvasSize(),
                                 {ScreenRecord::ScreenRecordWidth(), ScreenRecord::ScreenRecordHeight()},
                                 FileManager::ScreenSize(),
                                 FileManager::Path_EditTempFile()};
    const FFMpegGifsData job = BuildCompositionJob(inputPath, outputPath, mVideoDuration, poses, frame);
    // The lambda captures nothing and takes the manager and the job as parameters, because a
    // coroutine copies its parameters into its frame, while captures would die with the temporary
    // lambda at the end of this statement. The manager is still a bare pointer and must outlive
    // the delay.
    engine::forget([](EditManager* self, FFMpegGifsData job) -> QCoro::Task<> {
        co_await self->app.loop().delay(0.2);
        // The job's length in milliseconds plus one second: 12 s gives 13000, and a length of 0
        // still gives 1000.
        self->mDurationBuffer = float(job.duration * 1000 + 1000);
        self->mProgress = 0;
        // The tool's callback holds the queue and not the manager, so a late line never touches
        // the manager directly.
        auto lines = self->m_Lines;
        self->m_Bridge.executeAsync(FFmpegCommands::GifsArguments(job),
                                    [lines](const QString& line) { lines->push(line); });
    }(this, job));
}

void EditManager::OnVideoComposed(bool success)
{
    if (!success) {
        HideMasks();
        app.ShowToast(TextConst::Error_DownloadFail(), 3.0);
        QFile::remove(newPath); // a failed composition leaves no half-written file
        // The file is already removed, so this only starts the preview again.
        EndVideoSave();
        return;
    }
    try {
        // The thumbnail shares the video's base name and has a third of the cover's width and
        // height: 1080 x 1920 becomes 360 x 640. A failure here is logged and the video is still
        // delivered.
        FileManager::SaveVideoThumbnail(QFileInfo(newFileName).completeBaseName(),
                                        FileManager::ScaleTexture(videoCoverTexture, videoCoverTexture.width() / 3,
                                                                  videoCoverTexture.height() / 3));
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    // The gallery keeps the edited video whatever the share sheet or the album answer.
    const auto keep = [this] { EndVideoSave(); };
    if (share) {
        ExternalToolWrapper::ShareFile(
            newPath,
            [this, keep] {
                app.EnableLoadingMask(false);
                app.userGalleryNeedUpdateEvent.raise();
                keep();
            },
            [this, keep] {
                app.EnableLoadingMask(false);
                app.ShowToast(TextConst::Toast_ShareMediaFail(), 3.0);
                keep();
            });
        return;
    }
    ExternalToolWrapper::SaveVideoToGallery(
        newPath,
        [this, keep] {
            if (mEditPanel)
                mEditPanel->ShowSuccess();
            app.userGalleryNeedUpdateEvent.raise();
            keep();
        },
        [this, keep] {
            if (mEditPanel)
                mEditPanel->EnableProgessMask(false);
            app.ShowToast(TextConst::Error_DownloadFail(), 3.0);
            keep();
        });
}

// Last step of each outcome of a composition. It must run after the share sheet or the album has
// answered, because it removes the file they were given.
void EditManager::EndVideoSave()
{
    preview().Video().Play();
    if (!QFileInfo::exists(newPath))
        return;
    try {
        // The app's own copy is made under the new name before the working file goes.
        FileManager::SaveScreenVideo(newPath, newFileName);
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    QFile::remove(newPath);
}

void EditManager::OnStart()
{
    if (mEditPanel)
        mEditPanel->UpdateProgress(0.05f);
}

void EditManager::OnProgress(const QString& message)
{
    UpdateProgress(message, mDurationBuffer, mProgress);
    if (mEditPanel)
        mEditPanel->UpdateProgress(mProgress);
}

void EditManager::OnFailure(const QString& message)
{
    // The member is emptied before the call, so one composition reports at most once, whichever of
    // OnFailure and OnSuccess comes first. A result with no callback waiting is ignored.
    if (auto callback = std::exchange(FFmpegCallBack, nullptr))
        callback(false, message);
}

void EditManager::OnSuccess(const QString&)
{
    if (auto callback = std::exchange(FFmpegCallBack, nullptr))
        callback(true, {});
}

// Nothing is left to do here, as OnSuccess and OnFailure settle the outcome. FirstFrame looks for
// its own finish message in its own queue.
void EditManager::OnFinish() {}
