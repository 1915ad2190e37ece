/*
 * Samples the shell's signed field on a regular grid, negative inside, and builds the mesh from
 * the sign changes. A first pass puts one vertex in each cell the surface crosses, and a second
 * joins the four cells around a crossed grid edge with two triangles. Only then are the vertices
 * moved onto the surface and given normals, so diagonals and winding are chosen from the unmoved
 * positions. Both passes must treat zero alike, as outside, or the second would look for vertices
 * the first never made.
 */
#include "Mesher.h"

#include <array>
#include <thread>

namespace cast {
namespace {

struct Grid {
    int nx, ny, nz; ///< points along each axis
    V3 origin;
    float cell;
    std::vector<float> value;

    // x runs fastest, then y, then z. Cells use the same index as their lowest corner point.
    int at(int i, int j, int k) const { return (k * ny + j) * nx + i; }
    V3 point(int i, int j, int k) const { return origin + V3{float(i), float(j), float(k)} * cell; }
};

Grid sample(const Shell& shell, float cell)
{
    Grid g;
    g.cell = cell;
    // The grid starts exactly at `lo` and runs at least one cell past `hi`: a size of 1 with cells
    // of 0.3 gives 4 + 2 = 6 points, spanning 1.5. `cell` must be positive.
    g.origin = shell.lo;
    const V3 size = shell.hi - shell.lo;
    g.nx = int(std::ceil(size.x / cell)) + 2;
    g.ny = int(std::ceil(size.y / cell)) + 2;
    g.nz = int(std::ceil(size.z / cell)) + 2;
    g.value.resize(std::size_t(g.nx) * std::size_t(g.ny) * std::size_t(g.nz));
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of one.
    const unsigned workers = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            // Workers take every n-th slice, which shares out costly regions. No two write the
            // same element, so no lock is needed, but `distance` has to bear being called from
            // several threads at once.
            for (int k = int(w); k < g.nz; k += int(workers))
                for (int j = 0; j < g.ny; ++j)
                    for (int i = 0; i < g.nx; ++i)
                        g.value[std::size_t(g.at(i, j, k))] = shell.distance(g.point(i, j, k));
        });
    // The threads hold references to `g` and `shell`, so they must end before the grid is
    // returned.
    for (auto& t : pool)
        t.join();
    return g;
}

} // namespace

V3 project(const Shell& shell, V3 p)
{
    // Steps back along the gradient by the field's own value, repeating because blended fields are
    // not exact distances. It gives up after four steps, so the result may still be slightly off
    // the surface.
    for (int n = 0; n < 4; ++n) {
        const float d = shell.distance(p);
        if (std::fabs(d) < 1e-5f)
            break;
        p = p - shell.gradient(p) * d;
    }
    return p;
}

Mesh meshShell(const Shell& shell, float cell)
{
    const Grid g = sample(shell, cell);
    Mesh mesh;
    // One vertex in every cell that the surface passes through, at the mean of its edge crossings.
    std::vector<int> cellVertex(std::size_t(g.nx) * std::size_t(g.ny) * std::size_t(g.nz), -1);
    // Each row holds the two corner offsets of one cell edge: four edges along x, then four along
    // y, then four along z.
    static constexpr std::array<std::array<int, 6>, 12> Edges{{{0, 0, 0, 1, 0, 0},
                                                               {0, 1, 0, 1, 1, 0},
                                                               {0, 0, 1, 1, 0, 1},
                                                               {0, 1, 1, 1, 1, 1},
                                                               {0, 0, 0, 0, 1, 0},
                                                               {1, 0, 0, 1, 1, 0},
                                                               {0, 0, 1, 0, 1, 1},
                                                               {1, 0, 1, 1, 1, 1},
                                                               {0, 0, 0, 0, 0, 1},
                                                               {1, 0, 0, 1, 0, 1},
                                                               {0, 1, 0, 0, 1, 1},
                                                               {1, 1, 0, 1, 1, 1}}};
    for (int k = 0; k + 1 < g.nz; ++k)
        for (int j = 0; j + 1 < g.ny; ++j)
            for (int i = 0; i + 1 < g.nx; ++i) {
                V3 sum;
                int crossings = 0;
                for (const auto& e : Edges) {
                    const float a = g.value[std::size_t(g.at(i + e[0], j + e[1], k + e[2]))];
                    const float b = g.value[std::size_t(g.at(i + e[3], j + e[4], k + e[5]))];
                    if ((a < 0) == (b < 0))
                        continue;
                    // The linear zero between the two samples: a = -0.02 and b = 0.06 give t =
                    // 0.25. The signs differ here, so a - b cannot be zero.
                    const float t = a / (a - b);
                    sum = sum + mix(g.point(i + e[0], j + e[1], k + e[2]), g.point(i + e[3], j + e[4], k + e[5]), t);
                    ++crossings;
                }
                if (crossings == 0)
                    continue;
                cellVertex[std::size_t(g.at(i, j, k))] = int(mesh.positions.size());
                mesh.positions.push_back(sum * (1.f / float(crossings)));
            }
    // A quad across every grid edge with a sign change, joining the four cells around it.
    auto quad = [&](int c0, int c1, int c2, int c3) {
        const int v[4] = {cellVertex[std::size_t(c0)], cellVertex[std::size_t(c1)], cellVertex[std::size_t(c2)],
                          cellVertex[std::size_t(c3)]};
        if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0)
            return;
        auto P = [&](int n) { return mesh.positions[std::size_t(v[n])]; };
        // Splits along the shorter diagonal, giving 0-1-2 and 0-2-3, or else 0-1-3 and 1-2-3.
        const bool split02 = length(P(0) - P(2)) < length(P(1) - P(3));
        const int tris[2][3] = {{0, 1, split02 ? 2 : 3}, {split02 ? 0 : 1, 2, 3}};
        for (const auto& t : tris) {
            const V3 a = P(t[0]), b = P(t[1]), c = P(t[2]);
            const V3 n = cross(b - a, c - a);
            // The gradient points outwards, so a triangle facing against it has two corners
            // swapped. Callers therefore need to list the cells in order around the edge, but in
            // either direction.
            const bool flip = dot(n, shell.gradient((a + b + c) * (1.f / 3))) < 0;
            mesh.indices.push_back(std::uint32_t(v[t[0]]));
            mesh.indices.push_back(std::uint32_t(v[flip ? t[2] : t[1]]));
            mesh.indices.push_back(std::uint32_t(v[flip ? t[1] : t[2]]));
        }
    };
    // Starts at 1 because the quads reach back to cells at i - 1, j - 1 and k - 1. The surface
    // must keep clear of the grid's first layer, or it stays open there.
    for (int k = 1; k + 1 < g.nz; ++k)
        for (int j = 1; j + 1 < g.ny; ++j)
            for (int i = 1; i + 1 < g.nx; ++i) {
                const bool inside = g.value[std::size_t(g.at(i, j, k))] < 0;
                if (inside != (g.value[std::size_t(g.at(i + 1, j, k))] < 0))
                    quad(g.at(i, j - 1, k - 1), g.at(i, j, k - 1), g.at(i, j, k), g.at(i, j - 1, k));
                if (inside != (g.value[std::size_t(g.at(i, j + 1, k))] < 0))
                    quad(g.at(i - 1, j, k - 1), g.at(i, j, k - 1), g.at(i, j, k), g.at(i - 1, j, k));
                if (inside != (g.value[std::size_t(g.at(i, j, k + 1))] < 0))
                    quad(g.at(i - 1, j - 1, k), g.at(i, j - 1, k), g.at(i, j, k), g.at(i - 1, j, k));
            }
    mesh.normals.resize(mesh.positions.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        mesh.positions[v] = project(shell, mesh.positions[v]);
        mesh.normals[v] = shell.normal(mesh.positions[v]);
    }
    return mesh;
}

} // namespace cast
