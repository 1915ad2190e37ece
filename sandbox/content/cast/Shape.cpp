/*
 * Builds a shell part by part and evaluates it as one distance field, negative inside. The builder
 * methods append a primitive to parts and return the shell, so calls chain, and their order counts
 * because distance folds the list from front to back. Gradient and normal sample that same field,
 * so a changed formula reaches them too. Builders that add volume widen lo and hi through grow,
 * while those that remove it leave the box alone.
 */
#include "Shape.h"

namespace cast {

float Primitive::distance(V3 p) const
{
    switch (kind) {
    case Kind::Capsule: {
        // A cone with rounded ends between two spheres.
        const V3 pa = p - a, ba = b - a;
        // The 1e-9 keeps h finite when both ends coincide, as in a ball.
        const float l2 = dot(ba, ba) + 1e-9f, dr = r2 - r1;
        float h = dot(pa, ba) / l2;
        // On a taper the closest sphere lies further towards the thicker end, so h shifts with the
        // distance from the axis: with l2 = 1 and dr = 0.6, by 0.6 / 0.8 = 0.75 of it. The inner
        // max keeps the root real when one end sphere swallows the other.
        h = saturate(h + length(pa - ba * h) * dr / std::sqrt(l2 * std::max(l2 - dr * dr, 1e-6f)));
        return length(pa - ba * h) - (r1 + (r2 - r1) * h);
    }
    case Kind::Ellipsoid: {
        const V3 q = frame.local(p) / radii;
        const float k0 = length(q), k1 = length(q / radii);
        // An estimate unless the radii are equal: with radii of 2 and a point 3 from the centre,
        // 1.5 * 0.5 / 0.75 = 1.
        return k0 * (k0 - 1) / (k1 + 1e-9f);
    }
    case Kind::Torus: {
        const V3 q = frame.local(p);
        const float u = std::sqrt(q.x * q.x + q.z * q.z) - r1;
        return std::sqrt(u * u + q.y * q.y) - r2;
    }
    case Kind::Cut:
        // Negative on the side the normal points to, so that is the side subtraction removes.
        return -dot(p - a, b);
    case Kind::Free:
        return free(p);
    }
    return 1e9f;
}

float Shell::distance(V3 p) const
{
    float d = 1e9f;
    for (const auto& s : parts) {
        const float e = s.distance(p);
        // Subtracting is a soft max(d, -e) and bites only into earlier parts. Blending aside, d =
        // -0.3 and e = -0.1 give 0.1: the point is now outside.
        d = s.subtract ? -smoothMin(-d, e, s.k) : smoothMin(d, e, s.k);
    }
    return d;
}

// Compares unblended distances, and a tie keeps the earlier part. The result is also 0 when
// nothing is additive, so check that parts has entries before indexing with it.
int Shell::nearest(V3 p) const
{
    int best = 0;
    float bestD = 1e9f;
    for (int i = 0; i < int(parts.size()); ++i)
        if (!parts[std::size_t(i)].subtract)
            if (const float d = parts[std::size_t(i)].distance(p); d < bestD)
                bestD = d, best = i;
    return best;
}

V3 Shell::gradient(V3 p) const
{
    const float e = 0.002f;
    // Normalising makes dividing by 2 * e needless; the result is a direction, not a slope.
    return normalized({distance(p + V3{e, 0, 0}) - distance(p - V3{e, 0, 0}),
                       distance(p + V3{0, e, 0}) - distance(p - V3{0, e, 0}),
                       distance(p + V3{0, 0, e}) - distance(p - V3{0, 0, e})});
}

V3 Shell::normal(V3 p) const
{
    return normalized(gradient(p) + lean);
}

void Shell::grow(V3 c, float r)
{
    r += 0.05f;
    lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r), std::min(lo.z, c.z - r)};
    hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r), std::max(hi.z, c.z + r)};
}

Shell& Shell::capsule(V3 a, V3 b, float r1, float r2, float k, int boneIndex)
{
    Primitive p;
    p.kind = Primitive::Kind::Capsule;
    p.a = a, p.b = b, p.r1 = r1, p.r2 = r2, p.k = k, p.bone = boneIndex;
    p.frame = aim(a, length(b - a) > 1e-5f ? b - a : V3{0, 1, 0}, {0.13f, 0.21f, 0.97f});
    parts.push_back(p);
    grow(a, r1), grow(b, r2);
    return *this;
}

Shell& Shell::ellipsoid(const Frame& f, V3 radii, float k, int boneIndex, float detail)
{
    Primitive p;
    p.kind = Primitive::Kind::Ellipsoid;
    p.frame = f, p.radii = radii, p.k = k, p.bone = boneIndex, p.detail = detail;
    parts.push_back(p);
    // The frame may turn the axes, so the box takes a ball of the largest radius.
    grow(f.o, std::max({radii.x, radii.y, radii.z}));
    return *this;
}

Shell& Shell::carve(const Frame& f, V3 radii, float k)
{
    Primitive p;
    p.kind = Primitive::Kind::Ellipsoid;
    p.subtract = true;
    p.frame = f, p.radii = radii, p.k = k;
    parts.push_back(p);
    return *this;
}

Shell& Shell::torus(const Frame& f, float R, float r, float k, int boneIndex)
{
    Primitive p;
    p.kind = Primitive::Kind::Torus;
    p.frame = f, p.r1 = R, p.r2 = r, p.k = k, p.bone = boneIndex;
    parts.push_back(p);
    grow(f.o, R + r);
    return *this;
}

Shell& Shell::cut(V3 origin, V3 normal, float k)
{
    Primitive p;
    p.kind = Primitive::Kind::Cut;
    p.subtract = true;
    // Unit length makes the dot product in distance a true distance.
    p.a = origin, p.b = normalized(normal), p.k = k;
    parts.push_back(p);
    return *this;
}

Shell& Shell::free(Field f, V3 centre, float reach, float k, int boneIndex)
{
    Primitive p;
    p.kind = Primitive::Kind::Free;
    p.free = std::move(f), p.k = k, p.bone = boneIndex;
    p.frame.o = centre;
    parts.push_back(p);
    // The field cannot be measured here, so the caller's reach must cover its whole surface.
    grow(centre, reach);
    return *this;
}

Shell& Shell::lock(V3 a, V3 b, V3 c, float r0, float r1, float r2, float k, int boneIndex)
{
    std::vector<Primitive> pieces;
    V3 prev = a;
    float prevR = r0;
    constexpr int Steps = 10;
    V3 lo = a, hi = a;
    for (int i = 1; i <= Steps; ++i) {
        const float t = float(i) / Steps;
        // The curve starts at a and ends at c; b only pulls it, with half the weight at t = 0.5.
        // The radius below uses the same weights.
        const V3 q = mix(mix(a, b, t), mix(b, c, t), t);
        const float r = (1 - t) * (1 - t) * r0 + 2 * t * (1 - t) * r1 + t * t * r2;
        Primitive s;
        s.a = prev, s.b = q, s.r1 = prevR, s.r2 = r;
        pieces.push_back(s);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        prev = q, prevR = r;
    }
    const V3 mid = (lo + hi) * 0.5f;
    const float reach = length(hi - lo) * 0.5f + std::max({r0, r1, r2});
    free(
        [pieces, mid, reach](V3 p) {
            // The ball around mid holds every piece, so this cheap answer does not overstate the
            // distance and spares ten capsule evaluations.
            if (const float far = length(p - mid) - reach; far > 0.2f)
                return far;
            float d = 1e9f;
            for (const auto& s : pieces)
                d = std::min(d, s.distance(p));
            return d;
        },
        mid, reach, k, boneIndex);
    // free sets only the frame's origin; the texture direction comes from the lock's two ends.
    parts.back().frame = aim(mid, c - a, {0.13f, 0.21f, 0.97f});
    return *this;
}

Shell makeShell(std::string name, Paint paint, int bone)
{
    Shell s;
    s.name = std::move(name);
    s.paint = std::move(paint);
    s.bone = bone;
    return s;
}

Shell makeShell(std::string name, int hex, int bone)
{
    const V3 c = rgb(hex);
    return makeShell(std::move(name), [c](V3) { return c; }, bone);
}

} // namespace cast
