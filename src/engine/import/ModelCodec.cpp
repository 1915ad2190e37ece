/*
 * Flattens a ModelData into one byte array and rebuilds it from there. encodeModel drives a Writer
 * and decodeModel a Reader through the same five lists, with overloads of put and get descending
 * from each list to its elements and their fields. The stream holds no field tags, so each put and
 * its matching get must handle the same fields in the same order and at the same widths; otherwise
 * the bytes that follow are taken for something else. Reader checks the bytes left before it
 * copies any.
 */
#include "engine/import/ModelCodec.h"

#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Spelled as single characters so that sizeof gives exactly eight, with no terminating zero to be
// written or compared.
constexpr char Magic[8] = {'Q', 'B', 'X', 'M', 'O', 'D', 'L', '1'};

class Writer {
public:
    QByteArray out;

    // Copies the value's memory as it lies, in native byte order and with any padding, so both
    // ends must share the type's layout. For a type with its own non-template overload, such as
    // Transform, that overload wins and writes field by field.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void put(const T& v)
    {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    // Written as UTF-8 behind a four-byte length: "Hip" takes 4 + 3 = 7 bytes, and an empty string
    // just the 4.
    void put(const QString& s) { put(QByteArray(s.toUtf8())); }
    void put(const QByteArray& b)
    {
        put(std::uint32_t(b.size()));
        out.append(b);
    }
    template <typename T> void put(const std::vector<T>& v)
    {
        // The count is of elements, not bytes. Flat elements follow as one block, while others,
        // such as strings and meshes, go through their own put one by one.
        put(std::uint32_t(v.size()));
        if constexpr (std::is_trivially_copyable_v<T>)
            out.append(reinterpret_cast<const char*>(v.data()),
                       static_cast<qsizetype>(v.size()) * qsizetype(sizeof(T)));
        else
            for (const auto& e : v)
                put(e);
    }
    void put(const Transform& t)
    {
        put(t.translation);
        put(t.rotation);
        put(t.scale);
    }
    void put(const BlendShapeInBetween& s)
    {
        put(s.weight);
        put(s.positionDeltas);
        put(s.normalDeltas);
    }
    void put(const BlendShapeData& s)
    {
        put(s.name);
        put(s.positionDeltas);
        put(s.normalDeltas);
        put(s.inBetweens);
    }
    void put(const MeshData& m)
    {
        put(m.name);
        put(m.positions);
        put(m.normals);
        put(m.uvs);
        put(m.joints);
        put(m.weights);
        put(m.indices);
        put(m.subMeshes);
        put(m.blendShapes);
        put(m.jointNames);
        put(m.inverseBindMatrices);
    }
    void put(const MaterialData& m)
    {
        put(m.name);
        put(m.baseColor);
        put(std::int32_t(m.texture));
        put(m.texturePath);
        put(m.alphaMode);
        put(m.alphaCutoff);
        put(m.twoSided);
    }
    void put(const TextureData& t)
    {
        put(t.bytes);
        put(t.name);
    }
    void put(const NodeData& n)
    {
        put(n.name);
        put(std::int32_t(n.parent));
        put(n.local);
        put(n.meshes);
    }
    void put(const NodeTrack& t)
    {
        put(t.node);
        put(t.positions);
        put(t.rotations);
        put(t.scales);
    }
    void put(const WeightTrack& t)
    {
        put(t.mesh);
        put(t.shape);
        put(t.weights);
    }
    void put(const ClipData& c)
    {
        put(c.name);
        put(c.duration);
        put(c.nodes);
        put(c.weights);
    }
};

class Reader {
public:
    explicit Reader(QByteArrayView b) : m_bytes(b) {}

    bool atEnd() const { return m_pos == m_bytes.size(); }

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void get(T& v)
    {
        need(sizeof v);
        std::memcpy(&v, m_bytes.data() + m_pos, sizeof v);
        m_pos += sizeof v;
    }
    void get(QByteArray& b)
    {
        std::uint32_t n = 0;
        get(n);
        need(n);
        // A deep copy, so the decoded model does not depend on the stream's memory afterwards.
        b = QByteArray(m_bytes.data() + m_pos, n);
        m_pos += n;
    }
    void get(QString& s)
    {
        QByteArray b;
        get(b);
        s = QString::fromUtf8(b);
    }
    template <typename T> void get(std::vector<T>& v)
    {
        // The count is checked before resize() allocates for it. Three QVector3D need 3 * 12 = 36
        // bytes left; three strings pass with 3, and each then checks its own length as it is
        // read.
        std::uint32_t n = 0;
        get(n);
        // Every element takes at least one byte, so a count past the bytes left is a lie.
        need(std::is_trivially_copyable_v<T> ? std::size_t(n) * sizeof(T) : n);
        v.resize(n);
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (n == 0)
                return; // an empty vector's data() may be null, which memcpy must not see
            std::memcpy(v.data(), m_bytes.data() + m_pos, n * sizeof(T));
            m_pos += qsizetype(n * sizeof(T));
        } else {
            for (auto& e : v)
                get(e);
        }
    }
    void get(Transform& t)
    {
        get(t.translation);
        get(t.rotation);
        get(t.scale);
    }
    void get(BlendShapeInBetween& s)
    {
        get(s.weight);
        get(s.positionDeltas);
        get(s.normalDeltas);
    }
    void get(BlendShapeData& s)
    {
        get(s.name);
        get(s.positionDeltas);
        get(s.normalDeltas);
        get(s.inBetweens);
    }
    void get(MeshData& m)
    {
        get(m.name);
        get(m.positions);
        get(m.normals);
        get(m.uvs);
        get(m.joints);
        get(m.weights);
        get(m.indices);
        get(m.subMeshes);
        get(m.blendShapes);
        get(m.jointNames);
        get(m.inverseBindMatrices);
    }
    void get(MaterialData& m)
    {
        std::int32_t texture = -1;
        get(m.name);
        get(m.baseColor);
        get(texture);
        m.texture = texture;
        get(m.texturePath);
        // Read as a plain byte and checked before the cast: Transparent is 2, so a 3 is refused
        // here and never becomes an AlphaMode.
        std::uint8_t mode = 0;
        get(mode);
        if (mode > std::uint8_t(AlphaMode::Transparent))
            throw ImportError("model stream: unknown alpha mode");
        m.alphaMode = AlphaMode(mode);
        get(m.alphaCutoff);
        // Goes through a byte because copying anything but 0 or 1 into a bool would be undefined
        // behaviour.
        std::uint8_t twoSided = 0;
        get(twoSided);
        m.twoSided = twoSided != 0;
    }
    void get(TextureData& t)
    {
        get(t.bytes);
        get(t.name);
    }
    void get(NodeData& n)
    {
        std::int32_t parent = -1;
        get(n.name);
        get(parent);
        n.parent = parent;
        get(n.local);
        get(n.meshes);
    }
    void get(NodeTrack& t)
    {
        get(t.node);
        get(t.positions);
        get(t.rotations);
        get(t.scales);
    }
    void get(WeightTrack& t)
    {
        get(t.mesh);
        get(t.shape);
        get(t.weights);
    }
    void get(ClipData& c)
    {
        get(c.name);
        get(c.duration);
        get(c.nodes);
        get(c.weights);
    }

private:
    void need(std::size_t n) const
    {
        // m_pos never passes the end, so the difference cannot be negative, and subtracting avoids
        // the overflow that m_pos + n could run into.
        if (n > std::size_t(m_bytes.size() - m_pos))
            throw ImportError("model stream is cut short");
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

QByteArray encodeModel(const ModelData& model)
{
    Writer w;
    w.out.append(Magic, sizeof Magic);
    w.put(model.nodes);
    w.put(model.meshes);
    w.put(model.materials);
    w.put(model.textures);
    w.put(model.clips);
    return w.out;
}

// The importer calls this for fresh and kept answers alike; a throw for a kept one also gets its
// cache entry dropped.
ModelData decodeModel(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(sizeof Magic) || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        throw ImportError("not a model stream");
    Reader r(bytes.sliced(sizeof Magic));
    ModelData m;
    r.get(m.nodes);
    r.get(m.meshes);
    r.get(m.materials);
    r.get(m.textures);
    r.get(m.clips);
    // Leftover bytes mean that the lists were not read as they were written, even if each single
    // read fitted.
    if (!r.atEnd())
        throw ImportError("model stream has trailing bytes");
    return m;
}

} // namespace engine
