#include "platform/desktop/SimulatedRoom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double FloorFound = 1.0;
constexpr double TableFound = 2.5;
constexpr double TableHalfX = 0.3, TableHalfZ = 0.25;
constexpr double FloorZ = -3.25, FloorHalfX = 2.5, FloorHalfZ = 3.25;
/// Where the floor is first seen: the spot the camera looks at, where the model is put.
constexpr double FloorSeenX = 0, FloorSeenZ = -1.5;
constexpr float BackWall = float(2 * FloorZ);

/// The part of a surface centred on (cx, cz), with half sizes hx and hz, that tracking has
/// found after growing by `grown` (0 to 1): from a patch of 0.3 of its size around (sx, sz),
/// where it was first seen, to the whole surface.
std::vector<QPointF> grownRect(double cx, double cz, double hx, double hz, double sx, double sz, double grown)
{
    const double g = std::clamp(grown, 0.0, 1.0);
    const auto edge = [g](double seen, double whole) { return seen + (whole - seen) * g; };
    const double left = edge(sx - 0.3 * hx, cx - hx), right = edge(sx + 0.3 * hx, cx + hx);
    const double front = edge(sz + 0.3 * hz, cz + hz), back = edge(sz - 0.3 * hz, cz - hz);
    return {{left, front}, {right, front}, {right, back}, {left, back}};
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
        planes.push_back({QStringLiteral("floor"), 0.0f,
                          grownRect(0, FloorZ, FloorHalfX, FloorHalfZ, FloorSeenX, FloorSeenZ,
                                    (seconds - FloorFound) / GrowthSeconds)});
    if (seconds >= TableFound)
        planes.push_back({QStringLiteral("table"), TableHeight,
                          grownRect(TableX, TableZ, TableHalfX, TableHalfZ, TableX, TableZ,
                                    (seconds - TableFound) / GrowthSeconds)});
    // Tracking keeps refining the boundaries, so a change is reported at least twice a second.
    const bool changed = planes.size() != m_Planes.size() || seconds - m_LastChange >= RefineSeconds;
    m_Planes = std::move(planes);
    m_Points.clear();
    const int seen = int(std::min(seconds, GrowthSeconds) * 40);
    scatter(m_Points, 0, FloorZ, FloorHalfX, FloorHalfZ, 0.0f, seen);
    scatter(m_Points, TableX, TableZ, TableHalfX, TableHalfZ, TableHeight, seen / 4);
    if (changed && !m_Planes.empty()) {
        m_LastChange = seconds;
        if (planesChanged)
            planesChanged();
    }
}

ARCameraPose SimulatedRoom::camera() const
{
    // A person filming a figure on the floor holds the phone low, a little above the waist, and
    // looks down at the spot a metre and a half ahead, so that a figure standing there fills the
    // picture; held above a person's avatar's head, the phone shows that head below the
    // horizon, clear of the controls at the top. The hand sways and bobs slowly, a little, as it
    // does while framing a shot: a figure that near would otherwise drift far across the picture.
    ARCameraPose pose;
    pose.position = QVector3D(float(0.02 * std::sin(m_Time * 0.5)), float(1.15 + 0.02 * std::sin(m_Time * 0.9)), 0);
    const float yaw = float(0.015 * std::sin(m_Time * 0.35));
    pose.forward = QVector3D(std::sin(yaw), -0.48f, -std::cos(yaw)).normalized();
    pose.up =
        QVector3D::crossProduct(QVector3D::crossProduct(pose.forward, QVector3D(0, 1, 0)), pose.forward).normalized();
    return pose;
}

QImage SimulatedRoom::cameraImage(QSize size) const
{
    // A wall behind a wooden floor whose boards run away from the camera, and a table on four
    // legs: enough lines in perspective for a model to seem to stand there.
    QImage image(size, QImage::Format_RGBA8888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const ARCameraPose pose = camera();
    const QMatrix4x4 toScreen = pose.projection(size) * pose.view();
    auto project = [&](float x, float y, float z) {
        const QVector3D ndc = toScreen.map(QVector3D(x, y, z));
        return QPointF((ndc.x() + 1) / 2 * size.width(), (1 - ndc.y()) / 2 * size.height());
    };
    auto quad = [&](QColor colour, std::initializer_list<QVector3D> corners) {
        QPolygonF polygon;
        for (const QVector3D& c : corners)
            polygon << project(c.x(), c.y(), c.z());
        painter.setBrush(colour);
        painter.drawPolygon(polygon);
    };
    painter.fillRect(image.rect(), QColor(0xE8, 0xDF, 0xD2));
    painter.setPen(Qt::NoPen);
    constexpr float Side = 6.0f, Near = -0.4f;
    quad(QColor(0xB7, 0x8E, 0x62), {{-Side, 0, Near}, {Side, 0, Near}, {Side, 0, BackWall}, {-Side, 0, BackWall}});
    quad(QColor(0xF4, 0xEE, 0xE6),
         {{-Side, 0, BackWall}, {Side, 0, BackWall}, {Side, 0.1f, BackWall}, {-Side, 0.1f, BackWall}});
    painter.setPen(QPen(QColor(0x9C, 0x74, 0x4C), 1.2));
    for (float x = -Side; x <= Side; x += 0.2f)
        painter.drawLine(project(x, 0, Near), project(x, 0, BackWall));
    painter.setPen(Qt::NoPen);
    const QColor wood(0x8A, 0x5A, 0x3C), dark(0x6B, 0x43, 0x2B);
    const auto x0 = float(TableX - TableHalfX), x1 = float(TableX + TableHalfX);
    const auto z0 = float(TableZ - TableHalfZ), z1 = float(TableZ + TableHalfZ);
    constexpr float Leg = 0.04f, Top = 0.04f;
    for (float x : {x0, x1 - Leg})
        for (float z : {z0, z1 - Leg})
            quad(dark,
                 {{x, 0, z + Leg}, {x + Leg, 0, z + Leg}, {x + Leg, TableHeight, z + Leg}, {x, TableHeight, z + Leg}});
    quad(dark,
         {{x0, TableHeight - Top, z1}, {x1, TableHeight - Top, z1}, {x1, TableHeight, z1}, {x0, TableHeight, z1}});
    quad(wood, {{x0, TableHeight, z1}, {x1, TableHeight, z1}, {x1, TableHeight, z0}, {x0, TableHeight, z0}});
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
