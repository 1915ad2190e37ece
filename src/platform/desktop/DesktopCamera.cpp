#include "platform/desktop/DesktopCamera.h"

namespace platform::desktop {

namespace {
const QString kFront = QStringLiteral("front");

/// `picture` scaled to cover `size` and cut to it around its centre.
QImage cover(const QImage& picture, QSize size)
{
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                       size.height());
}
} // namespace

std::vector<CameraDevice> DesktopCamera::devices() const
{
    return {{kFront, true}};
}

void DesktopCamera::start(const QString& deviceName, QSize requested)
{
    if (deviceName != kFront || requested.isEmpty())
        return;
    QImage upright = m_PictureFile.isEmpty() ? QImage() : QImage(m_PictureFile);
    upright = upright.isNull() ? samplePortrait(requested) : cover(upright, requested);
    // A front sensor sees the scene mirrored; the camera screen turns it back.
    m_Frame = upright.convertToFormat(QImage::Format_RGBA8888).mirrored(true, false);
}

} // namespace platform::desktop
