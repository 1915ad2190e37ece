/*
 * Reads blend shapes and their weight curves from an FBX record tree, then puts them in place of
 * those a converted model has. Reading follows the file's connections from mesh geometry through
 * deformer and channel to targets, and arranges the targets of a channel as in-betweens below one
 * full shape. Applying finds the mesh by node name and matches converted vertices to control
 * points by position, as the targets are indexed by control point. Offsets are then spread from
 * the sparse lists to all vertices, and the curves become weight tracks in the clips.
 */
#include "engine/import/helper/FbxShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine::helper {
namespace {

// Key times are whole ticks: 23093079000 of them make half a second.
constexpr double kTicksPerSecond = 46186158000.0;

// Binary files write "Name\0\1Class", text files "Class::Name": the object's name is the part
// without the class.
QString objectName(const QByteArray& raw)
{
    // The length is given because the separator begins with a zero byte, which would otherwise end
    // the string at once.
    const qsizetype cut = raw.indexOf(QByteArray("\x00\x01", 2));
    if (cut >= 0)
        return QString::fromUtf8(raw.left(cut));
    // "Geometry::Smile" gives "Smile"; a name with neither separator is returned whole.
    const qsizetype scope = raw.indexOf("::");
    return QString::fromUtf8(scope < 0 ? raw : raw.mid(scope + 2));
}

// One or two numbers left over at the end are dropped, so 7 values give 2 vectors.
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

// Points into the record tree rather than copying it, so the tree must outlive the Scene and stay
// unchanged.
class Scene {
public:
    explicit Scene(const FbxRecord& file)
    {
        // When two records share an id, emplace keeps the first.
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
            // Blend targets are Geometry records too, so the third value has to tell meshes from
            // them.
            if (o->name != "Geometry" || o->text(2) != "Mesh")
                continue;
            FbxShapedMesh mesh;
            for (const FbxRecord* model : parents(id, "Model"))
                mesh.node = objectName(model->text(1));
            if (const auto* v = o->child("Vertices"))
                mesh.controlPoints = triples(v->numbers(0));
            // The deformers of a geometry have deformers of their own, which for a blend are its
            // channels. A skin hangs here as well, but its clusters have no geometry below them,
            // so addChannel leaves at once.
            for (const FbxRecord* blend : children(id, "Deformer"))
                for (const FbxRecord* channel : children(blend->integer(0), "Deformer"))
                    addChannel(mesh, *channel);
            // applyFbxShapes finds its mesh by node name, so an entry without one would be of no
            // use.
            if (!mesh.shapes.empty() && !mesh.node.isEmpty())
                out.push_back(std::move(mesh));
        }
        return out;
    }

private:
    // A channel blends its targets by their full weights: percentages, one per target, at which
    // each target is reached; the highest names the shape.
    void addChannel(FbxShapedMesh& mesh, const FbxRecord& channel) const
    {
        const auto geometries = children(channel.integer(0), "Geometry");
        if (geometries.empty())
            return;
        const auto* full = channel.child("FullWeights");
        const auto weights = full ? full->numbers(0) : std::vector<double>();
        FbxShape shape;
        for (std::size_t i = 0; i < geometries.size(); ++i) {
            auto target = readTarget(*geometries[i]);
            // One unreadable target drops the whole channel, as the weights are paired with the
            // targets by position.
            if (!target)
                return;
            // Without a weight for each target they lie evenly up to the full one.
            const float given = weights.size() == geometries.size() ? float(weights[i] / 100.0) : NAN;
            // Three targets without usable weights get 1/3, 2/3 and 1. NAN marks a missing list,
            // and a weight that is not finite takes the same route.
            target->weight = std::isfinite(given) ? given : float(i + 1) / float(geometries.size());
            shape.targets.push_back(std::move(*target));
        }
        // placeWeights needs rising weights. The sort comes only after each target has received
        // its weight, since the file's list follows the order of the links.
        std::sort(shape.targets.begin(), shape.targets.end(),
                  [](const FbxShapeTarget& a, const FbxShapeTarget& b) { return a.weight < b.weight; });
        // Looked up in geometries, which still has the order of the weights, and not in the
        // targets just sorted.
        shape.name = objectName(geometries[fullIndex(geometries.size(), weights)]->text(1));
        // Goes before placeWeights, because it may set the target's weight to 1.
        if (shape.targets.size() == 1)
            scaleByVertexWeights(shape.targets.front(), weights);
        placeWeights(shape);
        for (const auto& link : m_links)
            if (link.parent == channel.integer(0) && link.property == "DeformPercent")
                addCurve(mesh, shape.name, link.child);
        mesh.shapes.push_back(std::move(shape));
    }

    static std::optional<FbxShapeTarget> readTarget(const FbxRecord& geometry)
    {
        FbxShapeTarget target;
        if (const auto* i = geometry.child("Indexes"))
            target.indices = i->integers(0);
        if (const auto* v = geometry.child("Vertices"))
            target.offsets = triples(v->numbers(0));
        if (const auto* n = geometry.child("Normals"))
            target.normalOffsets = triples(n->numbers(0));
        // Index and offset belong together by position. A target with neither passes and moves
        // nothing.
        if (target.offsets.size() != target.indices.size())
            return std::nullopt;
        // Normals are optional, so a list of the wrong length costs only the normals and not the
        // target.
        if (target.normalOffsets.size() != target.indices.size())
            target.normalOffsets.clear();
        return target;
    }

    // The target that names the shape: the one with the highest full weight, else the last.
    static std::size_t fullIndex(std::size_t targets, const std::vector<double>& weights)
    {
        // A list of another length, such as one entry per moved point, says nothing about which
        // target is the full one.
        if (weights.size() != targets)
            return targets - 1;
        // Weights of 100 and 50 give target 0; among equal highest weights the first is taken.
        return std::size_t(std::max_element(weights.begin(), weights.end()) - weights.begin());
    }

    // FBX blends a channel piecewise by its targets' full weights: from the rest at 0 to the first
    // target at its weight, then from target to target, the last one held past its own weight. Our
    // shapes reach their full offsets at 1 (100 %) with in-betweens below it, so the targets below
    // 1 stay as they are and the full one is the channel's blend at 1. None lies at or below 0, and
    // of targets that share a weight one is kept.
    static void placeWeights(FbxShape& shape)
    {
        std::vector<FbxShapeTarget> kept;
        for (auto& t : shape.targets) {
            if (!(t.weight > 0))
                continue;
            // The targets arrive sorted, so equal weights are neighbours and the later one
            // replaces the earlier.
            if (!kept.empty() && !(t.weight > kept.back().weight))
                kept.pop_back();
            kept.push_back(std::move(t));
        }
        if (kept.empty()) { // no weight to go by: the last target is the full one
            // Nothing was moved out of the list when kept is empty, so its last target is still
            // whole. addChannel never passes an empty list.
            kept.push_back(std::move(shape.targets.back()));
            kept.back().weight = 1;
        }
        const auto full = std::find_if(kept.begin(), kept.end(), [](const auto& t) { return t.weight >= 1; });
        if (full == kept.end()) {
            // With a highest weight of 0.6, that target stays as an in-between and a copy of it
            // becomes the full one, so the shape is held from 0.6 to 1.
            kept.push_back(kept.back());
            kept.back().weight = 1;
        } else {
            // With targets at 0.5 and 2, the point 1 lies (1 - 0.5) / (2 - 0.5) = 1/3 of the way,
            // so the full shape takes 2/3 of the lower and 1/3 of the upper. With nothing below, a
            // target at 2 is simply halved.
            if (full->weight > 1) {
                const FbxShapeTarget* below = full == kept.begin() ? nullptr : &*(full - 1);
                const float from = below ? below->weight : 0;
                *full = between(below, *full, (1 - from) / (full->weight - from));
            }
            // between leaves the weight for its caller to set, hence this line for both cases.
            full->weight = 1;
            // The search stopped at the first target at or above 1, so what follows it lies past
            // the full shape.
            kept.erase(full + 1, kept.end());
        }
        shape.targets = std::move(kept);
    }

    // The offsets `t` of the way from target `a` (the rest when null) to target `b`.
    static FbxShapeTarget between(const FbxShapeTarget* a, const FbxShapeTarget& b, float t)
    {
        // Normals are blended only if both ends have them; otherwise the result has none.
        const bool normals = !b.normalOffsets.empty() && (!a || !a->normalOffsets.empty());
        // Joins two sparse lists by control point, and a point that one target lacks counts as
        // unmoved there. Halfway between a target moving point 3 by 2 and one moving point 7 by 4,
        // point 3 moves by 1 and point 7 by 2. New entries start at zero, so the sums need no
        // other setup.
        std::map<std::int64_t, std::pair<QVector3D, QVector3D>> at;
        auto add = [&](const FbxShapeTarget& x, float w) {
            for (std::size_t i = 0; i < x.indices.size(); ++i) {
                auto& [offset, normal] = at[x.indices[i]];
                offset += x.offsets[i] * w;
                if (normals)
                    normal += x.normalOffsets[i] * w;
            }
        };
        if (a)
            add(*a, 1 - t);
        add(b, t);
        FbxShapeTarget out;
        for (const auto& [index, moves] : at) {
            out.indices.push_back(index);
            out.offsets.push_back(moves.first);
            if (normals)
                out.normalOffsets.push_back(moves.second);
        }
        return out;
    }

    // With one target and one entry per moved point, as some exporters write them, the full
    // weights weight each point's offset instead; the target is then reached at 100.
    static void scaleByVertexWeights(FbxShapeTarget& target, const std::vector<double>& weights)
    {
        // A single weight for a single moved point cannot be told from an ordinary full weight,
        // and is taken as one.
        if (weights.size() != target.indices.size() || weights.size() == 1)
            return;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const float w = float(weights[i] / 100.0);
            target.offsets[i] *= w;
            if (!target.normalOffsets.empty())
                target.normalOffsets[i] *= w;
        }
        target.weight = 1;
    }

    void addCurve(FbxShapedMesh& mesh, const QString& shape, std::int64_t curveNode) const
    {
        FbxShapeCurve curve{stackOf(curveNode), shape, {}};
        // Only the first curve that has both times and values is used, hence the break below.
        for (const FbxRecord* c : children(curveNode, "AnimationCurve")) {
            const auto* times = c->child("KeyTime");
            const auto* values = c->child("KeyValueFloat");
            if (!times || !values)
                continue;
            const auto t = times->integers(0);
            const auto v = values->numbers(0);
            // Times and values are paired up to the shorter list. A value of 50 percent becomes
            // 0.5, the scale that the targets use.
            for (std::size_t k = 0; k < std::min(t.size(), v.size()); ++k)
                curve.keys.push_back({float(double(t[k]) / kTicksPerSecond), float(v[k] / 100.0)});
            break;
        }
        // Curves without keys are left out, which lets applyFbxShapes call keys.back() without a
        // test.
        if (!curve.keys.empty())
            mesh.curves.push_back(std::move(curve));
    }

    // Climbs from the curve node to its layer and on to the stack, taking the first that it finds.
    // An empty name means none was found, and clipNamed has a case for that.
    QString stackOf(std::int64_t curveNode) const
    {
        for (const FbxRecord* layer : parents(curveNode, "AnimationLayer"))
            for (const FbxRecord* stack : parents(layer->integer(0), "AnimationStack"))
                return objectName(stack->text(1));
        return {};
    }

    // Searches all links for each call, towards the parents when up is set. Results keep the order
    // of the links, on which addChannel relies to pair targets with weights. Links to ids without
    // a record are skipped.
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
    // Keeps a reference to the points, so they must outlive the index. Points are filed under
    // their scaled position, because find is given converted vertices.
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
        // Cells are as wide as the tolerance, so a point within reach lies in the same cell or a
        // direct neighbour. Looking in one cell only would miss a match just across a border.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    auto it = m_cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (it == m_cells.end())
                        continue;
                    for (std::size_t i : it->second) {
                        const float d = (m_points[i] * m_scale - p).lengthSquared();
                        // A distance of exactly the tolerance still counts, and of candidates
                        // equally near the one examined last is taken.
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
            // Different cells may share a hash; the map still compares the cells themselves, so
            // that costs only time.
            return std::size_t(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };
    static Cell cell(const QVector3D& p)
    {
        // floor keeps cells equally wide across zero: 0.4 of a tolerance falls in cell 0 and -0.4
        // in cell -1, where truncation would put both in 0.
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
    // The largest absolute coordinate, measured from the origin. Points reaching 180 against
    // vertices reaching 1.8 give a scale of 0.01. This presumes one scale for all axes and no
    // shift. Points that are missing or all at the origin give 1 instead of a division by zero.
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
    // Starts with zero for every control point, so points that the target does not list stay put.
    // Indices out of range are ignored, and the last entry wins if one repeats. The shorter length
    // counts, as the normal offsets may be empty while the indices are not.
    std::vector<QVector3D> dense(count);
    for (std::size_t i = 0; i < std::min(indices.size(), offsets.size()); ++i)
        if (indices[i] >= 0 && std::size_t(indices[i]) < count)
            dense[std::size_t(indices[i])] = offsets[i] * scale;
    return dense;
}

// The offsets of one target at each converted vertex, matched to its control point.
void spreadTarget(const FbxShapeTarget& target, const std::vector<std::optional<std::size_t>>& point, std::size_t count,
                  float scale, std::vector<QVector3D>& positions, std::vector<QVector3D>& normals)
{
    const auto moves = spread(target.indices, target.offsets, count, scale);
    // Normal offsets change a direction, not a place, so the import scale does not apply to them.
    const auto turns = spread(target.indices, target.normalOffsets, count, 1.f);
    positions.assign(point.size(), QVector3D());
    normals.assign(target.normalOffsets.empty() ? 0 : point.size(), QVector3D());
    for (std::size_t v = 0; v < point.size(); ++v) {
        // A vertex without a control point keeps zero offsets. Several vertices may share one
        // point, as along a texture seam, and then move together.
        if (!point[v])
            continue;
        positions[v] = moves[*point[v]];
        if (!normals.empty())
            normals[v] = turns[*point[v]];
    }
}

void reshape(MeshData& mesh, const FbxShapedMesh& source)
{
    const float scale = importScale(source.controlPoints, mesh.positions);
    const PointIndex index(source.controlPoints, scale);
    std::vector<std::optional<std::size_t>> point(mesh.positions.size());
    // Matched once per vertex and reused for each target. The positions must still be those of the
    // converted base mesh.
    for (std::size_t v = 0; v < point.size(); ++v)
        point[v] = index.find(mesh.positions[v]);
    const std::size_t count = source.controlPoints.size();
    mesh.blendShapes.clear();
    for (const auto& shape : source.shapes) {
        BlendShapeData out{shape.name, {}, {}, {}};
        // placeWeights leaves the full target last, with the weight 1. Those before it become
        // in-betweens in rising order, as validateMesh requires.
        spreadTarget(shape.targets.back(), point, count, scale, out.positionDeltas, out.normalDeltas);
        for (std::size_t t = 0; t + 1 < shape.targets.size(); ++t) {
            BlendShapeInBetween& step = out.inBetweens.emplace_back();
            step.weight = shape.targets[t].weight;
            spreadTarget(shape.targets[t], point, count, scale, step.positionDeltas, step.normalDeltas);
        }
        mesh.blendShapes.push_back(std::move(out));
    }
}

ClipData& clipNamed(ModelData& model, const QString& stack)
{
    for (auto& c : model.clips)
        if (c.name == stack || c.name.endsWith(QLatin1Char('|') + stack))
            return c;
    // A curve without a known stack goes to the sole clip, if there is just one. Failing that, a
    // new clip of length 0 is added, which the caller extends. The reference is valid only until
    // clips grows again.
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
        // The old tracks belong to the shapes just replaced. They must go before the new curves
        // are added, as those carry the same mesh name.
        for (auto& clip : model.clips)
            std::erase_if(clip.weights, [&](const WeightTrack& t) { return t.mesh == source.node; });
        for (const auto& curve : source.curves) {
            ClipData& clip = clipNamed(model, curve.stack);
            // A clip of 1 second with a curve running to 1.5 becomes 1.5 seconds long; a shorter
            // curve leaves the length alone.
            clip.duration = std::max(clip.duration, curve.keys.back().time);
            clip.weights.push_back({source.node, curve.shape, curve.keys});
        }
    }
}

} // namespace engine::helper
