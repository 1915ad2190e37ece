#pragma once
// What one generated file holds: a skeleton named after one of the rigs that avatars and
// characters come on, skinned parts with their textures and blend shapes, and an optional clip.
#include "Atlas.h"
#include "Figure.h"

#include <QQuaternion>
#include <QVector3D>

#include <array>
#include <optional>

namespace cast {

/// The naming of a rig: the nodes above the hips and a name for each joint.
struct RigNames {
    std::vector<std::string> above; ///< from the file's root down to the hips' parent
    std::array<std::string, JointCount> joints;

    static RigNames character(); ///< "Armature/Hips/Spine/Spine1/Spine2/Neck/Head"
    static RigNames selfie();    ///< "RootNode/Hips/..." with the same joint names
    static RigNames scanned();   ///< "NULL/HipCenter/Spine/Chest/ShoulderCenter/Neck/Head"
};

struct BlendShape {
    std::string name;
    std::vector<V3> positions, normals; ///< offsets, one a vertex
};

struct Part {
    std::string name;
    TexturedMesh mesh;
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<std::array<float, 4>> weights;
    std::vector<BlendShape> shapes;
    std::string textureFile; ///< beside the model, for avatars; empty: embedded
};

struct Clip {
    std::string name;
    float duration = 0;
    std::vector<float> times;
    std::array<std::vector<QQuaternion>, JointCount> rotations; ///< local, one a time; empty: not keyed
    std::vector<QVector3D> hips;                                ///< local hips position, one a time
};

struct Asset {
    std::string name;
    Figure figure;
    RigNames rig;
    float metresPerUnit = 0.3f;
    std::vector<Part> parts;
    std::optional<Clip> clip;
};

/// Builds a skinned part from shells: meshed, laid out on a texture of `textureSize`, and weighted
/// to the bones that its primitives name. Triangles that lie inside another of the shells, or
/// inside one of `covers`, are left out: nobody sees them.
Part makePart(std::string name, const std::vector<Shell>& shells, float cell, int textureSize,
              const std::vector<Shell>& covers = {});

/// Adds a blend shape: each vertex that came from the part's shell number `shell` moves onto `changed`.
void addShape(Part& part, std::size_t shell, const Shell& changed, std::string name);

void writeGlb(const Asset& asset, const std::string& path);
void writeFbx(const Asset& asset, const std::string& path);

} // namespace cast
