/*
 * Drives the pictures and videos behind the screens: a helper that fits a still picture and reads
 * its edge colours, a menu or AR background, and a preview of a picture or video. Both background
 * classes pair one picture with one video, and their switch methods show one and hide the other. A
 * video's rotation arrives through the callback registered in `Init`, so `Init` must run before a
 * video is prepared. The AR background reads its stored choice when first enabled, unless one has
 * been set directly before.
 */
#include "app/ui/overlays/UIMainCameraBackground.h"

#include "app/AppLogger.h"
#include "app/files/FileManager.h"

#include <QFile>

#include <algorithm>

// ---- FittedPicture ----------------------------------------------------------------------

namespace {

/// The mean colour of `rows` rows of `image` from row `first`. Read once per picture, when it
/// is set, so that no frame pays for it.
QColor meanColour(const QImage& image, int first, int rows)
{
    // The strip is cut out first, so only its rows are converted; in RGB32 each pixel is one
    // `QRgb`, which the scan line cast below relies on.
    const QImage strip = image.copy(0, first, image.width(), rows).convertToFormat(QImage::Format_RGB32);
    // At 255 per pixel a 32-bit sum would overflow after about 16.8 million pixels.
    quint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < strip.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            r += qRed(line[x]), g += qGreen(line[x]), b += qBlue(line[x]);
    }
    const quint64 n = quint64(strip.width()) * strip.height();
    // An empty strip gives an invalid colour instead of a division by zero.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

} // namespace

void FittedPicture::setAspect(QSize size)
{
    // A size of 1080 by 1920 gives 0.5625 and sets `m_Envelope`; 1920 by 1080 gives about 1.78 and
    // clears it. A square sets it too, and a height of 0 falls back to 1.0.
    m_Aspect = size.height() > 0 ? double(size.width()) / size.height() : 1.0;
    m_Envelope = size.width() <= size.height();
}

void FittedPicture::fit(const QImage& texture)
{
    setAspect(texture.size());
    // A band of about a hundredth of the picture: its edge as the eye sees it, not one row.
    const int rows = std::max(1, texture.height() / 100);
    // A height of 1920 gives bands of 19 rows, 0 to 18 and 1901 to 1919; below 200 rows each band
    // is a single row.
    m_TopColour = meanColour(texture, 0, rows);
    m_BottomColour = meanColour(texture, texture.height() - rows, rows);
    setTexture(texture);
}

void FittedPicture::fitArt(const QString& art, QSize size)
{
    setAspect(size);
    setArt(art);
}

void FittedPicture::setRotation(double degrees)
{
    if (m_Rotation != degrees) {
        m_Rotation = degrees;
        notify();
    }
}

// ---- UIMainCameraBackground ------------------------------------------------------------

UIMainCameraBackground::UIMainCameraBackground(QObject* parent) : UIBase(parent) {}

void UIMainCameraBackground::Init(QuibixApp* app)
{
    InitBase(app);
    m_Video.onPrepared([this](double fileRotation) {
        mVideoRotation = fileRotation;
        m_Picture.setRotation(mVideoRotation);
    });
    m_Picture.setVisible(false);
    m_Video.setVisible(false);
}

void UIMainCameraBackground::EnableMainMenuBackground(bool value)
{
    // Turning the menu picture on also enables this component and hides the AR one; turning it off
    // hides only the picture.
    if (value) {
        setEnabled(true);
        m_MainMenuBackground.setArt(MainMenuBackground);
        m_MainMenuBackground.setVisible(true);
        m_ARBackground.setVisible(false);
    } else {
        m_MainMenuBackground.setVisible(false);
    }
}

void UIMainCameraBackground::SetShift(double share)
{
    if (share == m_Shift)
        return;
    m_Shift = share;
    emit shiftChanged();
}

void UIMainCameraBackground::EnableARBackground(bool value)
{
    if (!value) {
        m_ARBackground.setVisible(false);
        return;
    }
    setEnabled(true);
    m_MainMenuBackground.setVisible(false);
    m_ARBackground.setVisible(true);
    // The first enabling loads the stored choice. Later ones only restart a video, as a picture is
    // still in place.
    if (!isARBackgroungInitialized)
        setFromStorage();
    else if (m_Video.visible())
        m_Video.Play();
}

void UIMainCameraBackground::setFromStorage()
{
    try {
        // The order of preference is the selected video if its file exists, then the photo, then
        // the background, then the default art.
        const QString video = FileManager::SelectedVideoFilePath();
        if (!video.isEmpty() && QFile::exists(video)) {
            ChangeARBackgroundVideo(video);
            return;
        }
        // Both pictures are loaded while the list is built, before the first is tested.
        for (const QImage& picture : {FileManager::LoadSelectedPhoto(), FileManager::LoadSelectedBackground()}) {
            if (!picture.isNull()) {
                ChangeARBackgroundPicture(picture);
                return;
            }
        }
        SwitchARBackgroundToVideo(false);
        // Only the ratio of this size counts: 9 by 16 gives 0.5625.
        m_Picture.fitArt(DefaultARBackground, {9, 16});
        isARBackgroungInitialized = true;
    } catch (...) {
        SwitchARBackgroundToVideo(false);
        m_Picture.fitArt(DefaultARBackground, {9, 16});
        // Set after a failure too, so the next enabling keeps the default art instead of trying
        // the storage again.
        isARBackgroungInitialized = true;
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
}

void UIMainCameraBackground::ChangeARBackgroundPicture(const QImage& texture)
{
    SwitchARBackgroundToVideo(false);
    m_Picture.fit(texture);
    // Also keeps a picture chosen before the first enabling from being replaced by the stored one.
    isARBackgroungInitialized = true;
}

void UIMainCameraBackground::ChangeARBackgroundVideo(const QString& path)
{
    SwitchARBackgroundToVideo(true);
    m_Video.Prepare(path);
    isARBackgroungInitialized = true;
}

void UIMainCameraBackground::SwitchARBackgroundToVideo(bool video)
{
    m_Video.setVisible(video);
    m_Picture.setVisible(!video);
}

// ---- UIPreviewBackground ----------------------------------------------------------------

UIPreviewBackground::UIPreviewBackground(QObject* parent) : UIBase(parent) {}

void UIPreviewBackground::Init(QuibixApp* app)
{
    InitBase(app);
    m_Video.onPrepared([this](double fileRotation) {
        mVideoRotation = fileRotation;
        m_Picture.setRotation(mVideoRotation);
        // Sound is turned on only once the video is prepared.
        m_Video.setAudio(true);
    });
    m_Picture.setVisible(false);
    m_Video.setVisible(false);
}

void UIPreviewBackground::ShowScreenShot(const QImage& texture)
{
    setEnabled(true);
    SwitchToVideoMode(false);
    m_Shown = texture;
    m_Picture.fit(texture);
}

void UIPreviewBackground::ShowVideo(const QString& path)
{
    setEnabled(true);
    SwitchToVideoMode(true);
    m_Video.Prepare(path);
}

void UIPreviewBackground::ClearPreviewData()
{
    setEnabled(false);
    // `QImage` shares its pixels between copies, so this reference has to go as well before their
    // memory can be freed.
    m_Shown = QImage();
    m_Picture.clear();
    m_Video.Close();
}

void UIPreviewBackground::SwitchToVideoMode(bool video)
{
    m_Video.setVisible(video);
    m_Picture.setVisible(!video);
}
