// A finished greeting card: its 16 pictures, read from the password-protected archive that the
// campaign page downloaded, made into a short square video in the phone's album.
#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/files/ZipUtils.h"
#include "app/net/API_Events.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "engine/loop/Clock.h"
#include "engine/media/Mp4Recorder.h"
#include "platform/Permissions.h"
#include "screens/shoot/ARVideoManager.h"

#include <QFileInfo>

namespace {

// Turns the 16 pictures of a card archive into a short square video and saves it to the album.
// LoadCardImage reads and decodes the pictures in order and refuses an incomplete set;
// StartImagesToMp4 then feeds them to a recorder whose clock it moves by hand, and passes the file
// to the gallery. The video in the temporary folder is deleted once the save has ended either way.
// Failures up to the save call are thrown to the caller, while the outcome of the save itself
// reaches the user as a dialog.
constexpr int kCardPictures = 16;
constexpr int kCardSide = 720;
constexpr int kFrameRate = 8;
/// The last picture stays for a second.
constexpr int kLastPictureFrames = kFrameRate;

const QString kFailurePrefix = QStringLiteral("LoadCardImage : ");

// The size must match what asFrame delivers, and the frame rate must match the clock steps in
// StartImagesToMp4; both sides use the same constants for that reason.
engine::media::RecorderSettings cardVideoSettings()
{
    engine::media::RecorderSettings s;
    s.width = kCardSide;
    s.height = kCardSide;
    s.frameRate = kFrameRate;
    s.sampleRate = 0;
    s.channels = 0;
    s.videoBitRate = 10'000'000;
    s.keyFrameInterval = 2;
    s.audioBitRate = 64'000;
    s.folder = FileManager::Path_EditTempVideo();
    return s;
}

/// Pictures of another size are brought to the frame size, so that the video shows each whole.
QImage asFrame(const QImage& picture)
{
    // The aspect ratio is given up so that nothing is cropped or padded: a 1440 by 720 picture is
    // squeezed to half its width.
    const QImage frame = picture.size() == QSize(kCardSide, kCardSide)
                             ? picture
                             : picture.scaled(kCardSide, kCardSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Converts in both cases, so the recorder gets one pixel format whatever the archive's
    // pictures were stored in.
    return frame.convertToFormat(QImage::Format_ARGB32);
}

std::runtime_error failure(const QString& message)
{
    return std::runtime_error(message.toStdString());
}

// An exception_ptr cannot be read directly; rethrowing it gives access to the text. Anything not
// derived from std::exception gets a fixed text, so the caller has something to append to its
// prefix.
QString messageOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

void showSavedDialog(QuibixApp& app)
{
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Dialog_AICardDownload_Success_Title();
    dialog.buttonYesText = TextConst::Dialog_AICardDownload_Success_Button();
    // Pressing the button just logs the click here.
    dialog.onYes = [] {
        FirebaseManager::LogEvent(FirebaseConst::Event_AICardCampaign_Page_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_AICard_CreatedSuccessGoAlbum);
    };
    app.OpenDialog(dialog, false);
}

/// A save that failed or was refused must not leave the video behind or pass unnoticed.
void showSaveFailedDialog(QuibixApp& app)
{
    UIDialog::DialogData dialog;
    dialog.title = TextConst::Error_DownloadFail();
    dialog.buttonYesText = TextConst::Dialog_Default_Confirm();
    app.OpenDialog(dialog, false);
}

} // namespace

// The parameters are taken by value because the coroutine can suspend while the video is written,
// and a caller's temporaries might be gone by then.
QCoro::Task<> ARVideoManager::LoadCardImage(QString memberId, AICardDownloadData cardDownloadData)
{
    // Built here each time and never kept.
    const QString password = memberId + cardDownloadData.taskId;
    const QString path = FileManager::GetCardZipPath(app.UserData().MemberId(), cardDownloadData.productCode);
    // Thrown outside the try block, so this failure carries the prefix already and is not logged
    // here. Later ones get both below.
    if (!QFileInfo::exists(path))
        throw failure(kFailurePrefix + QStringLiteral("filePath not exist"));
    std::exception_ptr failed;
    try {
        std::vector<QImage> textures;
        // Entries are numbered from 1 to 16, and this order is the order of the frames in the
        // video.
        for (int n = 1; n <= kCardPictures; ++n) {
            const QString entry =
                FileManager::GetCardZipEntryName(QString::number(n), FileManager::CardFileType::Texture);
            const std::optional<QByteArray> bytes = ZipUtils::GetFileInZip(path, entry, password);
            // An entry that cannot be read ends the loop at once, whereas one that is read but is
            // no picture is logged and skipped.
            if (!bytes)
                throw failure(QStringLiteral("no readable entry ") + entry);
            QImage texture = QImage::fromData(*bytes);
            if (texture.isNull()) {
                AppLogger::LogError(QStringLiteral("MP4 Failed to load texture from file: ") + path, false);
                continue;
            }
            AppLogger::Log(QStringLiteral("MP4 Loaded texture from file: ") + entry);
            textures.push_back(std::move(texture));
        }
        AppLogger::Log(QStringLiteral("MP4 Total textures loaded: ") + QString::number(textures.size()));
        // Catches the skipped pictures: with one undecodable entry, 15 are left and no video is
        // made.
        if (textures.size() < std::size_t(kCardPictures))
            throw failure(QStringLiteral("賀卡MP4需要圖片檔案小於16張"));
        co_await StartImagesToMp4(std::move(textures));
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        AppLogger::LogException(LogLevel::ERROR, failed);
        // Whatever was thrown leaves as a std::runtime_error with the prefix, for example
        // "LoadCardImage : no readable entry " and the entry's name.
        throw failure(kFailurePrefix + messageOf(failed));
    }
}

QCoro::Task<> ARVideoManager::StartImagesToMp4(std::vector<QImage> textures)
{
    std::exception_ptr failed;
    try {
        // The recorder shares this clock, so the frames' times follow the steps below and not how
        // long scaling and encoding take.
        auto clock = std::make_shared<engine::ManualClock>();
        engine::media::Mp4Recorder recorder(cardVideoSettings(), clock);
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const QImage frame = asFrame(textures[i]);
            // With 16 pictures, 15 are committed once and the last one 8 times: 23 frames at 8 per
            // second, or 2.875 seconds.
            const int repeats = i + 1 == textures.size() ? kLastPictureFrames : 1;
            for (int r = 0; r < repeats; ++r) {
                recorder.CommitFrame(frame);
                // Advances after the commit, so the first frame stands at 0 and the second at
                // 0.125 seconds.
                clock->advance(1.0 / kFrameRate);
            }
        }
        const QString video = co_await recorder.FinishWriting();
        // The callbacks may run after this coroutine has ended, so they hold copies of the app
        // pointer and the path and no reference to a local.
        QuibixApp* owner = &app;
        // Read before the save call, so the branch after it goes by the permission as it stood
        // when the save began.
        const bool mayWrite =
            app.phone().permissions().status(platform::Permission::PhotoWrite) == platform::PermissionStatus::Granted;
        ExternalToolWrapper::SaveVideoToGallery(
            video,
            [owner, video] {
                FileManager::DeleteMedia(video, false);
                AppLogger::Log(QStringLiteral("Save mp4 card success."));
                showSavedDialog(*owner);
            },
            [owner, video] {
                FileManager::DeleteMedia(video, false);
                AppLogger::LogError(QStringLiteral("Save mp4 card fail."), false);
                showSaveFailedDialog(*owner);
            });
        // Refused: the permission is asked for, and the video is not left lying in the temporary folder.
        if (!mayWrite) {
            FileManager::DeleteMedia(video, false);
            showSaveFailedDialog(app);
        }
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        AppLogger::LogException(LogLevel::ERROR, failed);
        // Passed on so that LoadCardImage can add its prefix and its caller learns that no video
        // was saved.
        std::rethrow_exception(failed);
    }
}
