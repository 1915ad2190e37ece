/*
 * Parses binary FBX bytes into a tree of FbxRecord, and holds the lookups and checks that work on
 * a tree from either form. The reader moves one position through the bytes: children() reads a
 * list of records, calls value() for their typed values and itself for nested lists. Each read is
 * checked against the bytes left, and the first failure drops the whole tree. The lookups answer a
 * missing or mistyped value with an empty result or zero instead of an error.
 */
#include "engine/import/helper/FbxTree.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace engine::helper {
namespace {

constexpr char kMagic[] = "Kaydara FBX Binary  ";
constexpr int kMaxDepth = 64;
constexpr qsizetype kEndianAt = 22;
// This bound also keeps an array's byte size within the 32 bits that the size in front of
// qUncompress data has.
constexpr std::uint64_t kMaxArrayBytes = std::uint64_t(512) << 20;

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_data(bytes) {}

    std::optional<FbxRecord> run()
    {
        // The version takes four bytes from offset 23, so a shorter file cannot hold it.
        if (m_data.size() < 27 || !isBinaryFbx(m_data))
            return std::nullopt;
        m_pos = 23;
        std::uint32_t version = 0;
        if (!read(version))
            return std::nullopt;
        // From 7500 on, the three numbers that open a record take 8 bytes each instead of 4, so
        // with the name length its header grows from 13 to 25 bytes.
        m_wide = version >= 7500;
        FbxRecord root;
        // The top-level list must reach its closing record: a file cut between two records fails.
        if (!children(root, std::uint64_t(m_data.size()), 0) || !m_closed)
            return std::nullopt;
        return root;
    }

private:
    template <typename T> bool read(T& out)
    {
        // Subtracting from the size cannot wrap as long as m_pos stays within the data; adding to
        // m_pos could.
        if (std::uint64_t(m_data.size()) - m_pos < sizeof(T))
            return false;
        std::memcpy(&out, m_data.constData() + m_pos, sizeof(T));
        out = qFromLittleEndian(out);
        m_pos += sizeof(T);
        return true;
    }

    bool readOffset(std::uint64_t& out)
    {
        if (m_wide)
            return read(out);
        std::uint32_t narrow = 0;
        const bool ok = read(narrow);
        out = narrow;
        return ok;
    }

    bool bytes(std::uint64_t n, QByteArray& out)
    {
        if (std::uint64_t(m_data.size()) - m_pos < n)
            return false;
        out = m_data.mid(qsizetype(m_pos), qsizetype(n));
        m_pos += n;
        return true;
    }

    // Reads records until the end offset or the empty record that closes a list.
    bool children(FbxRecord& parent, std::uint64_t end, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        while (m_pos < end) {
            std::uint64_t recordEnd = 0, count = 0, listLength = 0;
            std::uint8_t nameLength = 0;
            if (!readOffset(recordEnd) || !readOffset(count) || !readOffset(listLength) || !read(nameLength))
                return false;
            // Only the closing record of the top list sets m_closed. A nested list may also just
            // stop at its record's end offset.
            if (recordEnd == 0) {
                m_closed = m_closed || depth == 0;
                return true; // the closing empty record
            }
            // The end is an offset from the start of the file. It must lie past this header and
            // within the enclosing list, so the position moves forward with each record and the
            // loop ends.
            if (recordEnd <= m_pos || recordEnd > end)
                return false;
            FbxRecord r;
            if (!bytes(nameLength, r.name))
                return false;
            const std::uint64_t valuesEnd = m_pos + listLength;
            // A value takes at least its type byte, so 10 values cannot fit in 9 bytes.
            if (listLength > recordEnd - m_pos || count > listLength)
                return false;
            for (std::uint64_t i = 0; i < count; ++i)
                if (!value(r.values) || m_pos > valuesEnd)
                    return false;
            // The values must fill their stated length exactly, because a nested list is read from
            // right behind them.
            if (m_pos != valuesEnd)
                return false;
            if (m_pos < recordEnd && !children(r, recordEnd, depth + 1))
                return false;
            // Skips whatever a nested list left unread after its closing record.
            m_pos = recordEnd;
            parent.children.push_back(std::move(r));
        }
        return true;
    }

    // The type letter fixes the stored width; numbers are then widened to 64-bit integers or
    // doubles, so users of the tree meet just two number types. An unknown letter fails, since the
    // length of its value is unknown too.
    bool value(std::vector<FbxValue>& out)
    {
        char type = 0;
        if (!read(type))
            return false;
        switch (type) {
        case 'C':
            return scalar<std::uint8_t, std::int64_t>(out);
        case 'Y':
            return scalar<std::int16_t, std::int64_t>(out);
        case 'I':
            return scalar<std::int32_t, std::int64_t>(out);
        case 'L':
            return scalar<std::int64_t, std::int64_t>(out);
        case 'F':
            return scalar<float, double>(out);
        case 'D':
            return scalar<double, double>(out);
        case 'S':
        case 'R': {
            std::uint32_t n = 0;
            QByteArray s;
            if (!read(n) || !bytes(n, s))
                return false;
            out.emplace_back(std::move(s));
            return true;
        }
        case 'b':
            return array<std::uint8_t, std::int64_t>(out);
        case 'i':
            return array<std::int32_t, std::int64_t>(out);
        case 'l':
            return array<std::int64_t, std::int64_t>(out);
        case 'f':
            return array<float, double>(out);
        case 'd':
            return array<double, double>(out);
        default:
            return false;
        }
    }

    template <typename Stored, typename Kept> bool scalar(std::vector<FbxValue>& out)
    {
        Stored v{};
        if (!read(v))
            return false;
        out.emplace_back(Kept(v));
        return true;
    }

    template <typename Stored, typename Kept> bool array(std::vector<FbxValue>& out)
    {
        std::uint32_t length = 0, encoding = 0, stored = 0;
        if (!read(length) || !read(encoding) || !read(stored))
            return false;
        // Worked out in 64 bits so that it cannot wrap: 100 entries of type 'd' expect 800 bytes.
        const std::uint64_t expected = std::uint64_t(length) * sizeof(Stored);
        QByteArray raw;
        if (expected > kMaxArrayBytes || !bytes(stored, raw))
            return false;
        if (encoding == 1) {
            // qUncompress wants the expected size in front, big-endian.
            QByteArray framed(4, Qt::Uninitialized);
            qToBigEndian(std::uint32_t(expected), framed.data());
            raw = qUncompress(framed + raw);
        } else if (encoding != 0) {
            return false;
        }
        // The loop below copies from raw without further checks and relies on this. It also
        // catches failed decompression, which returns an empty array, unless no bytes were
        // expected.
        if (std::uint64_t(raw.size()) != expected)
            return false;
        std::vector<Kept> values(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            Stored v;
            std::memcpy(&v, raw.constData() + std::size_t(i) * sizeof(Stored), sizeof(Stored));
            values[i] = Kept(qFromLittleEndian(v));
        }
        out.emplace_back(std::move(values));
        return true;
    }

    const QByteArray& m_data;
    std::uint64_t m_pos = 0;
    bool m_wide = false;
    bool m_closed = false;
};

} // namespace

// Returns the first match. The pointer leads into this record's own list, so it is valid only
// while that list lives unchanged.
const FbxRecord* FbxRecord::child(const char* childName) const
{
    for (const auto& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

std::int64_t FbxRecord::integer(std::size_t i) const
{
    if (i >= values.size())
        return 0;
    if (const auto* v = std::get_if<std::int64_t>(&values[i]))
        return *v;
    if (const auto* d = std::get_if<double>(&values[i]))
        return std::int64_t(*d);
    return 0;
}

QByteArray FbxRecord::text(std::size_t i) const
{
    const auto* s = i < values.size() ? std::get_if<QByteArray>(&values[i]) : nullptr;
    return s ? *s : QByteArray();
}

// Integers beyond 2^53 may be rounded on the way to double; integers() keeps them exact. A single
// double comes back as a list of one.
std::vector<double> FbxRecord::numbers(std::size_t i) const
{
    if (i >= values.size())
        return {};
    if (const auto* d = std::get_if<std::vector<double>>(&values[i]))
        return *d;
    if (const auto* n = std::get_if<std::vector<std::int64_t>>(&values[i]))
        return {n->begin(), n->end()};
    if (const auto* s = std::get_if<double>(&values[i]))
        return {*s};
    return {};
}

// An array of reals gives an empty list here, not rounded values.
std::vector<std::int64_t> FbxRecord::integers(std::size_t i) const
{
    const auto* n = i < values.size() ? std::get_if<std::vector<std::int64_t>>(&values[i]) : nullptr;
    return n ? *n : std::vector<std::int64_t>();
}

bool isBinaryFbx(const QByteArray& bytes)
{
    return bytes.startsWith(kMagic);
}

bool isBigEndianFbx(const QByteArray& bytes)
{
    // The byte after the magic text and its 0x1a says how the numbers are stored: 0 little-endian.
    return isBinaryFbx(bytes) && bytes.size() > kEndianAt && bytes[kEndianAt] != 0;
}

// Numbers are taken as little-endian whatever the header says, so ask isBigEndianFbx() first.
std::optional<FbxRecord> readFbxTree(const QByteArray& bytes)
{
    return Reader(bytes).run();
}

// Adds up the steps between neighbouring keys over all curves, whatever they animate. Keys of 0,
// 360 and 0 sweep 720 degrees, which counts as 4 half turns.
bool curvesStayInReach(const FbxRecord& file)
{
    // Half turns that all curves together may sweep: far beyond any real motion, a few
    // megabytes of keys for Assimp at most.
    constexpr double MaxHalfTurns = 1e6;
    const FbxRecord* objects = file.child("Objects");
    if (!objects)
        return true;
    double halfTurns = 0;
    for (const auto& curve : objects->children) {
        const FbxRecord* values = curve.name == "AnimationCurve" ? curve.child("KeyValueFloat") : nullptr;
        if (!values)
            continue;
        const std::vector<double> keys = values->numbers(0);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Must come before the sum: a NaN would make the comparison with the limit false, and
            // the file would pass.
            if (!std::isfinite(keys[k]))
                return false;
            if (k > 0)
                halfTurns += std::abs(keys[k] - keys[k - 1]) / 180;
        }
        if (halfTurns > MaxHalfTurns)
            return false;
    }
    return true;
}

} // namespace engine::helper
