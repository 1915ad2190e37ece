#pragma once
// AR on a desktop: a simulated room with a floor and a low table behind on the left. The camera
// sways gently at waist height; the floor is found after one second, first where the camera
// looks, and the table top after two and a half; both grow for a while and tracking keeps
// refining them, so the planes-changed event keeps firing. Feature points on both surfaces show
// up as they are "seen". With `unsupported` the device offers no AR.
#include "platform/ARTracking.h"

namespace platform {

class SimulatedRoom final : public ARTracking {
public:
    explicit SimulatedRoom(bool unsupported = false) : m_Unsupported(unsupported) {}

    ARAvailability availability() const override { return m_Availability; }
    ARAvailability checkAvailability() override;
    ARAvailability install() override { return checkAvailability(); }

    void reset() override;
    void update(double seconds) override;

    ARCameraPose camera() const override;
    QImage cameraImage(QSize size) const override;
    std::vector<ARPlane> planes() const override { return m_Planes; }
    std::vector<QVector3D> featurePoints() const override { return m_Points; }
    std::vector<ARRaycastHit> raycast(QPointF screenPoint, QSize screen) const override;

    /// Seconds of growth after which the planes keep their size.
    static constexpr double GrowthSeconds = 8.0;
    static constexpr float TableHeight = 0.45f;
    /// The centre of the table top, in X and Z.
    static constexpr float TableX = -0.45f, TableZ = -2.4f;
    static constexpr double RefineSeconds = 0.5;

private:
    bool m_Unsupported;
    ARAvailability m_Availability = ARAvailability::Unknown;
    double m_Time = 0;
    double m_LastChange = 0;
    std::vector<ARPlane> m_Planes;
    std::vector<QVector3D> m_Points;
};

} // namespace platform
