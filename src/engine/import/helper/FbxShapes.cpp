#include "engine/import/helper/FbxShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace engine::helper {
namespace {

constexpr double kTicksPerSecond = 46186158000.0;

// Binary files write "Name\0\1Class"; the part before the separator is the object's name.
QString objectName(const QByteArray& raw)
{
    const qsizetype cut = raw.indexOf(QByteArray("\x00\x01", 2));
    return QString::fromUtf8(cut < 0 ? raw : raw.left(cut));
}

std::vector<QVector3D> triples(const std::vector<double>& v)
{
    std::vector<QVector3D> out(v.size() / 3);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = QVector3D(float(v[3 * i]), float(v[3 * i + 1]), float(v[3 * i + 2]));
    return out;
}

struct Link {
    std::int64_t child;
    std::int64_t parent;
    QByteArray property;
};

class Scene {
public:
    explicit Scene(const FbxRecord& file)
    {
        if (const auto* objects = file.child("Objects"))
            for (const auto& o : objects->children)
                m_objects.emplace(o.integer(0), &o);
        if (const auto* links = file.child("Connections"))
            for (const auto& c : links->children)
                if (c.name == "C")
                    m_links.push_back({c.integer(1), c.integer(2), c.text(3)});
    }

    std::vector<FbxShapedMesh> shapedMeshes() const
    {
        std::vector<FbxShapedMesh> out;
        for (const auto& [id, o] : m_objects) {
            if (o->name != "Geometry" || o->text(2) != "Mesh")
                continue;
            FbxShapedMesh mesh;
            for (const FbxRecord* model : parents(id, "Model"))
                mesh.node = objectName(model->text(1));
            if (const auto* v = o->child("Vertices"))
                mesh.controlPoints = triples(v->numbers(0));
            for (const FbxRecord* blend : children(id, "Deformer"))
                for (const FbxRecord* channel : children(blend->integer(0), "Deformer"))
                    addChannel(mesh, *channel);
            if (!mesh.shapes.empty() && !mesh.node.isEmpty())
                out.push_back(std::move(mesh));
        }
        return out;
    }

private:
    // A channel with in-between targets is represented by its full target, the last one.
    void addChannel(FbxShapedMesh& mesh, const FbxRecord& channel) const
    {
        const auto targets = children(channel.integer(0), "Geometry");
        if (targets.empty())
            return;
        const FbxRecord& target = *targets.back();
        FbxShape shape;
        shape.name = objectName(target.text(1));
        if (const auto* i = target.child("Indexes"))
            shape.indices = i->integers(0);
        if (const auto* v = target.child("Vertices"))
            shape.offsets = triples(v->numbers(0));
        if (const auto* n = target.child("Normals"))
            shape.normalOffsets = triples(n->numbers(0));
        if (shape.offsets.size() != shape.indices.size())
            return;
        if (shape.normalOffsets.size() != shape.indices.size())
            shape.normalOffsets.clear();
        scaleByVertexWeights(shape, channel, targets.size());
        for (const auto& link : m_links)
            if (link.parent == channel.integer(0) && link.property == "DeformPercent")
                addCurve(mesh, shape.name, link.child);
        mesh.shapes.push_back(std::move(shape));
    }

    // A channel's full weights list one percentage per target; with one target and one entry per
    // moved point, as some exporters write them, they weight each point's offset instead.
    static void scaleByVertexWeights(FbxShape& shape, const FbxRecord& channel, std::size_t targets)
    {
        const auto* full = channel.child("FullWeights");
        const auto weights = full ? full->numbers(0) : std::vector<double>();
        if (targets != 1 || weights.size() != shape.indices.size())
            return;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const float w = float(weights[i] / 100.0);
            shape.offsets[i] *= w;
            if (!shape.normalOffsets.empty())
                shape.normalOffsets[i] *= w;
        }
    }

    void addCurve(FbxShapedMesh& mesh, const QString& shape, std::int64_t curveNode) const
    {
        FbxShapeCurve curve{stackOf(curveNode), shape, {}};
        for (const FbxRecord* c : children(curveNode, "AnimationCurve")) {
            const auto* times = c->child("KeyTime");
            const auto* values = c->child("KeyValueFloat");
            if (!times || !values)
                continue;
            const auto t = times->integers(0);
            const auto v = values->numbers(0);
            for (std::size_t k = 0; k < std::min(t.size(), v.size()); ++k)
                curve.keys.push_back({float(double(t[k]) / kTicksPerSecond), float(v[k] / 100.0)});
            break;
        }
        if (!curve.keys.empty())
            mesh.curves.push_back(std::move(curve));
    }

    QString stackOf(std::int64_t curveNode) const
    {
        for (const FbxRecord* layer : parents(curveNode, "AnimationLayer"))
            for (const FbxRecord* stack : parents(layer->integer(0), "AnimationStack"))
                return objectName(stack->text(1));
        return {};
    }

    std::vector<const FbxRecord*> related(std::int64_t id, const char* kind, bool up) const
    {
        std::vector<const FbxRecord*> out;
        for (const auto& link : m_links) {
            if ((up ? link.child : link.parent) != id)
                continue;
            auto it = m_objects.find(up ? link.parent : link.child);
            if (it != m_objects.end() && it->second->name == kind)
                out.push_back(it->second);
        }
        return out;
    }
    std::vector<const FbxRecord*> children(std::int64_t id, const char* kind) const { return related(id, kind, false); }
    std::vector<const FbxRecord*> parents(std::int64_t id, const char* kind) const { return related(id, kind, true); }

    std::map<std::int64_t, const FbxRecord*> m_objects;
    std::vector<Link> m_links;
};

// Finds the control point at a converted vertex. The import may have scaled the mesh, so positions
// are compared after the same scale, within a small tolerance.
class PointIndex {
public:
    PointIndex(const std::vector<QVector3D>& points, float scale) : m_points(points), m_scale(scale)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            m_cells[cell(points[i] * scale)].push_back(i);
    }

    std::optional<std::size_t> find(const QVector3D& p) const
    {
        const auto c = cell(p);
        std::optional<std::size_t> best;
        float bestDistance = kTolerance * kTolerance;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    auto it = m_cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it == m_cells.end())
                        continue;
                    for (std::size_t i : it->second) {
                        const float d = (m_points[i] * m_scale - p).lengthSquared();
                        if (d <= bestDistance)
                            bestDistance = d, best = i;
                    }
                }
        return best;
    }

private:
    static constexpr float kTolerance = 1e-5f;
    using Cell = std::array<std::int64_t, 3>;
    struct CellHash {
        std::size_t operator()(const Cell& c) const
        {
            return std::size_t(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };
    static Cell cell(const QVector3D& p)
    {
        return {std::int64_t(std::floor(p.x() / kTolerance)), std::int64_t(std::floor(p.y() / kTolerance)),
                std::int64_t(std::floor(p.z() / kTolerance))};
    }

    const std::vector<QVector3D>& m_points;
    float m_scale;
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> m_cells;
};

// The scale from control points to converted vertices: the ratio of the two extents.
float importScale(const std::vector<QVector3D>& points, const std::vector<QVector3D>& vertices)
{
    auto extent = [](const std::vector<QVector3D>& v) {
        float e = 0;
        for (const auto& p : v)
            e = std::max({e, std::abs(p.x()), std::abs(p.y()), std::abs(p.z())});
        return e;
    };
    const float from = extent(points);
    return from > 0 ? extent(vertices) / from : 1.f;
}

std::vector<QVector3D> spread(const std::vector<std::int64_t>& indices, const std::vector<QVector3D>& offsets,
                              std::size_t count, float scale)
{
    std::vector<QVector3D> dense(count);
    for (std::size_t i = 0; i < std::min(indices.size(), offsets.size()); ++i)
        if (indices[i] >= 0 && std::size_t(indices[i]) < count)
            dense[std::size_t(indices[i])] = offsets[i] * scale;
    return dense;
}

void reshape(MeshData& mesh, const FbxShapedMesh& source)
{
    const float scale = importScale(source.controlPoints, mesh.positions);
    const PointIndex index(source.controlPoints, scale);
    std::vector<std::optional<std::size_t>> point(mesh.positions.size());
    for (std::size_t v = 0; v < point.size(); ++v)
        point[v] = index.find(mesh.positions[v]);
    const std::size_t count = source.controlPoints.size();
    mesh.blendShapes.clear();
    for (const auto& shape : source.shapes) {
        BlendShapeData out{shape.name, std::vector<QVector3D>(point.size()), {}};
        const auto moves = spread(shape.indices, shape.offsets, count, scale);
        const auto turns = spread(shape.indices, shape.normalOffsets, count, 1.f);
        if (!shape.normalOffsets.empty())
            out.normalDeltas.resize(point.size());
        for (std::size_t v = 0; v < point.size(); ++v) {
            if (!point[v])
                continue;
            out.positionDeltas[v] = moves[*point[v]];
            if (!out.normalDeltas.empty())
                out.normalDeltas[v] = turns[*point[v]];
        }
        mesh.blendShapes.push_back(std::move(out));
    }
}

ClipData& clipNamed(ModelData& model, const QString& stack)
{
    for (auto& c : model.clips)
        if (c.name == stack || c.name.endsWith(QLatin1Char('|') + stack))
            return c;
    if (model.clips.size() == 1 && stack.isEmpty())
        return model.clips.front();
    model.clips.push_back(ClipData{stack, 0, {}, {}});
    return model.clips.back();
}

} // namespace

std::vector<FbxShapedMesh> readFbxShapes(const FbxRecord& file)
{
    return Scene(file).shapedMeshes();
}

void applyFbxShapes(ModelData& model, const std::vector<FbxShapedMesh>& meshes)
{
    for (const auto& source : meshes) {
        const int n = model.findNode(source.node);
        if (n < 0 || model.nodes[std::size_t(n)].meshes.empty())
            continue;
        reshape(model.meshes[std::size_t(model.nodes[std::size_t(n)].meshes.front())], source);
        for (auto& clip : model.clips)
            std::erase_if(clip.weights, [&](const WeightTrack& t) { return t.mesh == source.node; });
        for (const auto& curve : source.curves) {
            ClipData& clip = clipNamed(model, curve.stack);
            clip.duration = std::max(clip.duration, curve.keys.back().time);
            clip.weights.push_back({source.node, curve.shape, curve.keys});
        }
    }
}

} // namespace engine::helper
