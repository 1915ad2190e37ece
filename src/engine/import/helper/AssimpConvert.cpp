/*
 * Builds a ModelData from an Assimp scene in one pass: the node tree with its meshes, then
 * materials with their embedded pictures, then animation clips. Nodes must precede clips, because
 * a morph channel is resolved against the converted nodes and their blend shapes. Nodes, meshes
 * and textures refer to one another by position in the model's vectors, so the order of insertion
 * matters. While the meshes of a node are merged, the arrays that run parallel to the vertices are
 * padded to keep them aligned.
 */
#include "engine/import/helper/AssimpConvert.h"

#include <assimp/GltfMaterial.h>
#include <assimp/scene.h>
#include <map>

namespace engine::helper {
namespace {

QString str(const aiString& s)
{
    return QString::fromUtf8(s.C_Str(), int(s.length));
}
QVector3D vec(const aiVector3D& v)
{
    return {v.x, v.y, v.z};
}

// Both sides go row by row: Assimp's letters are rows, and this QMatrix4x4 constructor takes
// row-major values although the class stores columns. The translation in a4, b4 and c4 thus lands
// in the last column.
QMatrix4x4 mat(const aiMatrix4x4& m)
{
    return QMatrix4x4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3, m.d4);
}

// Serves for one conversion, as run moves the model out at the end. The scene is held by reference
// and must outlive the converter.
class Converter {
public:
    explicit Converter(const aiScene& s) : m_scene(s) {}

    ModelData run()
    {
        addNode(*m_scene.mRootNode, -1);
        for (unsigned i = 0; i < m_scene.mNumMaterials; ++i)
            m_model.materials.push_back(material(*m_scene.mMaterials[i]));
        // With no materials in the scene, this entry gives material index 0 something to refer to.
        if (m_model.materials.empty()) {
            MaterialData fallback;
            fallback.name = QStringLiteral("default");
            m_model.materials.push_back(fallback);
        }
        for (unsigned i = 0; i < m_scene.mNumAnimations; ++i)
            m_model.clips.push_back(clip(*m_scene.mAnimations[i]));
        // A member is not moved implicitly on return, so without std::move the whole model would
        // be copied.
        return std::move(m_model);
    }

private:
    // Adds a node before its children, depth first, so a parent's index is smaller than its
    // child's, as validateNodes demands. A root with children A and B, where A has a child C,
    // gives root 0, A 1, C 2, B 3.
    void addNode(const aiNode& n, int parent)
    {
        NodeData node;
        node.name = str(n.mName);
        node.parent = parent;
        node.local = Transform::fromMatrix(mat(n.mTransformation));
        if (n.mNumMeshes > 0) {
            // Taken before the mesh is appended, this is the index it is about to get. A scene
            // mesh shown by two nodes is converted once for each.
            node.meshes.push_back(int(m_model.meshes.size()));
            m_model.meshes.push_back(mesh(n));
        }
        // The children get a number rather than a reference, since the vector may move its
        // elements as the recursion adds to it.
        const int index = int(m_model.nodes.size());
        m_model.nodes.push_back(std::move(node));
        for (unsigned i = 0; i < n.mNumChildren; ++i)
            addNode(*n.mChildren[i], index);
    }

    // All meshes of one node become one mesh with a material slot each, as a skinned renderer
    // with several materials.
    MeshData mesh(const aiNode& n)
    {
        MeshData out;
        out.name = str(n.mName);
        // Shared by all parts of the node, so that a bone used by several of them becomes a single
        // joint.
        std::map<QString, std::uint16_t> jointIndex;
        for (unsigned k = 0; k < n.mNumMeshes; ++k) {
            const aiMesh& m = *m_scene.mMeshes[n.mMeshes[k]];
            // Parts without triangles or vertices get no material slot. A part may mix triangles
            // with lines or points, which is why each face is tested again below.
            if (!(m.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || m.mNumVertices == 0)
                continue;
            // Assimp numbers vertices from 0 in each mesh, so corners are shifted by what is
            // already there: after a part of 100 vertices, corner 5 becomes 105. It must be read
            // before appendVertices grows the array.
            const auto base = std::uint32_t(out.positions.size());
            appendVertices(out, m);
            SubMesh sub{std::uint32_t(out.indices.size()), 0, int(m.mMaterialIndex)};
            for (unsigned f = 0; f < m.mNumFaces; ++f)
                if (m.mFaces[f].mNumIndices == 3)
                    for (int c = 0; c < 3; ++c)
                        out.indices.push_back(base + m.mFaces[f].mIndices[c]);
            // Counted after the loop, because faces that are not triangles were left out.
            sub.indexCount = std::uint32_t(out.indices.size()) - sub.firstIndex;
            out.subMeshes.push_back(sub);
            appendShapes(out, m, base);
            appendSkin(out, m, base, jointIndex);
        }
        padShapes(out);
        // Rigid parts after the last skinned one have added vertices without influences. They get
        // zero weights here, which validateSkin later turns into full weight on joint 0.
        if (!out.jointNames.empty() && out.joints.size() < out.positions.size()) {
            out.joints.resize(out.positions.size(), {0, 0, 0, 0});
            out.weights.resize(out.positions.size(), QVector4D());
        }
        return out;
    }

    // Leaves uvs either empty or as long as positions. A part without coordinates adds zeros once
    // others have them, and the first part with them fills in zeros for its predecessors: 10
    // vertices without and then 5 with give 10 zeros and 5 real pairs. The padding relies on
    // positions not having grown yet.
    static void appendVertices(MeshData& out, const aiMesh& m)
    {
        const bool hasUv = m.HasTextureCoords(0);
        if (!hasUv && !out.uvs.empty())
            out.uvs.resize(out.positions.size() + m.mNumVertices);
        if (hasUv && out.uvs.size() < out.positions.size())
            out.uvs.resize(out.positions.size());
        for (unsigned v = 0; v < m.mNumVertices; ++v) {
            out.positions.push_back(vec(m.mVertices[v]));
            out.normals.push_back(m.HasNormals() ? vec(m.mNormals[v]) : QVector3D(0, 1, 0));
            if (hasUv)
                out.uvs.push_back({m.mTextureCoords[0][v].x, m.mTextureCoords[0][v].y});
        }
    }

    // Must follow appendVertices for the same part, because the padding at the end goes by the new
    // vertex count.
    static void appendShapes(MeshData& out, const aiMesh& m, std::uint32_t base)
    {
        for (unsigned a = 0; a < m.mNumAnimMeshes; ++a) {
            const aiAnimMesh& am = *m.mAnimMeshes[a];
            // Such a target cannot be paired off with the base mesh vertex by vertex.
            if (!am.mVertices || am.mNumVertices != m.mNumVertices)
                continue;
            BlendShapeData& shape = shapeNamed(out, str(am.mName));
            // A shape first met in this part gets zero deltas for the vertices before it. If two
            // targets of one part share a name, the resize cuts off the position deltas of the
            // first and the second replaces them.
            shape.positionDeltas.resize(base, QVector3D());
            // Assimp holds moved positions, while a shape holds the difference: a vertex moved
            // from x = 1 to x = 1.5 gives 0.5.
            for (unsigned v = 0; v < m.mNumVertices; ++v)
                shape.positionDeltas.push_back(vec(am.mVertices[v]) - vec(m.mVertices[v]));
            if (am.mNormals && m.HasNormals()) {
                shape.normalDeltas.resize(base, QVector3D());
                for (unsigned v = 0; v < m.mNumVertices; ++v)
                    shape.normalDeltas.push_back(vec(am.mNormals[v]) - vec(m.mNormals[v]));
            }
        }
        padShapes(out);
    }

    // Merges shapes of equal name across the parts of a node. The reference is valid only until
    // another shape is added.
    static BlendShapeData& shapeNamed(MeshData& out, const QString& name)
    {
        for (auto& s : out.blendShapes)
            if (s.name == name)
                return s;
        out.blendShapes.push_back({name, {}, {}, {}});
        return out.blendShapes.back();
    }

    // A shape that one of the merged meshes lacks leaves those vertices where they are.
    static void padShapes(MeshData& out)
    {
        for (auto& s : out.blendShapes) {
            s.positionDeltas.resize(out.positions.size(), QVector3D());
            // Empty normal deltas stay empty, as validation accepts either none or one for each
            // vertex.
            if (!s.normalDeltas.empty())
                s.normalDeltas.resize(out.positions.size(), QVector3D());
        }
    }

    static void appendSkin(MeshData& out, const aiMesh& m, std::uint32_t base,
                           std::map<QString, std::uint16_t>& jointIndex)
    {
        if (!m.HasBones())
            return;
        // Also fills the gap left by earlier rigid parts, which returned above without growing
        // these arrays.
        out.joints.resize(out.positions.size(), {0, 0, 0, 0});
        out.weights.resize(out.positions.size(), QVector4D());
        for (unsigned b = 0; b < m.mNumBones; ++b) {
            const aiBone& bone = *m.mBones[b];
            const QString name = str(bone.mName);
            // A bone already known keeps its number. A new one gets the count of names before the
            // push, and name and matrix are pushed together, so one number fits both lists.
            auto [it, added] = jointIndex.try_emplace(name, std::uint16_t(out.jointNames.size()));
            if (added) {
                out.jointNames.push_back(name);
                out.inverseBindMatrices.push_back(mat(bone.mOffsetMatrix));
            }
            for (unsigned w = 0; w < bone.mNumWeights; ++w) {
                const aiVertexWeight& vw = bone.mWeights[w];
                // Shifted by base, such an id could hit a vertex of another part or run past the
                // arrays.
                if (vw.mVertexId >= m.mNumVertices)
                    continue;
                addInfluence(out, base + vw.mVertexId, it->second, vw.mWeight);
            }
        }
    }

    // Keeps the four strongest influences of a vertex.
    static void addInfluence(MeshData& out, std::uint32_t v, std::uint16_t joint, float weight)
    {
        // Slots start at weight 0, so the first influences fill empty ones. With 0.4, 0.3, 0.2 and
        // 0.1 held, a new 0.25 replaces the 0.1, while 0.05 is dropped; ties and NaN are dropped
        // as well. The kept weights need not add up to 1, which validateSkin evens out.
        QVector4D& w = out.weights[v];
        int weakest = 0;
        for (int k = 1; k < 4; ++k)
            if (w[k] < w[weakest])
                weakest = k;
        if (weight > w[weakest]) {
            w[weakest] = weight;
            out.joints[v][weakest] = joint;
        }
    }

    MaterialData material(const aiMaterial& m)
    {
        MaterialData out;
        aiString name;
        if (m.Get(AI_MATKEY_NAME, name) == aiReturn_SUCCESS)
            out.name = str(name);
        aiColor4D c;
        // The diffuse colour is asked for only when there is no base colour; with neither, the
        // default stays.
        if (m.Get(AI_MATKEY_BASE_COLOR, c) == aiReturn_SUCCESS || m.Get(AI_MATKEY_COLOR_DIFFUSE, c) == aiReturn_SUCCESS)
            out.baseColor = {c.r, c.g, c.b, c.a};
        float opacity = 1;
        // Opacity multiplies the alpha that the colour brought: 0.5 with an opacity of 0.5 gives
        // 0.25.
        if (m.Get(AI_MATKEY_OPACITY, opacity) == aiReturn_SUCCESS && opacity < 1) {
            out.baseColor.setW(out.baseColor.w() * opacity);
            out.alphaMode = AlphaMode::Transparent;
        }
        aiString mode;
        // Read after the opacity, so that a mode stated by the file overrides the one derived
        // above. Any text other than the two named here means opaque.
        if (m.Get(AI_MATKEY_GLTF_ALPHAMODE, mode) == aiReturn_SUCCESS) {
            const QString s = str(mode);
            out.alphaMode = s == "MASK" ? AlphaMode::Cutout : s == "BLEND" ? AlphaMode::Transparent : AlphaMode::Opaque;
            m.Get(AI_MATKEY_GLTF_ALPHACUTOFF, out.alphaCutoff);
        }
        int twoSided = 0;
        if (m.Get(AI_MATKEY_TWOSIDED, twoSided) == aiReturn_SUCCESS)
            out.twoSided = twoSided != 0;
        aiString path;
        if (m.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == aiReturn_SUCCESS ||
            m.GetTexture(aiTextureType_DIFFUSE, 0, &path) == aiReturn_SUCCESS) {
            // The path is kept even when no picture is embedded under it and texture becomes -1.
            out.texturePath = str(path);
            out.texture = embeddedTexture(path);
        }
        return out;
    }

    int embeddedTexture(const aiString& path)
    {
        // For an encoded picture Assimp sets the height to 0 and gives the size in bytes as the
        // width, hence the length passed below. QByteArray copies those bytes, so the model does
        // not depend on the scene's memory.
        const aiTexture* t = m_scene.GetEmbeddedTexture(path.C_Str());
        // Only encoded pictures travel; raw texel arrays do not occur in our formats.
        if (!t || t->mHeight != 0 || t->mWidth == 0)
            return -1;
        m_model.textures.push_back(
            TextureData{QByteArray(reinterpret_cast<const char*>(t->pcData), int(t->mWidth)), str(t->mFilename)});
        return int(m_model.textures.size() - 1);
    }

    ClipData clip(const aiAnimation& a) const
    {
        // Assimp reports 0 when the file names no rate. At the assumed 25, a key at tick 50 falls
        // at 2 seconds.
        const double tps = a.mTicksPerSecond > 0 ? a.mTicksPerSecond : 25.0;
        auto seconds = [tps](double ticks) { return float(ticks / tps); };
        ClipData out;
        out.name = str(a.mName);
        out.duration = seconds(a.mDuration);
        for (unsigned c = 0; c < a.mNumChannels; ++c) {
            const aiNodeAnim& ch = *a.mChannels[c];
            NodeTrack t;
            t.node = str(ch.mNodeName);
            for (unsigned k = 0; k < ch.mNumPositionKeys; ++k)
                t.positions.push_back({seconds(ch.mPositionKeys[k].mTime), vec(ch.mPositionKeys[k].mValue)});
            for (unsigned k = 0; k < ch.mNumRotationKeys; ++k) {
                const aiQuaternion& q = ch.mRotationKeys[k].mValue;
                t.rotations.push_back({seconds(ch.mRotationKeys[k].mTime), QQuaternion(q.w, q.x, q.y, q.z)});
            }
            for (unsigned k = 0; k < ch.mNumScalingKeys; ++k)
                t.scales.push_back({seconds(ch.mScalingKeys[k].mTime), vec(ch.mScalingKeys[k].mValue)});
            out.nodes.push_back(std::move(t));
        }
        for (unsigned c = 0; c < a.mNumMorphMeshChannels; ++c)
            appendMorphChannel(out, *a.mMorphMeshChannels[c], seconds);
        return out;
    }

    // A morph channel names a mesh node (sometimes with "*index" after it) and, per key, weights for
    // some of that mesh's shapes; we keep one weight track per shape.
    template <typename Seconds> void appendMorphChannel(ClipData& out, const aiMeshMorphAnim& ch, Seconds seconds) const
    {
        // "Face*0" becomes "Face"; a name without an asterisk is kept whole.
        QString node = str(ch.mName).section(QLatin1Char('*'), 0, 0);
        const int n = m_model.findNode(node);
        if (n < 0 || m_model.nodes[n].meshes.empty())
            return;
        const MeshData& mesh = m_model.meshes[m_model.nodes[n].meshes.front()];
        // Keys come grouped by time, and the map regroups them by shape number. If the first key
        // sets shapes 0 and 2 and the second only shape 0, shape 0 gets two entries and shape 2
        // gets one.
        std::map<unsigned, WeightTrack> tracks;
        for (unsigned k = 0; k < ch.mNumKeys; ++k) {
            const aiMeshMorphKey& key = ch.mKeys[k];
            for (unsigned v = 0; v < key.mNumValuesAndWeights; ++v) {
                if (key.mValues[v] >= mesh.blendShapes.size())
                    continue;
                WeightTrack& t = tracks[key.mValues[v]];
                t.mesh = node;
                t.shape = mesh.blendShapes[key.mValues[v]].name;
                t.weights.push_back({seconds(key.mTime), float(key.mWeights[v])});
            }
        }
        for (auto& [_, t] : tracks)
            out.weights.push_back(std::move(t));
    }

    const aiScene& m_scene;
    ModelData m_model;
};

} // namespace

// Expects a scene with a root node. The result holds its own copies, so the scene may be freed
// afterwards.
ModelData convertScene(const aiScene& scene)
{
    return Converter(scene).run();
}

} // namespace engine::helper
