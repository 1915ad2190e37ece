/*
 * Turns a camera's node and lens settings into the view and projection matrices, and aims the node
 * at a point.
 */
#include "engine/scene/Camera.h"

namespace engine {

QMatrix4x4 Camera::view() const
{
    const QMatrix4x4 world = node().worldMatrix();
    // Cameras ignore scale: only where they stand and where they look matter.
    QMatrix4x4 rigid;
    rigid.translate(world.column(3).toVector3D());
    rigid.rotate(node().worldRotation());
    return rigid.inverted();
}

QMatrix4x4 Camera::projectionMatrix(float aspect) const
{
    QMatrix4x4 p;
    // With size 1 and aspect 1.5 the box spans -1.5 to 1.5 across and -1 to 1 up.
    if (projection == Projection::Orthographic)
        p.ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize, nearPlane,
                farPlane);
    else
        p.perspective(fieldOfView, aspect, nearPlane, farPlane);
    return p;
}

void Camera::lookAt(QVector3D target, QVector3D up)
{
    const QVector3D eye = node().worldPosition();
    // The node's +Z is turned away from the target, since the camera looks down -Z.
    const QVector3D back = (eye - target).normalized();
    node().setWorldRotation(QQuaternion::fromDirection(back, up));
}

} // namespace engine
