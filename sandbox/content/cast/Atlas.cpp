/*
 * Turns shell meshes into one textured mesh: layOut sorts triangles into charts, packs them at the
 * first density that fits, splits vertices between charts and has the texture painted. Chart
 * corners and density must be final before any texture coordinate is written. Painting runs the
 * other way, from a texel back to its surface point, through rasterise, which repaint and paintMap
 * share; both mark the texels they touch and hand the marks to fillGaps. As painting reads only
 * the finished mesh, later pictures line up with the first texture.
 */
#include "Atlas.h"

#include <array>
#include <map>
#include <tuple>

namespace cast {
namespace {

// The bounds start inverted, so that the first corner sets both ends. They are in the units of the
// primitive's frame; only x and y are texels, and pack sets them anew at each try.
struct Chart {
    int shell, primitive, axis;
    float uMin = 1e9f, uMax = -1e9f, vMin = 1e9f, vMax = -1e9f;
    float detail = 1;
    float x = 0, y = 0; ///< placed corner, texels
};

// Projection of a point onto the plane of a chart's axis, in the primitive's frame.
std::pair<float, float> project(const Frame& f, int axis, V3 p)
{
    const V3 q = f.local(p);
    // Axes 2k and 2k + 1 are the two directions of one frame axis, so halving picks the coordinate
    // to drop. Opposite sides share a projection and one comes out mirrored, which does not show,
    // as colours are taken from the surface point.
    switch (axis / 2) {
    case 0:
        return {q.z, q.y};
    case 1:
        return {q.x, q.z};
    default:
        return {q.x, q.y};
    }
}

int facingAxis(const Frame& f, V3 n)
{
    const V3 q{dot(n, f.X), dot(n, f.Y), dot(n, f.Z)};
    const float ax = std::fabs(q.x), ay = std::fabs(q.y), az = std::fabs(q.z);
    // Ties go to x, then to y. A normal of (0.5, -0.8, 0.3) in the frame is largest along y and
    // negative there, which gives 3; project then keeps x and z.
    if (ax >= ay && ax >= az)
        return q.x >= 0 ? 0 : 1;
    if (ay >= az)
        return q.y >= 0 ? 2 : 3;
    return q.z >= 0 ? 4 : 5;
}

// Shelf packing at `density` texels a unit; false when the charts do not fit.
bool pack(std::vector<Chart>& charts, std::vector<int> order, float density, int size)
{
    constexpr float Pad = 3;
    // Tallest first, so that a shelf wastes little height over its later charts. Density is left
    // out, as it scales the charts alike and cannot change their order.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& A = charts[std::size_t(a)];
        const auto& B = charts[std::size_t(b)];
        return (A.vMax - A.vMin) * A.detail > (B.vMax - B.vMin) * B.detail;
    });
    float x = 0, y = 0, shelf = 0;
    for (int i : order) {
        Chart& c = charts[std::size_t(i)];
        // The margin stays 3 texels a side at any density, so neighbouring charts' bounds lie at
        // least 6 apart, room that fillGaps later colours.
        const float w = (c.uMax - c.uMin) * density * c.detail + 2 * Pad;
        const float h = (c.vMax - c.vMin) * density * c.detail + 2 * Pad;
        // At size 1024, a chart 30 wide does not fit at x = 1000, so the row closes and y moves on
        // by its tallest chart.
        if (x + w > float(size))
            x = 0, y += shelf, shelf = 0;
        // A chart wider than the texture fails even on a fresh row. Corners already set by a
        // failed try do not matter, as the next try sets them again.
        if (w > float(size) || y + h > float(size))
            return false;
        c.x = x + Pad, c.y = y + Pad;
        x += w;
        shelf = std::max(shelf, h);
    }
    return true;
}

std::size_t texel(int x, int y, int width)
{
    return std::size_t(y) * std::size_t(width) + std::size_t(x);
}

// Gives every unpainted texel the colour of the painted texel nearest to it (in steps across and
// down), so that filtering across a chart's edge, at any level of detail, picks up the chart's own
// colours: a figure drawn small samples the texture's smaller levels, where a gap left blank would
// be averaged in as pale lines along every chart's edge. Pixels are copied whole, whatever their
// format's byte order.
void fillGaps(QImage& image, const std::vector<std::uint8_t>& painted)
{
    const int w = image.width(), h = image.height();
    // Treating the pixels as one flat array relies on four bytes a pixel, where Qt's rows have no
    // padding between them.
    auto* px = reinterpret_cast<std::uint32_t*>(image.bits());
    // Spreads from all painted texels at once, one step a round, so the first colour to reach a
    // gap is a nearest one. With nothing painted the front is empty and the picture keeps its
    // fill.
    std::vector<std::uint8_t> filled = painted;
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < filled.size(); ++i)
        if (filled[i])
            front.push_back(i);
    while (!front.empty()) {
        std::vector<std::size_t> next;
        for (const std::size_t from : front) {
            const int x = int(from % std::size_t(w)), y = int(from / std::size_t(w));
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || filled[texel(nx, ny, w)])
                    continue;
                px[texel(nx, ny, w)] = px[from];
                // Marked on being reached, not when its turn comes, so that no texel enters the
                // next front twice.
                filled[texel(nx, ny, w)] = 1;
                next.push_back(texel(nx, ny, w));
            }
        }
        front.swap(next);
    }
}

// Writes a colour into an RGBA8888 picture.
void put(QImage& image, int x, int y, V3 c, float alpha = 1)
{
    auto b = [](float v) { return std::uint8_t(std::lround(saturate(v) * 255)); };
    std::uint8_t* p = image.scanLine(y) + std::size_t(x) * 4;
    p[0] = b(c.x), p[1] = b(c.y), p[2] = b(c.z), p[3] = b(alpha);
}

// Calls `f` with each texel centre inside the triangle and the point that it shows.
template <typename F>
void rasterise(const TexturedMesh& m, std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, int size, F&& f)
{
    const float s = float(size);
    // Rows count from the top but v from the bottom, so the flip made in layOut is undone here.
    const float ax = m.uvs[2 * i0] * s, ay = (1 - m.uvs[2 * i0 + 1]) * s;
    const float bx = m.uvs[2 * i1] * s, by = (1 - m.uvs[2 * i1 + 1]) * s;
    const float cx = m.uvs[2 * i2] * s, cy = (1 - m.uvs[2 * i2 + 1]) * s;
    const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // A triangle without area in the texture would divide by zero below; it paints nothing.
    if (std::fabs(area) < 1e-8f)
        return;
    const int x0 = std::max(0, int(std::floor(std::min({ax, bx, cx})) - 1));
    const int x1 = std::min(size - 1, int(std::ceil(std::max({ax, bx, cx})) + 1));
    const int y0 = std::max(0, int(std::floor(std::min({ay, by, cy})) - 1));
    const int y1 = std::min(size - 1, int(std::ceil(std::max({ay, by, cy})) + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding,
            // which mirrored charts need.
            const float w1 = ((px - ax) * (cy - ay) - (py - ay) * (cx - ax)) / area;
            const float w2 = ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / area;
            const float w0 = 1 - w1 - w2;
            // The slack lets both triangles at a shared edge claim a texel centre on it, so
            // rounding leaves no pinholes; the later one wins.
            if (w0 < -0.01f || w1 < -0.01f || w2 < -0.01f)
                continue;
            f(x, y, m.positions[i0] * w0 + m.positions[i1] * w1 + m.positions[i2] * w2);
        }
}

} // namespace

TexturedMesh layOut(const std::vector<ShellMesh>& shells, int size)
{
    std::vector<Chart> charts;
    std::map<std::tuple<int, int, int>, int> chartIndex;
    struct Corner {
        int chart;
        std::uint32_t vertex;
    };
    std::vector<std::array<Corner, 3>> triangles;
    std::vector<int> triangleShell;
    for (int s = 0; s < int(shells.size()); ++s) {
        const Shell& shell = *shells[std::size_t(s)].shell;
        const Mesh& mesh = shells[std::size_t(s)].mesh;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const V3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                     c = mesh.positions[mesh.indices[t + 2]];
            // One choice for the whole triangle, made at its centroid, keeps its three corners in
            // the same chart.
            const int p = shell.nearest((a + b + c) * (1.f / 3));
            const Primitive& prim = shell.parts[std::size_t(p)];
            const int axis = facingAxis(prim.frame, normalized(cross(b - a, c - a)));
            auto [it, fresh] = chartIndex.try_emplace({s, p, axis}, int(charts.size()));
            if (fresh)
                charts.push_back({s, p, axis, 1e9f, -1e9f, 1e9f, -1e9f, prim.detail});
            // Taken only after the push_back above, which may move the charts in memory.
            Chart& chart = charts[std::size_t(it->second)];
            std::array<Corner, 3> tri;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = mesh.indices[t + std::size_t(k)];
                const auto [u, w] = project(prim.frame, axis, mesh.positions[v]);
                chart.uMin = std::min(chart.uMin, u), chart.uMax = std::max(chart.uMax, u);
                chart.vMin = std::min(chart.vMin, w), chart.vMax = std::max(chart.vMax, w);
                tri[std::size_t(k)] = {it->second, v};
            }
            triangles.push_back(tri);
            triangleShell.push_back(s);
        }
    }
    std::vector<int> order(charts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Starts with one unit filling the texture's width and loses 7 percent a try: at 1024 the
    // tries run 1024, 952.3, 885.7 and so on.
    float density = float(size);
    while (!pack(charts, order, density, size))
        density *= 0.93f;

    TexturedMesh out;
    // A vertex where charts meet is made once for each chart, as it needs a different texture
    // place in each. Chart numbers already differ between shells, so equal vertex numbers of two
    // shells do not clash.
    std::map<std::pair<int, std::uint32_t>, std::uint32_t> made;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const int s = triangleShell[t];
        const auto& shell = shells[std::size_t(s)];
        for (const Corner& c : triangles[t]) {
            auto [it, fresh] = made.try_emplace({c.chart, c.vertex}, std::uint32_t(out.positions.size()));
            if (fresh) {
                const Chart& chart = charts[std::size_t(c.chart)];
                const V3 p = shell.mesh.positions[c.vertex];
                const auto [u, v] = project(shell.shell->parts[std::size_t(chart.primitive)].frame, chart.axis, p);
                const float d = density * chart.detail;
                out.positions.push_back(p);
                out.normals.push_back(shell.mesh.normals[c.vertex]);
                // In a chart placed at (3, 3) on 1024 texels, the corner at uMin and vMin gets u =
                // 3/1024 and v = 1 - 3/1024.
                out.uvs.push_back((chart.x + (u - chart.uMin) * d) / float(size));
                out.uvs.push_back(1 - (chart.y + (v - chart.vMin) * d) / float(size));
                out.shellOf.push_back(s);
                out.source.push_back(c.vertex);
            }
            out.indices.push_back(it->second);
        }
    }

    std::vector<Shell> painters;
    painters.reserve(shells.size());
    for (const auto& s : shells)
        painters.push_back(*s.shell);
    // Must exist before repaint, which takes the size from it.
    out.texture = QImage(size, size, QImage::Format_RGBA8888);
    repaint(out, painters);
    return out;
}

void repaint(TexturedMesh& mesh, const std::vector<Shell>& shells)
{
    const int size = mesh.texture.width();
    // QImage copies share pixels until one is written to, so repainting a copied mesh leaves the
    // other's texture as it was.
    mesh.texture.fill(Qt::white);
    std::vector<std::uint8_t> filled(std::size_t(size) * std::size_t(size), 0);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        // A triangle's corners come from one shell, so the first speaks for all three. `shells`
        // must have the order and count of the laid-out ones.
        const Shell& shell = shells[std::size_t(mesh.shellOf[mesh.indices[t]])];
        rasterise(mesh, mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2], size, [&](int x, int y, V3 p) {
            put(mesh.texture, x, y, shell.paint(p));
            filled[texel(x, y, size)] = 1;
        });
    }
    fillGaps(mesh.texture, filled);
}

// Only the size of the mesh's own texture is used, not its pixels. Channels that `colour` returns
// outside 0 to 1 are clamped by put.
QImage paintMap(const TexturedMesh& mesh, const std::function<V3(V3)>& colour)
{
    const int size = mesh.texture.width();
    QImage map(size, size, QImage::Format_RGBA8888);
    map.fill(Qt::black);
    std::vector<std::uint8_t> filled(std::size_t(size) * std::size_t(size), 0);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        rasterise(mesh, mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2], size, [&](int x, int y, V3 p) {
            put(map, x, y, colour(p));
            filled[texel(x, y, size)] = 1;
        });
    fillGaps(map, filled);
    return map;
}

// `keep` is asked only at texels that triangles cover; the margins copy the nearest answer.
QImage paintMask(const TexturedMesh& mesh, const std::function<bool(V3)>& keep)
{
    // Grey, as only one channel says anything: it decodes in a quarter of the time of colour.
    return paintMap(mesh, [&](V3 p) { return keep(p) ? V3{1, 1, 1} : V3{0, 0, 0}; })
        .convertToFormat(QImage::Format_Grayscale8);
}

} // namespace cast
