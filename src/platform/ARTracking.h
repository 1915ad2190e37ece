#pragma once
// The phone's AR tracking: a camera that moves through a room, horizontal surfaces (planes) found
// over time, feature points seen while scanning, and rays cast from screen points onto the planes.
// Metres, Y up. Screen points count from the bottom-left corner, in pixels.
#include <QImage>
#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector3D>

#include <functional>
#include <vector>

namespace platform {

/// The four answers the shooting stage needs from the availability check.
enum class ARAvailability { Unknown, InstallNeeded, Unsupported, Ready };

struct ARPlane {
    QString trackableId;
    float height = 0;              ///< the plane's Y
    std::vector<QPointF> boundary; ///< its polygon in X and Z, counter-clockwise
};

struct ARRaycastHit {
    QVector3D position;
    QString trackableId;
};

/// The camera's pose and lens at this moment.
struct ARCameraPose {
    QVector3D position;
    QVector3D forward; ///< unit length
    QVector3D up;      ///< unit length
    float verticalFovDegrees = 60;
    QMatrix4x4 view() const;
    QMatrix4x4 projection(QSize screen) const;
};

/// Whether `p` lies inside `polygon` (X and Z).
bool insidePolygon(QPointF p, const std::vector<QPointF>& polygon);

class ARTracking {
public:
    virtual ~ARTracking() = default;

    /// What the device offers; Unknown until checkAvailability has run.
    virtual ARAvailability availability() const = 0;
    virtual ARAvailability checkAvailability() = 0;
    /// Installs the AR service where the device needs it; the answer is the new state.
    virtual ARAvailability install() = 0;

    /// Starts tracking afresh: no planes, no points, the camera at its start.
    virtual void reset() = 0;
    /// Moves the session on to `seconds` since the reset; raises planesChanged when planes changed.
    virtual void update(double seconds) = 0;

    virtual ARCameraPose camera() const = 0;
    /// The camera image of this moment, `size` pixels.
    virtual QImage cameraImage(QSize size) const = 0;
    virtual std::vector<ARPlane> planes() const = 0;
    virtual std::vector<QVector3D> featurePoints() const = 0;
    /// Hits on planes, counted only inside their polygons, nearest first.
    virtual std::vector<ARRaycastHit> raycast(QPointF screenPoint, QSize screen) const = 0;

    /// Called after each update in which a plane was found or grew.
    std::function<void()> planesChanged;
};

} // namespace platform
