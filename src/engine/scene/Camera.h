#pragma once
// A camera looks down its node's -Z with +Y up. Orthographic size is half the visible height,
// in metres, as the capture code gives it.
#include "engine/scene/Node.h"

namespace engine {

class RenderTarget;

class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    float fieldOfView = 40; ///< vertical, degrees
    float orthographicSize = 1;
    float nearPlane = 0.05f;
    float farPlane = 100;
    QVector4D clearColor{0, 0, 0, 0}; ///< transparent black by default
    RenderTarget* target = nullptr;   ///< not owned

    QMatrix4x4 view() const;
    QMatrix4x4 projectionMatrix(float aspect) const;
    /// Points the camera's node at `target` from where it stands.
    void lookAt(QVector3D target, QVector3D up = {0, 1, 0});

    std::unique_ptr<Component> cloneFor(Node&) const override { return std::make_unique<Camera>(*this); }
};

} // namespace engine
