/*
 * Checks a model step by step and throws at the first broken rule, so a normal return is the only
 * sign of success. validateModel takes nodes first, then meshes with their skins, materials and
 * clips. Each stage builds a phrase naming its object and hands it to small shared helpers, which
 * put it in the error text. The model is only read, apart from the skin weights, which are
 * rewritten in place.
 */
#include "engine/import/Validate.h"

#include <cmath>

namespace engine {
namespace {

// Never returns, so code after a failed test may rely on that test having held.
[[noreturn]] void fail(const QString& what)
{
    throw ImportError(what.toStdString());
}

bool finite(float f)
{
    return std::isfinite(f);
}
bool finite(QVector2D v)
{
    return finite(v.x()) && finite(v.y());
}
bool finite(QVector3D v)
{
    return finite(v.x()) && finite(v.y()) && finite(v.z());
}
bool finite(QVector4D v)
{
    return finite(v.toVector3D()) && finite(v.w());
}
// A zero quaternion has finite parts but describes no rotation, so the length must also exceed
// about 1e-6. Unit length is not demanded.
bool finite(const QQuaternion& q)
{
    return finite(q.toVector4D()) && q.lengthSquared() > 1e-12f;
}
bool finite(const QMatrix4x4& m)
{
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m.constData()[i]))
            return false;
    return true;
}
bool finite(const Transform& t)
{
    return finite(t.translation) && finite(t.rotation) && finite(t.scale);
}

template <typename T> void requireFinite(const std::vector<T>& values, const QString& what)
{
    for (const auto& v : values)
        if (!finite(v))
            fail(what + " holds a value that is not a finite number");
}

// An optional array may be absent but not partly filled: for 100 vertices, 0 or 100 entries pass
// and 99 fail.
template <typename T>
void requireSize(const std::vector<T>& values, std::size_t size, bool mayBeEmpty, const QString& what)
{
    if (values.size() != size && !(mayBeEmpty && values.empty()))
        fail(what + QStringLiteral(" has %1 entries for %2 vertices").arg(values.size()).arg(size));
}

void requireTarget(const std::vector<QVector3D>& positions, const std::vector<QVector3D>& normals, std::size_t n,
                   const QString& what)
{
    requireSize(positions, n, false, what);
    requireSize(normals, n, true, what + " normals");
    requireFinite(positions, what);
    requireFinite(normals, what);
}

void validateSkin(MeshData& mesh, const QString& what)
{
    // The converter numbers joints with 16 bits, and past 65536 names those numbers would wrap
    // round to ones already in use.
    if (mesh.jointNames.size() > 0xFFFF || mesh.inverseBindMatrices.size() != mesh.jointNames.size())
        fail(what + " has a skin whose joints and bind matrices disagree");
    requireFinite(mesh.inverseBindMatrices, what + " bind matrices");
    requireSize(mesh.joints, mesh.positions.size(), !mesh.skinned(), what + " joints");
    requireSize(mesh.weights, mesh.positions.size(), !mesh.skinned(), what + " weights");
    for (std::size_t v = 0; v < mesh.joints.size(); ++v) {
        QVector4D& w = mesh.weights[v];
        if (!finite(w) || w.x() < 0 || w.y() < 0 || w.z() < 0 || w.w() < 0)
            fail(what + " has a negative or non-finite skin weight");
        // Only a slot with a positive weight needs a listed joint; an unused slot may hold any
        // number.
        for (int k = 0; k < 4; ++k)
            if (w[k] > 0 && mesh.joints[v][k] >= mesh.jointNames.size())
                fail(what + " has a skin weight on a joint it does not list");
        // Weights of 2, 1, 1 and 0 sum to 4 and become 0.5, 0.25, 0.25 and 0. The threshold also
        // keeps a sum of zero from being a divisor.
        float sum = w.x() + w.y() + w.z() + w.w();
        // A vertex bound to nothing follows the first joint rather than collapsing to the origin.
        w = sum > 1e-6f ? w / sum : QVector4D(1, 0, 0, 0);
    }
}

void validateMesh(MeshData& mesh, std::size_t materialCount, const ModelLimits& limits)
{
    const QString what = QStringLiteral("mesh \"%1\"").arg(mesh.name);
    const std::size_t n = mesh.positions.size();
    if (n == 0 || n > limits.maxVertices)
        fail(what + QStringLiteral(" has %1 vertices").arg(n));
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0 || mesh.indices.size() / 3 > limits.maxTriangles)
        fail(what + " has no whole triangles");
    requireSize(mesh.normals, n, false, what + " normals");
    requireSize(mesh.uvs, n, true, what + " texture coordinates");
    requireFinite(mesh.positions, what + " positions");
    requireFinite(mesh.normals, what + " normals");
    requireFinite(mesh.uvs, what + " texture coordinates");
    for (auto i : mesh.indices)
        if (i >= n)
            fail(what + " has a triangle corner past its vertices");
    // Kept in 64 bits so that adding up many slots cannot wrap round to the expected total.
    std::uint64_t covered = 0;
    for (const auto& s : mesh.subMeshes) {
        if (s.material < 0 || std::size_t(s.material) >= materialCount)
            fail(what + " uses a material that the model lacks");
        // The start is widened before the addition: in 32 bits, 4294967295 + 3 would wrap to 2 and
        // pass.
        if (s.indexCount % 3 != 0 || std::uint64_t(s.firstIndex) + s.indexCount > mesh.indices.size())
            fail(what + " has a material slot outside its triangles");
        covered += s.indexCount;
    }
    if (mesh.subMeshes.empty() || covered != mesh.indices.size())
        fail(what + " has triangles without a material slot");
    if (mesh.blendShapes.size() > limits.maxBlendShapes)
        fail(what + " has too many blend shapes");
    for (const auto& s : mesh.blendShapes) {
        const QString shape = what + " shape \"" + s.name + "\"";
        requireTarget(s.positionDeltas, s.normalDeltas, n, shape);
        // Weights must rise strictly between 0 and 1, as the shape's own deltas stand for 1: 0.25
        // then 0.5 passes, 0.5 twice fails. Because the whole condition is negated, a NaN weight
        // fails too.
        float below = 0;
        for (const auto& step : s.inBetweens) {
            // Each piece of the blend runs from one target's weight to a higher one's.
            if (!(step.weight > below && step.weight < 1))
                fail(shape + " has in-between targets out of order");
            below = step.weight;
            requireTarget(step.positionDeltas, step.normalDeltas, n, shape + " in-between");
        }
    }
    validateSkin(mesh, what);
}

void validateNodes(const ModelData& model, const ModelLimits& limits)
{
    if (model.nodes.empty() || model.nodes.size() > limits.maxNodes)
        fail(QStringLiteral("model has %1 nodes").arg(model.nodes.size()));
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const NodeData& node = model.nodes[i];
        // Node 0 is the sole root and every other node has a parent with a smaller index, which
        // rules out cycles and lets one forward pass meet parents first. For node 2, parents 0 and
        // 1 pass, while -1 and 2 fail.
        if ((i == 0) != (node.parent < 0) || node.parent >= int(i))
            fail(QStringLiteral("node \"%1\" is not below an earlier node").arg(node.name));
        if (!finite(node.local))
            fail(QStringLiteral("node \"%1\" has a transform that is not finite").arg(node.name));
        for (int m : node.meshes)
            if (m < 0 || std::size_t(m) >= model.meshes.size())
                fail(QStringLiteral("node \"%1\" shows a mesh that the model lacks").arg(node.name));
    }
}

void validateClip(const ClipData& clip, const ModelLimits& limits)
{
    const QString what = QStringLiteral("clip \"%1\"").arg(clip.name);
    if (!finite(clip.duration) || clip.duration < 0)
        fail(what + " has no valid length");
    std::size_t keys = 0;
    // Serves all four kinds of track, since it needs only a time and a value in each key. Starting
    // from minus infinity allows any finite first time, and equal times may follow each other, so
    // 0, 1, 1, 2 passes.
    auto check = [&](const auto& track) {
        float last = -INFINITY;
        for (const auto& k : track) {
            if (!finite(k.time) || !finite(k.value) || k.time < last)
                fail(what + " has keys out of order or not finite");
            last = k.time;
        }
        keys += track.size();
    };
    for (const auto& t : clip.nodes) {
        check(t.positions);
        check(t.rotations);
        check(t.scales);
    }
    for (const auto& t : clip.weights)
        check(t.weights);
    if (keys > limits.maxKeys)
        fail(what + " has too many keys");
}

} // namespace

// When this throws, meshes checked earlier already have their weights normalised, so a rejected
// model may be partly altered.
void validateModel(ModelData& model, const ModelLimits& limits)
{
    validateNodes(model, limits);
    for (auto& mesh : model.meshes)
        validateMesh(mesh, model.materials.size(), limits);
    // A negative texture means that there is none, so only the upper bound is tested. The cast to
    // int keeps -1 from being compared as a huge unsigned number.
    for (const auto& m : model.materials)
        if (m.texture >= int(model.textures.size()) || !finite(m.baseColor) || !finite(m.alphaCutoff))
            fail(QStringLiteral("material \"%1\" is not valid").arg(m.name));
    for (const auto& clip : model.clips)
        validateClip(clip, limits);
}

} // namespace engine
