#pragma once
// Shells: closed surfaces made of tapered capsules, ellipsoids, tori, cuts and free fields, joined
// by smooth minima. Each shell has a colour field (its paint) and each primitive names the bone
// that carries it, so that meshing, painting and skinning all follow from the same description.
#include "Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace cast {

using Field = std::function<float(V3)>;
using Paint = std::function<V3(V3)>;

struct Primitive {
    enum class Kind { Capsule, Ellipsoid, Torus, Cut, Free };
    Kind kind = Kind::Capsule;
    bool subtract = false;
    float k = 0.04f;      ///< smooth-minimum width with what came before
    V3 a, b;              ///< capsule ends; a cut's origin and normal
    float r1 = 0, r2 = 0; ///< capsule radii; torus radii
    V3 radii;             ///< ellipsoid
    Frame frame;          ///< ellipsoid and torus placement; every kind lays its texture out along it
    Field free;
    int bone = -1;    ///< carrying bone; -1: the shell's
    float detail = 1; ///< texture density over the shell's

    float distance(V3 p) const;
};

struct Shell {
    std::string name;
    std::vector<Primitive> parts;
    Paint paint;
    int bone = 0;
    V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    /// Added to the surface's unit normal before shading: a face leans its normals forward and
    /// towards the light, so that no shadow band crosses it.
    V3 lean{};

    float distance(V3 p) const;
    /// The additive primitive nearest to `p`.
    int nearest(V3 p) const;
    V3 gradient(V3 p) const;
    /// The normal that shading reads: the gradient, leant by `lean`.
    V3 normal(V3 p) const;

    Shell& capsule(V3 a, V3 b, float r1, float r2, float k = 0.04f, int bone = -1);
    Shell& ellipsoid(const Frame& f, V3 radii, float k = 0.04f, int bone = -1, float detail = 1);
    Shell& ball(V3 c, float r, float k = 0.04f, int bone = -1) { return capsule(c, c, r, r, k, bone); }
    Shell& torus(const Frame& f, float R, float r, float k = 0.02f, int bone = -1);
    Shell& cut(V3 origin, V3 normal, float k = 0.03f);
    Shell& carve(const Frame& f, V3 radii, float k = 0.04f);
    Shell& free(Field f, V3 centre, float reach, float k = 0.02f, int bone = -1);
    /// A curved lock: a quadratic curve through a, b, c swept by a radius from r0 over r1 to r2.
    Shell& lock(V3 a, V3 b, V3 c, float r0, float r1, float r2, float k = 0.025f, int bone = -1);

private:
    void grow(V3 c, float r);
};

Shell makeShell(std::string name, Paint paint, int bone);
Shell makeShell(std::string name, int hex, int bone);

} // namespace cast
