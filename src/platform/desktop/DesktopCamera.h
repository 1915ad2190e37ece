#pragma once
// The desktop's camera: one front-facing device that films a still portrait, either a picture
// file or, without one, a painted sample face that fills the face guide.
#include "platform/Camera.h"

namespace platform::desktop {

class DesktopCamera : public Camera {
public:
    explicit DesktopCamera(QString pictureFile) : m_PictureFile(std::move(pictureFile)) {}
    std::vector<CameraDevice> devices() const override;
    void start(const QString& deviceName, QSize requested) override;
    void stop() override { m_Frame = {}; }
    QImage frame() const override { return m_Frame; }
    int rotationAngle() const override { return 0; }
    bool verticallyMirrored() const override { return false; }

    /// The painted sample portrait, upright, of `size`.
    static QImage samplePortrait(QSize size);

private:
    QString m_PictureFile;
    QImage m_Frame;
};

} // namespace platform::desktop
