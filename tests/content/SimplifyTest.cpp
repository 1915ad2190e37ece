// Thinning a shell's mesh: far fewer triangles where the shell is flat, while the surface stays a
// closed sheet on the shell, facing out, with its edges as short as asked.
#include "Simplify.h"

#include <gtest/gtest.h>
#include <map>

using namespace cast;

namespace {

constexpr float Cell = 0.03f, Tolerance = 0.004f, Long = 0.15f, Short = 0.045f;

// A long arm with a small, sharply joined knob, and a bend at its lower end where edges must
// stay short, as they must where a skinned limb bends.
Shell arm()
{
    Shell s = makeShell("arm", 0xFFFFFF, 0);
    s.capsule({0, 0, 0}, {0, 1.2f, 0}, 0.22f, 0.18f).ball({0.2f, 0.8f, 0}, 0.06f, 0.01f);
    return s;
}

float maxEdge(V3 p)
{
    return p.y < 0.3f ? Short : Long;
}

V3 at(const Mesh& m, std::size_t corner)
{
    return m.positions[m.indices[corner]];
}

TEST(Simplify, ThinsFlatPartsAndKeepsTheShellsShape)
{
    const Shell shell = arm();
    const Mesh dense = meshShell(shell, Cell);
    const Mesh thin = simplify(shell, dense, {Tolerance, std::cos(5 * Degree), maxEdge});
    ASSERT_FALSE(thin.indices.empty());
    EXPECT_LT(thin.indices.size(), dense.indices.size() / 2);
    ASSERT_EQ(thin.normals.size(), thin.positions.size());

    // A closed sheet: every edge joins exactly two triangles, once in each direction.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (std::size_t t = 0; t < thin.indices.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k)
            ++directed[{thin.indices[t + k], thin.indices[t + (k + 1) % 3]}];
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u);
    }

    for (std::size_t v = 0; v < thin.positions.size(); ++v) {
        EXPECT_LT(std::fabs(shell.distance(thin.positions[v])), 1e-3f);
        EXPECT_GT(dot(thin.normals[v], shell.gradient(thin.positions[v])), 0.99f);
    }
    float shortest = 1e9f, longest = 0, longestLow = 0;
    for (std::size_t t = 0; t < thin.indices.size(); t += 3) {
        const V3 a = at(thin, t), b = at(thin, t + 1), c = at(thin, t + 2);
        // Each triangle lies on the shell and faces out of it.
        const V3 middle = (a + b + c) * (1.f / 3);
        EXPECT_LT(std::fabs(shell.distance(middle)), Tolerance * 1.5f);
        EXPECT_GT(dot(normalized(cross(b - a, c - a)), shell.gradient(middle)), 0.5f);
        for (const auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) {
            const float l = length(p - q);
            shortest = std::min(shortest, l);
            longest = std::max(longest, l);
            if ((p + q).y * 0.5f < 0.25f)
                longestLow = std::max(longestLow, l);
        }
    }
    EXPECT_LE(longest, Long * 1.01f);
    EXPECT_LE(longestLow, Short * 1.5f);
    EXPECT_GT(longest, 2 * Cell); // the flat arm did thin out
}

TEST(Simplify, KeepsTheKnobWhereTheShellCurvesTightly)
{
    // The knob's rim, joined sharply, holds its triangles; the smooth upper arm gives most of its own.
    const Shell shell = arm();
    auto count = [](const Mesh& m, auto&& inside) {
        int n = 0;
        for (std::size_t t = 0; t < m.indices.size(); t += 3)
            n += inside((at(m, t) + at(m, t + 1) + at(m, t + 2)) * (1.f / 3));
        return n;
    };
    auto knob = [](V3 p) { return length(p - V3{0.2f, 0.8f, 0}) < 0.09f; };
    auto upper = [](V3 p) { return p.y > 0.95f && p.y < 1.15f; };
    const Mesh dense = meshShell(shell, Cell);
    const Mesh thin = simplify(shell, dense, {Tolerance, std::cos(5 * Degree), maxEdge});
    EXPECT_GT(count(thin, knob), count(dense, knob) / 3);
    EXPECT_LT(count(thin, upper), count(dense, upper) / 4);
}

} // namespace
