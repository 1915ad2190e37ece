#pragma once
// The imported model in our own types: a node tree, meshes with skins and blend shapes, materials,
// embedded textures and clips. Units are metres, Y is up. A ModelData is built once by the importer,
// validated, and then shared read-only (Model); nothing changes it afterwards.
#include <QByteArray>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Transform {
    QVector3D translation;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QMatrix4x4 matrix() const;
    static Transform fromMatrix(const QMatrix4x4& m);
};

/// A target that a shape reaches on its way to the full one: at `weight` its offsets are these.
struct BlendShapeInBetween {
    float weight = 0.5f; ///< between 0 and 1
    std::vector<QVector3D> positionDeltas;
    std::vector<QVector3D> normalDeltas; ///< empty when the file gave none
};

/// Per-vertex offsets of one named shape; a weight of 1 adds them once. With in-between targets
/// the offsets run from target to target as the weight passes each one's weight (see blendShapeAt).
struct BlendShapeData {
    QString name;
    std::vector<QVector3D> positionDeltas;
    std::vector<QVector3D> normalDeltas;         ///< empty when the file gave none
    std::vector<BlendShapeInBetween> inBetweens; ///< by ascending weight
};

/// The two targets that a weight falls between and how far it lies from the first to the second:
/// the shape's offsets at `weight` are `first * (1 - t) + second * t`. A null target is the rest
/// (no offset). Below the first target and past the full one the nearest piece runs on straight.
struct ShapeSpan {
    const std::vector<QVector3D>* firstPositions = nullptr;
    const std::vector<QVector3D>* firstNormals = nullptr;
    const std::vector<QVector3D>* secondPositions = nullptr;
    const std::vector<QVector3D>* secondNormals = nullptr;
    float t = 0;
};
ShapeSpan blendShapeAt(const BlendShapeData& shape, float weight);

/// A run of triangles that uses one material slot of its mesh.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int material = 0; ///< index into ModelData::materials
};

struct MeshData {
    QString name;
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs;                       ///< empty or one a vertex
    std::vector<std::array<std::uint16_t, 4>> joints; ///< empty when unskinned; indices into jointNames
    std::vector<QVector4D> weights;                   ///< sum to 1 a vertex
    std::vector<std::uint32_t> indices;               ///< triangles
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShapeData> blendShapes;
    std::vector<QString> jointNames;             ///< node names, bound by name
    std::vector<QMatrix4x4> inverseBindMatrices; ///< mesh space to joint space, one a joint

    bool skinned() const { return !jointNames.empty(); }
};

enum class AlphaMode : std::uint8_t { Opaque, Cutout, Transparent };

struct MaterialData {
    QString name;
    QVector4D baseColor{1, 1, 1, 1};
    int texture = -1;    ///< index into ModelData::textures, or -1
    QString texturePath; ///< as the file names it, when not embedded
    AlphaMode alphaMode = AlphaMode::Opaque;
    float alphaCutoff = 0.5f;
    bool twoSided = false;
};

struct TextureData {
    QByteArray bytes; ///< an encoded picture (PNG, JPEG)
    QString name;
};

struct NodeData {
    QString name;
    int parent = -1; ///< always lower than the node's own index
    Transform local;
    std::vector<int> meshes; ///< indices into ModelData::meshes
};

template <typename T> struct Key {
    float time = 0; ///< seconds
    T value;
};

struct NodeTrack {
    QString node;
    std::vector<Key<QVector3D>> positions;
    std::vector<Key<QQuaternion>> rotations;
    std::vector<Key<QVector3D>> scales;
};

struct WeightTrack {
    QString mesh;  ///< name of the node that carries the mesh
    QString shape; ///< blend shape name
    std::vector<Key<float>> weights;
};

struct ClipData {
    QString name;
    float duration = 0; ///< seconds
    std::vector<NodeTrack> nodes;
    std::vector<WeightTrack> weights;
};

struct ModelData {
    std::vector<NodeData> nodes; ///< parents before children; node 0 is the root
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<TextureData> textures;
    std::vector<ClipData> clips;

    int findNode(const QString& name) const;
};

using Model = std::shared_ptr<const ModelData>;

} // namespace engine
