/*
 * Reduces a mesh by merging the two ends of an edge into one vertex, again and again. The
 * constructor gathers each vertex's quadric and face list and locks irregular edges; run then
 * sweeps, taking candidates from a heap by cost, testing them and collapsing those that pass. A
 * collapse changes the faces in place and offers the merged vertex's edges again, while stamps
 * expose heap entries that have gone stale. Vertices and faces are only marked as removed until
 * run packs the survivors into a new mesh, so indices hold throughout.
 */
#include "Simplify.h"

#include <queue>

#include <array>
#include <iterator>

namespace cast {
namespace {

// The sum of squared distances to a set of planes, as a symmetric 4 x 4 matrix.
struct Quadric {
    std::array<double, 10> q{};

    // The normal must have unit length, or error no longer yields a squared distance. The ten
    // numbers are the matrix's upper triangle, row by row.
    static Quadric plane(V3 n, V3 on)
    {
        const double a = n.x, b = n.y, c = n.z, d = -double(dot(n, on));
        return {{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d}};
    }
    Quadric& operator+=(const Quadric& o)
    {
        for (std::size_t i = 0; i < q.size(); ++i)
            q[i] += o.q[i];
        return *this;
    }
    // Evaluates the matrix at p, doubling the entries stored once for two places. For the plane y
    // = 2 and a point at y = 5 it gives 25 - 20 + 4 = 9, the square of 3.
    double error(V3 p) const
    {
        const double x = p.x, y = p.y, z = p.z;
        return q[0] * x * x + 2 * q[1] * x * y + 2 * q[2] * x * z + 2 * q[3] * x + q[4] * y * y + 2 * q[5] * y * z +
               2 * q[6] * y + q[7] * z * z + 2 * q[8] * z + q[9];
    }
};

using Face = std::array<std::uint32_t, 3>;

// 1 for an equilateral triangle, towards 0 for a sliver.
float quality(V3 a, V3 b, V3 c)
{
    const float edges = dot(b - a, b - a) + dot(c - b, c - b) + dot(a - c, a - c);
    // For an equilateral triangle of side 1 the cross product is 0.866 long, so this is 3 / 3 = 1.
    // Three coinciding corners give 0 instead of a division by zero.
    return edges > 0 ? 2 * std::sqrt(3.f) * length(cross(b - a, c - a)) / edges : 0;
}

class Simplifier {
public:
    Simplifier(const Shell& shell, const Mesh& mesh, const SimplifyLimits& limits)
        : shell_(shell), limits_(limits), p_(mesh.positions), n_(mesh.normals), q_(mesh.positions.size()),
          around_(mesh.positions.size()), locked_(mesh.positions.size(), 0), gone_(mesh.positions.size(), 0),
          stamp_(mesh.positions.size(), 0)
    {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Face f{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
            const V3 n = normalized(cross(p_[f[1]] - p_[f[0]], p_[f[2]] - p_[f[0]]));
            for (int k = 0; k < 3; ++k) {
                q_[f[std::size_t(k)]] += Quadric::plane(n, p_[f[0]]);
                around_[f[std::size_t(k)]].push_back(std::uint32_t(faces_.size()));
                const std::uint32_t a = f[std::size_t(k)], b = f[std::size_t(k + 1) % 3];
                // Ordering the ends makes both directions of an edge equal, so that sorting puts
                // its uses side by side for counting.
                edges.push_back({std::min(a, b), std::max(a, b)});
            }
            faces_.push_back(f);
        }
        alive_.assign(faces_.size(), 1);
        // Vertices on an edge that is not shared by exactly two triangles (where the grid met the
        // surface ambiguously) stay where they are, so the surface keeps no holes or folds.
        std::sort(edges.begin(), edges.end());
        for (std::size_t i = 0; i < edges.size();) {
            std::size_t j = i;
            while (j < edges.size() && edges[j] == edges[i])
                ++j;
            if (j - i != 2)
                locked_[edges[i].first] = locked_[edges[i].second] = 1;
            i = j;
        }
    }

    Mesh run()
    {
        // A rejected collapse can become possible once its neighbours have moved.
        for (int pass = 0; pass < 4; ++pass)
            if (sweep() == 0)
                break;
        Mesh out;
        std::vector<std::uint32_t> index(p_.size(), 0);
        for (std::size_t v = 0; v < p_.size(); ++v)
            if (!gone_[v]) {
                index[v] = std::uint32_t(out.positions.size());
                out.positions.push_back(p_[v]);
                out.normals.push_back(n_[v]);
            }
        // Living faces name only surviving vertices, since collapse rewrites the dropped index in
        // them; faces that died may still hold it and must be skipped.
        for (std::size_t f = 0; f < faces_.size(); ++f)
            if (alive_[f])
                for (std::uint32_t v : faces_[f])
                    out.indices.push_back(index[v]);
        return out;
    }

private:
    struct Candidate {
        double cost;
        std::uint32_t a, b, stampA, stampB;
        // With std::greater this puts the cheapest candidate on top of the heap.
        bool operator>(const Candidate& o) const { return cost > o.cost; }
    };

    // Returns the number of collapses, which tells run whether another pass could achieve
    // anything.
    std::size_t sweep()
    {
        for (std::size_t f = 0; f < faces_.size(); ++f)
            if (alive_[f])
                for (std::size_t k = 0; k < 3; ++k)
                    if (faces_[f][k] < faces_[f][(k + 1) % 3])
                        offer(faces_[f][k], faces_[f][(k + 1) % 3]);
        std::size_t collapsed = 0;
        while (!heap_.empty()) {
            const Candidate c = heap_.top();
            heap_.pop();
            // The heap cannot drop outdated entries, so they are discarded here: an end has
            // vanished, or has been merged since the offer and its cost no longer holds.
            if (gone_[c.a] || gone_[c.b] || stamp_[c.a] != c.stampA || stamp_[c.b] != c.stampB)
                continue;
            V3 to;
            if (target(c.a, c.b, to) && allowed(c.a, c.b, to)) {
                collapse(c.a, c.b, to);
                ++collapsed;
            }
        }
        return collapsed;
    }

    void offer(std::uint32_t a, std::uint32_t b)
    {
        V3 to;
        if (!target(a, b, to))
            return;
        Quadric q = q_[a];
        q += q_[b];
        // Among equally flat edges the shorter goes first, which keeps the triangles even.
        const V3 e = p_[a] - p_[b];
        // On a flat patch the quadric error is near 0 and length decides: an edge of 0.1 adds
        // 1e-6, one of 0.2 adds 4e-6.
        heap_.push({q.error(to) + 1e-4 * double(dot(e, e)), a, b, stamp_[a], stamp_[b]});
    }

    // Picks where the merged vertex goes. A locked end keeps its exact place, and two locked ends
    // cannot merge; in that case `to` is left unset.
    bool target(std::uint32_t a, std::uint32_t b, V3& to) const
    {
        if (locked_[a] && locked_[b])
            return false;
        to = locked_[a] ? p_[a] : locked_[b] ? p_[b] : project(shell_, (p_[a] + p_[b]) * 0.5f);
        return true;
    }

    std::vector<std::uint32_t> neighbours(std::uint32_t v) const
    {
        std::vector<std::uint32_t> n;
        for (std::uint32_t f : around_[v])
            for (std::uint32_t w : faces_[f])
                if (w != v)
                    n.push_back(w);
        // The set operations in keepsSheet need sorted input, and a neighbour usually turns up
        // once for each of two faces.
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
        return n;
    }

    // The collapse keeps the surface a closed sheet: the edge's two triangles are the only ones
    // that the two ends share, and what is left around the merged vertex is more than a sliver.
    bool keepsSheet(std::uint32_t a, std::uint32_t b) const
    {
        const auto na = neighbours(a), nb = neighbours(b);
        std::vector<std::uint32_t> common, all;
        std::set_intersection(na.begin(), na.end(), nb.begin(), nb.end(), std::back_inserter(common));
        std::set_union(na.begin(), na.end(), nb.begin(), nb.end(), std::back_inserter(all));
        int shared = 0;
        for (std::uint32_t f : around_[a])
            shared += faces_[f][0] == b || faces_[f][1] == b || faces_[f][2] == b;
        // `all` counts a and b themselves, so 5 means at least three other vertices around the
        // merged one. A tetrahedron has only 4 and is refused: it would fold into two triangles
        // back to back.
        return shared == 2 && common.size() == 2 && all.size() >= 5;
    }

    // Tests the faces as they would be after the collapse and changes nothing, so a refusal needs
    // no undoing. limits.maxEdge must hold a function, as calling an empty one throws.
    bool allowed(std::uint32_t a, std::uint32_t b, V3 to) const
    {
        if (!keepsSheet(a, b))
            return false;
        // A point of a triangle stays near the shell, and the normal that shading interpolates
        // there stays near the shell's own, so that toon bands keep their smooth edges.
        const V3 toNormal = shell_.normal(to);
        auto near = [&](V3 p, V3 n) {
            return std::fabs(shell_.distance(p)) <= limits_.tolerance &&
                   dot(normalized(n), shell_.normal(p)) >= limits_.normalCosine;
        };
        for (std::uint32_t v : {a, b})
            for (std::uint32_t f : around_[v]) {
                const Face& face = faces_[f];
                if (std::find(face.begin(), face.end(), v == a ? b : a) != face.end())
                    continue; // one of the two triangles that the collapse removes
                std::array<V3, 3> before, after, normal;
                int moved = 0;
                for (std::size_t k = 0; k < 3; ++k) {
                    before[k] = after[k] = p_[face[k]];
                    normal[k] = n_[face[k]];
                    if (face[k] == v)
                        after[k] = to, normal[k] = toNormal, moved = int(k);
                }
                const V3 was = cross(before[1] - before[0], before[2] - before[0]);
                const V3 now = cross(after[1] - after[0], after[2] - after[0]);
                // No triangle flips or turns far, and none becomes a sliver.
                if (dot(normalized(was), normalized(now)) < 0.5f || quality(after[0], after[1], after[2]) < 0.2f)
                    return false;
                // The two corners that stay put. Only the edges from them to the new point change,
                // so the length, distance and normal checks leave out the edge between them.
                const std::size_t i1 = std::size_t(moved + 1) % 3, i2 = std::size_t(moved + 2) % 3;
                const V3 o1 = after[i1], o2 = after[i2], m1 = normal[i1], m2 = normal[i2];
                for (V3 o : {o1, o2})
                    if (length(o - to) > limits_.maxEdge((o + to) * 0.5f))
                        return false;
                // The sum of the corner normals points the way the interpolated normal does at the
                // centroid or the edge's middle; `near` brings it to unit length.
                if (!near((to + o1 + o2) * (1.f / 3), toNormal + m1 + m2) || !near((to + o1) * 0.5f, toNormal + m1) ||
                    !near((to + o2) * 0.5f, toNormal + m2))
                    return false;
            }
        return true;
    }

    void collapse(std::uint32_t a, std::uint32_t b, V3 to)
    {
        // target has refused two locked ends, so the dropped vertex is never a locked one and the
        // kept vertex retains its lock.
        const std::uint32_t keep = locked_[a] ? a : b, drop = keep == a ? b : a;
        p_[keep] = to;
        n_[keep] = shell_.normal(to);
        // The merged vertex goes on carrying the planes of both, so later costs measure drift from
        // the input mesh, not just from the last step.
        q_[keep] += q_[drop];
        for (std::uint32_t f : around_[drop]) {
            Face& face = faces_[f];
            if (std::find(face.begin(), face.end(), keep) != face.end()) {
                alive_[f] = 0;
                for (std::uint32_t v : face)
                    if (v != drop)
                        std::erase(around_[v], f);
                continue;
            }
            std::replace(face.begin(), face.end(), drop, keep);
            around_[keep].push_back(f);
        }
        around_[drop].clear();
        gone_[drop] = 1;
        // Must come before the new offers, which record the stamp; raised later, it would make
        // them stale at once.
        ++stamp_[keep];
        for (std::uint32_t w : neighbours(keep))
            offer(std::min(keep, w), std::max(keep, w));
    }

    // Shell and limits are held by reference and must outlive this object.
    const Shell& shell_;
    const SimplifyLimits& limits_;
    std::vector<V3> p_, n_;
    std::vector<Quadric> q_;
    std::vector<Face> faces_;
    std::vector<std::uint8_t> alive_;
    // The living faces around each vertex; collapse keeps this in step with faces_, and the sheet
    // test relies on it.
    std::vector<std::vector<std::uint32_t>> around_;
    std::vector<std::uint8_t> locked_, gone_;
    std::vector<std::uint32_t> stamp_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> heap_;
};

} // namespace

Mesh simplify(const Shell& shell, const Mesh& mesh, const SimplifyLimits& limits)
{
    return Simplifier(shell, mesh, limits).run();
}

} // namespace cast
