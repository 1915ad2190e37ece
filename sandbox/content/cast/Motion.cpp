/*
 * Reads a key-pose JSON file and samples it into evenly spaced frames. Poses are laid over a
 * shared base, checked for order and, for a loop, closed with a copy of the first key. For each
 * frame the two keys around its time and their outer neighbours go through a spline, separately
 * for the joints' angles and the hips' offset. Errors in the file are thrown as exceptions with a
 * readable reason, and `info` may already be partly filled by then.
 */
#include "Motion.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace cast {
namespace {

constexpr float Rate = 30;

struct KeyPose {
    float time = 0;
    std::array<V3, JointCount> euler{};
    V3 hips;
};

V3 triple(const QJsonValue& v, const std::string& what)
{
    // A value that is not an array reads as an empty one and so fails the size check, but an
    // element that is not a number silently becomes 0.
    const QJsonArray a = v.toArray();
    if (a.size() != 3)
        throw std::runtime_error(what + " needs three numbers");
    return {float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble())};
}

int jointIndex(const RigNames& rig, const QString& name)
{
    for (int j = 0; j < JointCount; ++j)
        if (name.toStdString() == rig.joints[std::size_t(j)])
            return j;
    return -1;
}

// Overwrites only the joints named in `o` and leaves the rest of `pose` as it came, which is how
// keys inherit from the base. An unknown name throws, so a misspelt joint cannot pass unnoticed.
void readPose(const QJsonObject& o, const RigNames& rig, KeyPose& pose, const std::string& where)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.key() == QLatin1String("t"))
            continue;
        if (it.key() == QLatin1String("hips")) {
            pose.hips = triple(it.value(), where + " hips");
            continue;
        }
        const int j = jointIndex(rig, it.key());
        if (j < 0)
            throw std::runtime_error(where + ": no joint " + it.key().toStdString());
        pose.euler[std::size_t(j)] = triple(it.value(), where + " " + it.key().toStdString());
    }
}

// Catmull-Rom through four values.
V3 spline(V3 p0, V3 p1, V3 p2, V3 p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    // The curve passes through p1 at t = 0 and p2 at t = 1, and may overshoot between them: 0, 10,
    // 10, 0 gives 11.25 halfway. Keys are treated as evenly spaced whatever their times.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

QQuaternion fromEuler(V3 e)
{
    // The rightmost turn acts first, which gives the order X, then Y, then Z.
    return QQuaternion::fromAxisAndAngle(0, 0, 1, e.z) * QQuaternion::fromAxisAndAngle(0, 1, 0, e.y) *
           QQuaternion::fromAxisAndAngle(1, 0, 0, e.x);
}

} // namespace

Clip readMotion(const QString& path, const RigNames& rig, const Figure& figure, MotionInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    info.name = root.value("name").toString().toStdString();
    info.loop = root.value("loop").toBool(true);
    if (info.name.empty())
        throw std::runtime_error(path.toStdString() + " has no name");
    KeyPose base;
    readPose(root.value("base").toObject(), rig, base, info.name + " base");
    std::vector<KeyPose> keys;
    for (const QJsonValue& k : root.value("keys").toArray()) {
        // Starts from the base again, so a joint turned in one key does not carry over to the
        // next.
        KeyPose pose = base;
        pose.time = float(k.toObject().value("t").toDouble());
        readPose(k.toObject(), rig, pose, info.name + " key");
        keys.push_back(pose);
    }
    if (keys.empty())
        throw std::runtime_error(info.name + " has no keys");
    // Times must strictly rise, so two neighbouring keys are never zero seconds apart.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time <= keys[i - 1].time)
            throw std::runtime_error(info.name + " has keys out of order");
    const float duration = float(root.value("duration").toDouble(keys.back().time));
    // A third of the way in, where a motion that names no moment of its own is well under way.
    info.picture = float(root.value("picture").toDouble(duration / 3));
    if (info.picture < 0 || info.picture > duration)
        throw std::runtime_error(info.name + "'s picture lies outside the motion");
    if (info.loop) {
        KeyPose wrap = keys.front();
        wrap.time = duration;
        if (keys.back().time < duration)
            keys.push_back(wrap);
    }

    Clip clip;
    clip.name = info.name;
    clip.duration = duration;
    // At least one frame, since the count divides below. Rounding stretches the spacing a little:
    // 1.01 seconds give 30 frames of 0.0337.
    const int frames = std::max(1, int(std::lround(duration * Rate)));
    const std::size_t n = keys.size();
    auto key = [&](long i) -> const KeyPose& {
        if (info.loop && n > 2) {
            // The last key repeats the first: step over it when wrapping.
            const long m = long(n) - 1;
            // The double remainder also brings negative indices into range: with four keys m is 3,
            // so -1 gives key 2 and 3 gives key 0. The last key thus supplies its time but never
            // its pose.
            return keys[std::size_t(((i % m) + m) % m)];
        }
        return keys[std::size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    for (int f = 0; f <= frames; ++f) {
        const float t = duration * float(f) / float(frames);
        std::size_t i = 0;
        while (i + 1 < n && keys[i + 1].time <= t)
            ++i;
        // At the last key `next` is the same key, the span is 0 and u stays 0. Times before the
        // first key clamp to 0 as well and hold its pose.
        const std::size_t next = std::min(i + 1, n - 1);
        const float span = keys[next].time - keys[i].time;
        float u = span > 0 ? (t - keys[i].time) / span : 0;
        u = std::clamp(u, 0.f, 1.f);
        const long li = long(i);
        clip.times.push_back(t);
        for (int j = 0; j < JointCount; ++j) {
            const auto e = [&](long k) { return key(k).euler[std::size_t(j)]; };
            // Angles are blended as plain degrees before becoming a quaternion, so going from 350
            // to 10 turns back through 180 rather than across 0.
            clip.rotations[std::size_t(j)].push_back(fromEuler(spline(e(li - 1), e(li), e(li + 1), e(li + 2), u)));
        }
        const V3 h = spline(key(li - 1).hips, key(li).hips, key(li + 1).hips, key(li + 2).hips, u);
        const V3 at = figure.at(Joint::Hips) + h;
        clip.hips.push_back({at.x, at.y, at.z});
    }
    return clip;
}

} // namespace cast
