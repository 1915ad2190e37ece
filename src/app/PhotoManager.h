#pragma once
// The photo bridge: the gallery-write permission with its settings dialog, saving pictures into
// the album, and the beauty filter for selfies. Each holds at most one pending request; a new
// one replaces the previous, whose answer then never comes.
#include <QImage>
#include <QString>

#include <functional>

class QuibixApp;

class PhotoManager {
public:
    explicit PhotoManager(QuibixApp& app) : app(app) {}

    void CheckAppPhotoPermission(std::function<void(bool)> callback);
    void CallBackForPhotoPermission(bool granted);
    /// Saves into the product's album under `texName`; `albumName` and `filePath` are not used.
    void SaveTextureToGallery(const QImage& texture, const QString& albumName, const QString& texName,
                              const QString& filePath, std::function<void()> successCallback,
                              std::function<void()> failCallback);
    /// Runs the beauty filter on the selfie at `filePath`. The levels are texts from 0 to 1: skin
    /// smoothing, whitening, face slimming and eye enlarging. `callback` always runs: with the
    /// processed photo's path, or with an empty text when the filter failed or could not start,
    /// so that the camera never waits for ever.
    void GetEffectPhoto(const QString& filePath, const QString& blurAlpha, const QString& white,
                        const QString& faceSlimLevel, const QString& eyeZoomLevel,
                        std::function<void(const QString&)> callback);
    void CallBackForEffectPhoto(const QString& photoPath);

private:
    void showSettingsDialog();
    QuibixApp& app;
    std::function<void(bool)> checkPermissionCallback;
    std::function<void(const QString&)> effectPhotoPathCallback;
    // The request whose answer the pending callback waits for: a replaced request's late answer
    // must not reach the newer caller.
    int m_PermissionRun = 0;
    int m_EffectRun = 0;
};

/// Shows the screenshot notice when the phone reports a screenshot.
class SecureScreen {
public:
    static void ScreenshotsListener(QuibixApp& app);
};

/// Whether the phone has the AR services installed.
class ARSupportChecker {
public:
    /// Any failure of the check counts as no AR.
    static bool IsSupported(QuibixApp& app);
};
