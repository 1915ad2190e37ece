#include "platform/desktop/DesktopCamera.h"

#include <QPainter>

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

QImage DesktopCamera::samplePortrait(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(QColor(0xcf, 0xe3, 0xf0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = faceGuide();
    const QRectF f(face.x() * size.width(), face.y() * size.height(), face.width() * size.width(),
                   face.height() * size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x36, 0x2c)); // hair behind the face
    p.drawEllipse(f.adjusted(-f.width() * 0.08, -f.height() * 0.1, f.width() * 0.08, -f.height() * 0.3));
    p.setBrush(QColor(0x3d, 0x6e, 0xa8)); // shoulders
    p.drawRoundedRect(QRectF(size.width() * 0.08, f.bottom() + f.height() * 0.12, size.width() * 0.84, size.height()),
                      size.width() * 0.2, size.width() * 0.2);
    p.setBrush(QColor(0xf1, 0xc8, 0xa8)); // skin
    p.drawEllipse(f);
    p.setBrush(QColor(0x2b, 0x22, 0x1e));
    const double eye = f.width() * 0.08;
    p.drawEllipse(QPointF(f.x() + f.width() * 0.33, f.y() + f.height() * 0.45), eye, eye);
    p.drawEllipse(QPointF(f.x() + f.width() * 0.67, f.y() + f.height() * 0.45), eye, eye);
    p.setBrush(QColor(0xc8, 0x5a, 0x5a));
    p.drawChord(QRectF(f.x() + f.width() * 0.35, f.y() + f.height() * 0.62, f.width() * 0.3, f.height() * 0.16),
                180 * 16, 180 * 16);
    return image;
}

} // namespace platform::desktop
