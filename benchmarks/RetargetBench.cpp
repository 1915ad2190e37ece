// bench-retarget: mapping a 60-bone humanoid and carrying a two-second motion of another rig onto
// it, every frame of it, against importing that humanoid. Prints: retarget FIGURE ours X baseline
// Y, in seconds, each the median of seven runs; at most 0.2.
#include "engine/animation/Retarget.h"
#include "engine/import/Importer.h"
#include "engine/scene/ModelInstance.h"
#include "support/HumanoidRigs.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace engine;

namespace {
// Every joint of the reference rig swinging about all three axes, keyed ten times a second.
Model motion()
{
    ModelData m = testrig::humanoid({});
    ClipData& clip = m.clips.emplace_back();
    clip.name = "swing";
    clip.duration = 2;
    for (int j = 0; j < BoneCount; ++j) {
        if (!testrig::Standard[std::size_t(j)])
            continue;
        NodeTrack& track = clip.nodes.emplace_back();
        track.node = testrig::Standard[std::size_t(j)];
        for (int k = 0; k <= 20; ++k) {
            const float t = float(k) / 10, a = 20 * std::sin(t * 3 + float(j));
            track.rotations.push_back({t, QQuaternion::fromEulerAngles(a, a / 2, -a)});
        }
    }
    return std::make_shared<const ModelData>(std::move(m));
}

double median(const std::function<void()>& run)
{
    std::vector<double> seconds;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testrig::Options o;
    o.fingers = 5;
    o.face = true;
    o.extraSpineJoints = 6;
    const QByteArray rig = testrig::glb(testrig::humanoid(o));
    const Model source = motion();
    Model figure;
    const double baseline = median([&] { figure = importModelBlocking(rig, ModelFormat::Glb); });
    auto root = instantiate(figure);
    const double ours = median([&] {
        const Rig target = Rig::of(*root);
        const HumanoidMotion carried = HumanoidMotion::fromClip(source, source->clips.front());
        for (float t = 0; t <= carried.duration(); t += 1 / HumanoidMotion::Rate)
            target.apply(carried.sample(t));
    });
    const double figureOf = ours / baseline;
    std::printf("retarget %.4f ours %.4f baseline %.4f\n", figureOf, ours, baseline);
    return figureOf <= 0.2 ? 0 : 1;
}
