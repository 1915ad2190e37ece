#pragma once
// Small vector maths for the cast generator: points, frames and smooth blending. Units are head
// heights (one unit = the height of a character's head), Y up, Z forward, X to the figure's left.
#include <algorithm>
#include <cmath>

namespace cast {

constexpr float Degree = float(M_PI) / 180.f;

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator-(V3 a)
{
    return {-a.x, -a.y, -a.z};
}
inline V3 operator*(V3 a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline V3 operator*(V3 a, V3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline V3 operator/(V3 a, V3 b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
inline float dot(V3 a, V3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float length(V3 a)
{
    return std::sqrt(dot(a, a));
}
inline V3 normalized(V3 a)
{
    const float l = length(a);
    return l > 1e-12f ? a * (1 / l) : V3{0, 1, 0};
}
inline V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline V3 mix(V3 a, V3 b, float t)
{
    return a + (b - a) * t;
}
inline float saturate(float x)
{
    return std::clamp(x, 0.f, 1.f);
}
inline float smoothstep(float a, float b, float x)
{
    x = saturate((x - a) / (b - a));
    return x * x * (3 - 2 * x);
}
/// A colour from 0xRRGGBB.
inline V3 rgb(int hex)
{
    return {float(hex >> 16) / 255.f, float((hex >> 8) & 255) / 255.f, float(hex & 255) / 255.f};
}

/// Polynomial smooth minimum of width k.
inline float smoothMin(float a, float b, float k)
{
    if (k <= 0)
        return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

/// An orthonormal frame: origin and axes.
struct Frame {
    V3 o{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

    V3 dir(V3 p) const { return X * p.x + Y * p.y + Z * p.z; }
    V3 operator()(V3 p) const { return o + dir(p); }
    V3 local(V3 p) const
    {
        p = p - o;
        return {dot(p, X), dot(p, Y), dot(p, Z)};
    }
    /// A child frame at `p`, turned by Euler angles in degrees (X, then Y, then Z).
    Frame sub(V3 p, V3 euler = {}) const
    {
        auto turn = [&](V3 v) {
            const float cx = std::cos(euler.x * Degree), sx = std::sin(euler.x * Degree);
            v = {v.x, cx * v.y - sx * v.z, sx * v.y + cx * v.z};
            const float cy = std::cos(euler.y * Degree), sy = std::sin(euler.y * Degree);
            v = {cy * v.x + sy * v.z, v.y, -sy * v.x + cy * v.z};
            const float cz = std::cos(euler.z * Degree), sz = std::sin(euler.z * Degree);
            return dir({cz * v.x - sz * v.y, sz * v.x + cz * v.y, v.z});
        };
        return {(*this)(p), turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})};
    }
};

/// A frame at `o` whose Y runs along `y`, with Z as close to `z` as that allows.
inline Frame aim(V3 o, V3 y, V3 z)
{
    y = normalized(y);
    const V3 x = normalized(cross(y, z));
    return {o, x, y, cross(x, y)};
}

} // namespace cast
