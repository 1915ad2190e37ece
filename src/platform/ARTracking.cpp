/*
 * Builds a camera pose's matrices and tests points against polygons by counting edge crossings.
 */
#include "platform/ARTracking.h"

#include <algorithm>

namespace platform {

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
    // Starts with the closing edge; an empty polygon skips the loop and gives false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[j];
        // Level edges fail the first test, so the divisor is never zero.
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

} // namespace platform
