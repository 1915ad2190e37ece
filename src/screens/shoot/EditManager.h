#pragma once
// The photo and video editor: shows a fresh photo or recording full screen under the overlay
// canvas, places GIF stickers and text boxes on it, and saves the composed result into the
// phone's album and the in-app gallery, or hands it to the share sheet. A photo is composed
// here pixel by pixel; a video by ffmpeg, whose log lines arrive through a queue and are read
// one a frame on the main thread.
#include "app/AbstractAppManager.h"
#include "app/records/Giphy.h"
#include "engine/media/FFmpegBridge.h"
#include "engine/media/LineQueue.h"
#include "screens/shoot/edit/FFmpegCommands.h"

#include <QCoroTask>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class EditCanvas;
class OverlayItem;
class TextEditItem;
class UIEditPanel;
class UIPreviewBackground;

enum class EditMode { None = 0, Picture = 1, Video = 2 };

class EditManager : public AbstractAppManager, public IFFmpegHandler {
public:
    explicit EditManager(QuibixApp& app);
    ~EditManager() override;
    void OnDestroy() override;

    QCoro::Task<> OpenPictureEdit(QImage texture);
    QCoro::Task<> OpenVideoEdit(QString videoPath);
    void EnableCanvasProcessing(bool value);
    QCoro::Task<> InitGiphyItem(GiphyData data);
    void TextContentEndEdit(TextEditItem* item);
    void ShareEdit();
    void DownloadEdit();
    void EditFinished();

    void OnStart() override;
    void OnProgress(const QString& message) override;
    void OnFailure(const QString& message) override;
    void OnSuccess(const QString& message) override;
    void OnFinish() override;

    /// "recording_{year}_{MM}_{dd}_{HH}_{mm}_{ss}_{zzz}.mp4" of `now`.
    static QString GetNewVideoFileName(const QDateTime& now);
    /// `foreground` over `background` wherever it is not fully transparent.
    static QImage MergeTextures(const QImage& background, const QImage& foreground);
    /// Whole seconds of an MP4, read from its movie header; 0 when it has none.
    static std::uint64_t VideoDuration(const QString& path);

    EditCanvas& Canvas() const { return *mCanvasProcessing; }
    EditMode editMode() const { return m_EditMode; }
    const QString& videoPath() const { return mVideoPath; }
    UIEditPanel* editPanel() const { return mEditPanel; }
    /// The video tool (tests point it at a missing program).
    engine::media::FFmpegBridge& bridge() { return m_Bridge; }
    float progress() const { return mProgress; }

private:
    UIPreviewBackground& preview() const;
    void OnItemSelect(OverlayItem* item);
    void OnItemDeselect(OverlayItem* item);
    void OnTextTap(TextEditItem* item);
    QCoro::Task<> LoadWatermark();
    /// Opens the editor's page for the edit just set up, or undoes the edit when it cannot.
    QCoro::Task<> openEditPanel();
    QImage CaptureCameraProcessing() const;
    QCoro::Task<> SavePhoto(bool share);
    /// Asks for the album's permission; granted, saves or shares the photo.
    void SavePhotoWhenAllowed(bool share);
    QCoro::Task<> SaveVideoFFmpeg(bool share);
    QCoro::Task<QImage> FirstFrame(QString videoPath, QSize size);
    void MergeTextAndGifsToVideo(const QString& inputPath, const QString& outputPath);
    void OnVideoComposed(bool success);
    void EndVideoSave();
    void HideMasks();
    void PumpLine();

    std::unique_ptr<EditCanvas> mCanvasProcessing;
    QImage mWatermark;
    UIEditPanel* mEditPanel = nullptr;
    OverlayItem* mEnterDeleteItem = nullptr;
    EditMode m_EditMode = EditMode::None;
    QString mVideoPath;
    std::uint64_t mVideoDuration = 0;
    std::function<void(bool success, const QString& message)> FFmpegCallBack;
    float mDurationBuffer = 0;
    float mProgress = 0;
    // The video save in progress.
    QImage videoCoverTexture;
    QString newFileName, newPath;
    bool share = false;

    engine::media::FFmpegBridge m_Bridge;
    std::shared_ptr<engine::media::LineQueue> m_Lines = std::make_shared<engine::media::LineQueue>();
    int m_Pump = 0;
};
