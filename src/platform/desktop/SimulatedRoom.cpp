#include "platform/desktop/SimulatedRoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double FloorFound = 1.0;
constexpr double TableFound = 2.5;

/// A rectangle centred on (cx, cz) with half sizes grown by `t` from 0.3 to 1 of the full size.
std::vector<QPointF> grownRect(double cx, double cz, double hx, double hz, double grown)
{
    const double f = 0.3 + 0.7 * std::clamp(grown, 0.0, 1.0);
    return {
        {cx - hx * f, cz + hz * f}, {cx + hx * f, cz + hz * f}, {cx + hx * f, cz - hz * f}, {cx - hx * f, cz - hz * f}};
}

/// A fixed scatter of points on a surface, the first `count` of them.
void scatter(std::vector<QVector3D>& out, double cx, double cz, double hx, double hz, float y, int count)
{
    for (int i = 0; i < count; ++i) {
        // A low-discrepancy sequence: points spread evenly and stay where they are.
        const double u = std::fmod(i * 0.6180339887, 1.0);
        const double v = std::fmod(i * 0.7548776662, 1.0);
        out.emplace_back(float(cx + (2 * u - 1) * hx), y, float(cz + (2 * v - 1) * hz));
    }
}
} // namespace

QMatrix4x4 ARCameraPose::view() const
{
    QMatrix4x4 m;
    m.lookAt(position, position + forward, up);
    return m;
}

QMatrix4x4 ARCameraPose::projection(QSize screen) const
{
    QMatrix4x4 m;
    m.perspective(verticalFovDegrees, float(screen.width()) / float(std::max(1, screen.height())), 0.05f, 100.0f);
    return m;
}

bool insidePolygon(QPointF p, const std::vector<QPointF>& polygon)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

ARAvailability SimulatedRoom::checkAvailability()
{
    m_Availability = m_Unsupported ? ARAvailability::Unsupported : ARAvailability::Ready;
    return m_Availability;
}

void SimulatedRoom::reset()
{
    m_Time = 0;
    m_LastChange = 0;
    m_Planes.clear();
    m_Points.clear();
}

void SimulatedRoom::update(double seconds)
{
    m_Time = seconds;
    std::vector<ARPlane> planes;
    if (seconds >= FloorFound)
        planes.push_back(
            {QStringLiteral("floor"), 0.0f, grownRect(0, -2.5, 2.5, 2.5, (seconds - FloorFound) / GrowthSeconds)});
    if (seconds >= TableFound)
        planes.push_back({QStringLiteral("table"), TableHeight,
                          grownRect(1.0, -1.8, 0.5, 0.35, (seconds - TableFound) / GrowthSeconds)});
    // Tracking keeps refining the boundaries, so a change is reported at least twice a second.
    const bool changed = planes.size() != m_Planes.size() || seconds - m_LastChange >= RefineSeconds;
    m_Planes = std::move(planes);
    m_Points.clear();
    const int seen = int(std::min(seconds, GrowthSeconds) * 40);
    scatter(m_Points, 0, -2.5, 2.5, 2.5, 0.0f, seen);
    scatter(m_Points, 1.0, -1.8, 0.5, 0.35, TableHeight, seen / 4);
    if (changed && !m_Planes.empty()) {
        m_LastChange = seconds;
        if (planesChanged)
            planesChanged();
    }
}

ARCameraPose SimulatedRoom::camera() const
{
    // A person holding the phone: slow sway and bob, looking a little down.
    ARCameraPose pose;
    pose.position = QVector3D(float(0.08 * std::sin(m_Time * 0.5)), float(1.4 + 0.02 * std::sin(m_Time * 0.9)), 0);
    const float yaw = float(0.06 * std::sin(m_Time * 0.35));
    pose.forward = QVector3D(std::sin(yaw), -0.35f, -std::cos(yaw)).normalized();
    pose.up =
        QVector3D::crossProduct(QVector3D::crossProduct(pose.forward, QVector3D(0, 1, 0)), pose.forward).normalized();
    return pose;
}

QImage SimulatedRoom::cameraImage(QSize size) const
{
    // Wall above the horizon, floor below, the table's top where it projects.
    QImage image(size, QImage::Format_RGBA8888);
    QPainter painter(&image);
    const ARCameraPose pose = camera();
    const QMatrix4x4 toScreen = pose.projection(size) * pose.view();
    auto project = [&](QVector3D p) {
        const QVector3D ndc = toScreen.map(p);
        return QPointF((ndc.x() + 1) / 2 * size.width(), (1 - ndc.y()) / 2 * size.height());
    };
    const double horizon = project(pose.position + QVector3D(pose.forward.x(), 0, pose.forward.z()) * 50).y();
    painter.fillRect(QRectF(0, 0, size.width(), horizon), QColor(0xE8, 0xDF, 0xD2));
    painter.fillRect(QRectF(0, horizon, size.width(), size.height() - horizon), QColor(0xB7, 0x8E, 0x62));
    QPolygonF table;
    for (QPointF c : grownRect(1.0, -1.8, 0.5, 0.35, 1.0))
        table << project(QVector3D(float(c.x()), TableHeight, float(c.y())));
    painter.setBrush(QColor(0x8A, 0x5A, 0x3C));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(table);
    return image;
}

std::vector<ARRaycastHit> SimulatedRoom::raycast(QPointF screenPoint, QSize screen) const
{
    const ARCameraPose pose = camera();
    const QMatrix4x4 inverse = (pose.projection(screen) * pose.view()).inverted();
    const float nx = float(2 * screenPoint.x() / screen.width() - 1);
    const float ny = float(2 * screenPoint.y() / screen.height() - 1); // bottom-left origin
    const QVector3D nearPoint = inverse.map(QVector3D(nx, ny, -1));
    const QVector3D farPoint = inverse.map(QVector3D(nx, ny, 1));
    const QVector3D dir = (farPoint - nearPoint).normalized();
    std::vector<std::pair<float, ARRaycastHit>> hits;
    for (const ARPlane& plane : m_Planes) {
        if (std::abs(dir.y()) < 1e-6f)
            continue;
        const float t = (plane.height - nearPoint.y()) / dir.y();
        if (t <= 0)
            continue;
        const QVector3D at = nearPoint + dir * t;
        if (insidePolygon(QPointF(at.x(), at.z()), plane.boundary))
            hits.push_back({t, {at, plane.trackableId}});
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ARRaycastHit> out;
    out.reserve(hits.size());
    for (auto& [t, hit] : hits)
        out.push_back(hit);
    return out;
}

} // namespace platform
