// The stage's background: a catalogue picture, or a photo or video from the phone's album.
#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIMainCameraBackground.h"
#include "screens/shoot/ARVideoManager.h"

namespace {
// Puts a chosen picture or video behind the model and then makes sure that the stage films it. The
// three entry points share one order: store the choice through FileManager, hand the result to the
// main camera background, and call leaveAR last. Failures end in a dialog that carries just a
// title.
void showTitleDialog(QuibixApp& app, const QString& title)
{
    UIDialog::DialogData dialog;
    dialog.title = title;
    app.OpenDialog(dialog);
}
} // namespace

QCoro::Task<> ARVideoManager::ChangeBackgroundPicture(BackgroundData data)
{
    try {
        const QImage texture = co_await FileManager::SaveSelectedBackground(data);
        // Throwing here leads to the same log entry and dialog as a failed save. The old
        // background and the mode stay as they were, since both change further down.
        if (texture.isNull())
            throw std::runtime_error("the background picture cannot be read");
        app.uiManager().mainCameraBackground()->ChangeARBackgroundPicture(texture);
        leaveAR();
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        showTitleDialog(app, TextConst::Error_CannotReadPhoto());
    }
}

void ARVideoManager::ChangeBackgroundPhoto()
{
    // The pick arrives later through the first callback; the second one shows the error dialog. An
    // empty path changes nothing, so AR mode goes on.
    ExternalToolWrapper::OpenNativeGallery(
        [this](const QString& path) {
            if (path.isEmpty())
                return; // the user picked nothing
            app.uiManager().mainCameraBackground()->ChangeARBackgroundPicture(FileManager::SaveSelectedPhoto(path));
            leaveAR();
        },
        [this] { showTitleDialog(app, TextConst::Error_CannotReadPhoto()); });
}

void ARVideoManager::ChangeBackgroundVideo()
{
    ExternalToolWrapper::OpenNativeVideoGallery(
        [this](const QString& path) {
            if (path.isEmpty())
                return;
            // The background takes the video before AR is left, so the new choice is already set
            // when the stage turns to it.
            app.uiManager().mainCameraBackground()->ChangeARBackgroundVideo(FileManager::SaveSelectedVideo(path));
            leaveAR();
        },
        [this] { showTitleDialog(app, TextConst::Error_CannotReadVideo()); });
}
