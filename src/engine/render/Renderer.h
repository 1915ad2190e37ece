#pragma once
// Draws the active meshes below a node as a camera sees them into a render target: opaque and
// cutout materials first with their outline, then transparent ones back to front. Meshes and
// textures go to the GPU once and are kept while their owners live; skinned meshes are posed on
// the CPU and their vertices sent each frame.
#include "engine/render/GpuContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkinnedMeshRenderer.h"

#include <memory>

namespace engine {

struct Lighting {
    /// Towards the light, for a camera that looks along -Z: the light turns with the camera's
    /// heading, so that a figure turned to face a camera is lit from the viewer's upper left
    /// wherever that camera stands.
    QVector3D direction = QVector3D(-0.5f, 0.62f, 0.72f).normalized();
    QVector3D shadowTint{0.82f, 0.74f, 0.84f};
    QVector3D faceShadowTint{0.95f, 0.81f, 0.80f}; ///< on what a figure's head carries
    QVector4D ink{0x33 / 255.f, 0x20 / 255.f, 0x2E / 255.f, 1};
    float outlineWidth = 0.006f; ///< metres, where a material does not say

    /// `direction` in the world, for `camera`.
    QVector3D towardsLight(const Camera& camera) const;
};

class Renderer {
public:
    explicit Renderer(GpuContext& gpu);
    ~Renderer();

    Lighting lighting;

    /// Clears the target to the camera's colour and draws what is below `scene`.
    void render(const Camera& camera, const Node& scene, RenderTarget& target);
    /// Gives the renderer and its context up on this thread for `thread` (GpuContext::handTo).
    void handTo(QThread* thread);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace engine
