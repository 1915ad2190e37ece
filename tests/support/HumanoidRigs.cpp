/*
 * Lays out a skeleton as a flat list of joints with offsets from their parents, sums these into
 * rest positions, and wraps both into a model with a small box skinned to each joint. The glTF
 * writer turns such a model into one binary, while the FBX writer goes from the same joint list
 * straight to text. The list's first BoneCount entries are indexed by role and extra joints are
 * appended behind them, so an index is a role only below BoneCount. Code that adds joints must
 * keep those first entries in place.
 */
#include "support/HumanoidRigs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>

using namespace engine;
using engine::Bone;

namespace testrig {

namespace {

// A parent may stand later in the list than its child, as after a split or with extra spine
// joints, so code that walks the list must not count on parents coming first.
struct Placed {
    QString name; ///< empty for a role that the skeleton lacks
    int parent;   ///< index into the list, -1 for the top
    QVector3D offset;
};

// Each limb segment as two joints in a row, the second halfway along it; the roles stay on the
// first.
void splitInTwo(std::vector<Placed>& b)
{
    // For the left forearm, offset (0.19, -0.19, 0), a joint "LeftArm.001" goes under the upper
    // arm at (0.095, -0.095, 0) and the forearm hangs from it by the same half, so its rest
    // position does not change. Fingers need no update, since they refer to the hand by its index,
    // which stays.
    for (Bone j : {Bone::LeftLowerArm, Bone::LeftHand, Bone::LeftLowerLeg, Bone::LeftFoot, Bone::RightLowerArm,
                   Bone::RightHand, Bone::RightLowerLeg, Bone::RightFoot}) {
        const int parent = b[std::size_t(j)].parent;
        const QVector3D half = b[std::size_t(j)].offset / 2;
        b.push_back({QStringLiteral("%1.001").arg(b[std::size_t(parent)].name), parent, half});
        b[std::size_t(j)] = {b[std::size_t(j)].name, int(b.size()) - 1, half};
    }
}

// The skeleton as offsets from each joint's parent; no joint turns at rest.
std::vector<Placed> skeleton(const Options& o)
{
    // The upper chest is not set below. It keeps an empty name and a zero offset, and the builders
    // skip it by that name.
    std::vector<Placed> b(BoneCount);
    auto set = [&](Bone j, Bone parent, QVector3D offset) {
        b[std::size_t(j)] = {jointName(o, j), parent == Bone::Count ? -1 : int(parent), offset};
    };
    // The right side's roles follow the left's, four later.
    auto side = [](Bone left, int s) { return Bone(int(left) + 4 * s); };
    // The hips' height is the legs' vertical reach plus the 0.05 drop to the thigh and 0.07 for
    // the ankle, so the ankle stays 0.07 above the floor at any spread or leg scale. With the
    // defaults the hips stand at 0.05 + 0.78 + 0.07 = 0.9 and the toes at 0.02, where their box,
    // 0.02 to each side, just touches the floor.
    const float spread = o.legSpread * float(M_PI) / 180, upper = 0.4f * o.legScale, lower = 0.38f * o.legScale;
    set(Bone::Hips, Bone::Count, {0, 0.05f + (upper + lower) * std::cos(spread) + 0.07f, 0});
    set(Bone::Spine, Bone::Hips, {0, 0.1f, 0});
    set(Bone::Chest, Bone::Spine, {0, 0.15f, 0});
    set(Bone::Neck, Bone::Chest, {0, 0.25f - 0.04f * float(o.extraSpineJoints), 0});
    set(Bone::Head, Bone::Neck, {0, 0.1f, 0});
    // The left side is +X and the right side its mirror image, so only the sign of x differs
    // between the passes.
    for (int s = 0; s < 2; ++s) {
        const float x = s == 0 ? 1.f : -1.f;
        set(side(Bone::LeftShoulder, s), Bone::Chest, {x * 0.04f, 0.2f, 0});
        set(side(Bone::LeftUpperArm, s), side(Bone::LeftShoulder, s), {x * 0.12f, 0, 0});
        set(side(Bone::LeftLowerArm, s), side(Bone::LeftUpperArm, s), {x * 0.19f, -0.19f, 0});
        set(side(Bone::LeftHand, s), side(Bone::LeftLowerArm, s), {x * 0.17f, -0.17f, 0});
        set(side(Bone::LeftUpperLeg, s), Bone::Hips, {x * 0.09f, -0.05f, 0});
        set(side(Bone::LeftLowerLeg, s), side(Bone::LeftUpperLeg, s),
            {x * upper * std::sin(spread), -upper * std::cos(spread), 0});
        set(side(Bone::LeftFoot, s), side(Bone::LeftLowerLeg, s),
            {x * lower * std::sin(spread), -lower * std::cos(spread), 0});
        set(side(Bone::LeftToes, s), side(Bone::LeftFoot, s), {0, -0.05f, 0.12f});
    }
    // More joints up the spine: the neck then hangs from the last of them.
    int below = int(Bone::Chest);
    // The neck's offset was shortened by 0.04 for each of these joints, which keeps the head at
    // its height: with three of them, 3 * 0.04 + 0.13 gives the usual 0.25. The shoulders stay on
    // the chest.
    for (int i = 0; i < o.extraSpineJoints; ++i) {
        b.push_back({QStringLiteral("%1_%2").arg(jointName(o, Bone::Chest)).arg(i + 1), below, {0, 0.04f, 0}});
        below = int(b.size()) - 1;
    }
    b[std::size_t(Bone::Neck)].parent = below;
    for (int s = 0; s < 2; ++s)
        for (int f = 0; f < o.fingers; ++f) {
            // Centres the row of fingers on the hand: five of them stand at z from -0.03 to 0.03
            // in steps of 0.015, a single one at 0.
            const float x = s == 0 ? 1.f : -1.f, z = (float(f) - float(o.fingers - 1) / 2) * 0.015f;
            const Bone hand = side(Bone::LeftHand, s);
            int at = int(hand);
            for (int k = 0; k < 3; ++k) {
                const QVector3D offset = k == 0 ? QVector3D(x * 0.05f, -0.05f, z) : QVector3D(x * 0.02f, -0.02f, 0);
                // Each joint hangs from the one before it, the first from the hand:
                // "LeftHand_1_1", then "LeftHand_1_2" below it.
                b.push_back({QStringLiteral("%1_%2_%3").arg(jointName(o, hand)).arg(f + 1).arg(k + 1), at, offset});
                at = int(b.size()) - 1;
            }
        }
    if (o.splitSegments)
        splitInTwo(b);
    if (o.face) {
        const int head = int(Bone::Head);
        b.push_back({QStringLiteral("eye_l"), head, {0.03f, 0.08f, 0.08f}});
        b.push_back({QStringLiteral("eye_r"), head, {-0.03f, 0.08f, 0.08f}});
        b.push_back({QStringLiteral("jaw"), head, {0, -0.02f, 0.06f}});
    }
    return b;
}

// Where each joint stands in the model.
std::vector<QVector3D> restPositions(const std::vector<Placed>& bones)
{
    // Adding up the offsets along the parent chain is enough because no joint has a rotation of
    // its own. Walking up from each joint also makes the list's order irrelevant. The figure's
    // turn is not part of these positions.
    std::vector<QVector3D> at(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        for (int j = int(i); j >= 0; j = bones[std::size_t(j)].parent)
            at[i] += bones[std::size_t(j)].offset;
    return at;
}

// A small box around `centre`, weighted wholly to joint `joint` of the mesh.
void addBox(MeshData& mesh, QVector3D centre, std::uint16_t joint)
{
    // The face indices count from the box's own first vertex, so this must be read before the
    // corners are added.
    const auto first = std::uint32_t(mesh.positions.size());
    for (int c = 0; c < 8; ++c) {
        // Bit 0 of the corner's number picks the side in x, bit 1 in y and bit 2 in z; corner 5 is
        // (+, -, +). bulgingFbx relies on this numbering to find a box's top.
        const QVector3D corner(c & 1 ? 1.f : -1.f, c & 2 ? 1.f : -1.f, c & 4 ? 1.f : -1.f);
        mesh.positions.push_back(centre + corner * 0.02f);
        mesh.normals.push_back(corner.normalized());
        mesh.joints.push_back({joint, 0, 0, 0});
        mesh.weights.emplace_back(1, 0, 0, 0);
    }
    // Two triangles a side, wound counter-clockwise as seen from outside.
    static const std::uint32_t faces[] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                          2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    for (std::uint32_t i : faces)
        mesh.indices.push_back(first + i);
}

// `joints` holds indices into `bones`. A vertex instead refers to a joint by its place in that
// list, so names, inverse bind matrices and boxes must be added in the same order.
MeshData skinnedMesh(const QString& name, const std::vector<Placed>& bones, const std::vector<QVector3D>& at,
                     const std::vector<std::size_t>& joints)
{
    MeshData mesh;
    mesh.name = name;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        mesh.jointNames.push_back(bones[joints[j]].name);
        QMatrix4x4 inverseBind;
        // With no rotation at rest, undoing a joint's placement is a plain shift back. The
        // armature's turn is left out on purpose of the bind: joint times inverse bind then leaves
        // just that turn, and the mesh turns with the skeleton.
        inverseBind.translate(-at[joints[j]]);
        mesh.inverseBindMatrices.push_back(inverseBind);
        addBox(mesh, at[joints[j]], std::uint16_t(j));
    }
    mesh.subMeshes = {{0, std::uint32_t(mesh.indices.size()), 0}};
    return mesh;
}

// What each body part's mesh is called when the parts come apart: like its bone, not the same.
const char* const PartNames[BoneCount] = {"Body",       "Belly",  "Chest.mesh", nullptr,  "Neck.mesh",  "Face",
                                          "Shoulder.L", "Arm.L",  "ForeArm.L",  "Hand.L", "Shoulder.R", "Arm.R",
                                          "ForeArm.R",  "Hand.R", "Thigh.L",    "Leg.L",  "Foot.L",     "Toe.L",
                                          "Thigh.R",    "Leg.R",  "Foot.R",     "Toe.R"};

} // namespace

// Node 0 is the figure and node 1 the armature, which alone carries the turn. Joints go below the
// armature, meshes and most controls directly below the figure.
ModelData humanoid(const Options& o)
{
    const std::vector<Placed> bones = skeleton(o);
    const std::vector<QVector3D> at = restPositions(bones);
    ModelData m;
    m.nodes.push_back({o.name, -1, {}, {}});
    m.nodes.push_back(
        {QStringLiteral("Armature"), 0, {{}, QQuaternion::fromAxisAndAngle(0, 1, 0, o.turn), {1, 1, 1}}, {}});
    // Parents before children: a joint goes in once its parent is in.
    std::vector<int> node(bones.size(), -1);
    // Indices into `bones` of the joints that have a name; `node` maps the same indices to the
    // model's nodes, with -1 for one not placed yet.
    std::vector<std::size_t> present;
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (!bones[i].name.isEmpty())
            present.push_back(i);
    // Passes repeat until every named joint is in. With one extra spine joint, the neck and head
    // wait in the first pass, as the neck's new parent comes after them in the list, and go in
    // during the second. A named joint below an unnamed one would keep this loop from ending.
    for (std::size_t placed = 0; placed < present.size();)
        for (std::size_t i : present) {
            const int parent = bones[i].parent < 0 ? 1 : node[std::size_t(bones[i].parent)];
            if (node[i] >= 0 || parent < 0)
                continue;
            node[i] = int(m.nodes.size());
            m.nodes.push_back({bones[i].name, parent, {bones[i].offset, {}, {1, 1, 1}}, {}});
            ++placed;
        }
    // The node takes the mesh's coming index and its name, so it has to be added before the mesh
    // is moved into the list.
    auto addMesh = [&](MeshData mesh) {
        m.nodes.push_back({mesh.name, 0, {}, {int(m.meshes.size())}});
        m.meshes.push_back(std::move(mesh));
    };
    if (o.skin && o.meshParts) {
        // Fingers, face joints and other additions lie past BoneCount and get no part. The empty
        // entry in PartNames is not reached, because the upper chest is not among the joints
        // present.
        for (std::size_t j : present)
            if (j < BoneCount)
                addMesh(skinnedMesh(PartNames[j], bones, at, {j}));
    } else if (o.skin) {
        addMesh(skinnedMesh(QStringLiteral("Body"), bones, at, present));
    }
    if (o.controls)
        for (int side = 0; side < 2; ++side) {
            const QString s = side == 0 ? QStringLiteral("Left") : QStringLiteral("Right");
            const auto foot = std::size_t(side == 0 ? Bone::LeftFoot : Bone::RightFoot);
            const auto knee = std::size_t(side == 0 ? Bone::LeftLowerLeg : Bone::RightLowerLeg);
            // These positions are in the figure's space, which suits the two nodes that hang from
            // node 0. The third hangs from the foot and so takes an offset from the ankle: at a
            // height of 0.07 it goes down by 0.07.
            const QVector3D ground(at[foot].x(), 0, at[foot].z());
            m.nodes.push_back({s + "FootIK", 0, {ground, {}, {1, 1, 1}}, {}});
            m.nodes.push_back({s + "KneePole", 0, {at[knee] + QVector3D(0, 0, 0.5f), {}, {1, 1, 1}}, {}});
            // Below the ankle, on the floor: a chain that looks like the foot's way on.
            m.nodes.push_back({s + "FootCtrl", node[foot], {QVector3D(0, -at[foot].y(), 0.3f), {}, {1, 1, 1}}, {}});
        }
    m.materials.push_back({});
    return m;
}

namespace {

// Gathers the binary chunk together with the JSON that describes it. Each call to add appends one
// view and one accessor, so the two lists stay in step.
class GlbWriter {
public:
    QByteArray bin;
    QJsonArray views, accessors;

    // Copies the elements' raw bytes, so T must be tightly packed and agree with the component
    // type and the type's name. The count is in elements: ten QVector3D give 120 bytes and a count
    // of 10. Returns the accessor's index.
    template <typename T> int add(const std::vector<T>& values, int componentType, const char* type, int target)
    {
        while (bin.size() % 4)
            bin.append('\0');
        const qsizetype offset = bin.size();
        bin.append(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T)));
        QJsonObject view{{"buffer", 0}, {"byteOffset", int(offset)}, {"byteLength", int(values.size() * sizeof(T))}};
        // A target of 0 leaves the key out, as for the inverse bind matrices, which are not vertex
        // or index data.
        if (target)
            view["target"] = target;
        views.append(view);
        QJsonObject accessor{{"bufferView", int(views.size() - 1)},
                             {"componentType", componentType},
                             {"count", int(values.size())},
                             {"type", type}};
        accessors.append(accessor);
        return int(accessors.size() - 1);
    }

    int positions(const std::vector<QVector3D>& p)
    {
        // glTF requires the bounds on a position accessor. They start at opposite infinities so
        // that the first vertex sets them, which means the mesh must have at least one.
        const int a = add(p, 5126, "VEC3", 34962);
        QVector3D lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
        for (const auto& v : p)
            for (int k = 0; k < 3; ++k)
                lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
        QJsonObject acc = accessors[a].toObject();
        acc["min"] = QJsonArray{lo.x(), lo.y(), lo.z()};
        acc["max"] = QJsonArray{hi.x(), hi.y(), hi.z()};
        // toObject gave a copy, so the bounds take effect only once it is stored back.
        accessors[a] = acc;
        return a;
    }
};

} // namespace

// Nodes are written in the model's order, so its node indices serve unchanged as children and as
// skin joints. Node 0 must be the one root, and a node's first mesh is the one written.
QByteArray glb(const ModelData& model)
{
    GlbWriter w;
    QJsonArray nodes, meshes, skins;
    std::vector<QJsonArray> children(model.nodes.size());
    // Starts at 1 because the root's parent is -1, which is no index.
    for (std::size_t i = 1; i < model.nodes.size(); ++i)
        children[std::size_t(model.nodes[i].parent)].append(int(i));
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const NodeData& n = model.nodes[i];
        const Transform& t = n.local;
        // glTF stores a quaternion with its scalar part last.
        QJsonObject node{{"name", n.name},
                         {"translation", QJsonArray{t.translation.x(), t.translation.y(), t.translation.z()}},
                         {"rotation", QJsonArray{t.rotation.x(), t.rotation.y(), t.rotation.z(), t.rotation.scalar()}},
                         {"scale", QJsonArray{t.scale.x(), t.scale.y(), t.scale.z()}}};
        if (!children[i].isEmpty())
            node["children"] = children[i];
        if (!n.meshes.empty()) {
            const MeshData& mesh = model.meshes[std::size_t(n.meshes.front())];
            QJsonObject attributes{{"POSITION", w.positions(mesh.positions)},
                                   {"NORMAL", w.add(mesh.normals, 5126, "VEC3", 34962)}};
            if (mesh.skinned()) {
                attributes["JOINTS_0"] = w.add(mesh.joints, 5123, "VEC4", 34962);
                attributes["WEIGHTS_0"] = w.add(mesh.weights, 5126, "VEC4", 34962);
                QJsonArray joints;
                for (const QString& name : mesh.jointNames)
                    joints.append(model.findNode(name));
                // QMatrix4x4 holds more than its sixteen floats, so the matrices cannot be copied
                // raw as the vectors are. constData gives them column by column, the order that
                // glTF wants.
                std::vector<std::array<float, 16>> matrices;
                for (const QMatrix4x4& m : mesh.inverseBindMatrices)
                    std::copy(m.constData(), m.constData() + 16, matrices.emplace_back().begin());
                skins.append(
                    QJsonObject{{"joints", joints}, {"inverseBindMatrices", w.add(matrices, 5126, "MAT4", 0)}});
                node["skin"] = int(skins.size() - 1);
            }
            const int indices = w.add(mesh.indices, 5125, "SCALAR", 34963);
            meshes.append(QJsonObject{
                {"name", mesh.name},
                {"primitives",
                 QJsonArray{QJsonObject{{"attributes", attributes}, {"indices", indices}, {"material", 0}}}}});
            node["mesh"] = int(meshes.size() - 1);
        }
        nodes.append(node);
    }
    QJsonObject doc{{"asset", QJsonObject{{"version", "2.0"}}},
                    {"scene", 0},
                    {"scenes", QJsonArray{QJsonObject{{"nodes", QJsonArray{0}}}}},
                    {"nodes", nodes},
                    {"meshes", meshes},
                    {"materials", QJsonArray{QJsonObject{{"name", "skin"}}}},
                    {"bufferViews", w.views},
                    {"accessors", w.accessors},
                    {"buffers", QJsonArray{QJsonObject{{"byteLength", int(w.bin.size())}}}}};
    if (!skins.isEmpty())
        doc["skins"] = skins;
    QByteArray json = QJsonDocument(doc).toJson(QJsonDocument::Compact);
    // Both chunks must end on a multiple of four bytes, the JSON filled up with spaces and the
    // binary with zeros. A JSON text of 101 bytes becomes 104.
    while (json.size() % 4)
        json.append(' ');
    // The buffer's length in the JSON was taken before this; glTF allows the chunk to be up to
    // three bytes longer.
    while (w.bin.size() % 4)
        w.bin.append('\0');
    // Writes the host's byte order, which must be little-endian to match the format.
    auto u32 = [](QByteArray& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    QByteArray out("glTF");
    u32(out, 2);
    // The total counts the 12-byte file header and 8 bytes ahead of each chunk, and needs the
    // padded sizes: 104 bytes of JSON and 40 of binary make 172.
    u32(out, std::uint32_t(12 + 8 + json.size() + 8 + w.bin.size()));
    u32(out, std::uint32_t(json.size()));
    out.append("JSON");
    out.append(json);
    u32(out, std::uint32_t(w.bin.size()));
    // The explicit length takes in the literal's closing zero, which is the chunk type's fourth
    // byte.
    out.append("BIN", 4);
    out.append(w.bin);
    return out;
}

namespace {

// Formats an FBX text array with its length in front: {50, 100} becomes "*2 { a: 50,100 }".
QByteArray numbers(const std::vector<double>& values)
{
    QByteArray out = "*" + QByteArray::number(qsizetype(values.size())) + " { a: ";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + QByteArray::number(values[i], 'g', 9);
    return out + " }";
}

} // namespace

QByteArray bulgingFbx()
{
    const Options o;
    const std::vector<Placed> bones = skeleton(o);
    const std::vector<QVector3D> at = restPositions(bones);
    // Ids: 1 the mesh model, 2 its geometry, 10 on the joints, 1000 on the shape's parts.
    QByteArray objects, links;
    MeshData body;
    double headCorner = 0; ///< the head's box's first vertex
    for (std::size_t j = 0; j < bones.size(); ++j) {
        if (bones[j].name.isEmpty())
            continue;
        // Must be read before the head's own box is added. Four named joints come before the head,
        // so its box starts at vertex 4 * 8 = 32.
        if (j == std::size_t(Bone::Head))
            headCorner = double(body.positions.size());
        addBox(body, at[j], 0);
        const QVector3D t = bones[j].offset;
        objects += "Model: " + QByteArray::number(10 + j) + ", \"Model::" + bones[j].name.toUtf8() +
                   "\", \"LimbNode\" {\n Version: 232\n Properties70: {\n  P: \"Lcl Translation\", \"Lcl "
                   "Translation\", \"\", \"A\"," +
                   QByteArray::number(t.x()) + "," + QByteArray::number(t.y()) + "," + QByteArray::number(t.z()) +
                   "\n }\n}\n";
        // Parent 0 is the scene's root; other parents get the same shift by 10 as the joints' own
        // ids.
        const int parent = bones[j].parent < 0 ? 0 : 10 + bones[j].parent;
        links += "C: \"OO\"," + QByteArray::number(10 + j) + "," + QByteArray::number(parent) + "\n";
    }
    std::vector<double> vertices, polygons;
    for (const auto& p : body.positions)
        vertices.insert(vertices.end(), {p.x(), p.y(), p.z()});
    // FBX marks a polygon's last corner by storing -index - 1, so the triangle 0, 2, 1 is written
    // 0, 2, -2.
    for (std::size_t i = 0; i < body.indices.size(); ++i)
        polygons.push_back(i % 3 == 2 ? -double(body.indices[i]) - 1 : double(body.indices[i]));
    objects += "Geometry: 2, \"Geometry::Body\", \"Mesh\" {\n Vertices: " + numbers(vertices) +
               "\n PolygonVertexIndex: " + numbers(polygons) + "\n GeometryVersion: 124\n}\n";
    objects += "Model: 1, \"Model::Body\", \"Mesh\" {\n Version: 232\n}\n";
    links += "C: \"OO\",1,0\nC: \"OO\",2,1\n";
    // The top corners of a box are those with a set second bit.
    const double first = headCorner;
    // A shape lists just the vertices it moves, and its values are offsets from the base mesh. For
    // the head these are vertices 34, 35, 38 and 39, each raised by `lift`.
    auto target = [&](int id, const char* name, float lift) {
        return "Geometry: " + QByteArray::number(id) + ", \"Geometry::" + name +
               "\", \"Shape\" {\n Version: 100\n Indexes: " + numbers({first + 2, first + 3, first + 6, first + 7}) +
               "\n Vertices: " + numbers({0, lift, 0, 0, lift, 0, 0, lift, 0, 0, lift, 0}) + "\n}\n";
    };
    // The in-between lifts by 0.2 and the full target by only 0.1, so a reader that drops the
    // in-between is noticed: at 50 % it would give 0.05.
    objects += target(1002, "bulge_half", BulgeHalf) + target(1003, "bulge", BulgeFull);
    objects += "Deformer: 1000, \"Deformer::Shapes\", \"BlendShape\" {\n Version: 100\n}\n";
    objects += "Deformer: 1001, \"SubDeformer::bulge\", \"BlendShapeChannel\" {\n Version: 100\n DeformPercent: 0\n "
               "FullWeights: " +
               numbers({50, 100}) + "\n}\n";
    // A connection names the child first, then its parent: deformer to geometry, channel to
    // deformer, shapes to channel. The shapes are connected in the order of FullWeights, so 1002
    // belongs to 50 and 1003 to 100.
    links += "C: \"OO\",1000,2\nC: \"OO\",1001,1000\nC: \"OO\",1002,1001\nC: \"OO\",1003,1001\n";
    // FBX units are centimetres times UnitScaleFactor, so 100 makes one unit a metre, as in the
    // skeleton.
    return "; FBX 7.4.0 project file\nFBXHeaderExtension: {\n FBXHeaderVersion: 1003\n FBXVersion: 7400\n}\n"
           "GlobalSettings: {\n Version: 1000\n Properties70: {\n  P: \"UpAxis\", \"int\", \"Integer\", \"\",1\n"
           "  P: \"UnitScaleFactor\", \"double\", \"Number\", \"\",100\n }\n}\n"
           "Objects: {\n" +
           objects + "}\nConnections: {\n" + links + "}\n";
}

} // namespace testrig
