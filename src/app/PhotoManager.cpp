/*
 * Links the screens to the phone's photo features: it asks for leave to write to the album, hands
 * pictures on for saving, and sends selfies through the beauty filter. A permission check or
 * filter run parks its callback in a member and takes a run number. The phone's answer is compared
 * with that number, then delivered through the matching CallBackFor method, which empties the
 * member. Saving keeps nothing here; it passes both callbacks on.
 */
#include "app/PhotoManager.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"
#include "platform/ARTracking.h"

void PhotoManager::CheckAppPhotoPermission(std::function<void(bool)> callback)
{
    checkPermissionCallback = std::move(callback);
    // Counted for a check that is answered at once too. With request 1 still open, a second check
    // makes the number 2; answer 1 then fails the comparison and opens no settings dialog either.
    const int run = ++m_PermissionRun;
    platform::Permissions& permissions = app.phone().permissions();
    switch (permissions.status(platform::Permission::PhotoWrite)) {
    case platform::PermissionStatus::Granted:
        CallBackForPhotoPermission(true);
        return;
    case platform::PermissionStatus::NotAsked:
        permissions.request(platform::Permission::PhotoWrite, [this, run](bool granted) {
            if (run != m_PermissionRun)
                return;
            CallBackForPhotoPermission(granted);
            // Every refused answer offers the settings page, the first one included.
            if (!granted)
                showSettingsDialog();
        });
        return;
    case platform::PermissionStatus::Denied:
        showSettingsDialog();
        CallBackForPhotoPermission(false);
        return;
    }
}

void PhotoManager::showSettingsDialog()
{
    UIDialog::DialogData data;
    data.title = QStringLiteral("相簿權限請求");
    data.description = QStringLiteral("請開啟寫入相簿的權限");
    data.buttonYesText = QStringLiteral("前往");
    data.onYes = [this] { app.phone().permissions().openSettings(platform::Permission::PhotoWrite, {}); };
    app.OpenDialog(data);
}

void PhotoManager::CallBackForPhotoPermission(bool granted)
{
    // The member is emptied before the call, so the callback may start another check without its
    // new callback being wiped, and a repeated answer finds nothing to run.
    if (auto callback = std::exchange(checkPermissionCallback, {}))
        callback(granted);
}

void PhotoManager::SaveTextureToGallery(const QImage& texture, const QString&, const QString& texName, const QString&,
                                        std::function<void()> successCallback, std::function<void()> failCallback)
{
    ExternalToolWrapper::SaveImageToGallery(texture, texName, std::move(successCallback), std::move(failCallback));
}

void PhotoManager::GetEffectPhoto(const QString& filePath, const QString& blurAlpha, const QString& white,
                                  const QString& faceSlimLevel, const QString& eyeZoomLevel,
                                  std::function<void(const QString&)> callback)
{
    effectPhotoPathCallback = std::move(callback);
    const int run = ++m_EffectRun;
    try {
        const platform::BeautyLevels levels{blurAlpha.toDouble(), white.toDouble(), faceSlimLevel.toDouble(),
                                            eyeZoomLevel.toDouble()};
        app.phone().beautyFilter().process(filePath, levels, [this, run](const QString& path) {
            // A run replaced by a newer one keeps its result to itself.
            if (run == m_EffectRun)
                CallBackForEffectPhoto(path);
        });
    } catch (const std::exception& e) {
        AppLogger::LogError(QString::fromUtf8(e.what()));
        // When starting throws, the waiting caller is answered here with the empty path; a later
        // answer of the same run would find the member empty and do nothing.
        CallBackForEffectPhoto({});
    }
}

void PhotoManager::CallBackForEffectPhoto(const QString& photoPath)
{
    if (auto callback = std::exchange(effectPhotoPathCallback, {}))
        callback(photoPath);
}

void SecureScreen::ScreenshotsListener(QuibixApp& app)
{
    app.ShowToast(TextConst::Secure_ScreenShotTipContent(), 3.0);
}

bool ARSupportChecker::IsSupported(QuibixApp& app)
{
    try {
        // Any availability other than Ready counts as no AR, just as an exception does.
        return app.phone().ar().checkAvailability() == platform::ARAvailability::Ready;
    } catch (...) {
        return false;
    }
}
