/*
 * Builds a new mesh for a prop from its shape name. One name gives a sphere of diameter 1; the
 * others compute a flat outline around the origin and pass it through one shared extrusion step.
 * That step relies on outlines that run counter-clockwise, do not repeat their first point and
 * have each edge in plain view of the origin. Nothing is cached, so each call returns a mesh of
 * its own.
 */
#include "screens/sticker/stage/PropMeshes.h"

#include <QtMath>

#include <algorithm>
#include <stdexcept>

using engine::MeshData;
using engine::MeshPtr;

namespace {

MeshPtr ellipsoid()
{
    auto m = std::make_shared<MeshData>();
    constexpr int rings = 12, segments = 20;
    for (int r = 0; r <= rings; ++r) {
        const float v = float(M_PI) * float(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            // The last column repeats the first one's positions, so that a + 1 below stays within
            // its ring at the seam.
            const float u = 2 * float(M_PI) * float(s) / segments;
            const QVector3D p(std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u));
            m->positions.push_back(p * 0.5f);
            m->normals.push_back(p);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A ring holds 21 vertices: for r = 0, s = 0, a is 0 and b is 21, giving triangles 0,
            // 1, 21 and 21, 1, 22.
            const std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            m->indices.insert(m->indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    m->subMeshes = {{0, std::uint32_t(m->indices.size()), 0}};
    return m;
}

// A flat outline pushed out into a slab of depth 0.3, front and back faces plus the rim.
MeshPtr extruded(const std::vector<QVector2D>& outline)
{
    auto m = std::make_shared<MeshData>();
    const auto n = std::uint32_t(outline.size());
    for (float z : {0.15f, -0.15f}) {
        m->positions.push_back({0, 0, z});
        m->normals.push_back({0, 0, z > 0 ? 1.f : -1.f});
        for (const QVector2D& p : outline) {
            m->positions.push_back({p.x(), p.y(), z});
            m->normals.push_back({0, 0, z > 0 ? 1.f : -1.f});
        }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = (i + 1) % n;
        // Each face is a fan around its centre. With n = 10 the front centre is 0 and the back one
        // 11; the back runs in reverse order to face outwards.
        m->indices.insert(m->indices.end(), {0, 1 + i, 1 + j});
        m->indices.insert(m->indices.end(), {n + 1, n + 2 + j, n + 2 + i});
    }
    const auto rim = std::uint32_t(m->positions.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        const QVector2D a = outline[i], b = outline[(i + 1) % n];
        const QVector2D d = (b - a).normalized();
        // The rim has its own vertices because its normals point sideways: right of a
        // counter-clockwise edge is outside.
        const QVector3D normal(d.y(), -d.x(), 0);
        for (const QVector2D& p : {a, b})
            for (float z : {0.15f, -0.15f}) {
                m->positions.push_back({p.x(), p.y(), z});
                m->normals.push_back(normal);
            }
        const std::uint32_t k = rim + 4 * i;
        m->indices.insert(m->indices.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    m->subMeshes = {{0, std::uint32_t(m->indices.size()), 0}};
    return m;
}

std::vector<QVector2D> heartOutline()
{
    std::vector<QVector2D> out;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * float(M_PI) * float(i) / 48;
        // The cube keeps the sine's sign, which gives the left half its negative x.
        const float x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back(QVector2D(x, y) / 34.f);
    }
    // The curve runs clockwise; faces and rim normals want it counter-clockwise.
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<QVector2D> starOutline()
{
    std::vector<QVector2D> out;
    // Even steps are tips and odd ones notches, starting from the top tip at (0, 0.5).
    for (int i = 0; i < 10; ++i) {
        const float t = float(M_PI) / 2 + float(M_PI) * float(i) / 5;
        const float r = i % 2 ? 0.22f : 0.5f;
        out.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return out;
}

std::vector<QVector2D> discOutline()
{
    std::vector<QVector2D> out;
    for (int i = 0; i < 32; ++i) {
        const float t = 2 * float(M_PI) * float(i) / 32;
        out.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    return out;
}

} // namespace

MeshPtr propMesh(const QString& shape)
{
    if (shape == QLatin1String("ellipsoid"))
        return ellipsoid();
    if (shape == QLatin1String("heart"))
        return extruded(heartOutline());
    if (shape == QLatin1String("star"))
        return extruded(starOutline());
    if (shape == QLatin1String("disc"))
        return extruded(discOutline());
    // Names match exactly, so "Heart" also ends here.
    throw std::runtime_error("unknown prop shape " + shape.toStdString());
}
