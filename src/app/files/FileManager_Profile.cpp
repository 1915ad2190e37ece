// The member's profile photo, watermarks on a screen-sized canvas, and picture scaling.
#include "app/AppLogger.h"
#include "app/AppWindow.h"
#include "app/files/FileManager.h"
#include "app/files/FileManagerState.h"
#include "app/store/UserDataSO.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {
/// The profile photo's older form, removed whenever the photo is loaded or saved.
QString legacyProfilePhoto()
{
    QString path = FileManager::Path_User_Profile_Photo();
    path.chop(FileManager::Extension_BYTE.size());
    return path + FileManager::Extension_PNG;
}
} // namespace

QQuickWindow* FileManager::AppWindow()
{
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

namespace {

bool insideFolder(const QString& path, const QString& folder)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}
} // namespace

QCoro::Task<QImage> FileManager::LoadProfilePhoto()
{
    try {
        if (QFileInfo::exists(legacyProfilePhoto()))
            DeleteMedia(legacyProfilePhoto(), false);
        const UserDataSO& user = userData();
        const QString path = Path_User_Profile_Photo();
        const QString url = user.profileThumbnailUrl;
        const QString updatedTime = user.profileThumbnailUpdatedTime;
        if (!url.isEmpty() && IsFileNeedDownload(path, updatedTime)) {
            QImage picture = co_await DownloadImage(url);
            if (picture.isNull())
                co_return QImage();
            co_await SaveFile(path, ToByteFile(EncodePng(picture)), updatedTime);
            co_return picture;
        }
        co_return QFileInfo::exists(path) ? LoadTexture2D(path) : QImage();
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    co_return QImage();
}

QCoro::Task<> FileManager::SaveProfilePhoto(QImage texture)
{
    if (QFileInfo::exists(legacyProfilePhoto()))
        DeleteMedia(legacyProfilePhoto(), false);
    // No stamp: the server's picture comes back once the profile's time moves on.
    co_await SaveFile(Path_User_Profile_Photo(), ToByteFile(EncodePng(texture)), {});
}

QImage FileManager::LoadTempUserProfile()
{
    return LoadTexture2D(Path_User_Profile_Photo_Temp());
}

QImage FileManager::SaveTempProfilePhoto(float w, float h)
{
    QQuickWindow* window = AppWindow();
    if (!window)
        throw InvalidFileOperation("no window to take the profile photo from");
    return SaveTempProfilePhoto(window->grabWindow(), w, h);
}

QImage FileManager::SaveTempProfilePhoto(const QImage& frame, float w, float h)
{
    const int width = int(w);
    const int height = int(h);
    // Centred, so counting rows from the top or the bottom gives the same square.
    const QRect square((frame.width() - width) / 2, (frame.height() - height) / 2, width, height);
    const QImage photo = ScaleTexture(frame.copy(square), 256, 256);
    if (const QString error = writeWhole(Path_User_Profile_Photo_Temp(), ToByteFile(EncodePng(photo)));
        !error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return photo;
}

QImage FileManager::LoadGalleryPhoto(const QString& sourcePath)
{
    QImage picture = LoadGalleryImage(sourcePath);
    if (picture.isNull())
        throw InvalidFileOperation(QStringLiteral("cannot read the picture %1").arg(sourcePath).toStdString());
    // Only the pick's own copy in the app's storage goes; the user's original is never touched.
    if (insideFolder(sourcePath, RootFolder()))
        DeleteMedia(sourcePath, false);
    return picture;
}

QImage FileManager::ScaleTexture(const QImage& target, int width, int height)
{
    return target.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QSize FileManager::ScreenSize()
{
    if (QQuickWindow* window = AppWindow())
        return window->size() * window->devicePixelRatio();
    // The phone-shaped window's usual size, for work done before it is shown.
    return ::AppWindow::kPhoneSize;
}

QImage FileManager::ProcessWatermark(const QImage& watermark, WatermarkAlignment alignment)
{
    return ProcessWatermark(watermark, alignment, ScreenSize());
}

QImage FileManager::ProcessWatermark(const QImage& watermark, WatermarkAlignment alignment, QSize screen)
{
    QImage canvas(screen, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    const QImage mark = watermark.convertToFormat(QImage::Format_ARGB32);
    // Top touches the upper edge, Bottom the lower one. A mark larger than the screen is
    // clipped to it, keeping the part at the edge it is aligned to.
    const bool top = alignment == WatermarkAlignment{0};
    const int rowShift = top ? 0 : screen.height() - mark.height();
    const int columns = std::min(mark.width(), screen.width());
    for (int y = 0; y < mark.height(); ++y) {
        const int row = y + rowShift;
        if (row < 0 || row >= screen.height())
            continue;
        const auto* from = reinterpret_cast<const QRgb*>(mark.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(row));
        for (int x = 0; x < columns; ++x) {
            if (qAlpha(from[x]) > 0)
                to[x] = from[x];
        }
    }
    return canvas;
}
