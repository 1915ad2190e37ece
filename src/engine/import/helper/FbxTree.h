#pragma once
// An FBX file, binary or text, as a tree of records with typed values. Only the parts that Assimp
// reads wrongly are taken from it; every length is checked against the bytes, so a damaged file
// yields an error. Both forms give the same tree, so the same checks run on either.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace engine::helper {

using FbxValue = std::variant<std::int64_t, double, QByteArray, std::vector<std::int64_t>, std::vector<double>>;

struct FbxRecord {
    QByteArray name;
    std::vector<FbxValue> values;
    std::vector<FbxRecord> children;

    const FbxRecord* child(const char* childName) const;
    std::int64_t integer(std::size_t i) const;        ///< 0 when missing or not a number
    QByteArray text(std::size_t i) const;             ///< empty when missing or not text
    std::vector<double> numbers(std::size_t i) const; ///< an array of any numeric kind, as doubles
    std::vector<std::int64_t> integers(std::size_t i) const;
};

/// Whether the bytes open as a binary FBX file does.
bool isBinaryFbx(const QByteArray& bytes);

/// Whether they open as a binary FBX file whose numbers are big-endian, which Assimp cannot read.
bool isBigEndianFbx(const QByteArray& bytes);

/// The top-level records, or nothing when the bytes are not a well-formed binary FBX file.
std::optional<FbxRecord> readFbxTree(const QByteArray& bytes);

/// The top-level records of a text FBX file, or nothing when its braces do not balance, a list
/// nests too deep or an array does not hold the values its length says. Arrays ("*N { a: ... }")
/// become one array value, as in the binary form.
std::optional<FbxRecord> readFbxTextTree(const QByteArray& bytes);

/// Whether the animation curves of a file stay within what Assimp can take: it fills the turn
/// between two rotation keys with a key every half turn, so a damaged value of 1e30 degrees has
/// it allocate until memory runs out. False too for values that are not finite.
bool curvesStayInReach(const FbxRecord& file);

} // namespace engine::helper
