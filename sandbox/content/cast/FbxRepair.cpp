/*
 * Parses a binary FBX file into a tree of records and writes the tree out again. `Reader` takes a
 * child list as ended by a null record or by its parent's end offset, and `Writer` closes the
 * lists and works out each end offset afresh. Property bytes are carried over unparsed, as are the
 * file header and the footer.
 */
#include "FbxRepair.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cast {
namespace {

constexpr std::size_t HeaderSize = 27;

struct Record {
    std::string name;
    // Kept from the input, because `properties` is an undivided run of bytes that cannot tell how
    // many values it holds.
    std::uint64_t propertyCount = 0;
    std::string properties;
    std::vector<Record> children;
};

class Reader {
public:
    Reader(const std::string& b, bool wide) : m_bytes(b), m_wide(wide) {}

    std::uint64_t number()
    {
        const std::size_t n = m_wide ? 8 : 4;
        need(n);
        // Starts at zero because a narrow read fills just the low four bytes.
        std::uint64_t v = 0;
        std::memcpy(&v, m_bytes.data() + m_at, n); // little-endian machines only, as the build runs
        m_at += n;
        return v;
    }

    // Reads records up to `end` (or a null record); answers false at a null record.
    bool record(Record& r, std::size_t limit)
    {
        const std::uint64_t end = number();
        const std::uint64_t count = number();
        const std::uint64_t length = number();
        need(1);
        const auto nameLength = std::uint8_t(m_bytes[m_at++]);
        if (end == 0 && count == 0 && length == 0 && nameLength == 0)
            return false;
        // `end` is an absolute file offset, so it must lie past what has been read and within the
        // parent's own end.
        if (end > limit || end < m_at)
            throw std::runtime_error("FBX record out of bounds");
        need(nameLength + length);
        r.name = m_bytes.substr(m_at, nameLength);
        m_at += nameLength;
        r.propertyCount = count;
        r.properties = m_bytes.substr(m_at, length);
        m_at += length;
        // Reaching `end` without a null record is accepted here; this is how a list that was never
        // closed still gets read.
        while (m_at < end) {
            Record child;
            if (!record(child, end)) {
                m_at = end;
                break;
            }
            r.children.push_back(std::move(child));
        }
        return true;
    }

    std::size_t at() const { return m_at; }
    void seek(std::size_t at) { m_at = at; }

private:
    void need(std::size_t n) const
    {
        if (m_at + n > m_bytes.size())
            throw std::runtime_error("FBX file cut short");
    }

    // Held by reference, so the string must outlive the reader.
    const std::string& m_bytes;
    bool m_wide;
    std::size_t m_at = HeaderSize;
};

class Writer {
public:
    explicit Writer(bool wide) : m_wide(wide) {}

    void number(std::uint64_t v) { m_out.append(reinterpret_cast<const char*>(&v), m_wide ? 8 : 4); }
    // Three numbers and a name length, all zero: 3 * 8 + 1 = 25 bytes wide, 3 * 4 + 1 = 13 narrow.
    void null() { m_out.append(m_wide ? 25 : 13, '\0'); }
    void patch(std::size_t at, std::uint64_t v) { std::memcpy(m_out.data() + at, &v, m_wide ? 8 : 4); }

    void record(const Record& r)
    {
        const std::size_t start = m_out.size();
        // Holds the place of the end offset, which is known once the children are written and is
        // then patched in.
        number(0);
        number(r.propertyCount);
        number(r.properties.size());
        m_out.push_back(char(r.name.size()));
        m_out += r.name;
        m_out += r.properties;
        for (const auto& c : r.children)
            record(c);
        // A record with neither children nor properties gets a null record too. Narrow, with a
        // one-letter name and starting at 27, it ends at 27 + 13 + 1 + 13 = 54.
        if (!r.children.empty() || r.properties.empty())
            null();
        patch(start, m_out.size());
    }

    std::string& out() { return m_out; }

private:
    bool m_wide;
    std::string m_out;
};

} // namespace

std::string repairFbx(const std::string& bytes)
{
    if (bytes.size() < HeaderSize || bytes.compare(0, 18, "Kaydara FBX Binary") != 0)
        throw std::runtime_error("not a binary FBX file");
    std::uint32_t version = 0;
    std::memcpy(&version, bytes.data() + 23, 4);
    // From version 7500 on, record headers use 64-bit numbers instead of 32-bit ones.
    const bool wide = version >= 7500;
    Reader in(bytes, wide);
    std::vector<Record> top;
    // The top-level list ends at a null record or where the records stop making sense: the footer.
    while (in.at() + (wide ? 25 : 13) <= bytes.size()) {
        const std::size_t before = in.at();
        Record r;
        try {
            if (!in.record(r, bytes.size()))
                break;
        } catch (const std::runtime_error&) {
            // Goes back to the start of the failed record, so that its bytes are kept as part of
            // the footer.
            in.seek(before);
            break;
        }
        top.push_back(std::move(r));
    }
    const std::string footer = bytes.substr(in.at());
    Writer out(wide);
    // The header must be in place before any record, since end offsets are taken from the size of
    // this string.
    out.out() = bytes.substr(0, HeaderSize);
    for (const auto& r : top)
        out.record(r);
    // The reader has consumed the closing null record, if there was one, so the footer does not
    // contain it.
    out.null();
    out.out() += footer;
    return out.out();
}

} // namespace cast
