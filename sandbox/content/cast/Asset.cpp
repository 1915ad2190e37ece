/*
 * Builds the cast's models from shells described by distance functions and writes them through
 * Assimp. makePart meshes each shell, thins it, drops what other shells hide, lays the result out
 * on one texture and gives each vertex up to four joints; addShape can then add blend shapes to
 * the finished part. writeGlb and writeFbx pass an Asset to SceneBuilder, which makes the Assimp
 * scene, and exportScene writes that to disk. The order of Joint ties it all together: rig names,
 * joint positions, skin indices and clip rotations are looked up by the same index.
 */
#include "Asset.h"

#include "FbxRepair.h"
#include "Simplify.h"

#include <QBuffer>

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>

namespace cast {
namespace {

// Skin weights from the primitives nearest to a point: each primitive's bone counts by how close
// the primitive is, so that joints bend where two limbs meet.
void weigh(const Shell& shell, V3 p, std::array<std::uint16_t, 4>& joints, std::array<float, 4>& weights)
{
    // A primitive counts while it is less than this much farther away than the nearest one. A
    // larger value spreads the bend at a joint over more of the skin.
    constexpr float Blend = 0.07f;
    // Subtracting primitives keep this huge distance, so beside a solid one they get no weight.
    std::vector<float> d(shell.parts.size(), 1e9f);
    float best = 1e9f;
    for (std::size_t i = 0; i < shell.parts.size(); ++i)
        if (!shell.parts[i].subtract)
            best = std::min(best, d[i] = shell.parts[i].distance(p));
    std::map<int, float> byBone;
    for (std::size_t i = 0; i < shell.parts.size(); ++i) {
        // With the nearest primitive at 0.01 and another at 0.045, the second gets 1 - 0.035 /
        // 0.07 = 0.5, squared 0.25, against 1 for the first. After scaling, the weights are 0.8
        // and 0.2. Primitives on the same bone add up, and one without a bone of its own uses the
        // shell's.
        const float w = 1 - (d[i] - best) / Blend;
        if (w > 0)
            byBone[shell.parts[i].bone >= 0 ? shell.parts[i].bone : shell.bone] += w * w;
    }
    std::vector<std::pair<float, int>> ranked;
    ranked.reserve(byBone.size());
    for (auto [b, w] : byBone)
        ranked.push_back({w, b});
    // Sorting through reverse iterators puts the largest weight first. The cut to four relies on
    // that, and so does thinning(), which reads weights[1] as the second strongest bone.
    std::sort(ranked.rbegin(), ranked.rend());
    ranked.resize(std::min<std::size_t>(4, ranked.size()));
    // Summed after the cut, so the weights that remain still add up to 1.
    float sum = 0;
    for (auto& r : ranked)
        sum += r.first;
    joints = {0, 0, 0, 0};
    weights = {0, 0, 0, 0};
    for (std::size_t i = 0; i < ranked.size(); ++i)
        joints[i] = std::uint16_t(ranked[i].second), weights[i] = ranked[i].first / sum;
}

// How far a shell's mesh may thin out: triangles stay within about an eighth of a cell of the
// shell and shade within a few degrees of it, so that silhouettes and toon bands hold at every
// size a figure is drawn; edges stay within a cell and a half where the skin blends two bones,
// so that joints bend as smoothly as on the full grid.
SimplifyLimits thinning(const Shell& shell, float cell)
{
    constexpr float Tolerance = 0.12f, AtJoints = 1.5f, Elsewhere = 5;
    const float normalCosine = std::cos(5 * Degree);
    // The function keeps a reference to the shell, so the limits must not outlive it. With a cell
    // of 0.02, edges may grow to 0.1 where one bone rules and to 0.03 where a second has more than
    // a hundredth of the weight.
    return {Tolerance * cell, normalCosine, [&shell, cell](V3 p) {
                std::array<std::uint16_t, 4> joints;
                std::array<float, 4> weights;
                weigh(shell, p, joints, weights);
                return (weights[1] > 0.01f ? AtJoints : Elsewhere) * cell;
            }};
}

// Triangles whose corners all lie inside one of `others`.
Mesh dropHidden(Mesh mesh, const std::vector<const Shell*>& others)
{
    // Distances are negative inside a shell. Asking for 0.01 of depth keeps triangles that merely
    // touch another shell's surface or lie just beneath it.
    constexpr float Depth = -0.01f;
    auto hidden = [&](V3 p) {
        // The bounding box is tested first because it is much cheaper than the distance, which
        // adds up over all vertices and shells.
        for (const Shell* o : others)
            if (p.x > o->lo.x && p.y > o->lo.y && p.z > o->lo.z && p.x < o->hi.x && p.y < o->hi.y && p.z < o->hi.z &&
                o->distance(p) < Depth)
                return true;
        return false;
    };
    std::vector<std::uint8_t> inside(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v)
        inside[v] = hidden(mesh.positions[v]);
    std::vector<std::uint32_t> kept;
    // One corner outside is enough to keep a triangle, so the surface still runs into the other
    // shell and no gap opens where they meet. The vertices stay in place, which keeps the
    // remaining indices valid.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        if (!(inside[mesh.indices[t]] && inside[mesh.indices[t + 1]] && inside[mesh.indices[t + 2]]))
            kept.insert(kept.end(), mesh.indices.begin() + long(t), mesh.indices.begin() + long(t) + 3);
    mesh.indices = std::move(kept);
    return mesh;
}

aiVector3D vec(V3 v, float scale)
{
    return {v.x * scale, v.y * scale, v.z * scale};
}

aiString str(const std::string& s)
{
    return aiString(s);
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Assembles an aiScene by hand. Whatever is made with `new` here is handed to the scene, whose
// destructor frees it, so no object may be hung in two places. `scale` turns the asset's units
// into the file's, and `embed` decides whether textures travel inside the file or are named by
// path.
struct SceneBuilder {
    const Asset& asset;
    float scale;
    bool embed;

    std::array<aiNode*, JointCount> jointNode{};

    aiNode* node(const std::string& name, aiNode* parent, V3 offset)
    {
        auto* n = new aiNode(name);
        n->mTransformation = aiMatrix4x4();
        // The fourth column of Assimp's matrix holds the translation. Nodes get no rotation, which
        // skin() relies on.
        n->mTransformation.a4 = offset.x * scale;
        n->mTransformation.b4 = offset.y * scale;
        n->mTransformation.c4 = offset.z * scale;
        if (parent) {
            n->mParent = parent;
            // Assimp keeps children in a plain array with a count, so adding one means copying the
            // list into an array one longer and freeing the old one.
            auto** children = new aiNode*[parent->mNumChildren + 1];
            for (unsigned i = 0; i < parent->mNumChildren; ++i)
                children[i] = parent->mChildren[i];
            children[parent->mNumChildren] = n;
            delete[] parent->mChildren;
            parent->mChildren = children;
            ++parent->mNumChildren;
        }
        return n;
    }

    aiNode* skeleton(aiNode* root)
    {
        aiNode* parent = root;
        for (const auto& name : asset.rig.above)
            parent = node(name, parent, {});
        // A parent has to come before its children in Joint, since its node is looked up here.
        // Offsets are relative: a joint at height 1.4 under one at 1.2 gets 0.2.
        for (int j = 0; j < JointCount; ++j) {
            const int p = parentOf(Joint(j));
            const V3 at = asset.figure.joints[std::size_t(j)];
            const V3 from = p < 0 ? V3{} : asset.figure.joints[std::size_t(p)];
            jointNode[std::size_t(j)] =
                node(asset.rig.joints[std::size_t(j)], p < 0 ? parent : jointNode[std::size_t(p)], at - from);
        }
        return parent;
    }

    aiMesh* mesh(const Part& part, unsigned material)
    {
        const TexturedMesh& m = part.mesh;
        auto* out = new aiMesh;
        out->mName = str(part.name + "Mesh"); // glTF ids are shared between kinds of object
        out->mMaterialIndex = material;
        out->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        out->mNumVertices = unsigned(m.positions.size());
        out->mVertices = new aiVector3D[out->mNumVertices];
        out->mNormals = new aiVector3D[out->mNumVertices];
        out->mTextureCoords[0] = new aiVector3D[out->mNumVertices];
        out->mNumUVComponents[0] = 2;
        for (unsigned v = 0; v < out->mNumVertices; ++v) {
            out->mVertices[v] = vec(m.positions[v], scale);
            // Normals are directions, so they are not scaled to the file's units.
            out->mNormals[v] = vec(m.normals[v], 1);
            out->mTextureCoords[0][v] = {m.uvs[2 * v], m.uvs[2 * v + 1], 0};
        }
        out->mNumFaces = unsigned(m.indices.size() / 3);
        out->mFaces = new aiFace[out->mNumFaces];
        for (unsigned f = 0; f < out->mNumFaces; ++f) {
            out->mFaces[f].mNumIndices = 3;
            out->mFaces[f].mIndices = new unsigned[3]{m.indices[3 * f], m.indices[3 * f + 1], m.indices[3 * f + 2]};
        }
        // These come last because they read the finished vertex count, and shapes() also reads the
        // positions and normals filled in above.
        skin(*out, part);
        shapes(*out, part);
        return out;
    }

    void skin(aiMesh& out, const Part& part)
    {
        // Assimp wants the vertices of each bone, while a Part stores the bones of each vertex, so
        // the table is turned round. Zero weights are left out, which drops the unused slots among
        // the four.
        std::array<std::vector<aiVertexWeight>, JointCount> perJoint;
        for (unsigned v = 0; v < out.mNumVertices; ++v)
            for (int k = 0; k < 4; ++k)
                if (part.weights[v][std::size_t(k)] > 0)
                    perJoint[part.joints[v][std::size_t(k)]].push_back({v, part.weights[v][std::size_t(k)]});
        std::vector<aiBone*> bones;
        for (int j = 0; j < JointCount; ++j) {
            // A joint that moves no vertex of this part gets no bone here. Its node still exists
            // in the skeleton.
            if (perJoint[std::size_t(j)].empty())
                continue;
            auto* b = new aiBone;
            b->mName = str(asset.rig.joints[std::size_t(j)]);
            const V3 at = asset.figure.joints[std::size_t(j)] * scale;
            b->mOffsetMatrix = aiMatrix4x4();
            // The offset matrix takes a vertex from the mesh's space into the joint's. With no
            // rotations at rest, and with the mesh node and the nodes above the joints all at the
            // origin, that is just minus the joint's position.
            b->mOffsetMatrix.a4 = -at.x, b->mOffsetMatrix.b4 = -at.y, b->mOffsetMatrix.c4 = -at.z;
            b->mNumWeights = unsigned(perJoint[std::size_t(j)].size());
            b->mWeights = new aiVertexWeight[b->mNumWeights];
            std::copy(perJoint[std::size_t(j)].begin(), perJoint[std::size_t(j)].end(), b->mWeights);
            bones.push_back(b);
        }
        out.mNumBones = unsigned(bones.size());
        out.mBones = new aiBone*[bones.size()];
        std::copy(bones.begin(), bones.end(), out.mBones);
    }

    void shapes(aiMesh& out, const Part& part)
    {
        if (part.shapes.empty())
            return;
        out.mNumAnimMeshes = unsigned(part.shapes.size());
        out.mAnimMeshes = new aiAnimMesh*[out.mNumAnimMeshes];
        for (std::size_t s = 0; s < part.shapes.size(); ++s) {
            auto* a = new aiAnimMesh;
            a->mName = str(part.shapes[s].name);
            a->mNumVertices = out.mNumVertices;
            a->mVertices = new aiVector3D[a->mNumVertices];
            a->mNormals = new aiVector3D[a->mNumVertices];
            a->mWeight = 0;
            for (unsigned v = 0; v < a->mNumVertices; ++v) {
                // Both writers store targets as whole meshes of their own.
                a->mVertices[v] = out.mVertices[v] + vec(part.shapes[s].positions[v], scale);
                // A shape stores differences, so the sum of two normals need not have length 1 and
                // is normalised again.
                a->mNormals[v] = (out.mNormals[v] + vec(part.shapes[s].normals[v], 1)).Normalize();
            }
            out.mAnimMeshes[s] = a;
        }
    }

    aiMaterial* material(const Part& part, int textureIndex)
    {
        auto* m = new aiMaterial;
        aiString name = str(part.name + "Material");
        m->AddProperty(&name, AI_MATKEY_NAME);
        aiColor4D white(1, 1, 1, 1);
        m->AddProperty(&white, 1, AI_MATKEY_COLOR_DIFFUSE);
        // "*0" is Assimp's way to name the scene's first embedded texture. Part, material and
        // texture share one index, so the number is right as long as build() fills them in step.
        // Without embedding, just the file name is written, and the picture itself is not.
        aiString path = str(embed ? "*" + std::to_string(textureIndex) : part.textureFile);
        m->AddProperty(&path, AI_MATKEY_TEXTURE(aiTextureType_DIFFUSE, 0));
        return m;
    }

    aiAnimation* animation(const Clip& clip)
    {
        auto* a = new aiAnimation;
        a->mName = str(clip.name);
        // One tick per second means that key times are plain seconds.
        a->mTicksPerSecond = 1;
        a->mDuration = clip.duration;
        std::vector<aiNodeAnim*> channels;
        for (int j = 0; j < JointCount; ++j) {
            const auto& rot = clip.rotations[std::size_t(j)];
            // The hips get a channel even without rotations, because they may carry the body's
            // movement. Other joints without rotations are skipped and stay at rest.
            const bool hips = Joint(j) == Joint::Hips;
            if (rot.empty() && !hips)
                continue;
            auto* c = new aiNodeAnim;
            c->mNodeName = str(asset.rig.joints[std::size_t(j)]);
            const std::size_t n = clip.times.size();
            c->mNumRotationKeys = unsigned(n);
            c->mRotationKeys = new aiQuatKey[n];
            const int p = parentOf(Joint(j));
            const V3 offset =
                asset.figure.joints[std::size_t(j)] - (p < 0 ? V3{} : asset.figure.joints[std::size_t(p)]);
            c->mNumPositionKeys = unsigned(n);
            c->mPositionKeys = new aiVectorKey[n];
            for (std::size_t k = 0; k < n; ++k) {
                const QQuaternion q = rot.empty() ? QQuaternion() : rot[k];
                c->mRotationKeys[k] = aiQuatKey(clip.times[k], aiQuaternion(q.scalar(), q.x(), q.y(), q.z()));
                // Position keys replace a node's own offset, so joints that only turn repeat their
                // rest offset in every key. Zeros there would pull them onto their parents. The
                // hips take the clip's path when it has one, which like the rotations needs an
                // entry for each key time.
                const QVector3D pos =
                    hips && !clip.hips.empty() ? clip.hips[k] : QVector3D(offset.x, offset.y, offset.z);
                c->mPositionKeys[k] = aiVectorKey(clip.times[k], aiVector3D(pos.x(), pos.y(), pos.z()) * scale);
            }
            channels.push_back(c);
        }
        a->mNumChannels = unsigned(channels.size());
        a->mChannels = new aiNodeAnim*[channels.size()];
        std::copy(channels.begin(), channels.end(), a->mChannels);
        return a;
    }

    std::unique_ptr<aiScene> build()
    {
        auto scene = std::make_unique<aiScene>();
        scene->mRootNode = new aiNode(asset.name);
        skeleton(scene->mRootNode);
        const std::size_t n = asset.parts.size();
        scene->mNumMeshes = unsigned(n);
        scene->mMeshes = new aiMesh*[std::max<std::size_t>(1, n)];
        scene->mNumMaterials = unsigned(std::max<std::size_t>(1, n));
        scene->mMaterials = new aiMaterial*[scene->mNumMaterials];
        // An asset without parts, such as one that is just a clip, still gets one empty material
        // to match the count set above.
        if (n == 0)
            scene->mMaterials[0] = new aiMaterial;
        if (embed && n > 0) {
            scene->mNumTextures = unsigned(n);
            scene->mTextures = new aiTexture*[n];
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Part& part = asset.parts[i];
            scene->mMeshes[i] = mesh(part, unsigned(i));
            scene->mMaterials[i] = material(part, int(i));
            // The mesh node hangs from the root without an offset, beside the skeleton and not in
            // it, so vertices stay in the model's own space.
            aiNode* holder = node(part.name, scene->mRootNode, {});
            holder->mNumMeshes = 1;
            holder->mMeshes = new unsigned[1]{unsigned(i)};
            if (embed) {
                const QByteArray bytes = png(part.mesh.texture);
                auto* t = new aiTexture;
                t->mWidth = unsigned(bytes.size());
                // A height of 0 tells Assimp that the data is a compressed image and that mWidth
                // is its size in bytes, not pixels.
                t->mHeight = 0;
                std::strcpy(t->achFormatHint, "png");
                t->pcData = reinterpret_cast<aiTexel*>(new char[std::size_t(bytes.size())]);
                std::memcpy(t->pcData, bytes.constData(), std::size_t(bytes.size()));
                t->mFilename = str(part.name + ".png");
                scene->mTextures[i] = t;
            }
        }
        if (asset.clip) {
            scene->mNumAnimations = 1;
            scene->mAnimations = new aiAnimation*[1]{animation(*asset.clip)};
        }
        return scene;
    }
};

void exportScene(const aiScene& scene, const char* format, const std::string& path, bool shapeNames)
{
    // Two files written at once on the generator's threads have aborted the library's FBX writer
    // (an assertion in its node writer), so files are written one at a time.
    static std::mutex one;
    // The lock is held to the end of the function, so reading an FBX back and rewriting it are
    // covered too.
    const std::lock_guard guard(one);
    Assimp::Exporter exporter;
    Assimp::ExportProperties props;
    // Asks the glTF writer to store the blend shapes' names along with them.
    if (shapeNames)
        props.SetPropertyBool("GLTF2_TARGETNAMES_EXP", true);
    if (exporter.Export(&scene, format, path, 0, &props) != aiReturn_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + exporter.GetErrorString());
    if (std::strcmp(format, "fbx") != 0)
        return;
    std::string bytes;
    {
        // The inner scope closes this stream before the same path is opened again and emptied. The
        // whole file is in memory by then.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes = repairFbx(bytes);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// The names stand in the order of Joint and are picked by index, so moving one would give its name
// to another joint's position and weights.
RigNames RigNames::character()
{
    return {{"Armature"}, {"Hips",        "Spine",        "Spine1",    "Spine2",      "Neck",        "Head",
                           "HeadTop_End", "LeftShoulder", "LeftArm",   "LeftForeArm", "LeftHand",    "RightShoulder",
                           "RightArm",    "RightForeArm", "RightHand", "LeftUpLeg",   "LeftLeg",     "LeftFoot",
                           "LeftToeBase", "RightUpLeg",   "RightLeg",  "RightFoot",   "RightToeBase"}};
}

RigNames RigNames::selfie()
{
    RigNames r = character();
    r.above = {"RootNode"};
    return r;
}

// The same 23 joints in the same order under other names: index 3 is "ShoulderCenter" here and
// "Spine2" in character().
RigNames RigNames::scanned()
{
    return {{"NULL"}, {"HipCenter",     "Spine",      "Chest",        "ShoulderCenter", "Neck",      "Head",
                       "HeadTop_End",   "CollarLeft", "UpperArmLeft", "ElbowLeft",      "WristLeft", "CollarRight",
                       "UpperArmRight", "ElbowRight", "WristRight",   "HipLeft",        "KneeLeft",  "AnkleLeft",
                       "ToeLeft",       "HipRight",   "KneeRight",    "AnkleRight",     "ToeRight"}};
}

// Shells hide each other's inner triangles, and `covers` hide them too without adding any surface
// of their own. A body can thus lose what lies under clothes that are built as another part.
Part makePart(std::string name, const std::vector<Shell>& shells, float cell, int textureSize,
              const std::vector<Shell>& covers)
{
    std::vector<ShellMesh> meshes;
    for (const Shell& s : shells) {
        std::vector<const Shell*> others;
        for (const Shell& o : shells)
            if (&o != &s)
                others.push_back(&o);
        for (const Shell& o : covers)
            others.push_back(&o);
        meshes.push_back({&s, dropHidden(simplify(s, meshShell(s, cell), thinning(s, cell)), others)});
    }
    Part part;
    part.name = std::move(name);
    part.mesh = layOut(meshes, textureSize);
    const std::size_t n = part.mesh.positions.size();
    part.joints.resize(n);
    part.weights.resize(n);
    // Weights are taken after the layout, on its final vertices. shellOf leads each one back to
    // its shell, which works because the meshes were added in the order of `shells`.
    for (std::size_t v = 0; v < n; ++v)
        weigh(shells[std::size_t(part.mesh.shellOf[v])], part.mesh.positions[v], part.joints[v], part.weights[v]);
    return part;
}

// `index` is the shell's place in the list given to makePart, and `changed` is that shell in its
// new form. Vertices of other shells keep zero differences, so the shape leaves them still.
void addShape(Part& part, std::size_t index, const Shell& changed, std::string name)
{
    BlendShape shape;
    shape.name = std::move(name);
    const std::size_t n = part.mesh.positions.size();
    shape.positions.assign(n, V3{});
    shape.normals.assign(n, V3{});
    for (std::size_t v = 0; v < n; ++v) {
        if (std::size_t(part.mesh.shellOf[v]) != index)
            continue;
        V3 p = part.mesh.positions[v];
        // Each pass moves the point along the gradient by its distance to the new surface. From
        // 0.02 outside, with an exact distance and a gradient of length 1, the first pass lands on
        // it; the others correct what blended distances get wrong.
        for (int i = 0; i < 6; ++i)
            p = p - changed.gradient(p) * changed.distance(p);
        shape.positions[v] = p - part.mesh.positions[v];
        shape.normals[v] = changed.normal(p) - part.mesh.normals[v];
    }
    part.shapes.push_back(std::move(shape));
}

void writeGlb(const Asset& asset, const std::string& path)
{
    // Scales to metres and embeds the pictures, so the .glb needs no other file.
    SceneBuilder b{asset, asset.metresPerUnit, true, {}};
    exportScene(*b.build(), "glb2", path, true);
}

void writeFbx(const Asset& asset, const std::string& path)
{
    // The FBX writer keeps centimetres, whatever the file says.
    SceneBuilder b{asset, asset.metresPerUnit * 100, false, {}};
    // The scene is a temporary that lives until the call returns, and exportScene keeps no hold on
    // it.
    exportScene(*b.build(), "fbx", path, false);
}

} // namespace cast
