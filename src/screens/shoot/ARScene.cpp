/*
 * Moves an engine camera with the tracked phone and paints what tracking knows over the camera
 * image. The constructor starts the session and places the camera; update must then run each
 * frame, and picture and raycast answer from the tracking state it left. Projector turns world
 * points into picture pixels for the drawing helpers, which leave out what lies behind the camera.
 * After end, the session is over and update has no stage to move on.
 */
#include "screens/shoot/ARScene.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {
/// How near a model's feet must be to a plane's height to stand on it, metres.
constexpr float OnPlane = 0.01f;
/// The radius of the shadow under a model of scale 1, metres.
constexpr float ShadowRadius = 0.28f;

/// Projects world points to the pixels of a picture (top-left origin); nothing for points behind.
class Projector {
public:
    Projector(const platform::ARCameraPose& pose, QSize size)
        : m_Pose(pose), m_ToScreen(pose.projection(size) * pose.view()), m_Size(size)
    {}
    // Points less than 5 cm ahead of the camera are dropped, since the perspective division breaks
    // down near and behind it. The y axis is flipped: in a 1000 by 2000 picture (0, 0) lands on
    // (500, 1000), and y = 1 on the top row.
    std::optional<QPointF> operator()(QVector3D p) const
    {
        if (QVector3D::dotProduct(p - m_Pose.position, m_Pose.forward) <= 0.05f)
            return std::nullopt;
        const QVector3D ndc = m_ToScreen.map(p);
        return QPointF((ndc.x() + 1) / 2 * m_Size.width(), (1 - ndc.y()) / 2 * m_Size.height());
    }

private:
    platform::ARCameraPose m_Pose;
    QMatrix4x4 m_ToScreen;
    QSize m_Size;
};

void drawPoints(QPainter& painter, const Projector& project, const std::vector<QVector3D>& points, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xE0, 0x6A, 0xE0));
    for (const QVector3D& p : points)
        if (const auto at = project(p))
            painter.drawEllipse(*at, radius, radius);
}

/// The feathered look of the plane under the model: a soft white fill inside a dotted edge.
void drawHighlight(QPainter& painter, const Projector& project, const platform::ARPlane& plane, double width)
{
    // The boundary holds world x and z; the height supplies y. Corners behind the camera are left
    // out, and fewer than three remaining make no area to draw.
    QPolygonF outline;
    for (QPointF c : plane.boundary)
        if (const auto at = project(QVector3D(float(c.x()), plane.height, float(c.y()))))
            outline << *at;
    if (outline.size() < 3)
        return;
    painter.setBrush(QColor(255, 255, 255, 70));
    QPen edge(QColor(255, 255, 255, 200), width, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(edge);
    painter.drawPolygon(outline);
}

// Projects the feet and two points one radius away along world x and z, and takes the ellipse's
// half-axes from their distances. At least 2 pixels of height remain when the floor is seen almost
// edge-on.
void drawShadow(QPainter& painter, const Projector& project, QVector3D feet, float radius)
{
    const auto centre = project(feet);
    const auto side = project(feet + QVector3D(radius, 0, 0));
    const auto front = project(feet + QVector3D(0, 0, radius));
    if (!centre || !side || !front)
        return;
    const double rx = std::hypot(side->x() - centre->x(), side->y() - centre->y());
    const double ry = std::max(2.0, std::abs(front->y() - centre->y()));
    // The gradient is laid out in a unit circle; the translation and scale below stretch it to the
    // ellipse, and restore keeps them from the later drawing.
    QRadialGradient shade(QPointF(0, 0), 1);
    shade.setColorAt(0, QColor(0, 0, 0, 120));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(*centre);
    painter.scale(rx, ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), 1, 1);
    painter.restore();
}
} // namespace

// An unknown availability is checked once and read again. The throw comes before any node is
// added, so a failure leaves the stage unchanged.
ARScene::ARScene(platform::ARTracking& tracking, engine::Node& stageRoot) : m_Tracking(tracking)
{
    if (m_Tracking.availability() == platform::ARAvailability::Unknown)
        m_Tracking.checkAvailability();
    if (m_Tracking.availability() != platform::ARAvailability::Ready)
        throw std::runtime_error("AR tracking is not available");
    m_Tracking.reset();
    m_Origin = &stageRoot.addChild(QStringLiteral("ARSessionOrigin"));
    m_Camera = &m_Origin->addChild(QStringLiteral("ARCamera")).add<engine::Camera>();
    update(0);
}

void ARScene::end()
{
    // Cleared before the reset, so that the reset cannot call into the handler's owner.
    m_Tracking.planesChanged = nullptr;
    m_Tracking.reset();
    m_Origin->detach();
}

void ARScene::update(double seconds)
{
    if (!m_Origin->activeSelf())
        return;
    m_Tracking.update(seconds);
    const platform::ARCameraPose pose = m_Tracking.camera();
    m_Camera->fieldOfView = pose.verticalFovDegrees;
    engine::Node& node = m_Camera->node();
    node.setWorldPosition(pose.position);
    m_Camera->lookAt(pose.position + pose.forward, pose.up);
}

// An empty view has no point to aim from and gives no hits.
std::vector<platform::ARRaycastHit> ARScene::raycast(QPointF screenPoint, QSizeF screen) const
{
    return screen.isEmpty() ? std::vector<platform::ARRaycastHit>() : m_Tracking.raycast(screenPoint, screen.toSize());
}

QImage ARScene::picture(QSize size, const engine::Node* model) const
{
    QImage image = m_Tracking.cameraImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Projector project(m_Tracking.camera(), size);
    // A picture 1872 pixels high has a unit of 2, so feature points get a radius of 4.4 pixels and
    // the plane's edge is 5 wide.
    const double unit = size.height() / 936.0; // the drawing's sizes are those of the phone window
    for (const platform::ARPlane& plane : m_Tracking.planes())
        if (m_Highlighted && plane.trackableId == *m_Highlighted)
            drawHighlight(painter, project, plane, 2.5 * unit);
    // The model stands on a plane when its feet are within 1 cm of the plane's height and inside
    // its boundary: at height -1.20, feet at -1.195 cast a shadow and feet at -1.18 do not. A
    // scale of 1.5 gives a radius of 0.42 m.
    if (model && model->activeInHierarchy()) {
        const QVector3D feet = model->worldPosition();
        const auto planes = m_Tracking.planes();
        if (std::ranges::any_of(planes, [&](const auto& plane) {
                return std::abs(feet.y() - plane.height) < OnPlane &&
                       platform::insidePolygon(QPointF(feet.x(), feet.z()), plane.boundary);
            }))
            drawShadow(painter, project, feet, ShadowRadius * model->local().scale.x());
    }
    if (m_PointCloud)
        drawPoints(painter, project, m_Tracking.featurePoints(), 2.2 * unit);
    return image;
}
