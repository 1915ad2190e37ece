#pragma once
// Sampling of keyed tracks at a time in seconds: linear for vectors and weights, spherical for
// rotations; before the first key the first value holds, after the last the last.
#include "engine/import/ModelData.h"

#include <algorithm>

namespace engine {

inline QVector3D interpolate(QVector3D a, QVector3D b, float t)
{
    return a + (b - a) * t;
}
inline float interpolate(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline QQuaternion interpolate(const QQuaternion& a, const QQuaternion& b, float t)
{
    return QQuaternion::slerp(a, b, t);
}

template <typename T> T sampleTrack(const std::vector<Key<T>>& keys, float time)
{
    if (keys.size() == 1 || time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return interpolate(prev->value, next->value, span > 0 ? (time - prev->time) / span : 0.f);
}

} // namespace engine
