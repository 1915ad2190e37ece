#pragma once
// The AR session of the shooting stage: the tracked camera under the stage root, moved each frame
// to the phone's pose, and the picture of the room that it films, with what tracking shows over
// it (feature points while scanning, the plane under a dragged model) and the model's shadow on
// the surface it stands on, so that the model seems to stand in the room.
#include "platform/ARTracking.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class Node;
} // namespace engine

class ARScene {
public:
    /// Starts tracking afresh and puts the AR camera ("ARSessionOrigin/ARCamera") under `stageRoot`.
    /// Fails when the device offers no AR.
    ARScene(platform::ARTracking& tracking, engine::Node& stageRoot);
    ARScene(const ARScene&) = delete;
    ARScene& operator=(const ARScene&) = delete;
    /// Resets tracking, drops its planes-changed handler and takes the camera off the stage.
    void end();

    const engine::Camera& camera() const { return *m_Camera; }
    /// Called after each update in which planes were found or refined; set once, cleared by end().
    void setPlanesChangedHandler(std::function<void()> handler) { m_Tracking.planesChanged = std::move(handler); }
    engine::Node& origin() const { return *m_Origin; }

    /// Moves tracking on to `seconds` since the start and the camera to the phone's pose; a
    /// paused session (origin inactive) stands still.
    void update(double seconds);
    bool tracksPlanes() const { return !m_Tracking.planes().empty(); }
    /// Hits on planes from a point of a `screen`-sized view (bottom-left origin), nearest first.
    std::vector<platform::ARRaycastHit> raycast(QPointF screenPoint, QSizeF screen) const;

    void setPointCloudActive(bool active) { m_PointCloud = active; }
    bool pointCloudActive() const { return m_PointCloud; }
    /// The plane drawn highlighted; none leaves every plane transparent.
    void setHighlightedPlane(std::optional<QString> trackableId) { m_Highlighted = std::move(trackableId); }
    const std::optional<QString>& highlightedPlane() const { return m_Highlighted; }

    /// The camera image of this moment at `size` pixels, with the points, the highlighted plane and
    /// the shadow of `model` (when it stands on a plane) drawn over it.
    QImage picture(QSize size, const engine::Node* model) const;

private:
    platform::ARTracking& m_Tracking;
    engine::Node* m_Origin = nullptr;
    engine::Camera* m_Camera = nullptr;
    bool m_PointCloud = false;
    std::optional<QString> m_Highlighted;
};
