#include "engine/import/ModelData.h"

namespace engine {

QMatrix4x4 Transform::matrix() const
{
    QMatrix4x4 m;
    m.translate(translation);
    m.rotate(rotation);
    m.scale(scale);
    return m;
}

Transform Transform::fromMatrix(const QMatrix4x4& m)
{
    Transform t;
    t.translation = m.column(3).toVector3D();
    QVector3D x = m.column(0).toVector3D(), y = m.column(1).toVector3D(), z = m.column(2).toVector3D();
    t.scale = {x.length(), y.length(), z.length()};
    // A mirrored basis keeps its sign in X so that the rotation stays proper.
    if (QVector3D::dotProduct(QVector3D::crossProduct(x, y), z) < 0)
        t.scale.setX(-t.scale.x());
    if (t.scale.x() != 0)
        x /= t.scale.x();
    if (t.scale.y() != 0)
        y /= t.scale.y();
    if (t.scale.z() != 0)
        z /= t.scale.z();
    t.rotation = QQuaternion::fromAxes(x, y, z).normalized();
    return t;
}

ShapeSpan blendShapeAt(const BlendShapeData& shape, float weight)
{
    // The targets lie at their weights, the rest at 0 and the full one at 1.
    const auto& steps = shape.inBetweens;
    std::size_t next = 0; // the first in-between at or above the weight; steps.size(): the full one
    while (next < steps.size() && weight > steps[next].weight)
        ++next;
    ShapeSpan span;
    float from = 0, to = 1;
    if (next > 0) {
        from = steps[next - 1].weight;
        span.firstPositions = &steps[next - 1].positionDeltas;
        span.firstNormals = &steps[next - 1].normalDeltas;
    }
    if (next < steps.size()) {
        to = steps[next].weight;
        span.secondPositions = &steps[next].positionDeltas;
        span.secondNormals = &steps[next].normalDeltas;
    } else {
        span.secondPositions = &shape.positionDeltas;
        span.secondNormals = &shape.normalDeltas;
    }
    span.t = to > from ? (weight - from) / (to - from) : 1.f;
    return span;
}

int ModelData::findNode(const QString& name) const
{
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name)
            return int(i);
    return -1;
}

} // namespace engine
