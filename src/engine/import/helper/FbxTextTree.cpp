/*
 * Turns the bytes of a text FBX file into a tree of FbxRecord. A tokenizer walks the bytes with
 * one position, and two functions that call each other, records() for a list and record() for one
 * entry, build the tree from its tokens. An array is folded into a single value once its block has
 * been read. The first error fails the whole read, so a caller gets a full tree or nothing.
 */
#include "engine/import/helper/FbxTree.h"

#include <algorithm>
#include <charconv>

namespace engine::helper {
namespace {

// The same bound as the binary reader's: Assimp recurses once a level.
constexpr int kMaxDepth = 64;

class TextReader {
public:
    explicit TextReader(const QByteArray& bytes) : m_data(bytes)
    {
        // Without this skip the byte order mark would stick to the first word, and a file that
        // opens with a ';' comment would be refused.
        if (m_data.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    std::optional<FbxRecord> run()
    {
        FbxRecord root;
        if (!records(root, 0))
            return std::nullopt;
        return root;
    }

private:
    enum class Kind { Key, Data, Quoted, Open, Close, Comma, End, Bad };
    struct Token {
        Kind kind = Kind::End;
        QByteArray text;
    };

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool endsWord(char c) { return isSpace(c) || c == ',' || c == '{' || c == '}' || c == '"' || c == ';'; }

    // Reads a token and puts the position back, so that record() can leave a token it has no use
    // for to records().
    Token peek()
    {
        const qsizetype at = m_pos;
        Token t = next();
        m_pos = at;
        return t;
    }

    Token next()
    {
        skipBlanks();
        if (m_pos >= m_data.size())
            return {};
        const char c = m_data[m_pos];
        if (c == '{' || c == '}' || c == ',') {
            ++m_pos;
            return {c == '{' ? Kind::Open : c == '}' ? Kind::Close : Kind::Comma, {}};
        }
        if (c == '"') {
            // There are no escapes: the string runs to the next quote mark, even across lines, and
            // may hold colons, braces and semicolons.
            const qsizetype close = m_data.indexOf('"', m_pos + 1);
            if (close < 0) {
                m_pos = m_data.size();
                return {Kind::Bad, {}}; // a string cut short
            }
            Token t{Kind::Quoted, m_data.mid(m_pos + 1, close - m_pos - 1)};
            m_pos = close + 1;
            return t;
        }
        // A colon makes the word a key: "Vertices: *6" yields the key Vertices, then the data *6.
        // A lone colon yields a key with empty text, which records() refuses.
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && !endsWord(m_data[m_pos]) && m_data[m_pos] != ':')
            ++m_pos;
        Token t{Kind::Data, m_data.mid(start, m_pos - start)};
        if (m_pos < m_data.size() && m_data[m_pos] == ':') {
            ++m_pos;
            t.kind = Kind::Key;
        }
        return t;
    }

    void skipBlanks()
    {
        while (m_pos < m_data.size()) {
            if (isSpace(m_data[m_pos])) {
                ++m_pos;
            } else if (m_data[m_pos] == ';') {
                const qsizetype eol = m_data.indexOf('\n', m_pos);
                m_pos = eol < 0 ? m_data.size() : eol + 1;
            } else {
                return;
            }
        }
    }

    // Reads records up to the brace that closes the list, or to the end of the file at the top.
    bool records(FbxRecord& parent, int depth)
    {
        // Bounds the recursion between records() and record(). The top list has depth 0, so 64
        // levels may lie below it.
        if (depth > kMaxDepth)
            return false;
        for (;;) {
            Token t = next();
            // Running out of bytes is right only at the top and a closing brace only below it, so
            // a missing brace and an extra one both fail.
            if (t.kind == Kind::End)
                return depth == 0;
            if (t.kind == Kind::Close)
                return depth > 0;
            if (t.kind != Kind::Key || t.text.isEmpty())
                return false;
            FbxRecord r;
            r.name = std::move(t.text);
            if (!record(r, depth))
                return false;
            parent.children.push_back(std::move(r));
        }
    }

    // The values after a key, then its children when a brace follows.
    bool record(FbxRecord& r, int depth)
    {
        // An index rather than a pointer, as the values may move in memory while more are added.
        std::optional<std::size_t> arrayAt;
        std::uint64_t arrayLength = 0;
        for (;;) {
            const Token t = peek();
            if (t.kind == Kind::Comma) {
                next();
            } else if (t.kind == Kind::Quoted) {
                next();
                r.values.emplace_back(t.text);
            } else if (t.kind == Kind::Data) {
                next();
                if (t.text.startsWith('*')) {
                    // An array: its length here, its values in the child record "a".
                    if (arrayAt || !whole(t.text.sliced(1), arrayLength))
                        return false;
                    arrayAt = r.values.size();
                    r.values.emplace_back(std::vector<std::int64_t>());
                } else {
                    r.values.push_back(scalar(t.text));
                }
            } else {
                // The token stays unread: a key starts the next record, a closing brace ends the
                // list, and a string cut short makes records() fail.
                break;
            }
        }
        if (peek().kind == Kind::Open) {
            next();
            if (!records(r, depth + 1))
                return false;
        }
        // Folding waits for the children, since the array's values arrive in one of them.
        return !arrayAt || foldArray(r, *arrayAt, arrayLength);
    }

    // Moves the values of the child "a" into the array value at `at`, as the binary form holds them.
    static bool foldArray(FbxRecord& r, std::size_t at, std::uint64_t length)
    {
        auto a = std::find_if(r.children.begin(), r.children.end(), [](const FbxRecord& c) { return c.name == "a"; });
        const std::size_t count = a == r.children.end() ? 0 : a->values.size();
        // The stated length is only compared, so a huge one reserves no memory. A length of 0
        // passes even with no child "a".
        if (count != length)
            return false;
        // Both lists are kept because one real number decides for the whole array: 1, 2, 3 stays
        // integer, while 1, 2.5, 3 becomes three doubles.
        std::vector<std::int64_t> integers;
        std::vector<double> reals;
        bool real = false;
        for (std::size_t i = 0; i < count; ++i) {
            const FbxValue& v = a->values[i];
            if (const auto* n = std::get_if<std::int64_t>(&v)) {
                integers.push_back(*n);
                reals.push_back(double(*n));
            } else if (const auto* d = std::get_if<double>(&v)) {
                real = true;
                reals.push_back(*d);
            } else {
                return false;
            }
        }
        if (real)
            r.values[at] = std::move(reals);
        else
            r.values[at] = std::move(integers);
        // The binary form has no such child, so it goes once its values have moved.
        if (a != r.children.end())
            r.children.erase(a);
        return true;
    }

    static bool whole(QByteArrayView text, std::uint64_t& out)
    {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), out);
        return error == std::errc() && end == text.end() && !text.isEmpty();
    }

    // A number where the whole word is one, else the word as text (such as a flag of "Y").
    static FbxValue scalar(const QByteArray& word)
    {
        QByteArrayView text(word);
        if (text.startsWith('+'))
            text = text.sliced(1);
        // Integers are tried first: 7 stays an integer, while 7.0, 1e3 and whole numbers too large
        // for 64 bits become doubles. A real beyond the range of double, such as 1e999, stays
        // text.
        std::int64_t integer = 0;
        if (auto [end, error] = std::from_chars(text.begin(), text.end(), integer);
            error == std::errc() && end == text.end() && !text.isEmpty())
            return integer;
        double real = 0;
        if (auto [end, error] = std::from_chars(text.begin(), text.end(), real);
            error == std::errc() && end == text.end() && !text.isEmpty())
            return real;
        return word;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

} // namespace

// Empty input gives a root without records, not a failure.
std::optional<FbxRecord> readFbxTextTree(const QByteArray& bytes)
{
    return TextReader(bytes).run();
}

} // namespace engine::helper
