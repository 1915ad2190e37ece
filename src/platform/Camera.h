#pragma once
// The phone's cameras: a list of devices and the frames of the one running, as its sensor
// delivers them (a front sensor's picture is the mirror image of the scene).
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

namespace platform {

struct CameraDevice {
    QString name;
    bool isFrontFacing = false;
};

class Camera {
public:
    virtual ~Camera() = default;
    virtual std::vector<CameraDevice> devices() const = 0;
    /// Starts `deviceName` at about `requested` pixels; an unknown name starts nothing.
    virtual void start(const QString& deviceName, QSize requested) = 0;
    virtual void stop() = 0;
    /// The latest frame, null while no device runs.
    virtual QImage frame() const = 0;
    /// How far the sensor is turned clockwise against the screen: 0, 90, 180 or 270.
    virtual int rotationAngle() const = 0;
    virtual bool verticallyMirrored() const = 0;
};

/// Where the face sits in an upright selfie, as fractions of its width and height. The camera
/// draws this guide, and avatar production takes the face from the same area.
inline QRectF faceGuide()
{
    return {0.2, 0.14, 0.6, 0.42};
}

} // namespace platform
